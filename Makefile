# Thin front door over CMake. Every target installs what is missing first.
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_FLAGS ?=
# The nested makes of the CMake build would announce every directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all deps build run test bench fuzz install deb deb-check format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTOR_TESTS=OFF -DTINTOR_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build build --target tintor -j $(JOBS)

run: build
	@bash scripts/run.sh build/tintor

# Tests build in their own tree with AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps build
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTINTOR_SANITIZE=ON -DTINTOR_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(JOBS)
	@if command -v lintian >/dev/null; then $(MAKE) deb-check; else echo "lintian missing: package not checked"; fi

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTINTOR_TESTS=OFF -DTINTOR_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@bash bench/run.sh build-bench

# libFuzzer targets built by clang in their own tree, then each run for SECONDS_EACH seconds.
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTOR_TESTS=OFF -DTINTOR_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-fuzz --target fuzz_targets -j $(JOBS)
	@bash fuzz/run.sh $(or $(SECONDS_EACH),60)

install: build
	@cmake --install build --prefix $(or $(PREFIX),/usr/local)

# The package is made from the build/ tree (RelWithDebInfo, as Debian builds): CPack strips the
# program it installs, so the debug symbols stay in build/tintor and out of the package.
deb: build
	@rm -f build-deb/tintor_*.deb
	@cd build && cpack -G DEB -B $(CURDIR)/build-deb >/dev/null
	@ls build-deb/tintor_*.deb

deb-check: deb
	@bash scripts/deb-check.sh

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-test build-bench build-deb build-fuzz
