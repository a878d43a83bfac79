// The screen colour picker in the main window: its item in PM and MainPM, the key Ctrl+E, and
// the pick, which sets the colour as an OK in the panel's colour chooser does.
#include "main/MainUnit.h"

#include "main/MainKeyboard.h"
#include "picker/PickerPrefs.h"
#include "picker/ScreenPicker.h"
#include "settings/SettingsEntries.h"

namespace tintor {

void TMainForm::CreatePickerItems() {
    mnuPickScreenColor = new QAction(QStringLiteral("画面から色を拾う(&E)"), this);
    mnuPickScreenColor->setObjectName("mnuPickScreenColor");
    SetHint(mnuPickScreenColor, QStringLiteral("画面上の色を拡大鏡で拾います"));
    mnuPickScreenColor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuPickScreenColor->setShortcutContext(Qt::WindowShortcut);
    // The key works while the main window is active, its menus closed.
    addAction(mnuPickScreenColor);
    LetKeyThrough(CopyEdit, mnuPickScreenColor);
    connect(mnuPickScreenColor, &QAction::triggered, this,
            [this] { Guard([this] { mnuPickScreenColorClick(); }); });

    // PM: right after the saved colours item. MainPM: first, then a separator.
    const QList<QAction*> items = PM->actions();
    const qsizetype at = items.indexOf(mnuCSFShow);
    PM->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr,
                     mnuPickScreenColor);
    QAction* first = MainPM->actions().value(0);
    MainPM->insertAction(first, mnuPickScreenColor);
    MainPM->insertSeparator(first)->setObjectName("NPick");
}

void TMainForm::mnuPickScreenColorClick() {
    const PickOutcome outcome = PickScreenColor();
    if (outcome.kind == PickOutcome::Unavailable) platform_.ShowMessage(outcome.message);
}

PickOutcome TMainForm::PickScreenColor() {
    // The magnifier shows the text box's notation; HTML where the stored number names none.
    const int shown = TryDisplayFormat(Settings).value_or(0);
    const PickOutcome outcome =
        RunScreenPicker(platform_, {shown, PickerPrefsPath(platform_.SettingsPath())});
    if (outcome.kind != PickOutcome::Picked) return outcome;

    // Each pick of the run becomes current in turn, as a pick in the colour chooser would;
    // the last one stays.
    const int n = DisplayFormat(Settings);
    for (const TColor color : outcome.picks) {
        if (const auto text = FormatColorText(n, color)) CopyEdit->SetBytes(*text);
        currentColor_.setColor(color, ColorOrigin::Picker);
        CopyEdit->Redraw();
    }
    return outcome;
}

} // namespace tintor
