// The history window from the main window: its item and key, made on first use; the colours
// that reach the history; Set and Save into a slot from the window; the saved colours window's
// way to a group's test page in it.
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "colour/ColorNames.h"
#include "notes/HistoryWindow.h"
#include "notes/PageGroupView.h"
#include "settings/HistoryFile.h"
#include "settings/SettingsEntries.h"

#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace tintor::test {
namespace {

class HistoryMenuTest : public WindowFixture {
protected:
    HistoryWindow* Window() const { return main->findChild<HistoryWindow*>("HistoryWindow"); }
    std::vector<TColor> SavedHistory() const {
        const auto read = ReadHistory(ReadFileBytes(Path("History.txt")));
        std::vector<TColor> colors;
        if (read.data)
            for (const HistoryEntry& e : read.data->entries)
                colors.push_back(e.color);
        return colors;
    }
};

TEST_F(HistoryMenuTest, CtrlLInTheTextBoxOpensTheWindowMadeOnFirstUse) {
    StartMain();
    QAction* item = Ui(*main).mnuHistory;
    EXPECT_EQ(item->text(), U("色の履歴と表記(&L)"));
    EXPECT_FALSE(HintOf(item).isEmpty());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Path("History.txt")));

    main->show();
    QApplication::setActiveWindow(main.get());
    Ui(*main).CopyEdit->setFocus();
    QTest::keyClick(Ui(*main).CopyEdit, Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Window()->isWindow());
    EXPECT_EQ(Window()->parentWidget(), main.get()); // kept with the main window
    EXPECT_EQ(Window()->windowTitle(), U("色の履歴と表記"));
}

TEST_F(HistoryMenuTest, ChooserShowAndSetFromTheWindowAsTheMainWindowDoes) {
    Set({{idx::Format, "4"}}); // Visual Basic
    StartBoth();
    platform.colorAnswers = {0x00112233};
    Ui(*main).MainPanel->clicked();
    Ui(*main).CopyEdit->SetBytes("#665544");
    Ui(*main).ButtonShow->click();
    EXPECT_EQ(SavedHistory(), (std::vector<TColor>{0x00445566, 0x00112233}));

    Ui(*main).mnuHistory->trigger();
    HistoryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    window->SetRowColor(1);
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "&H112233&");
    EXPECT_EQ(state->currentColor.color(), 0x00112233);
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00112233);
    // Set is no new colour for the history.
    EXPECT_EQ(SavedHistory(), (std::vector<TColor>{0x00445566, 0x00112233}));

    // Saved into slot 6 as Save does: the name in the ticked format, the entries stored.
    std::unique_ptr<QMenu> menu(window->BuildRowMenu(0));
    menu->findChild<QAction*>("mnuSaveSlot6")->trigger();
    EXPECT_EQ(state->savedSlots.color(6), 0x00445566);
    EXPECT_EQ(state->savedSlots.name(6), "&&H445566&&");
    const auto lines = FileLines();
    EXPECT_EQ(lines[idx::SlotColor0 + 6], ColorToIdentText(0x00445566));
    EXPECT_EQ(lines[idx::SlotName0 + 6], "&&H445566&&");
}

TEST_F(HistoryMenuTest, TheSavedColoursPageMenuOpensTheWindowOnTheChosenGroup) {
    Set({{idx::SlotColor0 + 9, "clBlack"}, {idx::SlotColor0 + 10, "$0000FFFF"}});
    StartBoth();
    Ui(*saveForm).cb_html->setCurrentIndex(2);
    Ui(*saveForm).cb_html->activated(2);
    saveForm->findChild<QMenu*>("PMpage")->actions()[0]->trigger();
    HistoryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Tabs()->currentWidget(), window->findChild<QTabWidget*>("VisibilityTabs"));
    EXPECT_EQ(window->PageGroup()->Group(), 3);
    EXPECT_EQ(window->PageGroup()->ShownColors(0)[1], 0x0000FFFF);

    // A Save into the group shows there at once.
    state->savedSlots.saveColor(10, clWhite, FormatHtml);
    EXPECT_EQ(window->PageGroup()->ShownColors(0)[1], clWhite);
}

} // namespace
} // namespace tintor::test
