// The two windows together: what the saved colours window takes from the main window (the text
// box's bytes, the ticked display formats, the stored stay-on-top style) and what it puts there
// (Set), and the main window's hints on the saved colours window's status line.
#include "support/WindowFixture.h"

#include "platform/HintTracker.h"
#include "settings/SettingsEntries.h"
#include "support/CaseNames.h"

#include <QMouseEvent>

namespace tintor::test {
namespace {

class SavedColoursLink : public WindowFixture {
protected:
    // Ticks exactly one display format item of the main window, as its model; the item
    // shows the tick.
    void TickOnly(QAction* ticked) {
        state->currentColor.setDisplayFormat(TagOf(ticked));
        const auto ui = Ui(*main);
        for (QAction* item : {ui.mnuHTML, ui.mnuRGB, ui.mnuDelphi, ui.mnuVB, ui.mnuCplus})
            ASSERT_EQ(item->isChecked(), item == ticked);
    }
};

TEST_F(SavedColoursLink, SaveTakesTheTextBoxAndTheTickedFormat) {
    StartBoth();
    const auto save = Ui(*saveForm);
    TickOnly(Ui(*main).mnuRGB);
    state->currentColor.setColor(0x00ABCDEF, ColorOrigin::Other);
    save.RB(6)->setChecked(true);

    // Six bytes in the text box are too few for Save.
    Ui(*main).CopyEdit->SetBytes("#12345");
    save.Save2->click();
    EXPECT_EQ(save.ColorNameOf(6)->Caption(), "none");

    Ui(*main).CopyEdit->SetBytes("#EFCDAB");
    save.Save2->click();
    EXPECT_EQ(save.Swatch(6)->Color(), 0x00ABCDEF);
    EXPECT_EQ(save.ColorNameOf(6)->Caption(), "239,205,171");
    EXPECT_EQ(FileLines().at(idx::SlotName0 + 6), "239,205,171");
}

TEST_F(SavedColoursLink, SetPutsTheSlotIntoTheTextBoxAndPanelAndMakesItCurrent) {
    Set({{idx::SlotColor0 + 1, "clRed"},
         {idx::SlotName0 + 1, "none"},
         {idx::SlotColor0 + 10, "$00FF8000"},
         {idx::SlotName0 + 10, "#0080FF"}});
    StartBoth();
    const auto save = Ui(*saveForm);
    TickOnly(Ui(*main).mnuRGB);
    state->currentColor.setColor(0, ColorOrigin::Other);
    Ui(*main).MainPanel->SetColor(0);
    Ui(*main).CopyEdit->SetBytes("");

    // An empty slot leaves the main window alone, whatever colour it holds.
    save.Set1->click();
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "");
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0);
    EXPECT_EQ(state->currentColor.color(), 0);

    // The name goes into the text box as saved, not in the ticked format.
    save.RB(10)->setChecked(true);
    save.Set3->click();
    EXPECT_EQ(Ui(*main).CopyEdit->Bytes(), "#0080FF");
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00FF8000);
    EXPECT_EQ(state->currentColor.color(), 0x00FF8000);
}

struct MainStyleCase {
    const char* name;
    const char* entry;
    bool onTop;
};

void PrintTo(const MainStyleCase& c, std::ostream* os) {
    *os << "main window style " << ::testing::PrintToString(std::string(c.entry));
}

class MainStyleAtSetUp : public SavedColoursLink,
                         public ::testing::WithParamInterface<MainStyleCase> {};

// The main window's stored style takes effect when the saved colours window is set up.
TEST_P(MainStyleAtSetUp, OnTopOnlyWithStayOnTop) {
    const MainStyleCase& c = GetParam();
    Set({{idx::MainStyle, c.entry}});
    StartBoth();
    EXPECT_EQ(Ui(*main).mnuWindowPos->isChecked(), c.onTop);
    EXPECT_EQ(bool(main->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop);
}

INSTANTIATE_TEST_SUITE_P(Entries, MainStyleAtSetUp,
                         ::testing::Values(MainStyleCase{"StayOnTop", "StayOnTop", true},
                                           MainStyleCase{"LowerCase", "stayontop", false},
                                           MainStyleCase{"Normal", "Normal", false}),
                         test::ByName());

TEST_F(SavedColoursLink, MainWindowHintsReachTheStatusLine) {
    StartBoth();
    const auto save = Ui(*saveForm);
    // The controls and menu items of the main window, the saved colours window hidden; only the
    // long part of a hint.
    SetHint(Ui(*main).ButtonShow, U("短い|長いヒント"));
    HintTracker::Instance().PointerOver(Ui(*main).CopyEdit);
    HintTracker::Instance().PointerOver(Ui(*main).ButtonShow);
    EXPECT_EQ(save.StatusBar->text(), U("長いヒント"));
    HintTracker::Instance().ActionHovered(Ui(*main).mnuCSFShow);
    EXPECT_EQ(save.StatusBar->text(), HintOf(Ui(*main).mnuCSFShow));
    EXPECT_FALSE(save.StatusBar->text().isEmpty());
}

// As the program starts: the saved colours' start-up steps without their window, which is
// built when it is first opened. Until then the slots are read all the same: exports hold them.
TEST_F(SavedColoursLink, TheWindowIsBuiltWhenFirstOpenedAndTheSlotsAreReadBefore) {
    Set({{idx::MainStyle, "StayOnTop"},
         {idx::SlotColor0 + 2, "$00FF8000"},
         {idx::SlotName0 + 2, "#0080FF"},
         {idx::GroupName0 + 1, "Mine"}});
    StartMain();
    StartSavedColours(*state, *main);
    EXPECT_TRUE(Ui(*main).mnuWindowPos->isChecked());
    EXPECT_EQ(state->savedSlots.color(2), 0x00FF8000);

    platform.fileAnswers = {QString::fromStdString(Path("early.gpl"))};
    Ui(*main).mnuExportPalette->trigger();
    EXPECT_NE(ReadFileBytes(Path("early.gpl")).find("0 128 255\t#0080FF"), std::string::npos)
        << ReadFileBytes(Path("early.gpl"));

    int builds = 0;
    main->SetColorSaveFormMaker([&] {
        ++builds;
        saveForm = std::make_unique<TColorSaveForm>(*state, *main);
        main->Guard([this] { saveForm->FormCreate(); });
        return saveForm.get();
    });
    EXPECT_EQ(builds, 0);
    for (int open = 0; open < 2; ++open)
        Ui(*main).mnuCSFShow->trigger();
    EXPECT_EQ(builds, 1);
    ASSERT_TRUE(saveForm->isVisible());
    EXPECT_EQ(Ui(*saveForm).Swatch(2)->Color(), 0x00FF8000);
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(2)->Caption(), "#0080FF");
    EXPECT_EQ(Ui(*saveForm).PageControl1->tabText(0), "Mine");
    EXPECT_EQ(Ui(*saveForm).cb_html->currentText(), U("Mine の色を使用する"));
    // The steps ran once: the main window's style was not applied a second time.
    EXPECT_EQ(platform.CallsStartingWith("SetStayOnTop: MainForm").size(), 1u);
}

} // namespace
} // namespace tintor::test
