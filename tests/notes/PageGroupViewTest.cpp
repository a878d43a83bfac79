// The group's test page as others see it, offscreen: the simulated colours of each row, the
// figures worked out from those colours, the severity and the group chosen.
#include "notes/PageGroupView.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace tintor {
namespace {

enum { Normal, Protan, Deutan, Tritan, Achroma };
enum { Background, Text, Link, Visited };

// Background white, text #767676, link red, visited link navy (COLORREF, red in the low byte).
constexpr PageGroupView::PageColors Group1 = {0xFFFFFF, 0x767676, 0x0000FF, 0x800000};
constexpr PageGroupView::PageColors Group2 = {0x000000, 0xFFFFFF, 0x00FFFF, 0xFF00FF};
constexpr PageGroupView::PageColors Group3 = {0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF};

class PageGroupViewTest : public ::testing::Test {
protected:
    PageGroupView view;

    void SetUp() override {
        view.SetGroups({QStringLiteral("赤系"), QStringLiteral("暗い"), QStringLiteral("")},
                       {Group1, Group2, Group3});
    }
    QColor Painted(const char* name, QPalette::ColorRole role) const {
        auto* widget = view.findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? widget->palette().color(role) : QColor();
    }
    // Whether a sample's figures are the ratio and Lc of the colours it is drawn in.
    static bool FiguresOf(const QString& figures, TColor text, TColor background) {
        const std::string ratio = RatioText(CheckContrast(text, background));
        const std::string lc = ApcaText(ApcaContrast(text, background));
        return figures.startsWith(QString::fromStdString(ratio + ":1 ")) &&
               figures.endsWith(QString::fromStdString("  Lc " + lc));
    }
};

TEST_F(PageGroupViewTest, NormalVisionShowsTheGroupWithItsPublishedFigures) {
    EXPECT_EQ(view.Group(), 1);
    EXPECT_EQ(view.ShownColors(Normal), Group1);
    // #767676 on white: 4.54:1 and Lc 71.6; red on white 3.99:1, large text only; navy 16.00.
    EXPECT_EQ(view.FigureText(Normal, 0), "4.54:1 AA  Lc 71.6");
    EXPECT_TRUE(view.FigureText(Normal, 1).startsWith("3.99:1 AA大  Lc "));
    EXPECT_TRUE(view.FigureText(Normal, 2).startsWith("16.00:1 AAA  Lc "));
    EXPECT_EQ(Painted("PageGroup_Normal", QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(Painted("PageGroupSample_Normal_Link", QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(view.findChild<QLabel*>("PageGroupCodes")->text(),
              "背景 #FFFFFF   文字 #767676   リンク #FF0000   訪問済 #000080");
    // Links are underlined, as a browser shows them; the text is not.
    EXPECT_TRUE(view.findChild<QLabel*>("PageGroupSample_Normal_Visited")->font().underline());
    EXPECT_FALSE(view.findChild<QLabel*>("PageGroupSample_Normal_Text")->font().underline());
}

TEST_F(PageGroupViewTest, EachSimulationPaintsAndMeasuresItsOwnColours) {
    // Protanopia turns red into a dark olive; achromatopsia into the grey of its luminance.
    EXPECT_EQ(view.ShownColors(Protan)[Link], TColor{0x005F6D});
    EXPECT_EQ(Painted("PageGroupSample_Protan_Link", QPalette::WindowText), QColor(0x6D, 0x5F, 0));
    EXPECT_EQ(view.ShownColors(Achroma)[Link], TColor{0x7F7F7F});
    // Greys stay greys with every deficiency: the text's figures do not change.
    for (int v : {Protan, Deutan, Tritan, Achroma}) {
        EXPECT_EQ(view.ShownColors(v)[Background], TColor{0xFFFFFF}) << v;
        EXPECT_EQ(view.ShownColors(v)[Text], TColor{0x767676}) << v;
        EXPECT_EQ(view.FigureText(v, 0), "4.54:1 AA  Lc 71.6") << v;
    }
    // The figures are those of the colours as seen, not of the group's own colours.
    for (int v : {Protan, Deutan, Tritan, Achroma})
        for (int s = 0; s < PageGroupView::SampleCount; ++s) {
            const auto shown = view.ShownColors(v);
            EXPECT_TRUE(FiguresOf(view.FigureText(v, s), shown[static_cast<std::size_t>(s + 1)],
                                  shown[Background]))
                << v << " " << s << " " << view.FigureText(v, s).toStdString();
        }
    EXPECT_NE(view.FigureText(Protan, 1), view.FigureText(Normal, 1));
}

TEST_F(PageGroupViewTest, SeverityGradesTheDichromaciesOnly) {
    view.SetSeverityPercent(0);
    for (int v : {Protan, Deutan, Tritan})
        EXPECT_EQ(view.ShownColors(v), Group1) << v;
    EXPECT_EQ(view.ShownColors(Achroma)[Link], TColor{0x7F7F7F});
    EXPECT_EQ(view.findChild<QLabel*>("PageGroupSeverityLabel")->text(), "0 %");

    view.SetSeverityPercent(50);
    const TColor half = view.ShownColors(Protan)[Link];
    EXPECT_NE(half, TColor{0x0000FF});
    EXPECT_NE(half, TColor{0x005F6D});
    view.SetSeverityPercent(300);
    EXPECT_EQ(view.SeverityPercent(), 100);
}

TEST_F(PageGroupViewTest, TheSelectorListsTheGroupNamesAndChoosesTheGroup) {
    auto* selector = view.findChild<QComboBox*>("PageGroupSelector");
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), "赤系");
    EXPECT_EQ(selector->itemText(2), "");

    view.SetGroup(2);
    EXPECT_EQ(view.ShownColors(Normal), Group2);
    EXPECT_EQ(view.FigureText(Normal, 0), "21.00:1 AAA  Lc -107.9");
    selector->setCurrentIndex(2); // the user's choice
    EXPECT_EQ(view.ShownColors(Normal), Group3);
    EXPECT_EQ(view.FigureText(Normal, 0), "1.00:1 ×  Lc 0.0");
    view.SetGroup(0); // no such group: nothing changes
    view.SetGroup(4);
    EXPECT_EQ(view.Group(), 3);

    // New colours for the groups show at once, the chosen group kept.
    view.SetGroups({"a", "b", "c"}, {Group3, Group3, Group1});
    EXPECT_EQ(view.Group(), 3);
    EXPECT_EQ(view.ShownColors(Normal), Group1);
    EXPECT_EQ(selector->itemText(1), "b");
}

} // namespace
} // namespace tintor
