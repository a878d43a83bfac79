// The main window's menus: the display format switch, the appearance colours, the hint and
// stay-on-top switches, plain PASTE, help and the update check.
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "core/MakerInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>

namespace tintor::test {
namespace {

// Painted on the panel before each format case, so a case that must not repaint leaves this value
// in place.
constexpr TColor PanelMark = 0x00123456;

class MenusTest : public WindowFixture {
protected:
    // StartMain's own platform calls are cleared, so each test's call list holds only what its
    // actions caused.
    void SetUp() override {
        WindowFixture::SetUp();
        lfLineEnds = true; // any save rewrites the file with CR LF
        StartMain();
        platform.calls.clear();
    }
    // Puts the bytes straight into the box without running SHOW, so the current colour stays as it
    // was.
    void Type(const char* utf8) { Ui(*main).CopyEdit->SetBytes(Sjis(utf8)); }
    // The one ticked format item's tag, 0 for none, -1 for more than one.
    int TickedFormat() const {
        // Trace: if items 2 and 4 are ticked, k=2 sets 2 and k=4 sets -1; once -1, any further
        // ticked item keeps it at -1.
        int ticked = 0;
        for (int k = 1; k <= 5; ++k)
            if (MainFormProbe::FormatItem(*main, k)->isChecked()) ticked = ticked ? -1 : k;
        return ticked;
    }
    // The baseline settings with one entry replaced, giving the file bytes that a single switch is
    // expected to save.
    SettingsArray SettingsWith(int index, const std::string& value) const {
        SettingsArray expected = settings;
        expected[static_cast<std::size_t>(index)] = value;
        return expected;
    }
};

TEST_F(MenusTest, FormatSwitchRewritesTheColourTextOrEmptiesTheBox) {
    // Expected message for a text that fits no format; the cases below append whatever text
    // followed the bar.
    const std::string notation =
        "ShowMessage: C++、HTML、RGB、Delphi、cl、VisualBasic 形式のみ表示が可能です | ";
    const struct {
        const char* before;
        int format;
        const char* after;
        TColor current; // CurrentColor afterwards; the panel shows it where `repainted`
        bool repainted;
        std::vector<std::string> boxes;
    } cases[] = {
        {"", 2, "", 0x00C0C0C0, false, {}},
        {"#FF8000", 2, "255,128,000", 0x000080FF, true, {}},
        {"#FF8000", 5, "0x000080FF", 0x000080FF, true, {}},
        {"#FF8000", 1, "#FF8000", 0x000080FF, true, {}}, // the format already ticked
        {"clred",
         3,
         "$00C0C0C0",
         0x00C0C0C0,
         true,
         {"ShowMessage: 入力されたcl形式は、現在表示出来ません | clred"}},
        {" #FF8000", 2, "", 0x00C0C0C0, false, {notation + " #FF8000"}},
        {"3abc", 4, "", 0x00C0C0C0, false, {notation}},
        {"Clred", 4, "", 0x00C0C0C0, false, {notation}},
        {"xyz", 2, "", 0x00C0C0C0, false, {notation}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + std::string(" -> ") + std::to_string(c.format));
        // Reset for every case, so each one starts from 0x00C0C0C0 whatever the case before it
        // did.
        state->currentColor.setColor(0x00C0C0C0, ColorOrigin::Other);
        Ui(*main).MainPanel->SetColor(PanelMark);
        Type(c.before);
        WatchBoxes();

        MainFormProbe::FormatItem(*main, c.format)->trigger();

        EXPECT_EQ(TickedFormat(), c.format);
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), c.after);
        EXPECT_EQ(state->currentColor.color(), c.current);
        EXPECT_EQ(Ui(*main).MainPanel->Color(), c.repainted ? c.current : PanelMark);
        if (c.repainted) {
            // When the panel is repainted, the SHOW button's font follows the new current colour.
            EXPECT_EQ(Ui(*main).ButtonShow->FontColor(), ButtonFontColorFor(c.current));
        }
        EXPECT_EQ(Boxes(), c.boxes);
        // Every switch saves, even to the format already ticked; entry 0 holds the format's
        // number.
        EXPECT_EQ(FileBytes(), SavedBytes(SettingsWith(0, std::to_string(c.format))));
    }
}

// Indices are the settings entries 6 and 8 to 13; each chosen colour is stored as "$00345678" in
// that entry only.
TEST_F(MenusTest, EachAppearanceItemStoresItsOwnEntryOnly) {
    const TColor chosen = 0x00345678;
    const struct {
        QAction* MainControls::*item;
        int index;
        std::function<TColor(TMainForm&)> shown;
    } cases[] = {
        {&MainControls::mnuInfoFont, 6,
         [](TMainForm& m) { return FontColorOf(Ui(m).VersionInfoLabel); }},
        {&MainControls::mnuEditFontColor, 8,
         [](TMainForm& m) { return FontColorOf(Ui(m).CopyEdit); }},
        {&MainControls::mnuEditColor, 9,
         [](TMainForm& m) { return BackgroundColorOf(Ui(m).CopyEdit); }},
        {&MainControls::mnuBaseColor, 10, [](TMainForm& m) { return Ui(m).MainPanel->Color(); }},
        {&MainControls::mnuSBColor, 11, [](TMainForm& m) { return Ui(m).ButtonShow->FontColor(); }},
        {&MainControls::mnuCBColor, 12, [](TMainForm& m) { return Ui(m).ButtonCTC->FontColor(); }},
        {&MainControls::mnuPBColor, 13,
         [](TMainForm& m) { return Ui(m).ButtonPaste->FontColor(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        StartMain();
        platform.calls.clear();
        Type("#FF0000");
        const TColor before = c.shown(*main);

        platform.colorAnswers = {std::nullopt}; // cancel: nothing changes, nothing is saved
        (Ui(*main).*c.item)->trigger();
        EXPECT_EQ(c.shown(*main), before);
        EXPECT_EQ(FileBytes(), writtenBytes);

        platform.colorAnswers = {chosen};
        (Ui(*main).*c.item)->trigger();
        // The cancelled trigger opened the chooser too, so two chooser calls are expected.
        EXPECT_EQ(platform.calls, (std::vector<std::string>{"ChooseColor", "ChooseColor"}));
        EXPECT_EQ(c.shown(*main), chosen);
        EXPECT_EQ(FileBytes(), SavedBytes(SettingsWith(c.index, "$00345678")));
        // Neither the current colour nor the text follows an appearance colour.
        EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "#FF0000");
    }
}

// A ticked switch means hints are hidden and entry 14 or 15 holds "Hide"; a second trigger gives a
// file equal to the baseline again.
TEST_F(MenusTest, HintSwitchUsedTwiceRestoresItemHintAndSetting) {
    const struct {
        QAction* MainControls::*item;
        QWidget* control;
        int index;
    } cases[] = {
        {&MainControls::mnuShowHint, Ui(*main).MainPanel, 14},
        {&MainControls::mnuEditShowHint, Ui(*main).CopyEdit, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QAction* item = Ui(*main).*c.item;
        QWidget* control = c.control;
        ASSERT_FALSE(item->isChecked());
        ASSERT_TRUE(ShowHintOf(control));

        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_FALSE(ShowHintOf(control));
        EXPECT_TRUE(control->toolTip().isEmpty());
        EXPECT_EQ(FileBytes(), SavedBytes(SettingsWith(c.index, "Hide")));

        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(ShowHintOf(control));
        EXPECT_FALSE(control->toolTip().isEmpty());
        EXPECT_EQ(FileBytes(), SavedBytes(settings));
    }
    // The panel's switch leaves the hints of the controls on it alone.
    Ui(*main).mnuShowHint->trigger();
    EXPECT_TRUE(ShowHintOf(Ui(*main).ButtonShow));
    EXPECT_TRUE(ShowHintOf(Ui(*main).CopyEdit));
}

// Entry 1 switches between "StayOnTop" and "Normal", and each switch makes one platform call with
// 1 or 0.
TEST_F(MenusTest, StayOnTopSwitchSetsStyleTickAndSetting) {
    Ui(*main).mnuWindowPos->trigger();
    EXPECT_TRUE(Ui(*main).mnuWindowPos->isChecked());
    EXPECT_EQ(FileBytes(), SavedBytes(SettingsWith(1, "StayOnTop")));
    Ui(*main).mnuWindowPos->trigger();
    EXPECT_FALSE(Ui(*main).mnuWindowPos->isChecked());
    EXPECT_EQ(FileBytes(), SavedBytes(SettingsWith(1, "Normal")));
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"SetStayOnTop: MainForm 1", "SetStayOnTop: MainForm 0"}));
}

TEST_F(MenusTest, PastePutsTheClipboardTextIntoTheBox) {
    const struct {
        std::optional<const char*> clipboard;
        const char* after;
    } cases[] = {
        {"#123456", "#123456"},
        {"0123456789ABCDEFG", "0123456789ABCD"},  // cut to 14 bytes
        {"あいうえおかきくけ", "あいうえおかき"}, // 7 double-byte characters
        {"aあいうえおかきく", "aあいうえおか"},   // 13 bytes: no half character
        {"#ABCDEF\r\nsecond", "#ABCDEF"},
        {"", ""},
        {std::nullopt, ""}, // no text on the clipboard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard.value_or("(none)"));
        // Cleared and then set only when the case has text, so the nullopt case means the
        // clipboard holds no text.
        platform.clipboard.reset();
        if (c.clipboard) platform.clipboard = U(*c.clipboard);
        Type("old text");
        platform.calls.clear();

        Ui(*main).ButtonPaste->click();

        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), Sjis(c.after));
        EXPECT_EQ(platform.calls, std::vector<std::string>{"ClipboardText"});
        // Pasting only fills the box; it neither parses the text nor changes the current colour or
        // the panel.
        EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
        EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00C0C0C0);
    }
    // The text box's own menu item is the same command; nothing of it is saved.
    platform.clipboard = QStringLiteral("$00FF0000");
    Ui(*main).mnuPaste->trigger();
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "$00FF0000");
    Ui(*main).mnuTextBoxFormat->trigger();
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "");
    // Neither the paste item nor the format item saves anything.
    EXPECT_EQ(FileBytes(), writtenBytes);
}

// The box's own keyboard paste (and a drop) takes the text up to its first line break, as
// PASTE does; a line break never gets into the one-line box.
TEST_F(MenusTest, KeyboardPasteStopsAtTheFirstLineBreak) {
    const struct {
        const char* before;
        const char* clipboard;
        const char* after;
    } cases[] = {
        {"", "#ABCDEF\r\nsecond", "#ABCDEF"},
        {"", "ab\rcd", "ab"},
        {"", "\nabc", ""},
        {"#12", "34\n56", "#1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard);
        Type(c.before);
        // The cursor goes to the end so the paste appends: "#12" plus "34" gives "#1234". "\nabc"
        // has nothing before its break, so the box stays empty.
        Ui(*main).CopyEdit->end(false);
        QGuiApplication::clipboard()->setText(U(c.clipboard));
        QTest::keyClick(Ui(*main).CopyEdit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), c.after);
    }
}

TEST_F(MenusTest, EnteringTheBoxWithTheKeyboardSelectsNothing) {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Type("#FF0000");
    Ui(*main).CopyEdit->Redraw(); // as after SHOW: the box has lost the focus
    ASSERT_FALSE(Ui(*main).CopyEdit->hasFocus());

    QTest::keyClick(main.get(), Qt::Key_Tab);

    EXPECT_TRUE(Ui(*main).CopyEdit->hasFocus());
    // Entering by Tab keeps the text and selects none of it.
    EXPECT_FALSE(Ui(*main).CopyEdit->hasSelectedText());
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "#FF0000");
}

TEST_F(MenusTest, RightClickOpensEachControlsOwnMenu) {
    main->show();
    const struct {
        QWidget* control;
        QMenu* menu;
    } cases[] = {
        {Ui(*main).VersionInfoLabel, Ui(*main).PMLabel}, {Ui(*main).CopyEdit, Ui(*main).PMEdit},
        {Ui(*main).MainPanel, Ui(*main).MainPM},         {Ui(*main).ButtonShow, Ui(*main).PMShow},
        {Ui(*main).ButtonCTC, Ui(*main).PMCopy},         {Ui(*main).ButtonPaste, Ui(*main).PMPaste},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1),
                                c.control->mapToGlobal(QPoint(1, 1)));
        // Each control answers a mouse context request with its own menu; the menu is hidden again
        // so the next case starts with none open.
        QApplication::sendEvent(c.control, &event);
        EXPECT_TRUE(c.menu->isVisible());
        c.menu->hide();
    }
}

TEST_F(MenusTest, SavedColoursWindowOpensBesideTheMainWindow) {
    saveForm = std::make_unique<TColorSaveForm>(*state, *main);
    main->SetColorSaveForm(saveForm.get());
    // On a 1024 by 768 screen: main at 100,100 puts the window 217 to the right and 60 up, at
    // 317,40. Main x 573 still fits on the right (790); x 574 moves it to the left, to 244. A y of
    // 1 gives -59, while y 0 and -20 give 0.
    platform.screen = QSize(1024, 768);
    const struct {
        QPoint main;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {317, 40}},                         // right of the main window
        {{573, 60}, {790, 0}},   {{574, 1}, {244, -59}}, // left of it, partly above the screen
        {{574, 0}, {244, 0}},    {{-50, -20}, {167, 0}},
    };
    for (const auto& c : cases) {
        main->move(c.main);
        Ui(*main).mnuCSFShow->trigger();
        EXPECT_TRUE(saveForm->isVisible());
        EXPECT_EQ(saveForm->pos(), c.expected) << c.main.x() << "," << c.main.y();
    }
}

TEST_F(MenusTest, UpdateCheckOpensTheHomePageOnlyAfterYes) {
    const std::string box =
        "MessageBox[0x34] TINTOR アップデート: 開発者ホームページに接続します\r\n\r\n"
        "TINTOR の最新情報は TOP ページに設置してあるリンクを辿り、\r\n"
        "Software 内コンテンツを御参照下さい\r\n\r\nブラウザを機動しますか？";
    // Both answers record the top-most normalising call, the box and the restoring call; only
    // IDYES adds the ShellOpen of the home page between them.
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        platform.calls.clear();
        platform.messageBoxAnswers = {answer};
        Ui(*main).mnuUpDate->trigger();
        std::vector<std::string> expected = {"NormalizeTopMosts", box};
        if (answer == IDYES) expected.push_back("ShellOpen: " + std::string(MakerHomePage));
        expected.push_back("RestoreTopMosts");
        EXPECT_EQ(platform.calls, expected);
    }
}

TEST_F(MenusTest, HelpItemsNameTheHelpFileBesideTheProgram) {
    // An installed copy is used only when none lies beside the program.
    std::filesystem::create_directories(Path("bin"));
    std::filesystem::create_directories(Path("share/tintor"));
    WriteFileBytes(Path("share/tintor/TintHelp.hlp"), "installed");
    // With no help file in bin/, the installed path is named; the main help item passes 11 0 and
    // then normalises top-most windows.
    platform.exeDir = Path("bin/");
    Ui(*main).mnuHelp->trigger();
    const std::string installed = Path("share/tintor/TintHelp.hlp");
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"WinHelp[" + installed + "] 11 0", "NormalizeTopMosts"}));

    WriteFileBytes(Path("bin/TintHelp.hlp"), "beside");
    const std::string beside = Path("bin/TintHelp.hlp");
    const struct {
        QAction* MainControls::*item;
        int context;
    } cases[] = {{&MainControls::mnuPMHelp1, 5},
                 {&MainControls::mnuButtonHelp1, 6},
                 {&MainControls::mnuButtonHelp2, 7},
                 {&MainControls::mnuButtonHelp3, 8},
                 {&MainControls::mnuPMHelp2, 11}};
    // Once a file lies beside the program, each help item names it and passes 1 and its own
    // context number; the main help item still passes 11 0.
    for (const auto& c : cases) {
        platform.calls.clear();
        (Ui(*main).*c.item)->trigger();
        EXPECT_EQ(platform.calls, std::vector<std::string>{"WinHelp[" + beside + "] 1 " +
                                                           std::to_string(c.context)});
    }
    platform.calls.clear();
    Ui(*main).mnuHelp->trigger();
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"WinHelp[" + beside + "] 11 0", "NormalizeTopMosts"}));
}

} // namespace
} // namespace tintor::test
