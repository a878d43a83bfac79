// Reading standard input with a bound and writing standard output with its errors seen.
#include "cli/StandardStreams.h"

#include "core/Errors.h"

#include <cstdio>

namespace tintor {

std::optional<std::string> ReadStandardInput(std::size_t maxBytes) {
    std::string bytes;
    char buffer[16384];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
        bytes.append(buffer, got);
        // One byte past the bound is enough to know; a huge stream is never held whole.
        if (bytes.size() > maxBytes) return std::nullopt;
        if (got < sizeof buffer) break;
    }
    if (std::ferror(stdin)) throw Error(std::string(StandardInputName) + " を読めません");
    return bytes;
}

bool WriteStandardOutput(std::string_view bytes) {
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 && written == bytes.size() && !std::ferror(stdout);
}

} // namespace tintor
