// The command words that PASTE runs instead of pasting, the themes, and "DefaultAll" with the
// reset it leaves for the close.
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "settings/SettingsEntries.h"

#include <functional>
#include <map>

namespace tintor::test {
namespace {

// Expected Boxes() records give the kind and the text, then a tail after the bar. The confirmation
// carries the typed word there, while the Success and theme boxes have nothing.
const std::string Success = "ShowMessage: Success! | ";
const std::string Theme = "ShowMessage: 　　？？？ | ";
const std::string DefaultAllBox = "MessageBox[0x31] TINTOR  [ Default All ]: "
                                  "次回起動時より、作成した色を除く全ての機能を初期化します | ";

// The live design of the window in the order window, title font, version font, text box font,
// text box background, panel, SHOW/COPY/PASTE fonts.
std::vector<TColor> LiveDesign(const TMainForm& m) {
    // Ten values in all; the window colour appears twice, once from the window and once from the
    // button strip, which shares it.
    return {m.WindowColor(),
            Ui(m).SystemPanel->Color(),
            FontColorOf(Ui(m).TitleLabel),
            FontColorOf(Ui(m).VersionInfoLabel),
            FontColorOf(Ui(m).CopyEdit),
            BackgroundColorOf(Ui(m).CopyEdit),
            Ui(m).MainPanel->Color(),
            Ui(m).ButtonShow->FontColor(),
            Ui(m).ButtonCTC->FontColor(),
            Ui(m).ButtonPaste->FontColor()};
}
// Expands seven colours into the ten LiveDesign values: the window colour for both window and
// strip, and one colour for all three buttons.
std::vector<TColor> Design(TColor window, TColor title, TColor version, TColor editFont,
                           TColor editColor, TColor panel, TColor buttons) {
    return {window, window, title, version, editFont, editColor, panel, buttons, buttons, buttons};
}

class TypedCommandsTest : public WindowFixture {
protected:
    // LF line ends make any save visible as a change in the bytes. The known clipboard text shows
    // when PASTE pasted instead of running a word.
    void SetUp() override {
        WindowFixture::SetUp();
        lfLineEnds = true; // any save rewrites the file with CR LF
        platform.clipboard = QStringLiteral("CLIP");
    }
    // Types the word and presses PASTE.
    void Paste(const char* word) {
        Ui(*main).CopyEdit->SetBytes(word);
        platform.calls.clear();
        WatchBoxes();
        Ui(*main).ButtonPaste->click();
    }
    // True only when every listed button shows its hint; an empty list gives true.
    bool Hints(std::initializer_list<FlatButton*> buttons) {
        bool all = true;
        for (FlatButton* button : buttons)
            all = all && ShowHintOf(button);
        return all;
    }
};

// Each row runs one word from the same start: the first settings with a red window and title and
// fixed version and text-box colours, then c.start on top. Entries in c.written must appear both
// in Settings and in a CR LF save; an empty map means the file must stay untouched.
TEST_F(TypedCommandsTest, EachWordDoesItsOwnThingAndSaves) {
    const std::vector<TColor> before =
        Design(0x000000FF, 0x000000FF, 0x00112233, 0x00010101, 0x00FEFEFE, 0x00C0C0C0, 0x00000000);
    const struct {
        const char* word;
        std::map<int, std::string> start;   // entries before the word
        std::map<int, std::string> written; // entries the word stores
        std::optional<TColor> chooser;
        std::vector<std::string> boxes;
        const char* boxAfter;
        std::function<bool(TMainForm&)> effect;
    } cases[] = {
        {"HideButtonAll",
         {},
         {{16, "Hide"}},
         {},
         {Success},
         "",
         [&](TMainForm& m) {
             // Only the three main buttons lose their hints. SBClose still showing its hint proves
             // that the system hints are a separate entry (17).
             return !ShowHintOf(Ui(m).ButtonShow) && !ShowHintOf(Ui(m).ButtonCTC) &&
                    !ShowHintOf(Ui(m).ButtonPaste) && ShowHintOf(Ui(m).SBClose);
         }},
        {"ShowButtonAll",
         {{16, "Hide"}},
         {{16, "Show"}},
         {},
         {Success},
         "",
         [&](TMainForm& m) {
             return Hints({Ui(m).ButtonShow, Ui(m).ButtonCTC, Ui(m).ButtonPaste});
         }},
        {"HideSystemHint",
         {},
         {{17, "Hide"}},
         {},
         {Success},
         "",
         [&](TMainForm& m) {
             return !ShowHintOf(Ui(m).SBSetting) && !ShowHintOf(Ui(m).SBMinimize) &&
                    !ShowHintOf(Ui(m).SBClose) && ShowHintOf(Ui(m).ButtonShow);
         }},
        {"ShowSystemHint",
         {{17, "Hide"}},
         {{17, "Show"}},
         {},
         {Success},
         "",
         [&](TMainForm& m) {
             return Hints({Ui(m).SBSetting, Ui(m).SBMinimize, Ui(m).SBClose});
         }},
        {"DefaultTColor",
         {},
         {{2, "$009B684D"}},
         {},
         {Success},
         "",
         [&](TMainForm& m) {
             // DefaultTColor stores $009B684D in entry 2 and shows it on both the window and the
             // strip.
             return m.WindowColor() == 0x009B684D && Ui(m).SystemPanel->Color() == 0x009B684D;
         }},
        {"TitleBarColor",
         {},
         {{2, "$00332211"}},
         0x00332211,
         {},
         "TitleBarColor",
         [&](TMainForm& m) {
             // The chooser's answer 0x00332211 is stored as "$00332211", and the word stays in the
             // box, while the Success words empty it.
             return m.WindowColor() == 0x00332211 && Ui(m).SystemPanel->Color() == 0x00332211;
         }},
        {"TitleFontColor",
         {},
         {{3, "$00332211"}},
         0x00332211,
         {},
         "TitleFontColor",
         [&](TMainForm& m) { return FontColorOf(Ui(m).TitleLabel) == 0x00332211; }},
        {"DefaultTFColor",
         {},
         {{3, "$00FFFFFF"}},
         {},
         {},
         "DefaultTFColor",
         [&](TMainForm& m) { return FontColorOf(Ui(m).TitleLabel) == 0x00FFFFFF; }},
        {"KING",
         {},
         {{19, "Cross"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) { return Ui(m).MainPanel->cursor().shape() == Qt::CrossCursor; }},
        {"PAWN",
         {{19, "Cross"}},
         {{19, "Normal"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) { return Ui(m).MainPanel->cursor().shape() == Qt::ArrowCursor; }},
        {"QUEEN",
         {},
         {{2, "$00C4C2F5"},
          {3, "$00625FE7"},
          {6, "$00C4C2F5"},
          {8, "$005451E1"},
          {9, "$00E2E1FD"},
          {10, "$007A77EE"},
          {11, "$00C4C2F5"},
          {12, "$00C4C2F5"},
          {13, "$00C4C2F5"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) {
             // QUEEN writes entries 2, 3, 6 and 8 to 13, and the live design must show the same
             // values; entries 11 to 13 are the three button fonts.
             return LiveDesign(m) == Design(0x00C4C2F5, 0x00625FE7, 0x00C4C2F5, 0x005451E1,
                                            0x00E2E1FD, 0x007A77EE, 0x00C4C2F5);
         }},
        {"KNIGHT",
         {},
         {{2, "clSilver"},
          {3, "clWhite"},
          {6, "$00505050"},
          {8, "$00646466"},
          {9, "clWhite"},
          {10, "clGray"},
          {11, "$00E7E7E7"},
          {12, "$00E7E7E7"},
          {13, "$00E7E7E7"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) {
             // KNIGHT stores names such as clSilver and clGray, which must show as 0x00C0C0C0 and
             // 0x00808080.
             return LiveDesign(m) == Design(0x00C0C0C0, 0x00FFFFFF, 0x00505050, 0x00646466,
                                            0x00FFFFFF, 0x00808080, 0x00E7E7E7);
         }},
        {"BISHOP",
         {},
         {{2, "$005CF36B"},
          {3, "clGreen"},
          {6, "$001E1E1E"},
          {8, "$00E1A277"},
          {9, "clWhite"},
          {10, "$00F2A78A"},
          {11, "$003D3A38"},
          {12, "$003D3A38"},
          {13, "$003D3A38"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) {
             return LiveDesign(m) == Design(0x005CF36B, 0x00008000, 0x001E1E1E, 0x00E1A277,
                                            0x00FFFFFF, 0x00F2A78A, 0x003D3A38);
         }},
        {"ROOK",
         {},
         {{2, "$000080FF"},
          {3, "clWhite"},
          {6, "$00505050"},
          {8, "$000080FF"},
          {9, "clWhite"},
          {10, "clSilver"},
          {11, "$00606060"},
          {12, "$00606060"},
          {13, "$00606060"}},
         {},
         {Theme},
         "",
         [&](TMainForm& m) {
             return LiveDesign(m) == Design(0x000080FF, 0x00FFFFFF, 0x00505050, 0x000080FF,
                                            0x00FFFFFF, 0x00C0C0C0, 0x00606060);
         }},
        // Near misses are no commands: plain PASTE replaces the text with the clipboard's.
        {"king", {}, {}, {}, {}, "CLIP", [&](TMainForm& m) { return LiveDesign(m) == before; }},
        {"King", {}, {}, {}, {}, "CLIP", [&](TMainForm& m) { return LiveDesign(m) == before; }},
        {"KING ",
         {},
         {},
         {},
         {},
         "CLIP",
         [&](TMainForm& m) { return Ui(m).MainPanel->cursor().shape() == Qt::ArrowCursor; }},
        {" ROOK", {}, {}, {}, {}, "CLIP", [&](TMainForm& m) { return LiveDesign(m) == before; }},
        {"defaultall",
         {},
         {},
         {},
         {},
         "CLIP",
         [&](TMainForm& m) { return MainFormProbe::ResetOnClose(m) == 0; }},
    };
    // The base design is rebuilt each round, so every word starts from the same before values. The
    // panel 0x00C0C0C0 and the black button text come from the first settings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        settings = FirstSettings();
        Set({{idx::WindowColor, "clRed"},
             {idx::TitleFontColor, "clRed"},
             {idx::VersionFontColor, "$00112233"},
             {idx::EditFontColor, "$00010101"},
             {idx::EditColor, "$00FEFEFE"}});
        Set(c.start);
        StartMain();
        ASSERT_EQ(LiveDesign(*main), before);
        // Only the chooser words get a queued answer; the other words must not need one.
        if (c.chooser) platform.colorAnswers = {*c.chooser};

        Paste(c.word);

        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), c.boxAfter);
        EXPECT_TRUE(c.effect(*main));
        // No word changes the current colour.
        EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
        if (c.written.empty()) {
            EXPECT_EQ(FileBytes(), writtenBytes);
        } else {
            SettingsArray expected = settings;
            for (const auto& [index, value] : c.written)
                expected[static_cast<std::size_t>(index)] = value;
            EXPECT_EQ(state->Settings, expected);
            EXPECT_EQ(FileBytes(), SavedBytes(expected));
        }
    }
}

// A cancel in the chooser leaves the word, the design and the file as they were.
TEST_F(TypedCommandsTest, ChooserCancelLeavesTheWordAndChangesNothing) {
    StartMain();
    for (const char* word : {"TitleBarColor", "TitleFontColor"}) {
        SCOPED_TRACE(word);
        const std::vector<TColor> before = LiveDesign(*main);
        platform.colorAnswers = {std::nullopt};
        Paste(word);
        EXPECT_EQ(platform.calls, std::vector<std::string>{"ChooseColor"});
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), word);
        EXPECT_EQ(LiveDesign(*main), before);
        EXPECT_EQ(FileBytes(), writtenBytes);
    }
    // The word stays, so a second PASTE runs it again.
    platform.colorAnswers = {0x00000080};
    platform.calls.clear();
    Ui(*main).ButtonPaste->click();
    EXPECT_EQ(platform.calls, std::vector<std::string>{"ChooseColor"});
    EXPECT_EQ(FontColorOf(Ui(*main).TitleLabel), 0x00000080);
}

// OK on the confirmation shows the default design at once and sets ResetOnClose; the stored values
// are written only at close.
TEST_F(TypedCommandsTest, DefaultAllWithOkShowsDefaultsNowAndWritesThemAtClose) {
    Set({{idx::Format, "3"},
         {idx::WindowColor, "clRed"},
         {idx::Caption, "Mine"},
         {idx::ButtonHints, "Hide"},
         {SlotColorIndex(1), "clRed"},
         {SlotNameIndex(1), "#FF0000"},
         {GroupNameIndex(1), "Mine"},
         {idx::SaveFormStyle, "StayOnTop"}});
    StartMain();
    platform.messageBoxAnswers = {IDOK};
    Paste("DefaultAll");

    EXPECT_EQ(Boxes(), (std::vector<std::string>{DefaultAllBox + "DefaultAll", Success}));
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "");
    EXPECT_EQ(LiveDesign(*main), Design(0x009B684D, 0x00FFFFFF, 0x001E1E1E, 0x00001111, 0x00FFFFFF,
                                        0x00C0C0C0, 0x00000000));
    EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
    // The file check after this compares with SavedBytes rather than writtenBytes, so a CR LF save
    // did run, but with the entries from before the reset.
    EXPECT_EQ(MainFormProbe::ResetOnClose(*main), 1);
    // The file keeps the previous design until the close.
    EXPECT_EQ(FileBytes(), SavedBytes(settings));

    // A theme afterwards is captured and saved, yet the close writes the reset values.
    Paste("ROOK");
    // ROOK still saves its colour into entry 2, so the reset flag does not block later saves.
    EXPECT_EQ(FileLines().at(2), "$000080FF");
    main->move(640, 10);
    // At close, StoreResetValues overwrites the captured theme: entry 2 goes back to $009B684D,
    // and Top becomes 300 although the window sits at (640, 10).
    main->FormCloseQuery();
    SettingsArray expected = state->Settings;
    StoreResetValues(expected);
    EXPECT_EQ(FileBytes(), SavedBytes(expected));
    const std::vector<std::string> lines = FileLines();
    EXPECT_EQ(lines.at(4), "300");
    EXPECT_EQ(lines.at(7), "TINTOR");
    EXPECT_EQ(lines.at(2), "$009B684D");
    EXPECT_EQ(lines.at(8), "$00000000");
    EXPECT_EQ(lines.at(20), "clRed");
    EXPECT_EQ(lines.at(32), "#FF0000");
    EXPECT_EQ(lines.at(44), "Group1");
    EXPECT_EQ(lines.at(47), "StayOnTop");
}

// Cancel empties the box and keeps the text box visible. The only recorded call is the
// confirmation, with no Success.
TEST_F(TypedCommandsTest, DefaultAllWithCancelOnlyEmptiesTheBox) {
    StartMain();
    const std::vector<TColor> before = LiveDesign(*main);
    platform.messageBoxAnswers = {IDCANCEL};
    Paste("DefaultAll");
    EXPECT_EQ(Boxes(), std::vector<std::string>{DefaultAllBox + "DefaultAll"});
    EXPECT_EQ(platform.calls.size(), 1u);
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "");
    EXPECT_TRUE(Ui(*main).CopyEdit->isVisibleTo(main.get()));
    EXPECT_EQ(LiveDesign(*main), before);
    EXPECT_EQ(MainFormProbe::ResetOnClose(*main), 0);
    EXPECT_EQ(FileBytes(), writtenBytes);

    // The close then stores the position as usual.
    main->move(12, 34);
    // Without the reset flag, the close stores y = 34 in entry 4 and keeps the caption TINTOR from
    // the first settings.
    main->FormCloseQuery();
    EXPECT_EQ(FileLines().at(4), "34");
    EXPECT_EQ(FileLines().at(7), "TINTOR");
}

} // namespace
} // namespace tintor::test
