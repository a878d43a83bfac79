// The history window offscreen against the scripted platform and a stand-in main window: the
// list and its filter, Set, the context menu, clearing, the notation page and the templates.
#include "notes/HistoryWindow.h"

#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "notes/PageGroupView.h"
#include "notes/VisibilityPage.h"
#include "settings/TextFile.h"
#include "state/SlotsModel.h"
#include "support/ScriptedPlatform.h"
#include "support/TestText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tintor::test {
namespace {

// Answers the window's questions with the values held in its fields and records each request to
// change the main window's colour or a slot, so a test can set what the window sees and then check
// what it asked for.
class FakeHistoryLink : public HistoryWindowLink {
public:
    // Returned by CurrentColor; the notation page shows it when no history row is selected.
    TColor current = 0x00000000;
    // Returned by TickedDisplayFormat, which sets the notation of the list's codes: FormatRgb
    // turns orange 0x0000A5FF, red in the low byte, into "255,165,000".
    int format = FormatHtml;
    // Each SetColor call in order; a test that expects it to stay empty is checking that the main
    // window's colour was left alone.
    std::vector<TColor> setColors;
    std::vector<std::pair<int, TColor>> savedSlots;

    TColor CurrentColor() const override { return current; }
    int TickedDisplayFormat() const override { return format; }
    void SetColor(TColor color) override { setColors.push_back(color); }
    void SaveToSlot(int n, TColor color) override { savedSlots.emplace_back(n, color); }
    QString SlotLabel(int n) const override { return QStringLiteral("slot %1").arg(n); }

    // Members are initialised in declaration order, so settings exists before slotsModel is built
    // from it.
    SettingsArray settings{};
    SlotsModel slotsModel{settings};
    // Returned by PageGroup; the group view opens on this group.
    int pageGroup = 1;
    // What the next pick gives; every pick asked for is counted.
    std::optional<TColor> nextPick;
    int picks = 0;
    // Hands out slotsModel itself, so a slot changed after Start reaches the window through this
    // same object.
    const SlotsModel& SavedSlots() const override { return slotsModel; }
    int PageGroup() const override { return pageGroup; }
    // Counts every pick, including a cancelled one, which returns an empty optional.
    std::optional<TColor> PickColor() override {
        ++picks;
        return nextPick;
    }
};

class HistoryWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPlatform platform;
    FakeHistoryLink link;
    // Members are destroyed in reverse order, so window goes before the model it was built from.
    std::unique_ptr<HistoryModel> model;
    std::unique_ptr<HistoryWindow> window;

    // orange, navy, a grey with no exact name; the last added comes first.
    void Start(std::vector<TColor> colors = {0x00808081, 0x00800000, 0x0000A5FF}) {
        // Each test gets its own settings path inside the temporary directory, which is removed
        // with the fixture.
        platform.settingsPath = (dir.path() + "/System.tri").toStdString();
        model = std::make_unique<HistoryModel>(platform);
        std::int64_t now = 1'700'000'000;
        // Each Add takes the next second. The default colours are added grey, navy, orange, so
        // rows 0, 1, 2 are orange, navy, grey.
        model->clock = [&now] { return now++; };
        for (TColor c : colors)
            model->Add(c);
        // The first clock refers to the local now, which ends when Start returns, so it is
        // replaced with a fixed time before that happens.
        model->clock = [] { return std::int64_t{1'800'000'000}; };
        window = std::make_unique<HistoryWindow>(*model, platform, link);
        // The window is shown so that isVisible checks on its pages can pass.
        window->show();
    }
    template <typename T> T* Find(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // A missing child is recorded as a failure naming it, and nullptr is returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListView* List() const { return Find<QListView>("HistoryList"); }
    // Reads through the list's own model, so only rows passing the filter come back, in the order
    // shown.
    QStringList ShownCodes() const {
        QStringList codes;
        const QAbstractItemModel* m = List()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            codes << m->index(r, 0).data(Qt::UserRole + 100).toString();
        return codes;
    }
    // The row counts in the list's model, so after filtering, row 0 is the first match.
    void Select(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    std::string Clipboard() const {
        // Gives an empty string when nothing has been copied.
        return platform.clipboard ? platform.clipboard->toStdString() : std::string();
    }
};

TEST_F(HistoryWindowTest, ListsNewestFirstInTheTickedFormatAndFiltersByCodeOrName) {
    link.format = FormatRgb;
    Start();
    // Grey 0x00808081 has red 0x81, so it shows as "129,128,128".
    EXPECT_EQ(ShownCodes(), (QStringList{"255,165,000", "000,000,128", "129,128,128"}));
    QLineEdit* filter = Find<QLineEdit>("HistoryFilterEdit");
    filter->setText("NAVY"); // by name, case ignored
    EXPECT_EQ(ShownCodes(), QStringList{"000,000,128"});
    // The HTML code is matched even when the list shows RGB: "#FFA5" is a prefix of orange's
    // "#FFA500".
    filter->setText("#FFA5"); // by the HTML code too
    EXPECT_EQ(ShownCodes(), QStringList{"255,165,000"});
    // Navy's "000,000,128" holds no "128,128", so only the grey matches.
    filter->setText("128,128");
    EXPECT_EQ(ShownCodes(), QStringList{"129,128,128"});
    // With a filter the count reads shown / total; without one it reads just the total, as in the
    // next test.
    EXPECT_EQ(Find<QLabel>("HistoryCount")->text(), "1 / 3 色");
    filter->setText("no such colour");
    EXPECT_TRUE(ShownCodes().isEmpty());
}

TEST_F(HistoryWindowTest, ANewColourKeepsTheSelectedRowAndItsColourShown) {
    Start();
    Select(1); // navy
    EXPECT_EQ(window->ShownColor(), 0x00800000);
    // The new colour takes row 0, so the selected navy moves from row 1 to row 2 and the page
    // keeps showing it.
    model->Add(0x00336699);
    EXPECT_EQ(List()->currentIndex().row(), 2);
    EXPECT_EQ(window->ShownColor(), 0x00800000);
    EXPECT_EQ(Find<QLabel>("HistoryCount")->text(), "4 色");
    model->Add(0x00800000); // the selected colour itself comes back to the front
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_EQ(window->ShownColor(), 0x00800000);
}

// A screen smaller than the visibility pages (a laptop, a scaled desktop; the test screen is
// 800 x 600): the window opens within it, and the pages scroll.
TEST_F(HistoryWindowTest, OpensWithinTheScreenAndItsTallPagesScroll) {
    Start();
    const QSize screen = window->screen()->availableGeometry().size();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    for (QWidget* page : {static_cast<QWidget*>(window->Visibility()),
                          static_cast<QWidget*>(window->PageGroup())}) {
        // Between the page and its scroll area sits the area's viewport, hence two steps up.
        auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->widgetResizable());
    }
}

TEST_F(HistoryWindowTest, EnterOrADoubleClickSetsTheRowsColourIntoTheMainWindow) {
    Start();
    // The filter leaves navy alone, so row 0 is navy.
    Find<QLineEdit>("HistoryFilterEdit")->setText("navy");
    List()->setFocus();
    Select(0);
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(link.setColors, std::vector<TColor>{0x00800000});
    // The page shows the selected colour.
    EXPECT_EQ(window->ShownColor(), 0x00800000);
}

TEST_F(HistoryWindowTest, TheRowMenuCopiesInEveryNotationSavesIntoASlotAndDeletes) {
    Start();
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(window->BuildRowMenu(1)); // navy
    auto* copyHsl = menu->findChild<QAction*>("mnuCopy_hsl");
    ASSERT_NE(copyHsl, nullptr);
    copyHsl->trigger();
    EXPECT_EQ(Clipboard(), *FormatNotation("hsl", 0x00800000));
    // Every notation with a form for the colour is offered.
    for (const NotationInfo& info : Notations())
        EXPECT_EQ(menu->findChild<QAction*>(
                      "mnuCopy_" + QString::fromUtf8(info.id.data(), info.id.size())) != nullptr,
                  FormatNotation(info.id, 0x00800000).has_value())
            << info.id;

    // Slot items are named mnuSaveSlot followed by the slot number.
    menu->findChild<QAction*>("mnuSaveSlot6")->trigger();
    EXPECT_EQ(link.savedSlots, (std::vector<std::pair<int, TColor>>{{6, 0x00800000}}));

    menu->findChild<QAction*>("mnuHistoryDelete")->trigger();
    // With navy deleted, orange and grey remain in HTML notation; grey's red byte 0x81 comes first
    // in "#818080".
    EXPECT_EQ(ShownCodes(), (QStringList{"#FFA500", "#818080"}));
    // A second model with no clock set reads the file back, which proves the deletion reached the
    // disk.
    auto again = std::make_unique<HistoryModel>(platform);
    again->EnsureLoaded();
    EXPECT_EQ(again->Entries().size(), 2u); // the deletion was saved
}

TEST_F(HistoryWindowTest, ClearingAsksFirstAndOnlyYesEmptiesTheHistory) {
    Start();
    // Answers are given to the message boxes in order, one per box.
    platform.messageBoxAnswers = {IDNO};
    Find<QPushButton>("ClearHistoryButton")->click();
    EXPECT_EQ(model->rowCount(), 3);
    ASSERT_EQ(platform.CallsStartingWith("MessageBox").size(), 1u);
    EXPECT_NE(platform.CallsStartingWith("MessageBox")[0].find("[0x34]"), std::string::npos);

    platform.messageBoxAnswers = {IDYES};
    Find<QPushButton>("ClearHistoryButton")->click();
    EXPECT_EQ(model->rowCount(), 0);
    // An emptied history still writes its header line.
    EXPECT_EQ(ReadFileBytes(model->FilePath()), "TINTOR history 1\r\n");
    // With no rows left there is nothing to clear.
    EXPECT_FALSE(Find<QPushButton>("ClearHistoryButton")->isEnabled());
}

TEST_F(HistoryWindowTest, TheNotationPageCopiesEachFormAndReadsAnyOfThem) {
    link.current = 0x0000A5FF;
    // An empty history, so nothing can be selected.
    Start({});
    EXPECT_EQ(window->ShownColor(), 0x0000A5FF); // nothing selected: the current colour
    Find<QPushButton>("Copy_oklch")->click();
    EXPECT_EQ(Clipboard(), *FormatNotation("oklch", 0x0000A5FF));

    QLineEdit* input = Find<QLineEdit>("NotationInput");
    // Typing key by key parses the text as it changes: rgb(10 20 30) becomes 0x001E140A, blue 30 =
    // 0x1E in the high byte and red 10 = 0x0A in the low byte, and the HTML field shows "#0A141E".
    QTest::keyClicks(input, "rgb(10 20 30)");
    EXPECT_EQ(window->ShownColor(), 0x001E140A);
    EXPECT_EQ(Find<QLineEdit>("Notation_html")->text(), "#0A141E");
    EXPECT_TRUE(Find<QLabel>("InputNote")->text().isEmpty());

    // Outside sRGB: brought in, and the page says so.
    input->setText("oklch(0.7 0.4 150)");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(Find<QLabel>("InputNote")->text(),
              QString::fromUtf8(GamutMappedMessage.data(), GamutMappedMessage.size()));
    Find<QPushButton>("InputSetButton")->click();
    // Set sends the brought-in colour, as ShownColor reports it, and not the typed out-of-range
    // value.
    EXPECT_EQ(link.setColors, std::vector<TColor>{window->ShownColor()});
}

TEST_F(HistoryWindowTest, TemplatesAreAddedChangedAndRemovedAndOfferedAsNotations) {
    Start();
    Select(0); // orange
    Find<QLineEdit>("TemplateName")->setText("swift");
    Find<QLineEdit>("TemplatePattern")->setText("Color({r}, {g}, {b})");
    // Placeholders fill in from the selected orange: r 255, g 165, b 0.
    EXPECT_EQ(Find<QLabel>("TemplatePreview")->text(), "Color(255, 165, 0)"); // live
    Find<QPushButton>("TemplateAdd")->click();
    ASSERT_EQ(model->Templates().size(), 1u);
    // Each template gets a notation field named "Notation_template:" plus its name, and a menu
    // item named with the same id.
    EXPECT_EQ(Find<QLineEdit>("Notation_template:swift")->text(), "Color(255, 165, 0)");
    std::unique_ptr<QMenu> menu(window->BuildRowMenu(0));
    ASSERT_NE(menu->findChild<QAction*>("mnuCopy_template:swift"), nullptr);

    Find<QLineEdit>("TemplatePattern")->setText("{r:X}{g:X}{b:X}");
    Find<QPushButton>("TemplateChange")->click();
    // {r:X} writes the channel in uppercase hexadecimal: 255, 165, 0 give FF, A5, 00.
    EXPECT_EQ(Find<QLineEdit>("Notation_template:swift")->text(), "FFA500");

    Find<QPushButton>("TemplateRemove")->click();
    EXPECT_TRUE(model->Templates().empty());
    // Removing the template also takes its notation field off the page.
    EXPECT_EQ(window->findChild<QLineEdit*>("Notation_template:swift"), nullptr);
}

// --- The page "見え方" ---

TEST_F(HistoryWindowTest, AHistoryRowBecomesThePairsTextOrBackgroundFromItsMenu) {
    Start();
    std::unique_ptr<QMenu> menu(window->BuildRowMenu(1)); // navy
    // The row's own items keep their order; the pair's two come last.
    QStringList names;
    // Submenus are named by their menu's objectName and separators are skipped, so the list holds
    // the menu's items in their order.
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            names << (item->menu() ? item->menu()->objectName() : item->objectName());
    EXPECT_EQ(names,
              (QStringList{"mnuHistorySet", "mnuHistoryCopy", "mnuHistorySave", "mnuHistoryDelete",
                           "mnuHistoryPairText", "mnuHistoryPairBackground"}));

    menu->findChild<QAction*>("mnuHistoryPairBackground")->trigger();
    EXPECT_EQ(window->Visibility()->BackgroundColor(), 0x00800000);
    // Taking a pair colour also brings the visibility tabs forward.
    EXPECT_EQ(window->Tabs()->currentWidget(), Find<QTabWidget>("VisibilityTabs"));
    EXPECT_TRUE(window->Visibility()->isVisible());
    std::unique_ptr<QMenu> orange(window->BuildRowMenu(0));
    orange->findChild<QAction*>("mnuHistoryPairText")->trigger();
    EXPECT_EQ(window->Visibility()->TextColor(), 0x0000A5FF);
    EXPECT_EQ(window->Visibility()->BackgroundColor(), 0x00800000);
    EXPECT_TRUE(link.setColors.empty()); // the main window's colour stays
}

TEST_F(HistoryWindowTest, ASavedColourOrAPickFromTheScreenBecomesAPairColour) {
    link.slotsModel.setColor(6, 0x00336699);
    Start();
    // The menu is read afresh when it opens: a slot changed since shows its new colour.
    link.slotsModel.setColor(7, 0x00123456);
    auto* menu = Find<QMenu>("BackgroundSlotMenu");
    emit menu->aboutToShow();
    ASSERT_NE(menu->findChild<QAction*>("mnuPairSlot12"), nullptr);
    // Item text comes from the link's SlotLabel.
    EXPECT_EQ(menu->findChild<QAction*>("mnuPairSlot6")->text(), "slot 6");
    menu->findChild<QAction*>("mnuPairSlot6")->trigger();
    EXPECT_EQ(window->Visibility()->BackgroundColor(), 0x00336699);
    emit Find<QMenu>("TextSlotMenu")->aboutToShow();
    Find<QMenu>("TextSlotMenu")->findChild<QAction*>("mnuPairSlot7")->trigger();
    EXPECT_EQ(window->Visibility()->TextColor(), 0x00123456);

    link.nextPick = 0x00ABCDEF;
    Find<QPushButton>("TextFromScreen")->click();
    EXPECT_EQ(window->Visibility()->TextColor(), 0x00ABCDEF);
    // A cancelled pick leaves the pair as it was.
    link.nextPick.reset();
    Find<QPushButton>("BackgroundFromScreen")->click();
    // Both clicks asked for a pick, but only the first one returned a colour.
    EXPECT_EQ(link.picks, 2);
    EXPECT_EQ(window->Visibility()->BackgroundColor(), 0x00336699);
    EXPECT_TRUE(link.setColors.empty());
}

TEST_F(HistoryWindowTest, TheGroupViewStartsOnThePageGroupAndFollowsTheSlots) {
    link.pageGroup = 2;
    link.slotsModel.setColor(5, 0x00000000); // group 2: black background, white text
    link.slotsModel.setColor(6, 0x00FFFFFF);
    Start();
    PageGroupView* view = window->PageGroup();
    EXPECT_EQ(view->Group(), 2);
    // Black on white gives the largest ratio, 21.00:1, and a negative Lc because the text is
    // lighter than the background.
    EXPECT_EQ(view->FigureText(0, 0), "21.00:1 AAA  Lc -107.9");

    // A slot and a group name changed elsewhere show at once.
    link.slotsModel.setColor(6, 0x00767676);
    // In ShownColors, index 0 is the background and index 1 the text; the first argument 0 is
    // normal vision.
    EXPECT_EQ(view->ShownColors(0)[1], 0x00767676);
    link.slotsModel.setGroupName(2, "\x88\xc3\x82\xa2"); // 暗い in code page 932
    // The selector's items count from 0, so group 2 is item 1.
    EXPECT_EQ(Find<QComboBox>("PageGroupSelector")->itemText(1), "暗い");

    // Showing a group both selects it and brings its tab forward.
    window->ShowPageGroup(3);
    EXPECT_EQ(view->Group(), 3);
    EXPECT_EQ(window->Tabs()->currentWidget(), Find<QTabWidget>("VisibilityTabs"));
    EXPECT_TRUE(view->isVisible());

    // One severity for the pair and the group.
    window->Visibility()->SetSeverityPercent(40);
    EXPECT_EQ(view->SeverityPercent(), 40);
    view->SetSeverityPercent(70);
    EXPECT_EQ(window->Visibility()->SeverityPercent(), 70);
}

// name gives each test instance its suffix; the other two fields are typed into the template
// editor.
struct RefusedTemplate {
    std::string name;
    const char* templateName;
    const char* pattern;
};
// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const RefusedTemplate& c, std::ostream* os) {
    *os << c.name;
}
class RefusedTemplateTest : public HistoryWindowTest,
                            public ::testing::WithParamInterface<RefusedTemplate> {};

TEST_P(RefusedTemplateTest, GetsAMessageAndIsNotStored) {
    Start();
    // A stored "taken" template gives the NameTaken case something to collide with. Every case
    // then expects one message and that one template still alone.
    model->SetTemplates({{"taken", "{hex}"}});
    Find<QLineEdit>("TemplateName")->setText(QString::fromUtf8(GetParam().templateName));
    Find<QLineEdit>("TemplatePattern")->setText(QString::fromUtf8(GetParam().pattern));
    Find<QPushButton>("TemplateAdd")->click();
    EXPECT_EQ(platform.CallsStartingWith("ShowMessage").size(), 1u);
    EXPECT_EQ(model->Templates().size(), 1u);
}

// The last argument names each instance after its case, so a failure shows, for example,
// Cases/RefusedTemplateTest.GetsAMessageAndIsNotStored/BuiltInName.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedTemplateTest,
                         ::testing::Values(RefusedTemplate{"EmptyName", "", "{hex}"},
                                           RefusedTemplate{"BuiltInName", "oklch", "{hex}"},
                                           RefusedTemplate{"NameTaken", "taken", "{r}"},
                                           RefusedTemplate{"BadPlaceholder", "x", "{nosuch}"},
                                           RefusedTemplate{"EmptyPattern", "x", ""}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tintor::test
