// The --help text and the shell completion scripts, made from the rows of the option table.
#include "cli/OptionTable.h"

#include <cstddef>

namespace tintor {

namespace {

// Two spaces of indent plus the 23-column option field give column 25, where the help text starts.
constexpr std::size_t HelpColumn = 25; // where the help of an option starts
// Only the wrapped choice lines are held to this width; option and help lines are printed as they
// are.
constexpr std::size_t HelpWidth = 80;  // the choices are wrapped within this width

// The option as --help shows it: shortName "t", name "to" and valueName "ID" give "-t, --to ID";
// without a short name it is just "--to ID".
std::string OptionText(const OptionRow& row) {
    std::string text = row.shortName.empty() ? "" : "-" + std::string(row.shortName) + ", ";
    text += "--" + std::string(row.name);
    if (!row.valueName.empty()) text += " " + std::string(row.valueName);
    return text;
}

// The lines of a row's help.
std::vector<std::string_view> HelpLines(std::string_view help) {
    // Splits at each newline; a trailing newline adds no empty line and an empty help gives no
    // lines, while "a\n\nb" keeps its blank middle line.
    std::vector<std::string_view> lines;
    while (!help.empty()) {
        const std::size_t end = help.find('\n');
        lines.push_back(help.substr(0, end));
        help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
    return lines;
}

// A row's help on one line: the description the completions show.
std::string Summary(const OptionRow& row) {
    std::string summary;
    for (std::string_view line : HelpLines(row.help))
        summary += (!summary.empty() && line.starts_with('(') ? " " : "") + std::string(line);
    return summary;
}

std::vector<std::string_view> Choices(const OptionRow& row) {
    // Empty for a row that is not a Choice row or has no choices function, so callers need no
    // separate check.
    return row.value == OptionValue::Choice && row.choices ? row.choices()
                                                           : std::vector<std::string_view>();
}

std::string Join(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

// Within single quotes of bash and zsh: a quote closes, is written escaped, and opens again.
std::string ShellQuoted(std::string_view text) {
    // For example it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Within fish's single quotes only the quote and the backslash are escaped.
std::string FishQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        // For example it's becomes 'it\'s' and a\b becomes 'a\\b'.
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// _arguments reads "[", "]", ":" and "\" in a description or a message as its own syntax.
std::string ZshEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A shell function name from the program's name.
std::string FunctionName(std::string_view program) {
    // Each byte outside ASCII letters and digits becomes "_", so "my-app" gives "_my_app" and a
    // multi-byte character gives one "_" per byte.
    std::string name = "_";
    for (char c : program)
        name +=
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
}

std::string BashScript(std::span<const OptionRow> rows, std::string_view program) {
    std::vector<std::string> words;
    std::string cases;
    // Hidden rows are left out of both the offered words and the value cases; a switch adds its
    // words but no case, so the word after it is completed from the option list.
    for (const OptionRow& row : rows) {
        if (row.hidden) continue;
        std::string names = "--" + std::string(row.name);
        if (!row.shortName.empty()) names = "-" + std::string(row.shortName) + "|" + names;
        if (!row.shortName.empty()) words.push_back("-" + std::string(row.shortName));
        words.push_back("--" + std::string(row.name));
        switch (row.value) {
        case OptionValue::None:
            break;
        case OptionValue::Text:
            // Free text: the function returns with COMPREPLY left empty, so bash offers nothing
            // rather than the option names.
            cases += "        " + names + ") return 0 ;;\n";
            break;
        case OptionValue::File:
            cases += "        " + names +
                     ")\n            compopt -o filenames 2>/dev/null\n"
                     "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
                     "            return 0 ;;\n";
            break;
        case OptionValue::Choice:
            cases += "        " + names + ")\n            mapfile -t COMPREPLY < <(compgen -W " +
                     ShellQuoted(Join(Choices(row), " ")) +
                     " -- \"$cur\")\n            return 0 ;;\n";
            break;
        }
    }
    std::string allWords;
    for (const std::string& word : words)
        allWords += (allWords.empty() ? "" : " ") + word;
    const std::string function = FunctionName(program);
    // For "--to=VALUE" bash sees the words "--to", "=" and "VALUE". The script clears a cur of "="
    // and, when prev is "=", takes the option two words back as prev, so the cases above match
    // both "--to V" and "--to=V".
    return "# bash completion for " + std::string(program) + "\n" + function +
           "() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    # \"--to=VALUE\": bash splits the word at \"=\".\n"
           "    if [[ $cur == = ]]; then\n"
           "        cur=\n"
           "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
           "        prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
           "    fi\n"
           "    case $prev in\n" +
           cases +
           "    esac\n"
           "    mapfile -t COMPREPLY < <(compgen -W " +
           ShellQuoted(allWords) +
           " -- \"$cur\")\n"
           "}\n"
           "complete -F " +
           function + " " + std::string(program) + "\n";
}

std::string ZshScript(std::span<const OptionRow> rows, std::string_view program) {
    std::string argumentLines;
    for (const OptionRow& row : rows) {
        if (row.hidden) continue;
        std::string action;
        switch (row.value) {
        case OptionValue::None:
            break;
        case OptionValue::Text:
            action = ":" + ZshEscaped(row.valueName) + ": ";
            break;
        case OptionValue::File:
            action = ":" + ZshEscaped(row.valueName) + ":_files";
            break;
        case OptionValue::Choice:
            action = ":" + ZshEscaped(row.valueName) + ":(" + Join(Choices(row), " ") + ")";
            break;
        }
        const std::string description = "[" + ZshEscaped(Summary(row)) + "]";
        // Only the long form takes "=", so _arguments accepts the value after "=" in the same word
        // or as the next word; the short form never gets it.
        const std::string takes = row.value == OptionValue::None ? "" : "=";
        const std::string longName = "--" + std::string(row.name);
        if (row.shortName.empty()) {
            argumentLines +=
                "    " + ShellQuoted(longName + takes + description + action) + " \\\n";
        } else {
            const std::string shortName = "-" + std::string(row.shortName);
            // Both spellings carry the exclusion list, e.g. "(-t --to)", so once either is given
            // neither is offered again.
            const std::string exclusion = "(" + shortName + " " + longName + ")";
            argumentLines +=
                "    " + ShellQuoted(exclusion + shortName + description + action) + " \\\n";
            argumentLines +=
                "    " + ShellQuoted(exclusion + longName + takes + description + action) + " \\\n";
        }
    }
    // -s lets single-letter options be stacked; each spec line ends in a backslash continuation,
    // so the last one runs on into "&& return 0".
    return "#compdef " + std::string(program) + "\n# zsh completion for " + std::string(program) +
           "\n_arguments -s \\\n" + argumentLines + "    && return 0\nreturn 1\n";
}

std::string FishScript(std::span<const OptionRow> rows, std::string_view program) {
    const std::string command = "complete -c " + std::string(program);
    std::string script = "# fish completion for " + std::string(program) + "\n" + command +
                         " -f\n"; // no file names unless an option asks for one
    for (const OptionRow& row : rows) {
        if (row.hidden) continue;
        std::string line = command;
        if (!row.shortName.empty()) line += " -s " + std::string(row.shortName);
        line += " -l " + std::string(row.name);
        switch (row.value) {
        case OptionValue::None:
            break;
        case OptionValue::Text:
            // -x: a value is required and no file names are offered.
            line += " -x";
            break;
        case OptionValue::File:
            // -r requires a value and -F turns file completion back on for this option alone,
            // against the global -f above.
            line += " -r -F";
            break;
        case OptionValue::Choice:
            // The choices become fish's -a list as one quoted, space-separated string.
            line += " -x -a " + FishQuoted(Join(Choices(row), " "));
            break;
        }
        script += line + " -d " + FishQuoted(Summary(row)) + "\n";
    }
    return script;
}

} // namespace

std::string OptionsHelp(std::span<const OptionRow> rows) {
    const std::string indent(HelpColumn, ' ');
    std::string text;
    for (const OptionRow& row : rows) {
        if (row.hidden) continue;
        std::string line = "  " + OptionText(row);
        // An option text of 25 or more columns stands on its own line and its help starts on the
        // next line at the indent. A shorter one is padded to 25, e.g. "  -t, --to ID" (13
        // characters) gets 12 spaces.
        if (line.size() >= HelpColumn) {
            text += line + "\n";
            line = indent;
        } else {
            line.resize(HelpColumn, ' ');
        }
        bool first = true;
        for (std::string_view help : HelpLines(row.help)) {
            text += (first ? line : indent) + std::string(help) + "\n";
            first = false;
        }
        const std::vector<std::string_view> choices = Choices(row);
        if (choices.empty()) continue;
        // The choices start at column 25 with "(" and end in ")": each word carries its comma or
        // the closing parenthesis.
        std::string wrapped = indent + "(";
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const std::string word = std::string(choices[i]) + (i + 1 < choices.size() ? "," : ")");
            // Wraps when a space and the word would pass 80 columns, but never before the first
            // word on a line (size above 26), so an over-long word stays where it starts.
            // Continuation lines begin one column further in, under the first word after "(".
            if (wrapped.size() + 1 + word.size() > HelpWidth && wrapped.size() > HelpColumn + 1) {
                text += wrapped + "\n";
                wrapped = indent + " ";
            } else if (wrapped.back() != '(' && wrapped.back() != ' ') {
                wrapped += ' ';
            }
            wrapped += word;
        }
        text += wrapped + "\n";
    }
    return text;
}

std::string CompletionScript(std::span<const OptionRow> rows, std::string_view shell,
                             std::string_view program) {
    // Shell names match exactly and with case, so "Bash" gives the empty text.
    if (shell == "bash") return BashScript(rows, program);
    if (shell == "zsh") return ZshScript(rows, program);
    if (shell == "fish") return FishScript(rows, program);
    return {};
}

} // namespace tintor
