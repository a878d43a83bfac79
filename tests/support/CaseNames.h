// Names for the cases of parameterised tests. A case is named by its input text so that a failing
// case can be found in the table and the name stays the same from build to build. GoogleTest
// allows only letters, digits and "_" in a name, so every other byte becomes a short word.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tintor::test {

// The word for each ASCII byte that is no letter or digit and has one.
struct CaseNameWordEntry {
    char byte;
    const char* word;
};
inline constexpr CaseNameWordEntry CaseNameWords[] = {
    {'\0', "Nul"},       {'\t', "Tab"},      {'\n', "LF"},   {'\r', "CR"},
    {' ', "Blank"},      {'!', "Bang"},      {'"', "Quote"}, {'#', "Hash"},
    {'$', "Dollar"},     {'%', "Percent"},   {'&', "Amp"},   {'\'', "Apostrophe"},
    {'(', "LParen"},     {')', "RParen"},    {'*', "Star"},  {'+', "Plus"},
    {',', "Comma"},      {'-', "Minus"},     {'.', "Dot"},   {'/', "Slash"},
    {':', "Colon"},      {';', "Semicolon"}, {'<', "Lt"},    {'=', "Equals"},
    {'>', "Gt"},         {'?', "Question"},  {'@', "At"},    {'[', "LBracket"},
    {'\\', "Backslash"}, {']', "RBracket"},  {'^', "Caret"}, {'_', "Underscore"},
    {'`', "Backtick"},   {'{', "LBrace"},    {'|', "Bar"},   {'}', "RBrace"},
    {'~', "Tilde"},
};

// "#FF8000" gives "Hash_FF8000", " 42" "Blank_42", "a\r\n" "a_CR_LF" and "" "Empty". Runs of
// letters and digits stay as they are; a run of bytes from 0x80 up (a double-byte character, say)
// becomes "x" and their hex digits, other control bytes "x" and two hex digits. The parts are
// joined with "_". Only a text that spells a word out ("Hash" beside "#") can meet another's
// name; GoogleTest refuses such a table at start-up, and its cases then need names of their own.
inline std::string CaseName(std::string_view text) {
    if (text.empty()) return "Empty";
    const auto isAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    const auto hex = [](unsigned char byte) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        return std::string(digits);
    };
    std::string name;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!name.empty()) name += '_';
        const auto byte = static_cast<unsigned char>(text[i]);
        if (isAlnum(text[i])) {
            while (i < text.size() && isAlnum(text[i]))
                name += text[i++];
        } else if (byte >= 0x80) {
            name += 'x';
            while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80)
                name += hex(static_cast<unsigned char>(text[i++]));
        } else {
            const char* word = nullptr;
            for (const CaseNameWordEntry& entry : CaseNameWords)
                if (entry.byte == text[i]) word = entry.word;
            name += word ? std::string(word) : 'x' + hex(byte);
            ++i;
        }
    }
    return name;
}

// The name generator of a case table with a `name` column: each case is named by its row.
struct ByName {
    template <typename Info> std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

// "0x009B684D": a colour value as the tables write it.
inline std::string HexName(std::uint32_t value) {
    char digits[11];
    std::snprintf(digits, sizeof digits, "0x%08X", static_cast<unsigned>(value));
    return digits;
}

} // namespace tintor::test
