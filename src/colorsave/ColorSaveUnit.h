// The saved colours window: twelve named colour slots in three groups, group names, the HTML
// test page command, the window style and a status line that shows every hint of the program.
//
// Its public face:
// - construction against the shared state and the main window's link (built hidden), FormCreate
//   (the set-up from the settings).
// It shows the slots model: whoever changes a slot (this window, an import) changes the model.
// Controls and handlers are its own. Tests find controls through the design table
// (ColorSaveControls.h, tests/support/ColorSaveControls.h).
#pragma once

#include "colorsave/ColorSaveControls.h"
#include "colorsave/MainWindowLink.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "state/SharedState.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

namespace tintor {

class ContrastView;

// The saved colours' part of the program's start, which needs no window: the main window's
// stored style (through the link), then the slots and group names read from the settings. A bad
// entry stops the steps there and goes to the start-up error box. Runs once per state; the
// window runs it from FormCreate when it comes first.
void StartSavedColours(SharedState& state, MainWindowLink& main);

class TColorSaveForm : public QWidget, private ColorSaveControls {
    Q_OBJECT
public:
    // Builds every control as designed; the window starts hidden.
    TColorSaveForm(SharedState& state, MainWindowLink& main, QWidget* parent = nullptr);
    ~TColorSaveForm() override;

    // Applies the shared settings: StartSavedColours unless it ran, then (unless it stopped at
    // a bad entry) the group names and this window's style; every hint then shows on its
    // status line.
    void FormCreate();

    // The group (1..3) the HTML test page is written from: the combo box's item, the first
    // group after the user has typed into its text.
    int HtmlPageGroup() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls are the ColorSaveControls base (ColorSaveControls.h); the style buttons'
    // group is not a designed control.
    QButtonGroup* FStyleGroup = nullptr;

    // --- Set-up ---
    void FormCreateSteps();
    // Design values (ColorSaveDesign.cpp): the table's controls, what a row does not say, and
    // the hints and mouse moves the window watches.
    void CreateControls();
    void BuildControls();
    void ApplyDesignDetails();
    void WatchControls();
    void ConnectHandlers();

    // --- Slot operations ---
    void Save1Click(QObject* sender);
    void Set1Click(QObject* sender);
    void Copy1Click(QObject* sender);
    void Def1Click(QObject* sender);
    void ButtonDefault4Click();

    // --- Group names and window style ---
    void ButtonSetting1Click();
    void ButtonSetting2Click();
    void ButtonSetting3Click();
    void FStyle1Click();
    void FStyle2Click();

    // --- HTML test page ---
    void ButtonhtmlClick();
    void N1Click();

    // --- Status line ---
    void Panel1MouseMove(QObject* sender);
    void RB1MouseMove(QObject* sender);
    void Def1MouseMove(QObject* sender);
    void PageControl1MouseMove();
    void StatusBarMouseMove();
    void StatusBarDblClick();
    void ShowApplicationHint(const QString& hint);
    void ShowSlotStatus();

    // The window as a view of the slots model.
    void ShowSlot(int n);
    void ShowGroupNameChange(int g);

    void ApplyGroupName(int g);
    // Writes the group's name into the name field, remembering the bytes behind it.
    void ShowGroupName(int g, const std::string& bytes);
    // The first slot of the group whose radio button is selected, or 0.
    int SelectedSlot(int first, int last) const;
    // The text Set and Copy take from slot n, or nothing for an empty slot.
    bool SlotText(int n, std::string& text) const;
    // The combo box item for a group name.
    static QString GroupItemText(const std::string& name);
    // The combo box's selected item, or -1 after the user has typed into its text.
    int SelectedHtmlItem() const;
    // The colours of the group the HTML page is made from (the first group when none is
    // selected).
    std::array<TColor, 4> HtmlPageColors() const;
    // The contrast figures of the HTML page box (ContrastView.cpp).
    void AddContrastCheck();
    void UpdateContrastCheck();
    ContrastView* contrastView_ = nullptr;
    // The context menu of the Option1 page: its one item opens the group's test page in the
    // history window's page "見え方" (ContrastView.cpp).
    void AddPageGroupItem();
    QMenu* PMpage = nullptr;
    QAction* mnuPageGroupCheck = nullptr;

    SharedState& state_;
    MainWindowLink& main_;
    Platform& platform_;

    std::int32_t SaveFirstSlot = 0;
    std::int32_t SaveLastSlot = 0;
    std::int32_t SetFirstSlot = 0;
    std::int32_t SetLastSlot = 0;
    std::int32_t CopyFirstSlot = 0;
    std::int32_t CopyLastSlot = 0;
    std::int32_t StatusSlot = 0;

    // The bytes last written into each name field and the text they showed as: an unedited
    // field gives its bytes back unchanged, even bytes that code page 932 cannot decode.
    std::array<std::string, 3> nameEditBytes_;
    std::array<QString, 3> nameEditShown_;
    bool htmlTextTyped_ = false;
};

} // namespace tintor
