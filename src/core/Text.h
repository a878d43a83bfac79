// Small text helpers shared by the parsers of the pure layers.
#pragma once

#include <string_view>

namespace tintor {

// `s` without the characters of `blanks` at either end; each format says what counts as blank.
constexpr std::string_view Trim(std::string_view s, std::string_view blanks) {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

} // namespace tintor
