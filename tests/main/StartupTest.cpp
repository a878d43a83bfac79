// The main window's creation from System.tri, its placement and drag limits, the colour
// chooser on the panel, and the close-time step.
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "colour/ColorNames.h"
#include "settings/SettingsEntries.h"

#include <QTest>

namespace tintor::test {
namespace {

using StartupTest = WindowFixture;

// The line a start-up error box adds when it keeps the file that failed to load.
const std::string KeptLine = "\n元のファイルは次の保存の前に System.tri.bak に残します。";

// Gives each entry a value unlike its first setting, so a check can only pass if that entry
// reached its widget. Top 120 and Left -30 come back as QPoint(-30, 120), with x before y.
TEST_F(StartupTest, AppliesEverySettingToTheWindow) {
    Set({{idx::Format, "2"},
         {idx::WindowColor, "$00112233"},
         {idx::TitleFontColor, "clYellow"},
         {idx::Top, "120"},
         {idx::Left, "-30"},
         {idx::VersionFontColor, "$00445566"},
         {idx::Caption, Sjis("色窓")},
         {idx::EditFontColor, "$00010203"},
         {idx::EditColor, "clCream"},
         {idx::BaseColor, "$000080FF"},
         {idx::ShowFontColor, "$00000001"},
         {idx::CopyFontColor, "$00000002"},
         {idx::PasteFontColor, "$00000003"},
         {idx::PanelCursor, "Cross"}});
    StartMain();

    // ASSERT rather than EXPECT: a recorded box means creation stopped early, and every widget
    // check after it would only repeat that failure.
    ASSERT_EQ(platform.calls, std::vector<std::string>{});
    EXPECT_EQ(main->size(), QSize(197, 111));
    EXPECT_EQ(main->pos(), QPoint(-30, 120));
    EXPECT_EQ(main->WindowColor(), 0x00112233);
    // "clYellow" is expected as 0x0000FFFF and "clCream" below as 0x00F0FBFF, so named colours are
    // resolved to their TColor values before they are applied.
    EXPECT_EQ(FontColorOf(Ui(*main).TitleLabel), 0x0000FFFF);
    EXPECT_EQ(FontColorOf(Ui(*main).VersionInfoLabel), 0x00445566);
    EXPECT_EQ(main->windowTitle(), U("色窓"));
    EXPECT_EQ(FontColorOf(Ui(*main).CopyEdit), 0x00010203);
    EXPECT_EQ(BackgroundColorOf(Ui(*main).CopyEdit), 0x00F0FBFF);
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x000080FF);
    // The stored base colour also becomes the starting current colour, the colour that later
    // chooser calls open at.
    EXPECT_EQ(state->currentColor.color(), 0x000080FF);
    // The contrast rule does not run at start-up.
    EXPECT_EQ(Ui(*main).ButtonShow->FontColor(), 1);
    EXPECT_EQ(Ui(*main).ButtonCTC->FontColor(), 2);
    EXPECT_EQ(Ui(*main).ButtonPaste->FontColor(), 3);
    EXPECT_EQ(Ui(*main).MainPanel->cursor().shape(), Qt::CrossCursor);
    // Format "2" ticks the RGB item; the other format values are covered by
    // FormatEntryTicksItsItemOrNone.
    EXPECT_TRUE(Ui(*main).mnuRGB->isChecked());
    EXPECT_TRUE(Ui(*main).CopyEdit->text().isEmpty());

    // The panel sits two pixels in from each side: 2 + 193 + 2 = 197 wide and 22 + 87 + 2 = 111
    // high, which leaves a 22-pixel title strip above it.
    EXPECT_EQ(Ui(*main).MainPanel->geometry(), QRect(2, 22, 193, 87));
    EXPECT_EQ(Ui(*main).SystemPanel->geometry(), QRect(137, 5, 55, 15));
    // The button strip takes the window colour 0x00112233, not the panel colour.
    EXPECT_EQ(Ui(*main).SystemPanel->Color(), 0x00112233);
    // Two one-pixel frames: F panels on the outer edge and S panels one pixel inside. Each frame
    // is light on top and left and dark on bottom and right. The bottom and right lines sit at 111
    // - 1 = 110 and 197 - 1 = 196.
    const struct {
        ColorPanel* panel;
        QRect geometry;
        TColor color;
    } frame[] = {
        {Ui(*main).FPanel1, {0, 0, 197, 1}, 0x00C0C0C0},
        {Ui(*main).FPanel2, {0, 110, 197, 1}, 0x00322F2E},
        {Ui(*main).FPanel3, {0, 0, 1, 111}, 0x00C0C0C0},
        {Ui(*main).FPanel4, {196, 0, 1, 111}, 0x00322F2E},
        {Ui(*main).SPanel1, {1, 1, 195, 1}, 0x00EEEEEE},
        {Ui(*main).SPanel2, {1, 109, 195, 1}, 0x00808080},
        {Ui(*main).SPanel3, {1, 1, 1, 109}, 0x00EEEEEE},
        {Ui(*main).SPanel4, {195, 1, 1, 109}, 0x00808080},
    };
    for (const auto& line : frame) {
        EXPECT_EQ(line.panel->geometry(), line.geometry) << line.panel->objectName().toStdString();
        EXPECT_EQ(line.panel->Color(), line.color) << line.panel->objectName().toStdString();
    }
    // Start-up reads the file and writes nothing.
    EXPECT_EQ(FileBytes(), writtenBytes);
}

// The version texts come from the build's version; what the window shows stays these bytes.
TEST_F(StartupTest, ShowsTheVersionInItsLabelAndBoxTitles) {
    StartMain();
    EXPECT_EQ(Ui(*main).VersionInfoLabel->text(), U("version 1.22v  >>  ©2026 Tintor"));
    EXPECT_STREQ(ApplicationTitle, "TINTOR 1.22v");
}

// Only the exact word "Show" turns a hint on; a different case, empty text and a trailing space
// all count as hidden. The same values go into the cursor entry, and none of them equals "Cross",
// so the cursor stays an arrow in every row.
TEST_F(StartupTest, SwitchEntriesMeanShownOnlyForTheExactWord) {
    const struct {
        const char* value;
        bool shown;
    } cases[] = {{"Show", true}, {"show", false}, {"Hide", false}, {"", false}, {"Show ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Set({{idx::PanelHint, c.value},
             {idx::EditHint, c.value},
             {idx::ButtonHints, c.value},
             {idx::SystemHints, c.value},
             {idx::PanelCursor, c.value}});
        StartMain();
        EXPECT_EQ(ShowHintOf(Ui(*main).MainPanel), c.shown);
        // The menu item is ticked when the hint is off, so its state is always the inverse of the
        // hint.
        EXPECT_EQ(Ui(*main).mnuShowHint->isChecked(), !c.shown);
        EXPECT_EQ(ShowHintOf(Ui(*main).CopyEdit), c.shown);
        EXPECT_EQ(Ui(*main).mnuEditShowHint->isChecked(), !c.shown);
        for (FlatButton* button : {Ui(*main).ButtonShow, Ui(*main).ButtonCTC, Ui(*main).ButtonPaste,
                                   Ui(*main).SBSetting, Ui(*main).SBMinimize, Ui(*main).SBClose})
            EXPECT_EQ(ShowHintOf(button), c.shown) << button->objectName().toStdString();
        EXPECT_EQ(Ui(*main).MainPanel->cursor().shape(), Qt::ArrowCursor);
    }
}

// The leading space in " 5" still ticks the C++ item. The values 7 and 0 lie outside 1 to 5, tick
// no item and raise no box.
TEST_F(StartupTest, FormatEntryTicksItsItemOrNone) {
    const struct {
        const char* value;
        // Member pointer naming the one item expected to be ticked; nullptr means no item may be
        // ticked.
        QAction* MainControls::*item;
    } cases[] = {{"1", &MainControls::mnuHTML},
                 {"2", &MainControls::mnuRGB},
                 {"3", &MainControls::mnuDelphi},
                 {"4", &MainControls::mnuVB},
                 {" 5", &MainControls::mnuCplus},
                 {"7", nullptr},
                 {"0", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Set({{idx::Format, c.value}});
        StartMain();
        for (QAction* item : {Ui(*main).mnuHTML, Ui(*main).mnuRGB, Ui(*main).mnuDelphi,
                              Ui(*main).mnuVB, Ui(*main).mnuCplus})
            EXPECT_EQ(item->isChecked(), c.item && item == Ui(*main).*c.item)
                << item->objectName().toStdString();
        EXPECT_TRUE(platform.calls.empty());
    }
}

// On a 1024 x 768 screen a stored position is kept while it stays at least 20 pixels inside the
// right and bottom edges (1004 = 1024 - 20, 748 = 768 - 20). One pixel further, that axis is
// pulled to 250 from the edge (1024 - 250 = 774, 768 - 250 = 518). Each axis is judged on its own,
// and negative values pass unchanged.
TEST_F(StartupTest, PlacementRuleKeepsOrPullsInTheStoredPosition) {
    platform.screen = QSize(1024, 768);
    const struct {
        const char* top;
        const char* left;
        QPoint expected;
    } cases[] = {
        {"748", "1004", {1004, 748}}, // 20 pixels inside the edges: kept
        {"749", "1005", {774, 518}},  // one more: 250 from the edge
        {"300", "5000", {774, 300}},
        {"-100", "-80", {-80, -100}}, // no lower limit at start-up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top) + "," + c.left);
        Set({{idx::Top, c.top}, {idx::Left, c.left}});
        StartMain();
        EXPECT_EQ(main->pos(), c.expected);
    }
}

// A value that is no integer ends creation with a single error box. Entries handled before it stay
// applied, and everything after it keeps its design-time value.
TEST_F(StartupTest, FailingEntryEndsCreationAndKeepsLaterDesignValues) {
    const struct {
        int index;
        const char* text;
        const char* message;
    } cases[] = {
        {idx::WindowColor, "xyz", "ShowError: 'xyz' は整数ではありません."},
        {idx::BaseColor, "", "ShowError: '' は整数ではありません."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Restarts from the first settings each round, so the previous row's failing entry does
        // not linger.
        settings = FirstSettings();
        Set({{idx::Format, "3"}, {idx::EditColor, "clCream"}, {c.index, c.text}});
        StartMain();
        EXPECT_EQ(platform.calls, std::vector<std::string>{c.message + KeptLine});
        // Steps before the failing entry stay applied ...
        EXPECT_TRUE(Ui(*main).mnuDelphi->isChecked());
        EXPECT_EQ(main->size(), QSize(197, 111));
        // Index 10 is the base colour entry, and the text-box colour entry precedes it, so clCream
        // is already applied when it fails. When the window colour fails first, the background is
        // left unchecked.
        if (c.index == 10) {
            EXPECT_EQ(BackgroundColorOf(Ui(*main).CopyEdit), 0x00F0FBFF);
        }
        // ... the later ones keep the design values.
        EXPECT_EQ(Ui(*main).MainPanel->geometry(), QRect(2, 21, 209, 84));
        EXPECT_EQ(Ui(*main).SystemPanel->geometry(), QRect(144, 5, 65, 17));
        EXPECT_EQ(Ui(*main).FPanel2->geometry(), QRect(0, 105, 209, 7));
        EXPECT_EQ(Ui(*main).MainPanel->Color(), static_cast<TColor>(0x8000000F));
        // The current colour stays 0 and the panel hint stays on, so the base-colour and switch
        // steps were skipped as well.
        EXPECT_EQ(state->currentColor.color(), 0);
        EXPECT_TRUE(ShowHintOf(Ui(*main).MainPanel));
        EXPECT_FALSE(Ui(*main).mnuShowHint->isChecked());
        platform.calls.clear();
    }
}

// CreateMain runs with no System.tri present. It raises no box, uses the first settings as they
// are, and creates the file only when something saves.
TEST_F(StartupTest, MissingFileStartsFromFirstSettingsAndFirstSaveCreatesIt) {
    CreateMain();
    EXPECT_TRUE(platform.calls.empty());
    EXPECT_EQ(state->Settings, FirstSettings());
    EXPECT_TRUE(Ui(*main).mnuHTML->isChecked());
    EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
    EXPECT_FALSE(std::filesystem::exists(platform.settingsPath));

    // Turning the panel hint off saves, so the first file written is the first settings with only
    // that entry changed.
    Ui(*main).mnuShowHint->trigger();
    SettingsArray expected = FirstSettings();
    expected[idx::PanelHint] = "Hide";
    EXPECT_EQ(FileBytes(), SavedBytes(expected));
}

// A file with fewer lines than there are entries fails at the first missing index, 50 or 0 here.
// Entries read before that stay in Settings, and the rest are empty strings.
TEST_F(StartupTest, ShortFileReportsTheFirstMissingLine) {
    const struct {
        std::size_t lines;
        const char* message;
    } cases[] = {
        {50, "ShowError: リストのインデックスが範囲を超えています (50)"},
        {0, "ShowError: リストのインデックスが範囲を超えています (0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string bytes;
        // Each line ends in CR LF, as in a saved file.
        for (std::size_t k = 0; k < c.lines; ++k)
            bytes += settings[k] + "\r\n";
        WriteFileBytes(platform.settingsPath, bytes);
        // Clears the recorded calls so that only this creation's error is compared.
        platform.calls.clear();
        CreateMain();
        EXPECT_EQ(platform.calls, std::vector<std::string>{c.message + KeptLine});
        // All 51 entries, indices 0 to 50, are checked, including those past the end of the short
        // file.
        for (std::size_t k = 0; k < 51; ++k)
            EXPECT_EQ(state->Settings[k], k < c.lines ? settings[k] : "") << k;
        // Creation stopped before the format tick.
        EXPECT_FALSE(Ui(*main).mnuHTML->isChecked());
    }
}

// During a hit test, x is held between -50 and 1024 - 30 = 994 and y between 0 and 768 - 30 = 738.
// For example, (2000, 900) becomes (994, 738), and (-40, 100) is already inside. These limits
// differ from the start-up placement rule.
TEST_F(StartupTest, HitTestPullsTheWindowIntoItsDragLimits) {
    StartMain();
    // The screen size is set after StartMain, so it affects only the hit tests below.
    platform.screen = QSize(1024, 768);
    const struct {
        QPoint at;
        QPoint expected;
    } cases[] = {
        {{-60, 100}, {-50, 100}},  {{-40, 100}, {-40, 100}}, {{100, -5}, {100, 0}},
        {{2000, 900}, {994, 738}}, {{994, 738}, {994, 738}}, {{995, 739}, {994, 738}},
    };
    for (const auto& c : cases) {
        main->move(c.at);
        MainFormProbe::FormHitTest(*main);
        EXPECT_EQ(main->pos(), c.expected) << c.at.x() << "," << c.at.y();
    }
}

// A hit test on the window would pull x = -60 back to -50, so a position still at -60 proves the
// events went to the child.
TEST_F(StartupTest, OnlyTheWindowsOwnSurfaceAnswersTheHitTest) {
    StartMain();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Children: the colour panel, a frame line, the button strip between two buttons. A press
    // or a pointer movement there neither drags the window nor pulls it into its limits.
    for (QWidget* child :
         {static_cast<QWidget*>(Ui(*main).MainPanel), static_cast<QWidget*>(Ui(*main).FPanel1),
          static_cast<QWidget*>(Ui(*main).SystemPanel)}) {
        SCOPED_TRACE(child->objectName().toStdString());
        main->move(-60, 100);
        // (18, 7) on the button strip lies between two buttons, so the strip itself receives the
        // events, not a button.
        const QPoint inside = child == Ui(*main).SystemPanel ? QPoint(18, 7) : QPoint(0, 0);
        QTest::mouseMove(child, inside);
        QTest::mousePress(child, Qt::LeftButton, {}, inside);
        QTest::mouseMove(child, inside + QPoint(1, 0));
        QTest::mouseRelease(child, Qt::LeftButton, {}, inside + QPoint(1, 0));
        EXPECT_EQ(main->pos(), QPoint(-60, 100));
    }
    // The click on the panel still opens the chooser.
    platform.calls.clear();
    QTest::mouseClick(Ui(*main).MainPanel, Qt::LeftButton, {}, QPoint(60, 60));
    // The version label also opens the chooser, which gives the second recorded call.
    QTest::mouseClick(Ui(*main).VersionInfoLabel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"ChooseColor", "ChooseColor"}));
    // The title strip is the window's own surface (the title text lets the pointer through).
    QTest::mouseMove(main.get(), QPoint(60, 10));
    EXPECT_EQ(main->pos(), QPoint(-50, 100));
    // Pressing there and moving drags the window.
    main->move(100, 100);
    QTest::mousePress(main.get(), Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseMove(main.get(), QPoint(90, 15));
    QTest::mouseRelease(main.get(), Qt::LeftButton, {}, QPoint(90, 15));
    // A drag of (30, 5) from (60, 10) to (90, 15) moves the window by the same amount from (100,
    // 100).
    EXPECT_EQ(main->pos(), QPoint(130, 105));
}

// The chosen 0x009B684D has red 0x4D = 77, green 0x68 = 104 and blue 0x9B = 155, and each format
// writes it its own way, with RGB using three digits per channel. Formats 0 and 7 leave the box
// text as it was, yet the colour is still taken.
TEST_F(StartupTest, ColourChooserWritesTheColourInTheStoredFormat) {
    const struct {
        const char* format;
        const char* text; // nullptr: the box keeps its text
    } cases[] = {{"1", "#4D689B"},    {"2", "077,104,155"}, {"3", "$009B684D"}, {"4", "&H9B684D&"},
                 {"5", "0x009B684D"}, {"0", nullptr},       {"7", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Set({{idx::Format, c.format}});
        // With LF line ends, any save would rewrite the file in CR LF, so unchanged bytes prove
        // nothing was saved.
        lfLineEnds = true;
        StartMain();
        Ui(*main).CopyEdit->SetBytes("before");
        platform.colorAnswers = {0x009B684D};
        Ui(*main).MainPanel->clicked();
        EXPECT_EQ(platform.calls, std::vector<std::string>{"ChooseColor"});
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), c.text ? c.text : "before");
        EXPECT_EQ(state->currentColor.color(), 0x009B684D);
        EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x009B684D);
        // A chooser answer also sets the button text colour: dark text for this colour, and light
        // text for the dark grey below.
        EXPECT_EQ(Ui(*main).ButtonShow->FontColor(), DarkButtonText);
        EXPECT_EQ(Ui(*main).ButtonPaste->FontColor(), DarkButtonText);
        EXPECT_EQ(FileBytes(), writtenBytes); // nothing is saved
        platform.calls.clear();
    }

    // A dark colour gives light button text.
    platform.colorAnswers = {0x00545454};
    // Calls the panel's click handler directly, the same path the clicked signal takes.
    MainFormProbe::MainPanelClick(*main);
    EXPECT_EQ(Ui(*main).ButtonCTC->FontColor(), LightButtonText);
}

// SHOW with #112233 makes 0x00332211 current, so the first chooser opens there. Its answer becomes
// current, so the second and third choosers open at 0x009B684D, even though the menu's chooser
// answered 0x000000FF.
TEST_F(StartupTest, ColourChooserOpensAtTheCurrentColour) {
    StartMain();
    Ui(*main).CopyEdit->SetBytes("#112233");
    Ui(*main).ButtonShow->click();
    platform.colorAnswers = {0x009B684D};
    Ui(*main).MainPanel->clicked();
    // A base colour chosen from the panel's menu does not become current; the next chooser
    // opens at the current colour, not at that last answer.
    platform.colorAnswers = {0x000000FF};
    Ui(*main).mnuBaseColor->trigger();
    platform.colorAnswers = {std::nullopt};
    Ui(*main).MainPanel->clicked();
    EXPECT_EQ(platform.chooserOpenedAt, (std::vector<TColor>{0x00332211, 0x009B684D, 0x009B684D}));
}

TEST_F(StartupTest, ColourChooserCancelOrBadFormatChangesNothing) {
    for (const char* format : {"1", "x"}) {
        SCOPED_TRACE(format);
        StartMain();
        // Writes the entry straight into state without saving, so only the chooser's handling of
        // it is tested.
        state->Settings[idx::Format] = format; // as a file that failed at start-up leaves it
        platform.calls.clear();
        Ui(*main).CopyEdit->SetBytes("#123456");
        // Format "1" gets a cancel. Format "x" gets an answer, so the format conversion is reached
        // and fails after the chooser has closed.
        platform.colorAnswers = {format[0] == 'x' ? std::optional<TColor>(0x009B684D)
                                                  : std::nullopt};
        Ui(*main).MainPanel->clicked();
        std::vector<std::string> expected = {"ChooseColor"};
        if (format[0] == 'x') expected.push_back("ShowError: 'x' は整数ではありません.");
        EXPECT_EQ(platform.calls, expected);
        EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "#123456");
        // Neither path changes the current colour, which stays at the first settings' base colour.
        EXPECT_EQ(state->currentColor.color(), 0x00C0C0C0);
        EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00C0C0C0);
        EXPECT_EQ(Ui(*main).ButtonShow->FontColor(), 0);
    }
}

// Closing rewrites the file with every entry as it was read, including the unnamed entries 48 and
// 50. Only Top and Left are replaced, by the window position.
TEST_F(StartupTest, CloseStoresThePositionOnly) {
    Set({{48, Sjis("予備")}, {50, "keep"}});
    StartMain();
    main->move(-50, 200);
    main->FormCloseQuery();
    SettingsArray expected = settings;
    expected[idx::Top] = "200";
    expected[idx::Left] = "-50";
    EXPECT_EQ(FileBytes(), SavedBytes(expected));
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(StartupTest, CloseButtonAndMenuItemRunTheCloseStep) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button);
        StartMain();
        main->show();
        main->move(40, 50);
        if (button)
            Ui(*main).SBClose->click();
        else
            Ui(*main).mnuClose->trigger();
        EXPECT_FALSE(main->isVisible());
        // Entry 4 holds y and entry 5 holds x, so move(40, 50) stores "50" and "40".
        EXPECT_EQ(FileLines().at(4), "50");
        EXPECT_EQ(FileLines().at(5), "40");
    }
}

// With ResetOnClose at 1, the close writes reset values instead of the moved position: format 1,
// window colour $009B684D and 300 for Top and Left. Group names go back to GroupN, while slot
// colours and names, the window style entry and entry 49 keep their values.
TEST_F(StartupTest, CloseAfterResetStoresResetValuesButKeepsSlotsAndWindowStyle) {
    Set({{idx::Format, "3"},
         {idx::WindowColor, "clRed"},
         {idx::Top, "10"},
         {idx::Caption, "Mine"},
         {idx::PanelHint, "Hide"},
         {idx::PanelCursor, "Cross"},
         {SlotColorIndex(1), "clRed"},
         {SlotNameIndex(1), "#FF0000"},
         {GroupNameIndex(1), Sjis("赤")},
         {GroupNameIndex(3), "G3"},
         {idx::SaveFormStyle, "StayOnTop"},
         {49, "x"}});
    StartMain();
    MainFormProbe::ResetOnClose(*main) = 1;
    main->move(500, 400);
    // The move to (500, 400) does not reach the file, which gets 300 for both coordinates.
    main->FormCloseQuery();

    SettingsArray expected = settings;
    StoreResetValues(expected);
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[2], "$009B684D");
    EXPECT_EQ(lines[4], "300");
    EXPECT_EQ(lines[5], "300");
    for (int k : {7, 18, 19})
        EXPECT_EQ(lines[k], "TINTOR");
    EXPECT_EQ(lines[14], "Show");
    EXPECT_EQ(lines[20], "clRed");
    EXPECT_EQ(lines[32], "#FF0000");
    EXPECT_EQ(lines[44], "Group1");
    EXPECT_EQ(lines[46], "Group3");
    EXPECT_EQ(lines[47], "StayOnTop");
    EXPECT_EQ(lines[49], "x");
    EXPECT_EQ(FileBytes(), SavedBytes(expected));
}

// The path runs through an ordinary file, so System.tri cannot be created there. The close shows
// one error box, and the window still closes.
TEST_F(StartupTest, CloseReportsAFailedSaveAndStillCloses) {
    StartMain();
    WriteFileBytes(Path("plain"), "not a directory");
    platform.settingsPath = Path("plain/System.tri");
    main->show();
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(platform.calls,
              std::vector<std::string>{"ShowError: ファイル " + Path("plain/System.tri") +
                                       " を作成できません."});
}

} // namespace
} // namespace tintor::test
