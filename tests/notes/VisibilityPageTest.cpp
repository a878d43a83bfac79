// The visibility page offscreen: the figures it shows for a pair, the pair's inputs and swap,
// and the simulations with their severity.
#include "notes/VisibilityPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace tintor {
namespace {

class VisibilityPageTest : public ::testing::Test {
protected:
    VisibilityPage page;

    QString Text(const char* name) const {
        auto* label = page.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    QLabel* Label(const char* name) const { return page.findChild<QLabel*>(name); }
    QLineEdit* Edit(const char* name) const { return page.findChild<QLineEdit*>(name); }
    static QColor Colour(int r, int g, int b) { return QColor(r, g, b); }
};

TEST_F(VisibilityPageTest, ShowsRatioVerdictsLcAndLevelsOfThePair) {
    page.SetPair(0x767676, 0xFFFFFF);
    EXPECT_EQ(Text("RatioLabel"), "WCAG 2.2 コントラスト比 4.54:1");
    EXPECT_EQ(Text("WcagVerdicts"), "通常の文字  AA ○  AAA ×\n大きな文字  AA ○  AAA ○\n"
                                    "文字以外 (3:1)  ○");
    EXPECT_EQ(Text("LcLabel"), "APCA Lc 71.6");
    EXPECT_EQ(Text("ApcaLevels"), "× 本文 推奨 (Lc 90)\n× 本文 (Lc 75)\n○ 本文以外の文字 (Lc 60)\n"
                                  "○ 大きな文字・見出し (Lc 45)\n○ 補助の文字・アイコン (Lc 30)\n"
                                  "○ 文字以外 (Lc 15)");
    // The samples at three sizes are drawn in the pair.
    for (const char* name : {"Sample12", "Sample16", "Sample24"}) {
        EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), Colour(0x76, 0x76, 0x76));
        EXPECT_EQ(Label(name)->palette().color(QPalette::Window), Colour(255, 255, 255));
    }
    EXPECT_EQ(Label("Sample24")->font().pixelSize(), 24);
}

TEST_F(VisibilityPageTest, SwapAndTypedColoursChangeThePairABadTextDoesNot) {
    page.SetPair(0x888888, 0xFFFFFF);
    QTest::mouseClick(page.findChild<QPushButton*>("SwapButton"), Qt::LeftButton);
    EXPECT_EQ(page.TextColor(), 0xFFFFFF);
    EXPECT_EQ(page.BackgroundColor(), 0x888888);
    EXPECT_EQ(Edit("TextColorEdit")->text(), "#FFFFFF");
    EXPECT_EQ(Text("LcLabel"), "APCA Lc -68.5");

    Edit("BackgroundColorEdit")->setText("rgb(0 0 0)");
    emit Edit("BackgroundColorEdit")->editingFinished();
    EXPECT_EQ(page.BackgroundColor(), 0x000000);
    Edit("TextColorEdit")->setText("赤");
    emit Edit("TextColorEdit")->editingFinished();
    EXPECT_EQ(page.TextColor(), 0xFFFFFF);
    EXPECT_EQ(Text("TextColorNote"), "色として読めません");
    EXPECT_EQ(Edit("TextColorEdit")->text(), "赤");

    page.SetCurrentColorSource([] { return TColor{0x0000FF}; });
    QTest::mouseClick(page.findChild<QPushButton*>("TextFromCurrent"), Qt::LeftButton);
    EXPECT_EQ(page.TextColor(), 0x0000FF);
    EXPECT_EQ(Text("TextColorNote"), "");
}

TEST_F(VisibilityPageTest, SimulationsFollowThePairAndTheSeverity) {
    page.SetPair(0x0000FF, 0xFFFFFF); // red text on white
    // Protanopia: red becomes a dark olive; the figures are the simulated pair's own.
    EXPECT_EQ(Label("Simulation1")->palette().color(QPalette::WindowText), Colour(0x6D, 0x5F, 0));
    EXPECT_TRUE(Text("SimulationFigures1").startsWith("#6D5F00 / #FFFFFF  比 "));
    EXPECT_EQ(Label("Simulation4")->palette().color(QPalette::WindowText), Colour(127, 127, 127));

    page.SetSeverityPercent(0);
    EXPECT_EQ(Text("SeverityLabel"), "0 %");
    for (const char* name : {"Simulation1", "Simulation2", "Simulation3"})
        EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), Colour(255, 0, 0)) << name;
    // Achromatopsia has no degrees.
    EXPECT_EQ(Label("Simulation4")->palette().color(QPalette::WindowText), Colour(127, 127, 127));
    page.SetSeverityPercent(250);
    EXPECT_EQ(page.SeverityPercent(), 100);
}

TEST(VisibilityPageLifetime, ClosedWhileATextBoxHasTheFocus) {
    // The text box ends its editing as it is destroyed; the page must not answer that.
    auto* page = new VisibilityPage;
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    QLineEdit* edit = page->findChild<QLineEdit*>("TextColorEdit");
    edit->setFocus();
    edit->setText("blue");
    ASSERT_TRUE(edit->hasFocus());
    delete page; // UBSan and ASan report a call into the destroyed page
}

} // namespace
} // namespace tintor
