// The command line run as a process, with no window system in its environment: output, messages
// and exit status of each command, and the palette commands on a user's System.tri.
#include "cli/CommandLine.h"
#include "cli/ColorArgument.h"
#include "colour/ColorTextAnalysis.h"
#include "exchange/GimpPalette.h"
#include "platform/Cp932.h"
#include "platform/InstallPaths.h"
#include "platform/SingleInstance.h"
#include "settings/SettingsFile.h"
#include "settings/TextLines.h"
#include "support/CaseNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

// The process environment is copied into each child's environment before the window-system and XDG
// variables are replaced.
extern char** environ;

namespace tintor {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output file looks the same
// as empty output.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream truncates and closes at the end of the statement. A failed open is not
// reported.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Result {
    // The status stays -1 when posix_spawn fails, so no test can mistake a failed start for a
    // normal exit.
    int status = -1;
    std::string out;
    std::string err;
};

// Each test: the program linked into a fresh directory of its own (so no System.tri stands
// beside it), its own configuration and runtime directories.
class CommandLineTest : public ::testing::Test {
protected:
    // The test's own directory is made by mkdtemp and removed in TearDown.
    fs::path dir;
    fs::path program;
    // config is passed as XDG_CONFIG_HOME, so the program looks for System.tri and History.txt
    // under config/tintor.
    fs::path config;
    // runtime is passed as XDG_RUNTIME_DIR, where the single-copy lock is kept.
    fs::path runtime;
    // Where the program's standard output goes; empty: a file read back into Result::out.
    std::string stdoutTarget;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tintor-cli-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside pattern's own buffer, so pattern holds the real name
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "bin");
        program = dir / "bin" / "tintor";
        std::error_code ec;
        fs::create_hard_link(TINTOR_PROGRAM, program, ec);
        // A hard link fails across file systems, for example when the temporary directory is on
        // another mount; a copy is made instead.
        if (ec) fs::copy_file(TINTOR_PROGRAM, program);
        // The windows' module beside it, as the build puts it, for the calls that load it.
        const fs::path module = fs::path(TINTOR_PROGRAM).parent_path() / "libtintor-window.so";
        fs::create_hard_link(module, dir / "bin" / module.filename(), ec);
        if (ec) fs::copy_file(module, dir / "bin" / module.filename());
        config = dir / "config";
        runtime = dir / "run";
        fs::create_directories(config);
        fs::create_directories(runtime);
        // Access is limited to the owner, because the XDG base directory rules require the runtime
        // directory to be mode 0700.
        fs::permissions(runtime, fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        // Removal errors are swallowed, so cleanup never fails a test.
        fs::remove_all(dir, ec);
    }

    fs::path SettingsFile() const { return config / "tintor" / "System.tri"; }
    void WriteSettings(const SettingsArray& settings) const {
        fs::create_directories(SettingsFile().parent_path());
        // The entries are joined the way the program writes them; the import test later compares
        // the file byte for byte with the same join.
        Write(SettingsFile(), JoinTextLines({settings.begin(), settings.end()}));
    }

    // Runs the program with the arguments and the bytes of `input` on its standard input; the
    // window system's variables are all unset.
    Result Run(const std::vector<std::string>& args, const std::string& platform = {},
               const std::string& input = {}) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            // The display variables are dropped so the child sees no window system, and the XDG
            // ones are dropped so that the test's own values below are the only ones.
            if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
                name == "XDG_CONFIG_HOME" || name == "XDG_RUNTIME_DIR")
                continue;
            env.push_back(entry);
        }
        env.push_back("XDG_CONFIG_HOME=" + config.string());
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        // An empty platform leaves QT_QPA_PLATFORM unset altogether rather than set to an empty
        // value.
        if (!platform.empty()) env.push_back("QT_QPA_PLATFORM=" + platform);
        // envp and argv point into env and argStrings, which must stay alive until posix_spawn
        // returns.
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        // posix_spawn takes argv[0] as the path without a PATH search, so the full path of the
        // linked program is used.
        std::vector<std::string> argStrings = {program.string()};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStrings)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        const std::string outPath = (dir / "stdout").string();
        const std::string errPath = (dir / "stderr").string();
        const std::string inPath = (dir / "stdin").string();
        // The input is always written, so an empty input gives the child an empty file and an
        // immediate end of file, never the terminal.
        Write(inPath, input);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
        // A non-empty stdoutTarget redirects standard output, for example to /dev/full.
        // Result::out is then read from a file the child never wrote.
        posix_spawn_file_actions_addopen(
            &actions, 1, stdoutTarget.empty() ? outPath.c_str() : stdoutTarget.c_str(),
            O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // Work in the test's directory, so relative file names land there.
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        pid_t pid = 0;
        Result result;
        // Waiting before reading back ensures the output files are complete.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A child killed by a signal reports 128 plus the signal number, the way shells do.
            // SIGSEGV, for example, gives 139.
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        result.out = Read(outPath);
        result.err = Read(errPath);
        return result;
    }
};

// --- Colours ---

struct ConvertCase {
    const char* name;
    const char* text;
    // Each expected value follows from the text by hand. For example, Delphi "$009FAB12" holds 9F,
    // AB, 12 as blue, green, red, which gives #12AB9F.
    const char* html; // the colour, as an independent reading of the text gives it
};

// gtest names each case and prints it in failures by its name alone.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.name;
}

class ConvertTest : public CommandLineTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertTest, PrintsTheColour) {
    // "--to html" gives a single line with no label, so the whole of standard output can be
    // compared.
    const Result r = Run({"--convert", GetParam().text, "--to", "html"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(GetParam().html) + "\n");
    EXPECT_EQ(r.err, "");
}

// Rgb "018,171,159" is 0x12, 0xAB, 0x9F. ShortHex "#1aF" doubles each digit to #11AAFF. RgbPercent
// 50% is 127.5, shown as 80. HslGrey 75% of 255 is 191.25, shown as BF.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertTest,
    ::testing::Values(
        // The five notations and the "cl" names SHOW reads.
        ConvertCase{"Html", "#12AB9F", "#12AB9F"}, ConvertCase{"HtmlLower", "#12ab9f", "#12AB9F"},
        ConvertCase{"Rgb", "018,171,159", "#12AB9F"}, ConvertCase{"Delphi", "$009FAB12", "#12AB9F"},
        ConvertCase{"VisualBasic", "&H9FAB12&", "#12AB9F"},
        ConvertCase{"Cpp", "0x009FAB12", "#12AB9F"}, ConvertCase{"ClName", "clSkyBlue", "#A6CAF0"},
        ConvertCase{"ClMoneyGreen", "clMoneyGreen", "#C0DCC0"},
        // CSS forms.
        ConvertCase{"ShortHex", "#1aF", "#11AAFF"},
        ConvertCase{"RgbFunction", "rgb(18, 171, 159)", "#12AB9F"},
        ConvertCase{"RgbBlanks", "rgb(0 0 0)", "#000000"},
        ConvertCase{"RgbPercent", "rgb(100%, 0%, 50%)", "#FF0080"},
        ConvertCase{"Hsl", "hsl(210, 100%, 56%)", "#1F8FFF"},
        ConvertCase{"HslGrey", "hsl(0, 0%, 75%)", "#BFBFBF"},
        ConvertCase{"CssName", "tomato", "#FF6347"},
        ConvertCase{"CssNameCase", "RebeccaPurple", "#663399"},
        ConvertCase{"CssNameBlanks", "  navy ", "#000080"},
        ConvertCase{"Grey", "lightgrey", "#D3D3D3"},
        // The other notations.
        ConvertCase{"Oklch", "oklch(59.686% 0.15619 49.7694)", "#C65D06"},
        ConvertCase{"DisplayP3", "color(display-p3 0.30803 0.66061 0.62236)", "#12AB9F"},
        ConvertCase{"Android", "0xFF12AB9F", "#12AB9F"},
        ConvertCase{"Qt", "QColor(18, 171, 159)", "#12AB9F"},
        ConvertCase{"SwiftUi", "Color(red: 0.0706, green: 0.6706, blue: 0.6235)", "#12AB9F"}),
    test::ByName());

TEST_F(CommandLineTest, ConvertPrintsAllFiveNotationsLabelled) {
    // With no --to, each of the five notations is printed on its own labelled line. For #FF8000,
    // Delphi and C++ reverse the bytes into 0x000080FF, while RGB pads each value to three digits.
    const Result r = Run({"--convert", "#FF8000"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "HTML: #FF8000\nRGB: 255,128,000\nDelphi: $000080FF\n"
                     "Visual Basic: &H0080FF&\nC++: 0x000080FF\n");
    // Both "--opt value" and "--opt=value" are accepted, and "HTML" shows that notation names are
    // matched regardless of case.
    for (const char* to : {"rgb", "delphi", "vb", "cpp", "HTML"})
        EXPECT_EQ(Run({"--convert=red", "--to=" + std::string(to)}).status, 0) << to;
    // In Visual Basic order, red is the lowest byte: &H0000FF&.
    EXPECT_EQ(Run({"--convert", "red", "--to", "vb"}).out, "&H0000FF&\n");
}

struct RefusedCase {
    const char* name;
    const char* text;
    std::string_view message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTest : public CommandLineTest, public ::testing::WithParamInterface<RefusedCase> {};

// A colour that cannot be read gives status 2, nothing on standard output, and a single message
// that quotes the text exactly as typed.
TEST_P(RefusedTest, MessageOnStandardErrorAndStatus2) {
    const Result r = Run({"--convert", GetParam().text});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tintor: 色「" + std::string(GetParam().text) +
                         "」を読めません: " + std::string(GetParam().message) + "\n");
}

// The cases cover the three messages: an unknown notation, an unknown "cl" name, and a number out
// of range or malformed. HueOfNines and LabInfinite check that numbers too large for a double are
// refused rather than read as infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTest,
    ::testing::Values(RefusedCase{"Word", "hello", NotationMessage},
                      RefusedCase{"Empty", "", NotationMessage},
                      RefusedCase{"Kanji", "赤", NotationMessage},
                      RefusedCase{"UnknownClName", "clPink", NameMessage},
                      RefusedCase{"HtmlBadDigit", "#12AB9G", NumberMessage},
                      RefusedCase{"RgbAbove255", "256,000,000", NumberMessage},
                      RefusedCase{"CssAbove255", "rgb(256, 0, 0)", NumberMessage},
                      RefusedCase{"CssAlpha", "rgba(0, 0, 0, 0.5)", NumberMessage},
                      RefusedCase{"HexFiveDigits", "#12345", NumberMessage},
                      RefusedCase{"HueOfNines",
                                  "hsl(999999999999999999999999999999999999999999999"
                                  "999999999999999999999999999999999999999999999999"
                                  "9999999999999999999999999999999999999999999999999"
                                  "999999999999999999999999999999999999999999999999"
                                  "999999999999999999999999999999999999999999999999"
                                  "999999999999999999999999999999999999999999999999"
                                  "999999999999, 50%, 50%)",
                                  NumberMessage},
                      RefusedCase{"LabInfinite", "lab(50 1e999 0)", NumberMessage},
                      RefusedCase{"AndroidTranslucent", "0x7F12AB9F", NumberMessage}),
    test::ByName());

TEST_F(CommandLineTest, ConvertToEveryNotationTemplateAndJson) {
    // The notation names "oklch" and "SwiftUI" are given in mixed case. The SwiftUI output drops
    // trailing zeros: 1 and 0.5333.
    EXPECT_EQ(Run({"--convert", "#ff8800", "--to", "oklch"}).out, "oklch(0.7442 0.18117 56.46)\n");
    EXPECT_EQ(Run({"--convert", "#ff8800", "--to", "SwiftUI"}).out,
              "Color(red: 1, green: 0.5333, blue: 0)\n");
    EXPECT_EQ(Run({"--convert", "#ff6347", "--to", "name"}).out, "tomato\n");
    // "--to name" refuses a colour that no CSS name matches exactly; #ff6348 is one unit away from
    // tomato.
    Result r = Run({"--convert", "#ff6348", "--to", "name"}); // no name is exact
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("CSS"), std::string::npos);

    // "{{" and "}}" print literal braces. ":X" gives hexadecimal, and ":.2" gives the channel as a
    // fraction with two decimals, so 255 prints as 1.00.
    EXPECT_EQ(Run({"--convert", "#ff8800", "--format", "{r:X}{g:X}{b:X} {{{r:.2}}} {hsl}"}).out,
              "FF8800 {1.00} hsl(32 100% 50%)\n");
    r = Run({"--convert", "#ff8800", "--format", "{nope}"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("nope"), std::string::npos);

    // Out of sRGB: the mapped colour on standard output, the note on standard error.
    r = Run({"--convert", "oklch(0.7 0.4 30)", "--to", "hex"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "#ff5843\n");
    EXPECT_NE(r.err, "");

    EXPECT_EQ(Run({"--convert", "oklch(0.7 0.4 30)", "--to", "hex", "--json"}).out,
              "{\"input\": \"oklch(0.7 0.4 30)\", \"color\": \"#ff5843\", "
              "\"gamutMapped\": true, \"notations\": {\"hex\": \"#ff5843\"}}\n");
    // The quotes inside the argument check that a refusal with --json still gives the plain
    // message and no JSON.
    const std::string all = Run({"--convert", "say \"red\"", "--json"}).err;
    EXPECT_NE(all, ""); // not a colour: the message, no JSON
    const std::string json = Run({"--convert", "#ff8801", "--json"}).out;
    EXPECT_NE(json.find("\"name\": null"), std::string::npos);
    EXPECT_NE(json.find("\"glsl\": \"vec3("), std::string::npos);
    // With --format, the JSON carries a "format" value instead of "notations".
    EXPECT_EQ(Run({"--convert", "red", "--format", "{r}", "--json"}).out,
              "{\"input\": \"red\", \"color\": \"#ff0000\", \"gamutMapped\": false, "
              "\"format\": \"255\"}\n");
}

TEST_F(CommandLineTest, ContrastPrintsRatioVerdictsAndLc) {
    Result r = Run({"--contrast", "#767676", "white"});
    EXPECT_EQ(r.status, 0);
    // 4.54 passes the 4.5 threshold but not 7, so AA normal passes and AAA normal fails.
    EXPECT_EQ(r.out, "Contrast ratio: 4.54:1\nAA normal text (4.5:1): pass\n"
                     "AAA normal text (7:1): fail\nAA large text (3:1): pass\n"
                     "AAA large text (4.5:1): pass\nAA non-text (3:1): pass\n"
                     "APCA Lc: 71.6\nAPCA level: content text (Lc 60)\n");
    const std::string below = Run({"--contrast", "#777", "#fff"}).out;
    // The first 23 bytes are "Contrast ratio: " (16) plus "4.47:1" (6) plus the newline. #777
    // falls just below 4.5, so AA normal fails.
    EXPECT_EQ(below.substr(0, 23), "Contrast ratio: 4.47:1\n");
    EXPECT_NE(below.find("AA normal text (4.5:1): fail\n"), std::string::npos);
    // "21.00:1" is seven characters, so these 23 bytes stop just before the newline.
    EXPECT_EQ(Run({"--contrast", "white", "black"}).out.substr(0, 23), "Contrast ratio: 21.00:1");
    // Light text on dark: Lc is negative; too little contrast for anything is said so.
    EXPECT_NE(Run({"--contrast", "#aaa", "#000"}).out.find("APCA Lc: -56.2\n"), std::string::npos);
    EXPECT_NE(Run({"--contrast", "#777", "#7a7a7a"}).out.find("APCA level: none (below Lc 15)\n"),
              std::string::npos);
}

// Each wrong call names what it could not read, as typed, in Japanese.
TEST_F(CommandLineTest, MessagesNameTheArgumentThatCannotBeRead) {
    // This hint follows option errors only. Colour errors end at the colour message.
    const std::string more = "\n詳しくは tintor --help を参照して下さい\n";
    // Each case names the argument's role: background or text colour for --contrast, or the option
    // itself.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--contrast", "white", "nocolour"},
         "背景色「nocolour」を読めません: " + std::string(NotationMessage) + "\n"},
        {{"--contrast", "#12345", "white"},
         "文字色「#12345」を読めません: " + std::string(NumberMessage) + "\n"},
        {{"--frobnicate", "--convert", "red"}, "不明なオプションです: --frobnicate" + more},
        {{"--convert"}, "--convert の後に値を指定して下さい" + more},
        {{"--version=2"}, "--version には値を指定できません: --version=2" + more}};
    for (const auto& [args, message] : cases) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.err, "tintor: " + message);
    }
}

TEST_F(CommandLineTest, ContrastAsJson) {
    Result r = Run({"--contrast", "#fff", "#888", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n"
                     "  \"foreground\": \"#FFFFFF\",\n"
                     "  \"background\": \"#888888\",\n"
                     "  \"ratio\": 3.54,\n"
                     "  \"normal\": {\"aa\": false, \"aaa\": false},\n"
                     "  \"large\": {\"aa\": true, \"aaa\": false},\n"
                     "  \"nonText\": {\"aa\": true},\n"
                     "  \"lc\": -68.5,\n"
                     "  \"apcaLevel\": {\"use\": \"content text\", \"minimum\": 60}\n"
                     "}\n");
    // --json placed before the command is accepted as well.
    r = Run({"--json", "--contrast", "#808080", "#808080"});
    EXPECT_NE(r.out.find("\"ratio\": 1.00,"), std::string::npos);
    EXPECT_NE(r.out.find("\"nonText\": {\"aa\": false},"), std::string::npos);
    // Equal colours give Lc 0.0, below every level, so apcaLevel is null rather than left out.
    EXPECT_NE(r.out.find("\"lc\": 0.0,\n  \"apcaLevel\": null\n}"), std::string::npos);
    // A colour that cannot be read writes no half document.
    r = Run({"--contrast", "#fff", "#12345", "--json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
}

struct SimulateCase {
    const char* name;
    const char* kind;
    const char* colour;
    const char* seen; // HTML
};

void PrintTo(const SimulateCase& c, std::ostream* os) {
    *os << c.name;
}

class SimulateTest : public CommandLineTest, public ::testing::WithParamInterface<SimulateCase> {};

TEST_P(SimulateTest, PrintsTheColourAsSeen) {
    const Result r = Run({"--simulate", GetParam().kind, GetParam().colour, "--to", "html"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(GetParam().seen) + "\n");
    EXPECT_EQ(r.err, "");
}

// Full severity; each value within one unit of browsers' emulation of the same model.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SimulateTest,
    ::testing::Values(SimulateCase{"ProtanRed", "protan", "red", "#6D5F00"},
                      SimulateCase{"DeutanRed", "deutan", "#FF0000", "#A39000"},
                      SimulateCase{"TritanBlue", "tritan", "0x00FF0000", "#006B96"},
                      SimulateCase{"AchromaRed", "achroma", "255,000,000", "#7F7F7F"},
                      SimulateCase{"KindInCapitals", "PROTAN", "white", "#FFFFFF"}),
    test::ByName());

TEST_F(CommandLineTest, SimulateUsesTheStoredFormatUnlessToIsGiven) {
    // No settings yet: the first System.tri's format, HTML.
    EXPECT_EQ(Run({"--simulate", "deutan", "red"}).out, "#A39000\n");
    SettingsArray settings = FirstSettings();
    // Entry 0 holds the stored display format; "2" makes the output RGB.
    settings[0] = "2";
    WriteSettings(settings);
    EXPECT_EQ(Run({"--simulate", "deutan", "red"}).out, "163,144,000\n");
    // --to overrides the stored format.
    EXPECT_EQ(Run({"--simulate=deutan", "red", "--to=delphi"}).out, "$000090A3\n");
    // A format that is no number, or a settings file cut short: HTML, and still an answer.
    settings[0] = "x";
    WriteSettings(settings);
    EXPECT_EQ(Run({"--simulate", "deutan", "red"}).out, "#A39000\n");
    // A file cut down to one line still gives the format; there is no error and the answer is
    // HTML.
    Write(SettingsFile(), "2\r\n");
    const Result r = Run({"--simulate", "deutan", "red"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "#A39000\n");
}

TEST_F(CommandLineTest, SimulateRefusals) {
    Result r = Run({"--simulate", "colourblind", "red"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("protan, deutan, tritan, achroma"), std::string::npos);
    r = Run({"--simulate", "protan", "hello"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tintor: 色「hello」を読めません: " + std::string(NotationMessage) + "\n");
    // A wrong argument count, an unknown --to, and --json, which --simulate does not take, each
    // give status 2 with nothing on standard output.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--simulate", "protan"},
                                               {"--simulate", "protan", "red", "blue"},
                                               {"--simulate", "protan", "red", "--to", "nosuch"},
                                               {"--simulate", "protan", "red", "--json"}}) {
        r = Run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
    }
}

TEST_F(CommandLineTest, NeedsNoWindowSystem) {
    // A window program would fail without a display, and abort on a platform that is missing.
    for (const std::string platform : {"", "no-such-platform"}) {
        const Result r = Run({"--convert", "clRed", "--to", "rgb"}, platform);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "255,000,000\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CommandLineTest, HelpVersionAndWrongCalls) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--convert", "--to", "--format", "--json", "oklch", "display-p3", "--contrast",
          "--simulate", "--export-palette", "--import-palette", "--pick", "--history", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(Run({"-h"}).out, help.out);
    // The first 13 bytes are the name and version line, newline included.
    EXPECT_EQ(Run({"--version"}).out.substr(0, 13), "TINTOR 1.22v\n");

    // Each call is refused before any work: an option with no command, an unknown notation, --to
    // together with --format, two commands, a missing or extra argument, a .txt palette name, and
    // --json on its own or with --export-palette.
    const std::vector<std::vector<std::string>> wrong = {
        {"--frobnicate"},
        {"--to", "html"},
        {"--convert", "red", "--to", "nosuch"},
        {"--convert", "red", "--to", "hex", "--format", "{r}"},
        {"--format", "{r}"},
        {"--convert", "red", "--contrast", "red", "blue"},
        {"--contrast", "red"},
        {"--convert"},
        {"--convert", "red", "extra"},
        {"--export-palette", "colours.txt"},
        {"--json"},
        {"--export-palette", "out.gpl", "--json"}};
    for (const auto& args : wrong) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "");
        // Every refusal starts with the 8 bytes "tintor: ".
        EXPECT_EQ(r.err.substr(0, 8), "tintor: ") << args[0];
    }
}

TEST(CommandLineCall, OwnAndUnknownOptionsButNotQtsWindowOptions) {
    // IsCommandLineCall is checked in this process, without spawning; it only decides whether the
    // arguments call for the command line rather than the windows.
    auto call = [](std::vector<std::string> args) {
        args.insert(args.begin(), "tintor");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        return IsCommandLineCall(static_cast<int>(argv.size()), argv.data());
    };
    EXPECT_FALSE(call({}));
    // Qt's own window options and a plain file name still mean the windows. Any other option
    // starting with '-', even an unknown one, means the command line, including one that follows
    // Qt options.
    EXPECT_FALSE(call({"-platform", "offscreen"}));
    EXPECT_FALSE(call({"--style=fusion"}));
    EXPECT_FALSE(call({"somefile"}));
    EXPECT_TRUE(call({"--convert=red"}));
    EXPECT_TRUE(call({"-style", "fusion", "--pick"}));
    EXPECT_TRUE(call({"-h"}));
    EXPECT_TRUE(call({"--nonsense"}));
}

// --- Palettes ---

SettingsArray SampleSettings() {
    // Slot n's colour is entry 19 + n and its name is entry 31 + n, so slot 1 is 20 and 32 and
    // slot 12 is 31 and 43. Names are stored as CP932 bytes.
    SettingsArray s = FirstSettings();
    s[20] = "clRed";
    s[32] = "#FF0000";
    s[21] = "$00563412";
    // The doubled "&" is how saveColor stores a Visual Basic name.
    s[33] = "&&H563412&&";
    // Slot 12 "$00112233" reads as red 0x33, green 0x22, blue 0x11.
    s[31] = ToCp932(QString::fromUtf8("$00112233"));
    s[43] = ToCp932(QString::fromUtf8("桜色"));
    return s;
}

TEST_F(CommandLineTest, ExportWritesTheSavedColoursOfTheUsersSettings) {
    WriteSettings(SampleSettings());
    const std::string before = Read(SettingsFile());
    Result r = Run({"--export-palette", "out.gpl"});
    EXPECT_EQ(r.status, 0) << r.err;
    const Palette palette = ParseGimpPalette(Read(dir / "out.gpl"));
    // All 12 slots are exported, including empty ones. Slot 3 was never set and comes out as white
    // named "none".
    ASSERT_EQ(palette.colors.size(), 12u);
    EXPECT_EQ(palette.name, "TINTOR");
    EXPECT_EQ(palette.colors[0], (PaletteColor{255, 0, 0, "#FF0000"}));
    // The name as the slot shows it, without the caption's doubled "&".
    EXPECT_EQ(palette.colors[1], (PaletteColor{0x12, 0x34, 0x56, "&H563412&"}));
    EXPECT_EQ(palette.colors[2], (PaletteColor{255, 255, 255, "none"}));
    EXPECT_EQ(palette.colors[11], (PaletteColor{0x33, 0x22, 0x11, "桜色"}));

    r = Run({"--export-palette", "OUT.CSS"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Read(dir / "OUT.CSS").find("  --tintor-12: #332211; /* 桜色 */\n"),
              std::string::npos);
    // Exporting leaves System.tri byte for byte as it was, even though the .CSS name is in
    // capitals.
    EXPECT_EQ(Read(SettingsFile()), before);

    r = Run({"--export-palette", "missing-dir/out.gpl"});
    // An output file that cannot be created gives status 1, unlike the status 2 of a wrong call.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tintor: ファイル missing-dir/out.gpl を作成できません\n");
}

TEST_F(CommandLineTest, ImportStoresTheColoursAsTheMenuDoes) {
    SettingsArray settings = SampleSettings();
    settings[0] = "4"; // Visual Basic: unnamed colours get Save's Visual Basic name
    WriteSettings(settings);
    // The palette has CRLF line ends. The second colour has no name, so it takes Save's name in
    // the stored format.
    Write(dir / "in.gpl", "GIMP Palette\r\nName: x\r\n0 0 255\t青\r\n1 2 3\r\n");
    const Result r = Run({"--import-palette", "in.gpl"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Only slots 1 and 2 change. Every other entry, the format included, is written back
    // unchanged.
    SettingsArray expected = settings;
    expected[20] = "clBlue";
    expected[32] = ToCp932(QString::fromUtf8("青"));
    // 1 2 3 becomes "$00030201", and its Visual Basic name "&H030201&" is stored with the extra
    // "&" at each end.
    expected[21] = "$00030201";
    expected[33] = "&&H030201&&";
    EXPECT_EQ(Read(SettingsFile()), JoinTextLines({expected.begin(), expected.end()}));
}

TEST_F(CommandLineTest, ImportRefusesBadFilesAndARunningWindow) {
    WriteSettings(SampleSettings());
    const std::string before = Read(SettingsFile());
    Write(dir / "bad.gpl", "GIMP Palette\n0 0 300\n");
    Write(dir / "empty.gpl", "GIMP Palette\n");
    Write(dir / "good.gpl", "GIMP Palette\n1 2 3 x\n");
    const std::pair<std::string, std::string> cases[] = {
        {"bad.gpl", ColorOutOfRangeMessage(2, "ファイル bad.gpl")},
        {"empty.gpl", "パレットに色がありません"},
        {"none.gpl", "ファイル none.gpl は開けません"}};
    for (const auto& [file, message] : cases) {
        const Result r = Run({"--import-palette", file});
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.err, "tintor: " + message + "\n");
        EXPECT_EQ(Read(SettingsFile()), before);
    }

    // A window holds the single-copy lock of this settings file.
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The key is the settings path the program resolves from its own directory (with a trailing
    // '/') and the configuration directory, so the child finds this lock.
    const std::string key = ResolveSettingsPath((dir / "bin").string() + "/", config.string());
    SingleInstance window(QString::fromStdString(key));
    // Alone means this process now holds the lock, the way an open window would.
    ASSERT_EQ(window.Acquire(), SingleInstance::Outcome::Alone);
    const Result r = Run({"--import-palette", "good.gpl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("TINTOR を終了してから"), std::string::npos) << r.err;
    EXPECT_EQ(Read(SettingsFile()), before);
}

// --- Output, file names and files that are not plain files ---

TEST_F(CommandLineTest, OutputThatCannotBeWrittenFailsTheCommand) {
    // Every write to /dev/full fails, so each command, help and version included, must notice the
    // failed write and exit with status 1.
    stdoutTarget = "/dev/full";
    const std::vector<std::string> calls[] = {
        {"--convert", "red"}, {"--contrast", "black", "white"}, {"--help"}, {"--version"}};
    for (const auto& args : calls) {
        SCOPED_TRACE(args[0]);
        const Result r = Run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "tintor: 標準出力への書き込みエラー\n");
    }
}

TEST_F(CommandLineTest, FileNamesAreTheBytesGivenNotText) {
    WriteSettings(SampleSettings());
    // \xE9 and \xFF are not valid UTF-8. The name must reach the file system as these exact bytes.
    const std::string name = "caf\xE9-\xFF.gpl"; // Latin-1 bytes: not UTF-8
    Result r = Run({"--export-palette", name});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / name));
    // EF BF BD is U+FFFD in UTF-8. It would appear if the bytes had been converted to text and
    // back.
    for (const auto& entry : fs::directory_iterator(dir)) // no name with U+FFFD in it
        EXPECT_EQ(entry.path().filename().string().find("\xEF\xBF\xBD"), std::string::npos);
    // The same bytes given after "=" must open the file just written.
    r = Run({"--import-palette=" + name});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(CommandLineTest, OnlyRegularFilesAreReadOrReplaced) {
    WriteSettings(SampleSettings());
    ASSERT_EQ(::mkfifo((dir / "fifo.gpl").c_str(), 0600), 0);
    fs::create_symlink(dir / "nowhere.gpl", dir / "dangling.gpl");
    fs::create_symlink("/dev/null", dir / "device.gpl");
    fs::create_symlink(dir / "target.gpl", dir / "link.gpl");
    Write(dir / "target.gpl", "old");
    // A FIFO, a link to nothing, and a link to a device are each refused with status 1 and left as
    // they were.
    for (const char* name : {"fifo.gpl", "dangling.gpl", "device.gpl"}) {
        SCOPED_TRACE(name);
        const fs::file_status before = fs::symlink_status(dir / name);
        const Result r = Run({"--export-palette", name});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err,
                  "tintor: ファイル " + std::string(name) + " は通常のファイルではありません\n");
        EXPECT_EQ(fs::symlink_status(dir / name).type(), before.type());
    }
    // The dangling link's target must not be created through the link.
    EXPECT_FALSE(fs::exists(dir / "nowhere.gpl"));
    // A link to a regular file is written through, and stays a link.
    EXPECT_EQ(Run({"--export-palette", "link.gpl"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.gpl"));
    EXPECT_EQ(Read(dir / "target.gpl").substr(0, 12), "GIMP Palette");

    // A System.tri that is a FIFO is not waited on.
    fs::remove(SettingsFile());
    ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0600), 0);
    const Result r = Run({"--export-palette", "out.gpl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tintor: ファイル " + SettingsFile().string() + " は通常のファイルではありません\n");
}

TEST_F(CommandLineTest, PickWithoutADisplaySaysSoInOneLine) {
    const Result r = Run({"--pick"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    // The only newline is the last byte, so the message is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // rfind with position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(r.err.rfind("tintor: ", 0), 0u) << r.err;
}

// A colour line of a System.tri far longer than any colour: standard error quotes its start.
TEST_F(CommandLineTest, AHugeBadEntryIsQuotedByItsStartOnly) {
    SettingsArray settings = SampleSettings();
    // 1 << 20 is 1,048,576 bytes of '7' in slot 1's colour entry.
    settings[20] = std::string(1 << 20, '7');
    WriteSettings(settings);
    const Result r = Run({"--export-palette", "out.gpl"});
    EXPECT_EQ(r.status, 1);
    // Only the first 100 characters are quoted, followed by "…".
    EXPECT_EQ(r.err, "tintor: '" + std::string(100, '7') + "…' は整数ではありません\n");
}

TEST_F(CommandLineTest, DashIsStandardOutputAndStandardInput) {
    WriteSettings(SampleSettings());
    const std::string before = Read(SettingsFile());
    // The file is written first so that the standard output of "-" can be compared with it byte
    // for byte.
    ASSERT_EQ(Run({"--export-palette", "out.gpl"}).status, 0);
    Result r = Run({"--export-palette", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Read(dir / "out.gpl"));
    // "-" means standard output and never a file of that name.
    EXPECT_FALSE(fs::exists(dir / "-"));

    // The import's checks hold for standard input: nothing is stored from a bad or huge one.
    std::string huge = "GIMP Palette\n";
    // Lines are added until the input is one line past the MaxPaletteBytes limit.
    while (huge.size() <= MaxPaletteBytes)
        huge += "1 2 3 a colour with a long name\n";
    const std::pair<std::string, std::string> refused[] = {
        {"GIMP Palette\n1 2 3\n0 0 300\n", ColorOutOfRangeMessage(3, "標準入力")},
        {"", "標準入力 は GIMP パレットのファイルではありません"},
        {huge, "標準入力 は大き過ぎます (パレットは 1 MB まで)"}};
    for (const auto& [input, message] : refused) {
        r = Run({"--import-palette", "-"}, {}, input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "tintor: " + message + "\n");
        EXPECT_EQ(Read(SettingsFile()), before);
    }
    r = Run({"--import-palette=-"}, {}, "GIMP Palette\n0 0 255\tblue\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string stored = Read(SettingsFile());
    // The blue colour is stored under its "cl" name, and its name under CRLF, as the menu stores
    // it.
    EXPECT_NE(stored.find("clBlue\r\n"), std::string::npos);
    EXPECT_NE(stored.find("blue\r\n"), std::string::npos);
}

// --- The colour history ---

class HistoryCommandTest : public CommandLineTest {
protected:
    fs::path HistoryFile() const { return config / "tintor" / "History.txt"; }
    void WriteHistory(const std::string& body) const {
        fs::create_directories(HistoryFile().parent_path());
        Write(HistoryFile(), "TINTOR history 1\r\n" + body);
    }
    // The first line defines the template "swift". The next two are colours, newest first.
    const std::string body = "template\tswift\tColor({r}, {g}, {b})\r\n"
                             "#FF8000\t2026-03-04T05:06:07Z\r\n"
                             "#0000FF\t2026-03-01T00:00:00Z\r\n";
};

TEST_F(HistoryCommandTest, PrintsNewestFirstInTheStoredFormatOrTheAskedOne) {
    SettingsArray settings = FirstSettings();
    // Entry 0 set to "2" gives RGB unless --to says otherwise.
    settings[0] = "2"; // RGB
    WriteSettings(settings);
    WriteHistory(body);
    const std::string before = Read(HistoryFile());

    Result r = Run({"--history"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The output is newest first, one colour per line, in the stored format.
    EXPECT_EQ(r.out, "255,128,000\n000,000,255\n");
    r = Run({"--history", "--to", "vb"});
    EXPECT_EQ(r.out, "&H0080FF&\n&HFF0000&\n");
    // A user template by its name.
    r = Run({"--history", "--to", "swift"});
    EXPECT_EQ(r.out, "Color(255, 128, 0)\nColor(0, 0, 255)\n");
    EXPECT_EQ(Read(HistoryFile()), before); // only read
    // Reading the history makes no .bak copy.
    EXPECT_FALSE(fs::exists(HistoryFile().string() + ".bak"));
}

// A user template is offered wherever a notation is: --to takes its name.
TEST_F(HistoryCommandTest, ATemplatesNameWorksAsANotationForConvertAndSimulate) {
    WriteHistory(body);
    Result r = Run({"--convert", "#FF8000", "--to", "swift"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Color(255, 128, 0)\n");
    r = Run({"--simulate", "achroma", "white", "--to=swift"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Color(255, 255, 255)\n");
    // A notation's own name comes first; a name that is neither is refused before any colour.
    r = Run({"--convert", "#FF8000", "--to", "RGB"});
    EXPECT_EQ(r.out, "255,128,000\n");
    // "not a colour" would give the colour message if it were read first; the --to message shows
    // that the name is checked before the colour.
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"--convert", "not a colour", "--to", "kotlin"},
          {"--simulate", "protan", "red", "--to", "kotlin"}}) {
        r = Run(call);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind("tintor: --to には次の形式のどれか、または自分の表記の名前", 0), 0u)
            << r.err;
    }
}

TEST_F(HistoryCommandTest, JsonListsCodeTextAndTime) {
    WriteHistory(body);
    const Result r = Run({"--history", "--json", "--to", "html"});
    EXPECT_EQ(r.status, 0) << r.err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out));
    ASSERT_TRUE(doc.isArray()) << r.out;
    ASSERT_EQ(doc.array().size(), 2);
    // Entry 0 is the newest, and "text" is the colour in the asked notation.
    const QJsonObject first = doc.array().at(0).toObject();
    EXPECT_EQ(first["color"].toString(), "#FF8000");
    EXPECT_EQ(first["text"].toString(), "#FF8000");
    EXPECT_EQ(first["added"].toString(), "2026-03-04T05:06:07Z");
}

TEST_F(HistoryCommandTest, NoFileIsAnEmptyHistoryAndNothingIsCreated) {
    Result r = Run({"--history"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    r = Run({"--history", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array().size(), 0);
    // With no history file, not even the settings directory is created.
    EXPECT_FALSE(fs::exists(config / "tintor"));
}

TEST_F(HistoryCommandTest, ADamagedFileIsReportedAndLeftAlone) {
    WriteHistory("#FF8000\tyesterday\r\n");
    const std::string before = Read(HistoryFile());
    const Result r = Run({"--history"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("2 行目"), std::string::npos) << r.err;
    // A damaged file gives status 1 and is not rewritten or repaired.
    EXPECT_EQ(Read(HistoryFile()), before);
}

TEST_F(HistoryCommandTest, WrongCallsAreRefused) {
    WriteHistory(body);
    EXPECT_EQ(Run({"--history", "--to", "nosuchnotation"}).status, 2);
    EXPECT_EQ(Run({"--json"}).status, 2);
    // --history cannot be combined with another command.
    EXPECT_EQ(Run({"--history", "--convert", "red"}).status, 2);
}

// --- The colour argument itself ---

TEST(ColorArgumentReading, ShowTextsKeepTheirMeaning) {
    // "0x00" and "$00" texts are BGR; the CSS forms never see a text SHOW accepts.
    EXPECT_EQ(ReadColorArgument("0x000000FF").color, 0x000000FF);
    // "$00" texts are in blue-green-red order, so 0x00FF0000 is blue, the same value clBlue and
    // CSS "blue" give.
    EXPECT_EQ(ReadColorArgument("$00FF0000").color, 0x00FF0000);
    EXPECT_EQ(ReadColorArgument("clBlue").color, 0x00FF0000);
    EXPECT_EQ(ReadColorArgument("blue").color, 0x00FF0000);
    // Six digits after "0x00" do not form a complete "0x00" text and are refused as a number.
    EXPECT_EQ(ReadColorArgument("0x00FF00").message, NumberMessage);
}

} // namespace
} // namespace tintor

// The application object is made before any test, because the lock test takes the lock in this
// process.
int main(int argc, char** argv) {
    // The lock of a running window is taken in this process, which needs an application object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
