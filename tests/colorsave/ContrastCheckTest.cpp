// The contrast figures of the HTML page box follow the chosen group and its slots; the Option1
// page's context menu opens the chosen group's fuller check.
#include "colorsave/ColorSaveFormFixture.h"

#include "colorsave/ContrastView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace tintor::test {
namespace {

class ContrastCheckTest : public ColorSaveFormTest {
protected:
    void SetUp() override {
        // Group 1: white background, #767676 text, red link, black visited link.
        settings[20] = "clWhite";
        settings[21] = "$00767676";
        settings[22] = "clRed";
        settings[23] = "clBlack";
        // Group 2: all white but a #777777 text; group 3 stays reset (white).
        settings[25] = "$00777777";
        Start();
        view = form->findChild<ContrastView*>("ContrastView");
        ASSERT_NE(view, nullptr);
    }
    std::string Figures() const {
        return Utf8(view->FigureText(0) + " | " + view->FigureText(1) + " | " +
                    view->FigureText(2));
    }
    ContrastView* view = nullptr;
};

TEST_F(ContrastCheckTest, ShowsTheChosenGroupAndFollowsTheCombo) {
    // Between 3:1 and 4.5:1 a figure passes for large text only, and says so.
    EXPECT_EQ(Figures(), "文字 4.54 AA | リンク 3.99 AA大 | 訪問済 21.00 AAA");
    // The hint says what the mark means, in the status line and as a pop-up.
    auto* link = form->findChild<QLabel*>("ContrastLink");
    EXPECT_EQ(Utf8(HintOf(link)),
              "リンク色と背景色 3.99:1  AA大: 大きい文字だけ AA (3:1 以上、通常の文字は 4.5:1 "
              "以上で AA)");
    EXPECT_EQ(link->toolTip(), HintOf(link));

    const auto ui = Ui(*form);
    ui.cb_html->setCurrentIndex(1);
    ui.cb_html->activated(1);
    EXPECT_EQ(Figures(), "文字 4.47 AA大 | リンク 1.00 × | 訪問済 1.00 ×");
    EXPECT_EQ(Utf8(HintOf(form->findChild<QLabel*>("ContrastVLink"))),
              "訪問済みリンク色と背景色 1.00:1  ×: 大きい文字でも 3:1 未満");

    // Typed text leaves no item chosen: the page and the figures fall back to group 1.
    QTest::keyClicks(ui.cb_html->lineEdit(), "x");
    EXPECT_EQ(Figures(), "文字 4.54 AA | リンク 3.99 AA大 | 訪問済 21.00 AAA");
}

TEST_F(ContrastCheckTest, TheWidestFiguresFitTheRow) {
    // Three "AA大" marks, the widest row there is.
    for (int n : {2, 3, 4})
        state->savedSlots.setColor(n, 0x777777);
    form->show();
    ASSERT_EQ(Figures(), "文字 4.47 AA大 | リンク 4.47 AA大 | 訪問済 4.47 AA大");
    for (const char* name : {"ContrastText", "ContrastLink", "ContrastVLink"}) {
        const auto* figure = form->findChild<QLabel*>(name);
        EXPECT_GE(figure->width(), figure->sizeHint().width()) << name;
        EXPECT_LE(figure->geometry().right(), view->width()) << name;
    }
}

TEST_F(ContrastCheckTest, FollowsSaveAndDefaultOfTheSlots) {
    // Save black into slot 2 (the text colour of group 1).
    const auto ui = Ui(*form);
    MainShows("#000000", clBlack, FormatHtml);
    ui.RB(2)->setChecked(true);
    ui.Save1->click();
    EXPECT_EQ(Utf8(view->FigureText(0)), "文字 21.00 AAA");

    ui.Def(4)->click();
    EXPECT_EQ(Utf8(view->FigureText(2)), "訪問済 1.00 ×");

    // A slot of another group changes nothing shown.
    ui.Def(6)->click();
    EXPECT_EQ(Figures(), "文字 21.00 AAA | リンク 3.99 AA大 | 訪問済 1.00 ×");
}

TEST_F(ContrastCheckTest, ThePagesContextMenuOpensTheChosenGroupInTheHistoryWindow) {
    const auto ui = Ui(*form);
    // The OK button keeps its own menu with its one item.
    ASSERT_EQ(ui.PMhint->actions().size(), 1);
    EXPECT_EQ(ui.PMhint->actions()[0], ui.N1);

    // A right click on the page, or on a box of it, opens the page's menu.
    form->show();
    auto* menu = form->findChild<QMenu*>("PMpage");
    ASSERT_NE(menu, nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            ui.GroupBox7->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui.GroupBox7, &click);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* item = menu->actions()[0];
    EXPECT_EQ(Utf8(item->text()), "見え方で確かめる(&V)");
    EXPECT_FALSE(HintOf(item).isEmpty());

    ui.cb_html->setCurrentIndex(2);
    ui.cb_html->activated(2);
    item->trigger();
    // Typed text leaves no item chosen: the first group, as the page would be written.
    QTest::keyClicks(ui.cb_html->lineEdit(), "x");
    item->trigger();
    EXPECT_EQ(link.pageGroupsShown, (std::vector<int>{3, 1}));
    EXPECT_EQ(form->HtmlPageGroup(), 1);
}

} // namespace
} // namespace tintor::test
