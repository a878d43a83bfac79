// TINTOR's main window: the borderless 197 x 111 window with its title strip, colour panel,
// text box, SHOW/COPY/PASTE buttons and seven menus. Its public face is short: creation and
// start-up, the close-time step, its colour, and what the saved colours window may reach
// (MainWindowLink). Controls, menus and handlers are its own.
#pragma once

#include "colorsave/MainWindowLink.h"
#include "colour/ColorValue.h"
#include "main/MainControls.h"
#include "notes/HistoryWindowLink.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "settings/SettingsFile.h"
#include "settings/WindowDesign.h"
#include "state/SharedState.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>

namespace tintor {

class TColorSaveForm;
struct PickOutcome;
class HistoryWindow;

class TMainForm : public QWidget,
                  public MainWindowLink,
                  public HistoryWindowLink,
                  private MainControls {
    Q_OBJECT
public:
    // Builds every control and menu as designed; FormCreate then applies the settings.
    explicit TMainForm(SharedState& state, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Loads System.tri into the shared state and applies it; an error goes to the error box.
    void FormCreate();
    // The saved colours window, created after this one by the program entry (or none).
    void SetColorSaveForm(TColorSaveForm* form) { ColorSaveForm = form; }
    // Or how to build it when it is first needed: the program builds it only when it is opened.
    void SetColorSaveFormMaker(std::function<TColorSaveForm*()> maker) {
        ColorSaveFormMaker = std::move(maker);
    }
    // Runs a handler through the error box guard.
    void Guard(const std::function<void()>& handler) { state_.Guard(handler); }
    // The close-time step: stores the position (or, after "DefaultAll", the reset values) and
    // saves. A failed save is reported but never keeps the window from closing.
    void FormCloseQuery();
    // The window's own colour (title strip).
    TColor WindowColor() const { return state_.design.color(DesignElement::WindowColor); }

    // What the saved colours window reaches of this one.
    std::string ShownText() const override;
    void PutColor(TColor color, const std::string& text) override;
    void ApplyStayOnTop(bool onTop) override;
    void ShowPageGroup(int group) override;

    // Runs the screen picker as its menu item does and makes each pick current in turn; for a
    // pick asked from outside the window (tintor --pick), which reports the outcome itself.
    PickOutcome PickScreenColor();

    // What the history window reaches of this one (MainHistory.cpp).
    TColor CurrentColor() const override;
    int TickedDisplayFormat() const override;
    void SetColor(TColor color) override;
    void SaveToSlot(int n, TColor color) override;
    QString SlotLabel(int n) const override;
    const SlotsModel& SavedSlots() const override;
    int PageGroup() const override;
    std::optional<TColor> PickColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tests drive a few handlers directly; controls they find through the design tables.
    friend struct MainFormProbe;

    // The designed controls and menus are the MainControls base (MainControls.h); the picker's
    // item is added by MainPicker.cpp.
    QAction* mnuPickScreenColor = nullptr; // in PM and MainPM, key Ctrl+E

    // --- The window (dragging, title-bar buttons, colour chooser) ---
    // Keeps the window where it can be dragged back: at most 30 pixels from the right and
    // bottom edges, not above the top, at most 50 pixels off the left.
    void FormHitTest();
    void SBSettingClick();
    void SBMinimizeClick();
    void SBCloseClick();
    void mnuCloseClick();
    void MainPanelClick();

    // --- Colour text (SHOW, COPY) ---
    void ButtonShowClick();
    // Shows the current colour on the panel again, the button fonts following it.
    void RepaintCurrentColor();
    void ButtonCTCClick();
    void ReportBadCopyFormat();
    void AdjustButtonFontColor();

    // --- Menus ---
    void mnuHTMLClick(QObject* sender);
    void mnuInfoFontClick();
    void mnuEditFontColorClick();
    void mnuEditColorClick();
    void mnuBaseColorClick();
    void mnuSBColorClick();
    void mnuCBColorClick();
    void mnuPBColorClick();
    void mnuShowHintClick();
    void mnuEditShowHintClick();
    void mnuWindowPosClick();
    void mnuHelpClick();
    void mnuButtonHelp1Click(QObject* sender);
    void mnuAboutClick();
    void mnuUpDateClick();
    void mnuTextBoxFormatClick();
    void mnuPasteClick();
    void mnuCSFShowClick();
    void mnuPortClick(QObject* sender);
    void mnuPickScreenColorClick(); // MainPicker.cpp
    void mnuHistoryClick();         // MainHistory.cpp
    // GIMP palette export (tag 0) and import (1), CSS export (2) (MainPalette.cpp).
    void mnuPaletteClick(QObject* sender);

    // --- Shared routines ---
    void SaveSettings() { state_.SaveSettings(); }
    // The window as a view of the models: a design element or the current colour changed.
    void ConnectModels();
    void ShowDesignColor(DesignElement element, TColor color);
    void ShowCurrentColor(TColor color, ColorOrigin origin);
    void ShowDisplayFormat(int format);
    // The design the window shows, and changing it; one element at a time.
    const WindowDesign& CurrentDesign() const { return state_.design.design(); }
    void ApplyDesign(const WindowDesign& design) { state_.design.setDesign(design); }
    void ApplyDesignColor(DesignElement element, TColor color) {
        state_.design.setColor(element, color);
    }
    // Stores the design the window shows into the settings.
    void CaptureDesign() { state_.design.store(); }
    void ConfirmCommand();
    void ConfirmTheme();

    // The format item whose tag is n (1..5), or nullptr.
    QAction* FormatItem(int n) const;

    void FormCreateSteps();
    void CreateControls(); // design values (MainDesign.cpp)
    void CreateMenus();    // the seven menus (MainMenus.cpp)
    static std::span<const MenuRow> MenuRows();
    static std::span<const PopupMenuRow> PopupMenus();
    void AddMenuRow(const MenuRow& row);
    void ApplyFrame(); // frame panels at their final place
    // The screen picker's item in two menus and its key (MainPicker.cpp).
    void CreatePickerItems();
    // The history window's item in MainPM and its key (MainHistory.cpp).
    void CreateHistoryItems();
    // An appearance item: chooser, then one design element and its settings entry.
    void ChooseAppearanceColor(DesignElement element);
    // Typed command words; returns whether the text was one (MainCommands.cpp).
    bool RunTypedCommand(const std::string& text);
    void ApplyTheme(const Theme& theme);
    // What the command words do.
    void SetButtonHints(bool shown);
    void SetSystemHints(bool shown);
    void ResetAllAtClose();
    void ResetWindowColor();
    void ChooseWindowColor();
    void ChooseTitleFontColor();
    void ResetTitleFontColor();
    void SetPanelCursor(bool cross);
    void UseTheme(const Theme& theme);
    std::string HelpFilePath();

    SharedState& state_;
    Platform& platform_;
    // The shared state under the names the handlers use.
    SettingsArray& Settings;
    CurrentColorModel& currentColor_;
    QString& ODFileName;
    QString& SDFileName;

    TColorSaveForm* ColorSaveForm = nullptr;
    std::function<TColorSaveForm*()> ColorSaveFormMaker;
    // Made on first use; a child window, so it goes with this one.
    HistoryWindow* historyWindow_ = nullptr;
    // Set by "DefaultAll": the close stores the reset values instead of the position.
    std::uint8_t ResetOnClose = 0;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace tintor
