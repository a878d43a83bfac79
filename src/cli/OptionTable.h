// The rows of the command line's option table, and the texts made from them: the --help text and
// the completion scripts of bash, zsh and fish. The table itself is in CommandLine.cpp; the parser,
// the help text and the completions all read it, so an option added there appears everywhere.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintor {

// What follows an option on the command line, for the completions.
enum class OptionValue {
    None,   // a switch
    Text,   // free text (a colour): nothing to offer
    File,   // a file name
    Choice, // one of the row's choices()
};

struct OptionRow {
    std::string_view name;      // long name without "--"
    std::string_view shortName; // one letter without "-", or empty
    std::string_view valueName; // shown after the option in --help ("FG BG"); empty for a switch
    std::string_view help;      // Japanese help; "\n" starts a continuation line
    OptionValue value = OptionValue::None;
    std::vector<std::string_view> (*choices)() = nullptr; // for OptionValue::Choice
    bool hidden = false;                                  // neither in --help nor completed
    std::string_view otherNames = {}; // further names the parser accepts, unshown ("?" for help)
};

// The option part of --help: one block a row, the option in a 23-column field, the help beside
// it and its continuation lines below, then the choices in parentheses, wrapped.
std::string OptionsHelp(std::span<const OptionRow> rows);

// The completion script of "bash", "zsh" or "fish" for the program `program`; empty for any
// other shell name.
std::string CompletionScript(std::span<const OptionRow> rows, std::string_view shell,
                             std::string_view program = "tintor");

} // namespace tintor
