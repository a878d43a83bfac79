// The screen picker in the main window: where its item stands, the key Ctrl+E, and what a pick,
// a cancel and an unreadable screen do to the window.
#include "support/PickerScript.h"
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include <QCursor>
#include <QTest>

namespace tintor::test {
namespace {

class PickerMenuTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        lfLineEnds = true; // any save would rewrite the file with CR LF
        // One screen of 320 by 240 pixels. PatternColor(x, y) gives the pixel expected at a point.
        platform.screenShots = {PatternScreen(QRect(0, 0, 320, 240))};
    }
    static QStringList Names(const QMenu* menu) {
        QStringList names;
        for (const QAction* action : menu->actions())
            names << action->objectName();
        return names;
    }
    // The pixel picked with the pointer at (x, y) and Enter.
    void PickWithEnterAt(int x, int y) {
        // The picker opens at the pointer. WhenPickerShows only arranges the keys, so it must come
        // before the item is triggered.
        QCursor::setPos(QPoint(x, y));
        WhenPickerShows([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Return); });
    }
    // Everything a pick may change, compared as a whole through the defaulted ==.
    struct Looks {
        std::string text;
        TColor current, panel, showFont, copyFont, pasteFont;
        bool operator==(const Looks&) const = default;
    };
    Looks Now() const {
        return {Ui(*main).CopyEdit->Bytes(),      state->currentColor.color(),
                Ui(*main).MainPanel->Color(),     Ui(*main).ButtonShow->FontColor(),
                Ui(*main).ButtonCTC->FontColor(), Ui(*main).ButtonPaste->FontColor()};
    }
};

TEST_F(PickerMenuTest, ItemFollowsTheSavedColoursItemAndOpensThePanelMenu) {
    StartMain();
    const QStringList pm = Names(Ui(*main).PM);
    // The picker item sits just after the saved colours item, and the history item and the
    // exchange submenu follow.
    const qsizetype at = pm.indexOf("mnuCSFShow");
    ASSERT_GE(at, 0);
    EXPECT_EQ(pm.value(at + 1), "mnuPickScreenColor");
    EXPECT_EQ(pm.value(at + 2), "mnuHistory");
    EXPECT_EQ(pm.value(at + 3), "COLORS1");
    // The panel menu starts with the picker and history items, then the separator NPick, which the
    // next line checks.
    EXPECT_EQ(Names(Ui(*main).MainPM).mid(0, 5),
              (QStringList{"mnuPickScreenColor", "mnuHistory", "NPick", "mnuBaseColor", "N5"}));
    EXPECT_TRUE(Ui(*main).MainPM->actions().value(2)->isSeparator());

    QAction* item = Ui(*main).mnuPickScreenColor;
    EXPECT_EQ(item->text(), U("画面から色を拾う(&E)"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_FALSE(HintOf(item).isEmpty());
}

TEST_F(PickerMenuTest, APickSetsTextCurrentColourPanelAndButtonFontsAndSavesNothing) {
    // Pixel (200, 10) is red 200 = 0xC8, green 10 = 0x0A and blue 16 = 0x10. That gives "#C80A10",
    // and in the formats with blue high, "$00100AC8" and "&H100AC8&".
    const struct {
        const char* format;
        const char* text; // for the pixel (200, 10): red 200, green 10, blue 0x10
    } cases[] = {
        {"1", "#C80A10"},    {"2", "200,010,016"}, {"3", "$00100AC8"}, {"4", "&H100AC8&"},
        {"5", "0x00100AC8"}, {"0", "keep"}, // no format: the text box keeps its text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The format is set before the window starts, so the window reads it at start-up.
        Set({{idx::Format, c.format}});
        StartMain();
        Ui(*main).CopyEdit->SetBytes("keep");
        PickWithEnterAt(200, 10);
        // The picker runs inside trigger(), and the arranged Enter picks the pixel under the
        // pointer.
        Ui(*main).mnuPickScreenColor->trigger();

        const TColor picked = PatternColor(200, 10);
        EXPECT_EQ(Now(), (Looks{c.text, picked, picked, ButtonFontColorFor(picked),
                                ButtonFontColorFor(picked), ButtonFontColorFor(picked)}));
        EXPECT_EQ(FileBytes(), writtenBytes);
        EXPECT_TRUE(platform.CallsStartingWith("ShowMessage").empty());
    }
}

TEST_F(PickerMenuTest, SeveralPicksOfOneRunBecomeCurrentInTurnAndTheLastStays) {
    Set({{0, "1"}});
    StartMain();
    std::vector<std::string> texts; // the text box as each pick came
    // Records the text box at each change, so the order of the picks shows.
    QObject::connect(Ui(*main).CopyEdit, &QLineEdit::textChanged, main.get(),
                     [&] { texts.push_back(Ui(*main).CopyEdit->Bytes()); });
    QCursor::setPos(QPoint(200, 10));
    WhenPickerShows([](PickerView& view) {
        // Shift+Return picks and keeps the picker open. Right moves one pixel, to (201, 10), whose
        // red 201 gives "#C90A10".
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Escape); // ends the run, keeps both picks
    });
    Ui(*main).mnuPickScreenColor->trigger();
    const TColor last = PatternColor(201, 10);
    EXPECT_EQ(texts, (std::vector<std::string>{"#C80A10", "#C90A10"}));
    EXPECT_EQ(Now(), (Looks{"#C90A10", last, last, ButtonFontColorFor(last),
                            ButtonFontColorFor(last), ButtonFontColorFor(last)}));
    EXPECT_EQ(FileBytes(), writtenBytes);
}

TEST_F(PickerMenuTest, CancelAndAnUnreadableScreenLeaveEverythingAsItWas) {
    StartMain();
    Ui(*main).CopyEdit->SetBytes("#123456");
    const Looks before = Now();

    QCursor::setPos(QPoint(5, 5));
    WhenPickerShows([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Escape); });
    Ui(*main).mnuPickScreenColor->trigger();
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(platform.CallsStartingWith("ShowMessage").empty());

    // No screen and no portal: one message, nothing else.
    platform.screenShots.clear();
    platform.calls.clear();
    Ui(*main).mnuPickScreenColor->trigger();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{
                  "NormalizeTopMosts", "GrabScreens", "PortalPickColor", "RestoreTopMosts",
                  "ShowMessage: この環境では画面から色を拾えません\r\n（no portal）"}));
    EXPECT_EQ(FileBytes(), writtenBytes);
}

TEST_F(PickerMenuTest, AFormatEntryThatIsNoIntegerReportsLikeTheChooserAndChangesNothing) {
    Set({{idx::Format, "x"}});
    StartMain();
    const Looks before = Now();
    // Only calls made by this pick count.
    platform.calls.clear();
    PickWithEnterAt(200, 10);
    Ui(*main).mnuPickScreenColor->trigger();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(platform.CallsStartingWith("ShowError"),
              (std::vector<std::string>{"ShowError: 'x' は整数ではありません."}));
}

TEST_F(PickerMenuTest, CtrlEStartsThePickerWhileTheTextBoxHasTheFocus) {
    StartMain();
    main->show();
    main->activateWindow();
    Ui(*main).CopyEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Ui(*main).CopyEdit->SetBytes("ab");
    // The text box holds "ab" with the cursor at its start, so the key goes to a box with text and
    // focus.
    Ui(*main).CopyEdit->setCursorPosition(0);
    PickWithEnterAt(200, 10);
    QTest::keyClick(Ui(*main).CopyEdit, Qt::Key_E, Qt::ControlModifier);
    // One screen grab: the shortcut reached the window and started exactly one run.
    EXPECT_EQ(platform.CallsStartingWith("GrabScreens").size(), 1u);
    EXPECT_EQ(state->currentColor.color(), PatternColor(200, 10));
}

} // namespace
} // namespace tintor::test
