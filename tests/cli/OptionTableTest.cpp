// The help text and the completion scripts made from option rows that the program's own table
// does not have yet: a long option, a long list of choices, texts with the shells' quote and
// escape characters.
#include "cli/OptionTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace tintor {
namespace {

std::vector<std::string_view> ManyNames() {
    return {"html",    "rgb",        "delphi",  "vb",      "cpp", "hex",  "hex-short",
            "rgb-css", "rgb-legacy", "hsl",     "hwb",     "lab", "lch",  "oklab",
            "oklch",   "display-p3", "name",    "nearest", "hsv", "cmyk", "qt",
            "win32",   "android",    "swiftui", "glsl"};
}

const OptionRow Rows[] = {
    {"to", "", "FORMAT", "形式を 1 つ選びます", OptionValue::Choice, ManyNames},
    {"a-very-long-option-name", "", "VALUE", "一行目\n二行目", OptionValue::Text},
    {"secret", "", "", "表示しません", OptionValue::None, nullptr, true},
    {"quote", "q", "FILE", "it's [x]: a\\b \"c\" $d `e`", OptionValue::File},
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(OptionsHelp, LongOptionsAndLongChoiceListsKeepTheColumns) {
    const std::vector<std::string> lines = Lines(OptionsHelp(Rows));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  --to FORMAT            形式を 1 つ選びます");

    // The choices in parentheses, in order, wrapped within 80 columns under the help column.
    std::string choices;
    std::size_t i = 1;
    for (; i < lines.size() && lines[i].starts_with(std::string(25, ' ')); ++i) {
        EXPECT_LE(lines[i].size(), 80u) << lines[i];
        choices += lines[i].substr(25);
    }
    EXPECT_GT(i, 2u) << "25 names fit on no single line";
    std::string expected = "(";
    for (std::string_view name : ManyNames())
        expected += std::string(name) + ", ";
    expected.resize(expected.size() - 2);
    expected += ")";
    // Continuation lines start one column further in, under the first name.
    std::string joined;
    for (char c : choices)
        if (!(c == ' ' && !joined.empty() && joined.back() == ' ')) joined += c;
    EXPECT_EQ(joined, expected);

    // An option too long for its field: the help starts on the next line, at the column.
    ASSERT_GE(lines.size(), i + 3);
    EXPECT_EQ(lines[i], "  --a-very-long-option-name VALUE");
    EXPECT_EQ(lines[i + 1], std::string(25, ' ') + "一行目");
    EXPECT_EQ(lines[i + 2], std::string(25, ' ') + "二行目");
    EXPECT_EQ(lines[i + 3].substr(0, 25), "  -q, --quote FILE       ");
    EXPECT_EQ(OptionsHelp(Rows).find("secret"), std::string::npos);
}

// Each script sourced by its shell with the row's awkward help text: it must parse, and the
// hidden row must not be offered.
TEST(CompletionScript, QuotesEveryTextItsShellReads) {
    EXPECT_EQ(CompletionScript(Rows, "csh"), "");
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("tintor-completion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* shell : {"bash", "zsh", "fish"}) {
        SCOPED_TRACE(shell);
        const std::string script = CompletionScript(Rows, shell);
        EXPECT_EQ(script.find("secret"), std::string::npos);
        EXPECT_NE(script.find("a-very-long-option-name"), std::string::npos);
        if (std::system((std::string("command -v ") + shell + " >/dev/null").c_str()) != 0)
            continue;
        const std::filesystem::path file = dir / shell;
        std::ofstream(file) << script;
        const std::string check = std::string(shell) + " -n " + file.string();
        EXPECT_EQ(std::system(check.c_str()), 0) << script;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tintor
