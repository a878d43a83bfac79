// The history and notations window in the main window: its item in PM and MainPM, the key
// Ctrl+L, and what the window reaches of this one (the current colour, Set, Save into a slot,
// the saved colours, the test page group, a pick from the screen).
#include "main/MainUnit.h"

#include "colorsave/ColorSaveUnit.h"
#include "main/MainKeyboard.h"
#include "notes/HistoryWindow.h"
#include "picker/PickerPrefs.h"
#include "picker/ScreenPicker.h"
#include "platform/Cp932.h"
#include "settings/SettingsEntries.h"

namespace tintor {

void TMainForm::CreateHistoryItems() {
    // PM has it from its row (right after the picker item); the key works while the main
    // window is active, also in the text box.
    mnuHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuHistory->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuHistory);
    LetKeyThrough(CopyEdit, mnuHistory);
    // MainPM: right after the picker item, before its separator.
    const QList<QAction*> items = MainPM->actions();
    const qsizetype at = items.indexOf(mnuPickScreenColor);
    MainPM->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, mnuHistory);
}

void TMainForm::mnuHistoryClick() {
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(state_.history, platform_, *this, this);
        // The list follows the ticked format; with no row chosen the page shows the current
        // colour.
        connect(&currentColor_, &CurrentColorModel::colorChanged, historyWindow_,
                [this] { historyWindow_->Refresh(); });
        connect(&currentColor_, &CurrentColorModel::displayFormatChanged, historyWindow_,
                [this] { historyWindow_->Refresh(); });
    }
    historyWindow_->showNormal();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

TColor TMainForm::CurrentColor() const {
    return currentColor_.color();
}

int TMainForm::TickedDisplayFormat() const {
    return currentColor_.tickedFormat().value_or(0);
}

void TMainForm::SetColor(TColor color) {
    // As the saved colours window's Set: the text, the current colour and the panel.
    const auto text = FormatColorText(TickedDisplayFormat(), color);
    PutColor(color, text ? *text : CopyEdit->Bytes());
    CopyEdit->Redraw();
}

void TMainForm::SaveToSlot(int n, TColor color) {
    // As the saved colours window's Save, with the given colour in place of the current one.
    state_.savedSlots.saveColor(n, color, currentColor_.tickedFormat());
    SaveSettings();
}

QString TMainForm::SlotLabel(int n) const {
    const int group = (n - 1) / 4 + 1;
    return FromCp932(state_.savedSlots.groupName(group)) + QStringLiteral(" - %1:  ").arg(n) +
           FromCp932(state_.savedSlots.name(n));
}

const SlotsModel& TMainForm::SavedSlots() const {
    return state_.savedSlots;
}

int TMainForm::PageGroup() const {
    return ColorSaveForm ? ColorSaveForm->HtmlPageGroup() : 1;
}

std::optional<TColor> TMainForm::PickColor() {
    // The picker as the menu item runs it, but the pick only goes where it was asked for.
    const int shown = TryDisplayFormat(Settings).value_or(0);
    const PickOutcome outcome =
        RunScreenPicker(platform_, {shown, PickerPrefsPath(platform_.SettingsPath())});
    if (outcome.kind == PickOutcome::Unavailable) platform_.ShowMessage(outcome.message);
    if (outcome.kind != PickOutcome::Picked) return std::nullopt;
    return outcome.color;
}

void TMainForm::ShowPageGroup(int group) {
    mnuHistoryClick();
    historyWindow_->ShowPageGroup(group);
}

} // namespace tintor
