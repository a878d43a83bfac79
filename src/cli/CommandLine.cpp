// Parsing the command line and running its one command.
#include "cli/CommandLine.h"

#include "cli/CliMessages.h"
#include "cli/ColorArgument.h"
#include "cli/HistoryCommand.h"
#include "cli/NotationCommands.h"
#include "cli/OptionTable.h"
#include "cli/Output.h"
#include "cli/PaletteCommands.h"
#include "cli/VisionCommands.h"
#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "core/MakerInfo.h"
#include "core/Version.h"
#include "platform/Utf8.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintor {

namespace {

// The notation names --to accepts, in the order --help and the completions list them.
std::vector<std::string_view> NotationNames();

std::vector<std::string_view> Shells() {
    return {"bash", "zsh", "fish"};
}

std::vector<std::string_view> DeficiencyNames() {
    return {"protan", "deutan", "tritan", "achroma"};
}

// The command line's options: the parser, --help and the shell completions are all made from
// these rows. An option added here is parsed, listed and completed; what it does is
// RunCommandLine's.
const OptionRow OptionRows[] = {
    {"convert", "", "TEXT", "色のテキストを 5 つの形式で表示します", OptionValue::Text},
    {"to", "", "FORMAT",
     "--convert、--simulate、--history と --pick で\n1 つの形式 (または自分の表記) "
     "だけを表示します",
     OptionValue::Choice, NotationNames},
    {"contrast", "", "FG BG",
     "文字色 FG と背景色 BG のコントラスト比と、\nWCAG 2.2 の AA / AAA の判定、APCA の Lc "
     "を表示します",
     OptionValue::Text},
    {"format", "", "TEMPLATE",
     "--convert の色をテンプレートで表示します\n({r} {g} {b} は 10 進、{r:x} {r:X} は 16 "
     "進、\n{r:.3} は "
     "0〜1 の小数、{oklch} などは形式の名前、{{ }} は括弧)",
     OptionValue::Text},
    {"json", "", "", "--convert、--contrast と --history の結果を JSON で表示します"},
    {"simulate", "", "KIND COLOR",
     "色覚の特性 KIND で見た色 COLOR を表示します\n(protan: 1 型 / deutan: 2 型 / tritan: 3 型 /\n "
     "achroma: 1 色覚; --to が無ければ設定の表示形式)",
     OptionValue::Choice, DeficiencyNames},
    {"export-palette", "", "FILE",
     "保存した色を FILE に書き出します\n(.gpl は GIMP パレット、.css は CSS 変数、\n- は GIMP "
     "パレットを標準出力へ)",
     OptionValue::File},
    {"import-palette", "", "FILE",
     "GIMP パレットの色を保存した色に取り込みます\n(- は標準入力から。TINTOR "
     "の画面が開いていない時だけ)",
     OptionValue::File},
    {"history", "", "",
     "色の履歴を新しい順に 1 行に 1 色ずつ表示します\n(保存された表示形式、または --to の形式で)"},
    {"pick", "", "",
     "画面上の色を拾います (TINTOR の画面が開いていれば\nその画面で拾い、その色にします)"},
    {"help", "h", "", "この説明を表示します", OptionValue::None, nullptr, false, "?"},
    {"version", "v", "", "バージョンを表示します"},
    {"completion", "", "SHELL", "シェルの補完スクリプトを表示します", OptionValue::Choice, Shells,
     true},
};

// Qt's own options of a window program, which start the windows as before.
constexpr std::array<std::string_view, 19> QtWindowOptions = {"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "style",
                                                              "stylesheet",
                                                              "session",
                                                              "reverse",
                                                              "qwindowgeometry",
                                                              "qwindowicon",
                                                              "qwindowtitle",
                                                              "display",
                                                              "geometry",
                                                              "name",
                                                              "title",
                                                              "widgetcount",
                                                              "nograb",
                                                              "dograb",
                                                              "sync"};

// The row of a long name, a short name or another name; nullptr for none.
const OptionRow* FindRow(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const OptionRow& row : OptionRows)
        if (name == row.name || name == row.shortName || name == row.otherNames) return &row;
    return nullptr;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    for (std::string_view entry : list)
        if (entry == name) return true;
    return false;
}

int Usage(const QString& message) {
    return Fail(ExitBadInput, message + U("\n詳しくは tintor --help を参照して下さい"));
}

// --help: this, the options of the table, then the colour texts and the exit statuses.
const char* HelpHead = "使い方: tintor [オプション]\n"
                       "オプションを付けずに起動すると TINTOR の画面が開きます。\n"
                       "\n";
const char* HelpTail =
    "\n"
    "色のテキスト: #RRGGBB, RRR,GGG,BBB, $00BBGGRR, &HBBGGRR&, 0x00BBGGRR, clRed などの cl 名,\n"
    "  #RGB, rgb(r, g, b), rgb(r g b), hsl(), hwb(), lab(), lch(), oklab(), oklch(),\n"
    "  color(display-p3 r g b), CSS の色名 (red, rebeccapurple など), hsv(), cmyk(),\n"
    "  QColor(r, g, b), RGB(r, g, b), 0xFFRRGGBB, Color(red: green: blue:), vec3()\n"
    "  sRGB の外の色は、明度と色相を保って sRGB の中の色に置き換えます\n"
    "\n"
    "終了コード: 0 成功 / 1 ファイルや設定を扱えない、または TINTOR の画面が開いている /\n"
    "  2 読めない色のテキスト、または正しくない指定\n";

// The one list of --to's names: the option table, the checks and the completions read it.
std::vector<std::string_view> NotationNames() {
    std::vector<std::string_view> names;
    for (const NotationInfo& n : Notations())
        names.push_back(n.id);
    return names;
}

int UnknownNotation() {
    return Usage(U(UnknownNotationText) + IdList());
}

// --to names a notation or, failing that, one of the user's own templates (kept in the history
// file): the template's pattern, or nothing.
std::optional<std::string> ToTemplate(const QCommandLineParser& parser) {
    if (!parser.isSet("to") || NotationId(parser.value("to"))) return std::nullopt;
    return UserTemplatePattern(parser.value("to"));
}

int Contrast(const QString& foreground, const QString& background, bool json) {
    const ColorArgument fg = ReadColorText(foreground);
    if (!fg.color)
        return Fail(ExitBadInput, UnreadableColorMessage(U("文字色"), foreground, fg.message));
    const ColorArgument bg = ReadColorText(background);
    if (!bg.color)
        return Fail(ExitBadInput, UnreadableColorMessage(U("背景色"), background, bg.message));
    return ContrastCommand(*fg.color, *bg.color, json);
}

int Simulate(const QCommandLineParser& parser, const QString& text) {
    const std::optional<Deficiency> deficiency = DeficiencyByName(parser.value("simulate"));
    if (!deficiency)
        return Usage(U("--simulate には protan, deutan, tritan, achroma のどれかを指定して下さい"));
    const bool toGiven = parser.isSet("to");
    const std::optional<std::string_view> only =
        toGiven ? NotationId(parser.value("to")) : std::nullopt;
    const std::optional<std::string> pattern = toGiven && !only ? ToTemplate(parser) : std::nullopt;
    if (toGiven && !only && !pattern) return UnknownNotation();
    const ColorArgument color = ReadColorText(text);
    if (!color.color)
        return Fail(ExitBadInput, UnreadableColorMessage(U("色"), text, color.message));
    return SimulateCommand(*deficiency, *color.color, only, pattern);
}

// The bytes given to a long option that takes a value ("--name VALUE" or "--name=VALUE", the
// last one counts as for the parser): file names go to the file system exactly as typed, even
// when they are not valid text in the locale's encoding.
std::string RawOptionValue(int argc, char** argv, std::string_view name) {
    std::string value;
    const std::string option = "--" + std::string(name);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == option && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.size() > option.size() && arg.substr(0, option.size()) == option &&
                   arg[option.size()] == '=') {
            value = std::string(arg.substr(option.size() + 1));
        }
    }
    return value;
}

// Every result must reach its reader: output that could not be written fails the command.
int OutputChecked(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(ExitFailed, U("標準出力への書き込みエラー"));
    return status;
}

} // namespace

bool IsCommandLineCall(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() == 2 && arg[0] == '-' && FindRow(arg.substr(1))) return true;
        if (arg.size() <= 2 || arg.substr(0, 2) != "--") continue;
        const std::string_view name = arg.substr(2, arg.find('=') - 2);
        if (FindRow(name) || !Contains(QtWindowOptions, name)) return true;
    }
    return false;
}

namespace {

// The parser with every row of the option table.
void AddOptions(QCommandLineParser& parser) {
    for (const OptionRow& row : OptionRows) {
        QStringList names;
        if (!row.shortName.empty()) names << QString::fromLatin1(row.shortName);
        names << QString::fromLatin1(row.name);
        if (!row.otherNames.empty()) names << QString::fromLatin1(row.otherNames);
        // Only the first word of "FG BG" is the option's value; the rest are positional.
        const std::string_view value = row.valueName.substr(0, row.valueName.find(' '));
        parser.addOption(QCommandLineOption(names, {}, QString::fromLatin1(value)));
    }
}

// The picker reads its own arguments and needs a window system: it starts before any
// application object exists.
int Pick(const QCommandLineParser& parser, int& argc, char** argv) {
    std::string notation;
    std::string pattern;
    if (parser.isSet("to") && parser.isSet("format"))
        return Usage(U("--to と --format は一緒に指定できません"));
    if (parser.isSet("to")) {
        if (const std::optional<std::string_view> id = NotationId(parser.value("to")))
            notation = std::string(*id);
        else if (const std::optional<std::string> own = ToTemplate(parser))
            pattern = *own;
        else
            return UnknownNotation();
    }
    if (parser.isSet("format")) pattern = parser.value("format").toStdString();
    if (!pattern.empty()) {
        // A template that cannot be expanded is refused before anything is picked.
        if (const TemplateResult check = ExpandTemplate(pattern, 0); !check.ok)
            return Fail(ExitBadInput, U(check.error));
    }
    return RunPickHook(argc, argv, notation, pattern);
}

// --help, --version and --completion; nothing when none of them is asked for.
std::optional<int> InformationCall(const QCommandLineParser& parser) {
    if (parser.isSet("help")) {
        WriteUtf8(stdout, U(HelpHead) + U(OptionsHelp(OptionRows)) + U(HelpTail));
        return ExitOk;
    }
    if (parser.isSet("version")) {
        Out(U(VersionTitle));
        Out(U(VersionCredit));
        return ExitOk;
    }
    if (parser.isSet("completion")) {
        const std::string script =
            CompletionScript(OptionRows, parser.value("completion").toStdString());
        if (script.empty())
            return Usage(U("--completion には bash, zsh, fish のどれかを指定して下さい"));
        std::fwrite(script.data(), 1, script.size(), stdout);
        return ExitOk;
    }
    return std::nullopt;
}

// The usage message of a call whose options do not go together, or nothing.
std::optional<QString> MismatchedOptions(const QCommandLineParser& parser) {
    const auto set = [&parser](const char* name) {
        return parser.isSet(QString::fromLatin1(name));
    };
    int commands = 0;
    for (const char* option :
         {"convert", "contrast", "simulate", "export-palette", "import-palette", "history"})
        if (set(option)) ++commands;
    const QString toAlone =
        U("--to は --convert、--simulate、--history か --pick と一緒に指定して下さい");
    const QString jsonAlone =
        U("--json は --convert、--contrast か --history と一緒に指定して下さい");
    if (commands != 1)
        return commands > 1  ? U("コマンドは 1 度に 1 つだけ指定して下さい")
               : set("to")   ? toAlone
               : set("json") ? jsonAlone
                             : U("コマンドを指定して下さい");
    if (set("to") && !set("convert") && !set("simulate") && !set("history")) return toAlone;
    if (set("json") && !set("convert") && !set("contrast") && !set("history")) return jsonAlone;
    if (set("format") && !set("convert")) return U("--format は --convert と一緒に指定して下さい");
    const qsizetype wanted = set("contrast") || set("simulate") ? 1 : 0;
    const QStringList rest = parser.positionalArguments();
    if (rest.size() == wanted) return std::nullopt;
    if (set("contrast")) return U("--contrast には文字色と背景色の 2 つの色を指定して下さい");
    if (set("simulate")) return U("--simulate には色覚の特性と色を 1 つずつ指定して下さい");
    return U("余分な引数があります: ") + rest.constFirst();
}

int RunCommand(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    AddOptions(parser);
    const bool parsed = parser.parse(arguments);
    if (parser.isSet("pick")) return Pick(parser, argc, argv);
    if (!parsed) return Usage(ParserErrorMessage(parser, arguments));
    if (const std::optional<int> status = InformationCall(parser)) return *status;
    if (const std::optional<QString> problem = MismatchedOptions(parser)) return Usage(*problem);

    ConvertRequest request;
    request.text = parser.value("convert");
    if (parser.isSet("to")) request.to = parser.value("to");
    if (parser.isSet("format")) request.format = parser.value("format");
    // A template's name in --to is that template, as --format would give it.
    if (parser.isSet("convert") && !parser.isSet("format"))
        if (const std::optional<std::string> own = ToTemplate(parser)) {
            request.to.reset();
            request.format = QString::fromStdString(*own);
        }
    request.json = parser.isSet("json");
    if (parser.isSet("convert"))
        if (const auto problem = CheckConvertRequest(request)) return Usage(*problem);

    // Only now an application object: no window system, no platform plugin.
    QCoreApplication app(argc, argv);
    const QStringList rest = parser.positionalArguments();
    if (parser.isSet("convert")) return ConvertCommand(request);
    if (parser.isSet("contrast"))
        return Contrast(parser.value("contrast"), rest.constFirst(), parser.isSet("json"));
    if (parser.isSet("simulate")) return Simulate(parser, rest.constFirst());
    if (parser.isSet("history"))
        return HistoryCommand(parser.value("to"), parser.isSet("to"), parser.isSet("json"));
    if (parser.isSet("export-palette"))
        return ExportPaletteCommand(RawOptionValue(argc, argv, "export-palette"));
    return ImportPaletteCommand(RawOptionValue(argc, argv, "import-palette"));
}
} // namespace

int RunCommandLine(int& argc, char** argv) {
    return OutputChecked(RunCommand(argc, argv));
}

} // namespace tintor
