// "-" as a file name: standard input to read a file from, standard output to write one to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tintor {

// What commands say for the file "-" in their messages.
inline constexpr const char* StandardInputName = "標準入力";
inline constexpr const char* StandardOutputName = "標準出力";

// Whether a file argument means a standard stream.
inline bool IsStandardStream(std::string_view file) {
    return file == "-";
}

// All of standard input, or nullopt when it holds more than maxBytes (the rest is not read).
// Throws Error when it cannot be read.
std::optional<std::string> ReadStandardInput(std::size_t maxBytes);

// Writes the bytes to standard output and flushes it; false when not all of them arrived
// (a closed pipe, a full disk).
bool WriteStandardOutput(std::string_view bytes);

} // namespace tintor
