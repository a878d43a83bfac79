// The four exchange commands of the main menu: user colour files (.tud) and design files
// (.tdd), imported into and exported from both windows.
#include "support/ExchangeFixture.h"

#include "colour/ColorNames.h"

namespace tintor::test {
namespace {

// The filter text the platform records for each kind of dialog, appended to the dialog's call name
// in the expected call lists below.
const std::string TudDialog = "[TINTOR ユーザ作成色データ(*.tud)|*.tud|tud] ";
const std::string TddDialog = "[TINTOR デザインデータ(*.tdd)|*.tdd|tdd] ";

class ExchangeTest : public ExchangeFixture {
protected:
    // Extra entries with values that differ from the defaults, so exports show them and a failed
    // import can be seen to leave them alone.
    std::map<int, std::string> MoreSettings() const override {
        return {{SlotColorIndex(12), "$80000005"},
                {idx::WindowColor, "clNavy"},
                {idx::VersionFontColor, "$00010203"},
                {idx::BaseColor, "$00ABCDEF"}};
    }
    // Everything an import may touch, to compare before and after.
    std::string Snapshot() const {
        // Joins every swatch, slot name, appearance colour and settings entry into one string;
        // equal snapshots mean an action changed nothing a user could see or that would be saved.
        std::string s;
        for (TColor c : Swatches())
            s += ColorToIdentText(c) + " ";
        for (const std::string& name : Names())
            s += name + " ";
        s += ColorToIdentText(main->WindowColor()) + " " +
             ColorToIdentText(Ui(*main).SystemPanel->Color()) + " " +
             ColorToIdentText(FontColorOf(Ui(*main).TitleLabel)) + " " +
             ColorToIdentText(FontColorOf(Ui(*main).VersionInfoLabel)) + " " +
             ColorToIdentText(FontColorOf(Ui(*main).CopyEdit)) + " " +
             ColorToIdentText(BackgroundColorOf(Ui(*main).CopyEdit)) + " " +
             ColorToIdentText(Ui(*main).MainPanel->Color()) + " " +
             ColorToIdentText(Ui(*main).ButtonShow->FontColor());
        for (const std::string& entry : state->Settings)
            s += "|" + entry;
        return s;
    }
    // Sorted so the comparison does not depend on the order the directory is listed in.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ExchangeTest, CancelledDialogWritesAndChangesNothing) {
    const struct {
        QAction* MainControls::*item;
        std::string dialog;
    } cases[] = {
        {&MainControls::mnuPort, "OpenFileDialog" + TudDialog},
        {&MainControls::mnuExportColor, "SaveFileDialog" + TudDialog},
        {&MainControls::mnuInportDesine, "OpenFileDialog" + TddDialog},
        {&MainControls::mnuExportDesine, "SaveFileDialog" + TddDialog},
    };
    const std::string before = Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // No path answers the dialog as cancelled.
        Run(c.item, std::nullopt);
        // Only the dialog call is expected: a cancelled command shows no message and writes no
        // file.
        EXPECT_EQ(platform.calls, std::vector<std::string>{c.dialog});
        EXPECT_EQ(Snapshot(), before);
        // Only the settings file remains in the directory, so neither export created an output
        // file.
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{"System.tri"});
        EXPECT_EQ(FileBytes(), writtenBytes);
    }
}

TEST_F(ExchangeTest, UserColourExportWritesTheSlotsAsShown) {
    Run(&MainControls::mnuExportColor, Path("mine"));
    EXPECT_EQ(platform.calls, std::vector<std::string>{"SaveFileDialog" + TudDialog});
    // Twelve colour lines then twelve name lines, each written in its ident text form; slot 12's
    // stored entry comes out as "clWindow".
    std::vector<std::string> lines = {"clRed",       "clWhite",  "clWhite", "$00123456", "clWhite",
                                      "clWhite",     "clWhite",  "clWhite", "clWhite",   "clWhite",
                                      "clWhite",     "clWindow", "#FF0000", "none",      "none",
                                      "&&H123456&&", "none",     "none",    "none",      "none",
                                      "none",        "none",     "none",    Sjis("窓色")};
    EXPECT_EQ(ReadFileBytes(Path("mine.tud")), JoinTextLines(lines));
    // An export leaves the settings file untouched.
    EXPECT_EQ(FileBytes(), writtenBytes);
    // The dialog offers the name chosen last.
    Run(&MainControls::mnuExportColor, std::nullopt);
    // The second dialog is preset with the path chosen before, now ending in ".tud".
    EXPECT_EQ(platform.calls,
              std::vector<std::string>{"SaveFileDialog" + TudDialog + Path("mine.tud")});
}

TEST_F(ExchangeTest, UserColourImportSetsSlotsAndSettingsThenSaves) {
    std::vector<std::string> lines;
    // Colour lines mix a lowercase colour name, a lowercase hex value and numbered values: n=1
    // gives "$00000001", n=10 gives "$00000000", n=12 gives "$00000002".
    for (int n = 1; n <= 12; ++n)
        lines.push_back(n == 2   ? "clred"
                        : n == 5 ? "$00ff0000"
                                 : "$0000000" + std::to_string(n % 10));
    for (int n = 1; n <= 12; ++n)
        lines.push_back(n == 7 ? Sjis("青い空") : "name" + std::to_string(n));
    // A 25th line is more than the import reads, and it must not cause an error.
    lines.push_back("ignored line 25");
    WriteFileBytes(Path("in.tud"), JoinTextLines(lines));

    Run(&MainControls::mnuPort, Path("in.tud"));
    // The success message carries the box text after the bar, here empty.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ShowMessage: Success ! | "});
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"OpenFileDialog" + TudDialog, "ShowMessage: Success !"}));

    // "$00000001" gives colour 1; "clred" gives 0x000000FF, red in the low byte.
    EXPECT_EQ(Ui(*saveForm).Swatch(1)->Color(), 1);
    EXPECT_EQ(Ui(*saveForm).Swatch(2)->Color(), 0x000000FF);
    EXPECT_EQ(Ui(*saveForm).Swatch(5)->Color(), 0x00FF0000);
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(7)->Caption(), Sjis("青い空"));
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(12)->Caption(), "name12");
    SettingsArray expected = settings;
    // Colours go to entries 20 to 31 and names to 32 to 43: n=1 puts lines[0] at 20 and lines[12]
    // at 32, keeping the lowercase spellings unchanged.
    for (int n = 1; n <= 12; ++n) {
        // Stored exactly as the file wrote them.
        expected[static_cast<std::size_t>(19 + n)] = lines[static_cast<std::size_t>(n - 1)];
        expected[static_cast<std::size_t>(31 + n)] = lines[static_cast<std::size_t>(11 + n)];
    }
    EXPECT_EQ(state->Settings, expected);
    // The import also saves at once, so the file holds the new entries.
    EXPECT_EQ(FileBytes(), SavedBytes(expected));
}

TEST_F(ExchangeTest, ImportFailuresApplyNothing) {
    std::vector<std::string> twelve;
    for (int n = 1; n <= 12; ++n)
        twelve.push_back("clAqua");
    // Twelve lines are too few for a .tud file, so the error names index 12; the four-line .tdd
    // fails at index 4.
    WriteFileBytes(Path("short.tud"), JoinTextLines(twelve));
    WriteFileBytes(Path("short.tdd"), JoinTextLines({"clRed", "clLime", "clBlue", "clYellow"}));
    WriteFileBytes(Path("bad.tdd"), JoinTextLines({"clRed", "x y"}));
    WriteFileBytes(Path("kanji.tdd"), JoinTextLines({Sjis("青")}));

    const std::string before = Snapshot();
    const struct {
        QAction* MainControls::*item;
        std::string file;
        std::string error;
    } cases[] = {
        {&MainControls::mnuPort, Path("missing.tud"),
         "ShowError: ファイル " + Path("missing.tud") + " は開けません."},
        {&MainControls::mnuInportDesine, Path("missing.tdd"),
         "ShowError: ファイル " + Path("missing.tdd") + " は開けません."},
        {&MainControls::mnuPort, Path("short.tud"),
         "ShowError: リストのインデックスが範囲を超えています (12)"},
        {&MainControls::mnuInportDesine, Path("short.tdd"),
         "ShowError: リストのインデックスが範囲を超えています (4)"},
        {&MainControls::mnuInportDesine, Path("bad.tdd"), "ShowError: 'x y' は整数ではありません."},
        {&MainControls::mnuInportDesine, Path("kanji.tdd"),
         "ShowError: '青' は整数ではありません."},
        {&MainControls::mnuExportColor, Path("none/out.tud"),
         "ShowError: ファイル " + Path("none/out.tud") + " を作成できません."},
        {&MainControls::mnuExportDesine, Path("none/out.tdd"),
         "ShowError: ファイル " + Path("none/out.tdd") + " を作成できません."},
    };
    // Each failing case records exactly the dialog and then its error, and leaves both the
    // settings array and the settings file as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Run(c.item, c.file);
        ASSERT_EQ(platform.calls.size(), 2u);
        EXPECT_EQ(platform.calls[1], c.error);
        EXPECT_EQ(state->Settings, settings);
        EXPECT_EQ(FileBytes(), writtenBytes);
    }
    // A file that fails applies nothing: the window shows what it showed before.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ExchangeTest, DesignImportAppliesCapturesAndSavesAndExportGivesItBack) {
    // Nine lines in design order; the tenth is never read, and the export below writes back only
    // the first nine.
    const std::vector<std::string> lines = {
        "$00010101", "clYellow",  "$00030303", "clCream",  "$00050505",
        "clSkyBlue", "$00070707", "$00080808", "clMaroon", "beyond the ninth line"};
    WriteFileBytes(Path("look.tdd"), JoinTextLines(lines));
    // Text and current colour are set first, to show that a design import leaves both as they
    // were; the success message repeats the text.
    Ui(*main).CopyEdit->SetBytes("#ABCDEF");
    const TColor current = state->currentColor.color();

    Run(&MainControls::mnuInportDesine, Path("look.tdd"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ShowMessage: Success ! | #ABCDEF"});
    EXPECT_EQ(FontColorOf(Ui(*main).VersionInfoLabel), 0x00010101);
    // "clYellow" gives 0x0000FFFF, "clCream" 0x00F0FBFF, "clSkyBlue" 0x00F0CAA6 and "clMaroon"
    // 0x00000080; the fifth line colours both the window and the system panel.
    EXPECT_EQ(FontColorOf(Ui(*main).TitleLabel), 0x0000FFFF);
    EXPECT_EQ(FontColorOf(Ui(*main).CopyEdit), 0x00030303);
    EXPECT_EQ(BackgroundColorOf(Ui(*main).CopyEdit), 0x00F0FBFF);
    EXPECT_EQ(main->WindowColor(), 0x00050505);
    EXPECT_EQ(Ui(*main).SystemPanel->Color(), 0x00050505);
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00F0CAA6);
    EXPECT_EQ(Ui(*main).ButtonShow->FontColor(), 0x00070707);
    EXPECT_EQ(Ui(*main).ButtonCTC->FontColor(), 0x00080808);
    EXPECT_EQ(Ui(*main).ButtonPaste->FontColor(), 0x00000080);
    EXPECT_EQ(state->currentColor.color(), current);
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "#ABCDEF");

    SettingsArray expected = settings;
    // The settings keep the file's own spelling of each line, such as "clYellow", and not its
    // numeric value.
    const std::pair<int, const char*> captured[] = {
        {idx::WindowColor, "$00050505"},      {idx::TitleFontColor, "clYellow"},
        {idx::VersionFontColor, "$00010101"}, {idx::EditFontColor, "$00030303"},
        {idx::EditColor, "clCream"},          {idx::BaseColor, "clSkyBlue"},
        {idx::ShowFontColor, "$00070707"},    {idx::CopyFontColor, "$00080808"},
        {idx::PasteFontColor, "clMaroon"}};
    for (const auto& [index, value] : captured)
        expected[static_cast<std::size_t>(index)] = value;
    EXPECT_EQ(FileBytes(), SavedBytes(expected));

    // Exporting right after the import gives the same nine lines back.
    Run(&MainControls::mnuExportDesine, Path("again.tdd"));
    EXPECT_EQ(ReadFileBytes(Path("again.tdd")), JoinTextLines({lines.begin(), lines.begin() + 9}));
}

} // namespace
} // namespace tintor::test
