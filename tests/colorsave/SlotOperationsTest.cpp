// Save, Set, Copy, Default and Default all on the slots, checked against System.tri's bytes.
#include "ColorSaveFormFixture.h"

#include "colour/ColorNames.h"
#include "colour/ColorValue.h"
#include "settings/TextFile.h"
#include "support/CaseNames.h"

#include <functional>

namespace tintor::test {
namespace {

using Put = std::pair<TColor, std::string>;
using Puts = std::vector<Put>;

// One Save attempt: a name for reports, the raw bytes placed in the main window's text box, and
// whether Save should write.
struct GateCase {
    const char* name;
    std::string text; // bytes in the main window's text box
    bool saves;
};

// Lets gtest print a failing parameter as its name and quoted text.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name << ": " << ::testing::PrintToString(c.text);
}

class SaveGate : public ColorSaveFormTest, public ::testing::WithParamInterface<GateCase> {};

// Save acts only when the text box holds at least seven bytes. The text is only counted, never
// parsed. In the last case, Shift_JIS "あいう" is six bytes, plus "x" makes seven, so four characters
// are enough.
TEST_P(SaveGate, NeedsSevenBytesInTheTextBox) {
    const GateCase& c = GetParam();
    Start();
    const auto ui = Ui(*form);
    MainShows(c.text, 0x00563412, FormatHtml);
    // This snapshot proves that a refused Save leaves System.tri byte for byte the same.
    const std::string before = FileBytes();

    ui.Save1->click();

    if (!c.saves) {
        EXPECT_EQ(FileBytes(), before);
        // A refused Save leaves slot 1 with its default caption "none".
        EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "none");
        return;
    }
    // What is saved is the current colour, whatever the text says.
    EXPECT_EQ(ui.Swatch(1)->Color(), 0x00563412);
    // In TColor the low byte is red: 0x00563412 means red 0x12, green 0x34 and blue 0x56, so the
    // HTML name is #123456.
    EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "#123456");
    // Only slot 1's colour and name lines may differ from the loaded settings; every other line
    // must be kept.
    auto expected = settings;
    expected[idx::SlotColor0 + 1] = ColorToIdentText(0x00563412);
    expected[idx::SlotName0 + 1] = "#123456";
    EXPECT_EQ(FileLines(), std::vector<std::string>(expected.begin(), expected.end()));
}

INSTANTIATE_TEST_SUITE_P(
    ColorSaveFormTest, SaveGate,
    ::testing::Values(GateCase{"Empty", "", false}, GateCase{"FourAscii", "abcd", false},
                      GateCase{"SixAscii", "#12345", false},
                      GateCase{"SevenAsciiNoColour", "abcdefg", true},
                      GateCase{"ThreeFullWidthOneAscii", Sjis("あいう") + "x", true}),
    test::ByName());

TEST_F(ColorSaveFormTest, Group2WithRB6SavesSetsAndCopiesSlot6) {
    settings[idx::SlotColor0 + 5] = "clRed";
    settings[idx::SlotName0 + 5] = "#FF0000";
    Start();
    const auto ui = Ui(*form);
    ui.RB(6)->setChecked(true);
    EXPECT_FALSE(ui.RB(5)->isChecked());
    MainShows("#EFCDAB", 0x00ABCDEF, FormatRgb);

    ui.Save2->click();
    auto lines = FileLines();
    EXPECT_EQ(lines.at(25), ColorToIdentText(0x00ABCDEF));
    EXPECT_EQ(lines.at(37), "239,205,171");
    EXPECT_EQ(lines.at(24), "clRed");
    EXPECT_EQ(lines.at(36), "#FF0000");

    // Set puts the slot's colour and name into the main window (tests/main shows them there).
    const std::string saved = FileBytes();
    // Set hands over the slot's colour and its stored name, not the main window's current text.
    ui.Set2->click();
    EXPECT_EQ(link.putColors, (Puts{{0x00ABCDEF, "239,205,171"}}));

    ui.Copy2->click();
    EXPECT_EQ(platform.CallsStartingWith("SetClipboardText"),
              std::vector<std::string>{"SetClipboardText: 239,205,171"});
    // Set and Copy write nothing.
    EXPECT_EQ(FileBytes(), saved);
}

// The file and the caption hold the doubled ampersands. Set and Copy give back the
// single-ampersand text.
TEST_F(ColorSaveFormTest, VisualBasicNameCarriesOneMoreAmpersandEachEnd) {
    Start();
    const auto ui = Ui(*form);
    MainShows("&H123456&", 0x00123456, FormatVb); // blue 0x12, green 0x34, red 0x56
    ui.Save1->click();
    EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "&&H123456&&");
    EXPECT_EQ(FileLines().at(32), "&&H123456&&");

    ui.Set1->click();
    EXPECT_EQ(link.putColors, (Puts{{0x00123456, "&H123456&"}}));
    ui.Copy1->click();
    EXPECT_EQ(platform.CallsStartingWith("SetClipboardText"),
              std::vector<std::string>{"SetClipboardText: &H123456&"});
}

TEST_F(ColorSaveFormTest, NameFollowsTheTickedFormatItem) {
    Start();
    const auto ui = Ui(*form);
    // The ticked item names the slot; none ticked (a stored format outside 1..5): the name is
    // kept.
    MainShows("#123456", 0x00563412, FormatCpp);
    ui.Save1->click();
    EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "0x00563412");
    MainShows("#123456", 0x000000FF, 0);
    ui.Save1->click();
    EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "0x00563412");
    EXPECT_EQ(ui.Swatch(1)->Color(), 0x000000FF);
    EXPECT_EQ(FileLines().at(20), ColorToIdentText(0x000000FF));
    EXPECT_EQ(FileLines().at(32), "0x00563412");
}

// The stored name "#0080FF" is handed over as saved, even though the current format is RGB.
TEST_F(ColorSaveFormTest, SetGivesTheNameAsSavedNotReformatted) {
    settings[idx::SlotColor0 + 10] = "$00FF8000";
    settings[idx::SlotName0 + 10] = "#0080FF";
    Start();
    const auto ui = Ui(*form);
    MainShows("", 0, FormatRgb);
    ui.RB(10)->setChecked(true);
    ui.Set3->click();
    EXPECT_EQ(link.putColors, (Puts{{0x00FF8000, "#0080FF"}}));
}

// A slot named "none" counts as empty even with a stored colour. Set and Copy do nothing, and the
// current colour is untouched.
TEST_F(ColorSaveFormTest, EmptySlotWithAColourIsLeftAlone) {
    settings[idx::SlotColor0 + 1] = "clRed";
    settings[idx::SlotName0 + 1] = "none";
    Start();
    const auto ui = Ui(*form);
    MainShows("#ABCDEF", 0x00EFCDAB, FormatHtml);
    ui.Set1->click();
    ui.Copy1->click();
    EXPECT_TRUE(link.putColors.empty());
    EXPECT_EQ(state->currentColor.color(), 0x00EFCDAB);
    EXPECT_TRUE(platform.CallsStartingWith("SetClipboardText").empty());
}

// Default changes only slot 4, to white and "none", and asks nothing. Slot 3 keeps its red.
TEST_F(ColorSaveFormTest, DefaultResetsOneSlot) {
    settings[idx::SlotColor0 + 3] = "clRed";
    settings[idx::SlotName0 + 3] = "#FF0000";
    settings[idx::SlotColor0 + 4] = "clBlue";
    settings[idx::SlotName0 + 4] = "#0000FF";
    Start();
    const auto ui = Ui(*form);
    ui.Def(4)->click();
    EXPECT_EQ(ui.Swatch(4)->Color(), clWhite);
    EXPECT_EQ(ui.ColorNameOf(4)->Caption(), "none");
    auto expected = settings;
    expected[idx::SlotColor0 + 4] = "$00FFFFFF";
    expected[idx::SlotName0 + 4] = "none";
    EXPECT_EQ(FileLines(), std::vector<std::string>(expected.begin(), expected.end()));
    EXPECT_TRUE(platform.CallsStartingWith("MessageBox").empty());
}

// The parameter is the answer the scripted message box returns.
class DefaultAll : public ColorSaveFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(DefaultAll, AsksThenResetsEverySlotOnlyOnOk) {
    const int answer = GetParam();
    // Giving distinct colours and names makes any reset visible.
    for (int n = 1; n <= 12; ++n) {
        settings[idx::SlotColor0 + n] = std::to_string(n);
        settings[idx::SlotName0 + n] = "name" + std::to_string(n);
    }
    Start();
    const auto ui = Ui(*form);
    const std::string before = FileBytes();
    platform.calls.clear();
    platform.messageBoxAnswers = {answer};

    ui.ButtonDefault4->click();

    const std::string box = Utf8(U(
        "MessageBox[0x31] TINTOR  [ Default All ]: Group1～3 に登録された全ての色を初期化します"));
    // Any answer other than IDOK writes nothing, and slot 7 keeps its colour 7 and the name
    // "name7".
    if (answer != IDOK) {
        EXPECT_EQ(platform.calls,
                  (std::vector<std::string>{"NormalizeTopMosts", box, "RestoreTopMosts"}));
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(ui.Swatch(7)->Color(), 7);
        EXPECT_EQ(ui.ColorNameOf(7)->Caption(), "name7");
        return;
    }
    EXPECT_EQ(platform.calls, (std::vector<std::string>{
                                  "NormalizeTopMosts", box,
                                  Utf8(U("ShowMessage: 保存されていた全ての色を初期化しました")),
                                  "RestoreTopMosts"}));
    const auto lines = FileLines();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(lines.at(19 + n), "$00FFFFFF");
        EXPECT_EQ(lines.at(31 + n), "none");
        EXPECT_EQ(ui.Swatch(n)->Color(), clWhite);
        EXPECT_EQ(ui.ColorNameOf(n)->Caption(), "none");
    }
    // Group names are not touched by Default all.
    EXPECT_EQ(lines.at(idx::GroupName0 + 1), settings[idx::GroupName0 + 1]);
}

INSTANTIATE_TEST_SUITE_P(ColorSaveFormTest, DefaultAll, ::testing::Values(IDOK, IDCANCEL),
                         [](const auto& info) {
                             return std::string(info.param == IDOK ? "Ok" : "Cancel");
                         });

// The settings path lies in a missing directory, so the save fails. There must be one ShowError,
// RestoreTopMosts must still run once, and no success message may appear.
TEST_F(ColorSaveFormTest, DefaultAllRestoresTopMostsWhenASaveFails) {
    Start();
    platform.messageBoxAnswers = {IDOK};
    platform.settingsPath = Path("no/such/dir/System.tri");
    platform.calls.clear();
    Ui(*form).ButtonDefault4->click();
    ASSERT_EQ(platform.CallsStartingWith("ShowError").size(), 1u);
    EXPECT_EQ(platform.CallsStartingWith("RestoreTopMosts").size(), 1u);
    EXPECT_TRUE(platform.CallsStartingWith("ShowMessage").empty());
}

// Every write of System.tri goes through one write(2) here; the count shows how often an action
// rewrites the file: once for a change, once per slot when all slots are reset, never for Set,
// Copy or the set-up.
TEST_F(ColorSaveFormTest, EachActionRewritesSystemTriAsOftenAsItChanges) {
    int writes = 0;
    // Each write is counted, and returning the requested size lets every write complete in full.
    SetWriteLimiterForTesting([&writes](std::size_t requested) {
        ++writes;
        return requested;
    });
    // Removes the limiter when the test ends, even if an assertion returns early, so later tests
    // are unaffected.
    struct RemoveLimiter {
        ~RemoveLimiter() { SetWriteLimiterForTesting(nullptr); }
    } removeLimiter;

    settings[idx::SlotColor0 + 1] = "clRed";
    settings[idx::SlotName0 + 1] = "#FF0000";
    Start();
    EXPECT_EQ(writes, 0) << "set-up";
    const auto ui = Ui(*form);
    MainShows("#123456", 0x00563412, FormatHtml);

    // The cases run in order on one form, and the counter is reset before each.
    const struct {
        const char* action;
        std::function<void()> run;
        int writes;
    } cases[] = {
        {"Set", [&] { ui.Set1->click(); }, 0},
        {"Copy", [&] { ui.Copy1->click(); }, 0},
        {"Save", [&] { ui.Save1->click(); }, 1},
        {"Default", [&] { ui.Def(2)->click(); }, 1},
        {"group name", [&] { ui.ButtonSetting2->click(); }, 1},
        {"window style", [&] { ui.FStyle2->click(); }, 1},
        {"Default all, cancelled",
         [&] {
             platform.messageBoxAnswers = {IDCANCEL};
             ui.ButtonDefault4->click();
         },
         0},
        {"Default all",
         [&] {
             platform.messageBoxAnswers = {IDOK};
             ui.ButtonDefault4->click();
         },
         12},
    };
    for (const auto& c : cases) {
        writes = 0;
        c.run();
        EXPECT_EQ(writes, c.writes) << c.action;
    }
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
}

} // namespace
} // namespace tintor::test
