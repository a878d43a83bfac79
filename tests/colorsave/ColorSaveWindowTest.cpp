// The saved colours window: its controls, set-up from System.tri, group names, window style,
// hints and status line, and closing.
#include "ColorSaveFormFixture.h"
#include "support/CaseNames.h"

#include "colour/ColorValue.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolTip>

namespace tintor::test {
namespace {

void SendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF pos(2, 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(ColorSaveFormTest, WindowHasTheDesignedControls) {
    Start();
    const auto ui = Ui(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->objectName(), "ColorSaveForm");
    EXPECT_EQ(form->windowTitle(), U("作成した色の保存と管理"));
    EXPECT_EQ(form->size(), QSize(303, 267));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);

    const char* pages[] = {"GroupSheet1", "GroupSheet2", "GroupSheet3", "TabSheet3", "TabSheet1"};
    ASSERT_EQ(ui.PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ui.PageControl1->widget(i)->objectName(), pages[i]);
        EXPECT_EQ(HintOf(ui.PageControl1->widget(i)), " ");
    }
    EXPECT_EQ(ui.PageControl1->currentIndex(), 0);
    EXPECT_EQ(ui.PageControl1->tabText(3), "Option1");
    EXPECT_EQ(ui.PageControl1->tabText(4), "Option2");

    // Twelve rows reached by name, each control tagged with its slot, on its group's page.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        QWidget* sheet = ui.GroupSheet((n - 1) / 4 + 1);
        QWidget* row[] = {ui.Swatch(n), ui.ColorNameOf(n), ui.RB(n), ui.Def(n)};
        for (QWidget* control : row) {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(TagOf(control), n);
            EXPECT_TRUE(sheet->isAncestorOf(control));
        }
        EXPECT_EQ(ui.RB(n)->text(), n == 9 ? " 9" : QString::number(n));
        EXPECT_EQ(ui.RB(n)->layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(ui.RB(n)->isChecked(), n % 4 == 1);
        EXPECT_EQ(ui.Def(n)->text(), "Default");
    }
    // Group 2 holds slots 5 to 8, and its label says so.
    const QStringList labels = [&] {
        QStringList texts;
        for (QLabel* label : ui.GroupSheet2->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    EXPECT_TRUE(labels.contains(U("5～8 の場所を指定した後に、実行したい動作を")));

    // Each name field holds 14 bytes: typed text beyond them is not taken.
    for (int g = 1; g <= 3; ++g) {
        ui.NameEdit(g)->clear();
        ui.NameEdit(g)->insert("ABCDEFGHIJKLMNOP");
        EXPECT_EQ(ui.NameEdit(g)->Bytes(), "ABCDEFGHIJKLMN") << g;
    }
    EXPECT_FALSE(ui.SecretEdit->isVisibleTo(form.get()));
    EXPECT_EQ(ui.StatusBar->height(), 20);
    EXPECT_EQ(ui.StatusBar->width(), 303);
    EXPECT_EQ(ui.N1->text(), U("ヒント (&H)"));

    // Pop-up hints only on the three name fields and Default buttons 3 and 4.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.NameEdit(1), ui.NameEdit(2),
                                                            ui.NameEdit(3), ui.Def(3), ui.Def(4)})
        EXPECT_TRUE(ShowHintOf(control)) << Utf8(control->objectName());
    for (QWidget* control : std::initializer_list<QWidget*>{ui.Save1, ui.Def(1), ui.Buttonhtml,
                                                            ui.cb_html, ui.FStyle2})
        EXPECT_FALSE(ShowHintOf(control)) << Utf8(control->objectName());
}

// Labels are sized once, when made; measured in another font than the one they show they come
// out too high and too wide.
TEST_F(ColorSaveFormTest, PageLabelsAreSizedInTheFontTheyShow) {
    Start();
    const auto ui = Ui(*form);
    for (int i = 0; i < ui.PageControl1->count(); ++i)
        for (QLabel* label : ui.PageControl1->widget(i)->findChildren<QLabel*>()) {
            // The contrast figures are laid out by a row of their own.
            if (label->parentWidget()->objectName() == "ContrastView") continue;
            // Some captions take a smaller size to fit; the family stays the window's.
            EXPECT_EQ(label->font().family(), form->font().family()) << Utf8(label->text());
            EXPECT_EQ(label->size(), label->sizeHint()) << Utf8(label->text());
        }
}

TEST_F(ColorSaveFormTest, SetUpTakesSlotsAndGroupNamesAsBytes) {
    settings[idx::SlotColor0 + 1] = "clRed";
    settings[idx::SlotName0 + 1] = "#FF0000";
    settings[idx::SlotColor0 + 6] = "$00123456";
    settings[idx::SlotName0 + 6] = "&&H123456&&";
    settings[idx::SlotColor0 + 12] = "255";
    settings[idx::SlotName0 + 12] = Sjis("お気に入り");
    settings[idx::GroupName0 + 1] = Sjis("赤系");
    settings[idx::GroupName0 + 2] = "A&&B";
    settings[idx::GroupName0 + 3] = "";
    Start();
    const auto ui = Ui(*form);

    EXPECT_EQ(ui.Swatch(1)->Color(), 0x000000FF);
    EXPECT_EQ(ui.ColorNameOf(1)->Caption(), "#FF0000");
    EXPECT_EQ(ui.Swatch(6)->Color(), 0x00123456);
    EXPECT_EQ(ui.ColorNameOf(6)->Caption(), "&&H123456&&");
    EXPECT_EQ(ui.Swatch(12)->Color(), 255);
    EXPECT_EQ(ui.ColorNameOf(12)->Caption(), Sjis("お気に入り"));

    EXPECT_EQ(ui.PageControl1->tabText(0), U("赤系"));
    EXPECT_EQ(ui.PageControl1->tabText(1), "A&&B"); // the tab shows "A&B"
    EXPECT_EQ(ui.PageControl1->tabText(2), "");
    EXPECT_EQ(ui.NameEdit(1)->Bytes(), Sjis("赤系"));
    EXPECT_EQ(ui.NameEdit(2)->Bytes(), "A&&B");
    EXPECT_EQ(ui.cb_html->itemText(0), U("赤系 の色を使用する"));
    EXPECT_EQ(ui.cb_html->itemText(1), U("A&&B の色を使用する"));
    EXPECT_EQ(ui.cb_html->itemText(2), U(" の色を使用する"));
    EXPECT_EQ(ui.cb_html->currentText(), U("赤系 の色を使用する"));
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
    // Set-up writes nothing.
    EXPECT_EQ(FileLines(), std::vector<std::string>(settings.begin(), settings.end()));
}

struct StyleCase {
    const char* mainStyle;
    const char* formStyle;
    bool mainOnTop;
    bool formOnTop;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "main window " << ::testing::PrintToString(std::string(c.mainStyle))
        << ", saved colours window " << ::testing::PrintToString(std::string(c.formStyle));
}

class StyleEntries : public ColorSaveFormTest, public ::testing::WithParamInterface<StyleCase> {};

// The main window's stored style takes effect when this window is set up (through the link;
// tests/main shows it on the main window), this window's own style here.
TEST_P(StyleEntries, SetTheWindowStylesExactly) {
    const StyleCase c = GetParam();
    settings[idx::MainStyle] = c.mainStyle;
    settings[idx::SaveFormStyle] = c.formStyle;
    Start();
    const auto ui = Ui(*form);
    EXPECT_EQ(link.stayOnTopApplied, std::vector<bool>{c.mainOnTop});
    EXPECT_EQ(bool(form->windowFlags() & Qt::WindowStaysOnTopHint), c.formOnTop);
    EXPECT_EQ(ui.FStyle1->isChecked(), !c.formOnTop);
    EXPECT_EQ(ui.FStyle2->isChecked(), c.formOnTop);
    const auto onTop = platform.CallsStartingWith("SetStayOnTop: ColorSaveForm");
    ASSERT_EQ(onTop.size(), 1u);
    EXPECT_EQ(onTop[0], std::string("SetStayOnTop: ColorSaveForm ") + (c.formOnTop ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(ColorSaveFormTest, StyleEntries,
                         ::testing::Values(StyleCase{"StayOnTop", "Normal", true, false},
                                           StyleCase{"stayontop", "", false, true},
                                           StyleCase{"Normal", "normal", false, true},
                                           StyleCase{"StayOnTop", "StayOnTop", true, true}),
                         [](const auto& info) {
                             return "Main_" + test::CaseName(info.param.mainStyle) + "_Form_" +
                                    test::CaseName(info.param.formStyle);
                         });

TEST_F(ColorSaveFormTest, BadSlotColourStopsSetUpAtThatSlot) {
    settings[idx::MainStyle] = "StayOnTop";
    settings[idx::SlotColor0 + 4] = "$00ABCDEF";
    settings[idx::SlotName0 + 4] = "#EFCDAB";
    settings[idx::SlotColor0 + 5] = "bogus";
    settings[idx::SlotName0 + 5] = "five";
    settings[idx::SlotColor0 + 6] = "clRed";
    settings[idx::SlotName0 + 6] = "six";
    settings[idx::GroupName0 + 1] = "Mine";
    settings[idx::SaveFormStyle] = "StayOnTop";
    Start();
    const auto ui = Ui(*form);

    const auto errors = platform.CallsStartingWith("ShowError: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(Utf8(U("ShowError: 'bogus' は整数ではありません")), 0), 0u);

    // Step 1 and the slots before the bad one took effect ...
    EXPECT_EQ(link.stayOnTopApplied, std::vector<bool>{true});
    EXPECT_EQ(ui.Swatch(4)->Color(), 0x00ABCDEF);
    EXPECT_EQ(ui.ColorNameOf(4)->Caption(), "#EFCDAB");
    // ... everything from the bad slot on stays as designed.
    EXPECT_EQ(ui.Swatch(5)->Color(), clWhite);
    EXPECT_EQ(ui.ColorNameOf(5)->Caption(), "none");
    EXPECT_EQ(ui.Swatch(6)->Color(), clWhite);
    EXPECT_EQ(ui.ColorNameOf(6)->Caption(), "none");
    EXPECT_EQ(ui.PageControl1->tabText(0), "Group1");
    EXPECT_EQ(ui.NameEdit(1)->Bytes(), "Group1");
    EXPECT_EQ(ui.cb_html->itemText(0), U("Group1 の色を使用する"));
    EXPECT_TRUE(ui.FStyle1->isChecked());
    EXPECT_TRUE(platform.CallsStartingWith("SetStayOnTop: ColorSaveForm").empty());
    // No hint handler was installed.
    Hover(ui.Save1);
    EXPECT_EQ(ui.StatusBar->text(), "");
}

// Group names as long as the name fields take: seven full-width characters each.
TEST_F(ColorSaveFormTest, LongGroupNamesLeaveEveryTabReachableAndTheComboWhole) {
    const char* names[] = {"ウェブ配色見本", "印刷物の配色例", "アプリ画面配色"};
    for (int g = 1; g <= 3; ++g)
        settings[idx::GroupName0 + g] = Sjis(names[g - 1]);
    Start();
    const auto ui = Ui(*form);
    form->show();
    QTabBar* bar = ui.PageControl1->tabBar();

    // Every tab lies inside the row, beside the one before it, and takes a click.
    for (int i = 0; i < 5; ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << i;
        EXPECT_LE(bar->mapTo(form.get(), tab.topRight()).x(), form->width()) << i;
        if (i > 0) {
            EXPECT_GE(tab.left(), bar->tabRect(i - 1).right()) << i;
        }
        QMouseEvent press(QEvent::MouseButtonPress, tab.center(), bar->mapToGlobal(tab.center()),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        EXPECT_EQ(ui.PageControl1->currentIndex(), i);
    }
    // The option pages keep their whole captions; a shortened group tab shows its whole name
    // as its pop-up hint.
    for (int i : {3, 4})
        EXPECT_GE(bar->tabRect(i).width(),
                  bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + 10)
            << i;
    const QPoint first = bar->tabRect(0).center();
    QHelpEvent help(QEvent::ToolTip, first, bar->mapToGlobal(first));
    QCoreApplication::sendEvent(bar, &help);
    EXPECT_EQ(QToolTip::text(), U(names[0]));
    QToolTip::hideText();

    // Each item of the HTML page combo box fits its edit field whole.
    QStyleOptionComboBox option;
    option.initFrom(ui.cb_html);
    option.editable = true;
    const int field =
        ui.cb_html->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, ui.cb_html)
            .width();
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(ui.cb_html->itemText(g), U(names[g]) + U(" の色を使用する"));
        EXPECT_LE(ui.cb_html->lineEdit()->fontMetrics().horizontalAdvance(ui.cb_html->itemText(g)),
                  field - 5)
            << g;
    }
    // A short name gives the designed font back.
    ui.NameEdit(1)->setText("Web");
    ui.NameEdit(2)->setText("Print");
    ui.NameEdit(3)->setText("App");
    ui.ButtonSetting1->click();
    ui.ButtonSetting2->click();
    ui.ButtonSetting3->click();
    EXPECT_EQ(ui.cb_html->font().pixelSize(), form->font().pixelSize());
}

struct RenameCase {
    const char* label;
    int group;
    const char* name;
};

void PrintTo(const RenameCase& c, std::ostream* os) {
    *os << "group " << c.group << " named \"" << c.name << '"';
}

class GroupRenaming : public ColorSaveFormTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(GroupRenaming, StoresShowsAndListsTheName) {
    const auto [label, g, utf8] = GetParam();
    Start();
    const auto ui = Ui(*form);
    ui.cb_html->setCurrentIndex(0);
    const QString shownBefore = ui.cb_html->currentText();
    ui.NameEdit(g)->setText(U(utf8));
    QPushButton* ok[] = {ui.ButtonSetting1, ui.ButtonSetting2, ui.ButtonSetting3};
    ok[g - 1]->click();

    const std::string bytes = Sjis(utf8);
    EXPECT_EQ(state->Settings[idx::GroupName0 + g], bytes);
    EXPECT_EQ(FileLines().at(idx::GroupName0 + g), bytes);
    EXPECT_EQ(ui.PageControl1->tabText(g - 1), U(utf8));
    EXPECT_EQ(ui.cb_html->itemText(g - 1), U(utf8) + U(" の色を使用する"));
    EXPECT_EQ(ui.cb_html->count(), 3);
    // Only group 1 also replaces the combo box's shown text.
    EXPECT_EQ(ui.cb_html->currentText(), g == 1 ? U(utf8) + U(" の色を使用する") : shownBefore);
}

INSTANTIATE_TEST_SUITE_P(ColorSaveFormTest, GroupRenaming,
                         ::testing::Values(RenameCase{"Japanese", 1, "ウェブ用"},
                                           RenameCase{"Empty", 2, ""},
                                           RenameCase{"MarkupAndAmpersand", 3, "#1 <b>&"}),
                         [](const auto& info) {
                             return "Group" + std::to_string(info.param.group) + "_" +
                                    info.param.label;
                         });

TEST_F(ColorSaveFormTest, UneditedGroupNameKeepsItsBytes) {
    // Bytes code page 932 cannot decode, and "&&", come back out exactly as they went in.
    settings[idx::GroupName0 + 1] = "A&&B";
    settings[idx::GroupName0 + 3] = "\xFD\xFE\x85\x40";
    Start();
    Ui(*form).ButtonSetting1->click();
    Ui(*form).ButtonSetting3->click();
    EXPECT_EQ(FileLines().at(idx::GroupName0 + 1), "A&&B");
    EXPECT_EQ(FileLines().at(idx::GroupName0 + 3), "\xFD\xFE\x85\x40");
}

TEST_F(ColorSaveFormTest, FormStylePairSwitchesAndSaves) {
    Start();
    const auto ui = Ui(*form);
    ui.FStyle2->click();
    EXPECT_TRUE(ui.FStyle2->isChecked());
    EXPECT_FALSE(ui.FStyle1->isChecked());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(FileLines().at(idx::SaveFormStyle), "StayOnTop");
    // The main window's style is left alone: applied once, at the set-up, and not on top.
    EXPECT_EQ(link.stayOnTopApplied, std::vector<bool>{false});

    ui.FStyle1->click();
    EXPECT_TRUE(ui.FStyle1->isChecked());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(FileLines().at(idx::SaveFormStyle), "Normal");
}

TEST_F(ColorSaveFormTest, HintsOfEveryWindowReachTheStatusLine) {
    Start();
    const auto ui = Ui(*form);
    Hover(ui.Save1);
    EXPECT_EQ(ui.StatusBar->text(), U("メイン画面に現在表示されている色を保存します"));
    // A control without a hint shows its nearest enclosing hint: the group box's blank.
    Hover(ui.RB(3));
    EXPECT_EQ(ui.StatusBar->text(), " ");
    Hover(ui.Buttonhtml);
    EXPECT_EQ(ui.StatusBar->text(), U("右クリックでヒントが出ます"));

    // Controls and menu items of another window, this one hidden; only the long part.
    // (tests/main shows the main window's own.)
    QWidget other;
    SetHint(&other, U("短い|長いヒント"));
    Hover(&other);
    EXPECT_EQ(ui.StatusBar->text(), U("長いヒント"));
    QAction item(U("項目"));
    SetHint(&item, U("項目のヒント"));
    HintTracker::Instance().ActionHovered(&item);
    EXPECT_EQ(ui.StatusBar->text(), U("項目のヒント"));
}

TEST_F(ColorSaveFormTest, MouseMovesWriteTheStatusLine) {
    Start();
    const auto ui = Ui(*form);
    const struct {
        QWidget* control;
        QString text;
    } cases[] = {
        {ui.Swatch(6), "Save 6"},
        {ui.ColorNameOf(7), "Save 7"},
        {ui.RB(9), "Save 9"},
        {ui.Def(12), U("保存ボックス 12 の初期化")},
        {ui.StatusBar, U("ステータスバー上ダブルクリックで、この画面を閉じます")},
        {ui.PageControl1->tabBar(), ""},
    };
    for (const auto& c : cases) {
        ui.StatusBar->setText("x");
        SendMouse(c.control, QEvent::MouseMove);
        EXPECT_EQ(ui.StatusBar->text(), c.text) << Utf8(c.control->objectName());
    }

    // Hint texts and mouse-move texts share the field: the latest write stands.
    Hover(ui.Save1);
    SendMouse(ui.Def(4), QEvent::MouseMove);
    EXPECT_EQ(ui.StatusBar->text(), U("保存ボックス 4 の初期化"));
    Hover(ui.Copy1);
    EXPECT_EQ(ui.StatusBar->text(), U("クリップボードに色をコピーします"));
}

TEST_F(ColorSaveFormTest, ClosingOnlyHides) {
    Start();
    const auto ui = Ui(*form);
    MainShows("#123456", 0x00563412, FormatHtml);
    form->show();
    ui.RB(2)->setChecked(true);
    form->close();
    EXPECT_FALSE(form->isVisible());

    form->show();
    EXPECT_TRUE(ui.RB(2)->isChecked());
    SendMouse(ui.StatusBar, QEvent::MouseButtonDblClick);
    EXPECT_FALSE(form->isVisible());
    // Still fully working after being closed.
    ui.Save1->click();
    EXPECT_EQ(ui.ColorNameOf(2)->Caption(), "#123456");
}

} // namespace
} // namespace tintor::test
