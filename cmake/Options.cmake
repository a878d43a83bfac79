# Shared compiler options as interface targets, linked by every target of the project.
add_library(tintor_warnings INTERFACE)
target_compile_options(tintor_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TINTOR_WERROR)
    target_compile_options(tintor_warnings INTERFACE -Werror)
endif()

add_library(tintor_sanitizers INTERFACE)
if(TINTOR_SANITIZE OR TINTOR_FUZZ)
    target_compile_options(tintor_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(tintor_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(TINTOR_FUZZ)
    # libFuzzer's coverage in everything a fuzz target links; the targets themselves add
    # -fsanitize=fuzzer, which brings libFuzzer's main (fuzz/CMakeLists.txt).
    target_compile_options(tintor_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The program is optimised for size outside debug builds: it spends its time in Qt, and a smaller
# program is less to map and page in at every start (the window's start-up memory fell by a third
# of a MiB, its start-up time and instruction count did not change). Size, not speed, also for the
# colour and notation code: its formatters still write 36 to 54 million codes a second.
add_library(tintor_size_optimised INTERFACE)
target_compile_options(tintor_size_optimised INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Os>)

add_library(tintor_options INTERFACE)
target_link_libraries(tintor_options INTERFACE tintor_warnings tintor_sanitizers)

# A compiler cache, when one is installed, makes rebuilds of unchanged sources cheap.
find_program(TINTOR_CCACHE ccache)
if(TINTOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TINTOR_CCACHE})
endif()
