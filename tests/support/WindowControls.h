// The main window's controls as tests reach them: found by their designed object names through
// the window's own design and menu tables, so the window keeps its controls to itself. A few
// handlers that tests drive directly, without a control in front of them, go through
// MainFormProbe. The saved colours window's controls are in ColorSaveControls.h, which needs
// nothing of the main window.
#pragma once

#include "main/MainUnit.h"
#include "support/ColorSaveControls.h"

#include <QAction>
#include <QMenu>
#include <span>

namespace tintor {

// The main window's controls and menus under their member names, found through the window's
// design and menu tables, and the picker's item.
struct MainUi : MainControls {
    QAction* mnuPickScreenColor = nullptr;
};

// Handlers and state of the main window that tests reach directly.
struct MainFormProbe {
    static void FormHitTest(TMainForm& form) { form.FormHitTest(); }
    static void MainPanelClick(TMainForm& form) { form.MainPanelClick(); }
    static void ButtonShowClick(TMainForm& form) { form.ButtonShowClick(); }
    static void mnuCSFShowClick(TMainForm& form) { form.mnuCSFShowClick(); }
    static QAction* FormatItem(const TMainForm& form, int n) { return form.FormatItem(n); }
    static std::uint8_t& ResetOnClose(TMainForm& form) { return form.ResetOnClose; }
    static std::span<const MenuRow> MenuRows() { return TMainForm::MenuRows(); }
    static std::span<const PopupMenuRow> PopupMenus() { return TMainForm::PopupMenus(); }
};

inline MainUi Ui(const TMainForm& form) {
    MainUi ui;
    ForEachMainControl([&](const MainControlEntry& entry) {
        test::FindNamed(form, entry.name, [&](QObject* found) { return entry.keep(ui, found); });
    });
    // Keeps a found object in a member when it has the member's type.
    auto into = [&ui]<typename T>(T* MainControls::*member) {
        return [&ui, member](QObject* found) {
            ui.*member = qobject_cast<T*>(found);
            return ui.*member != nullptr;
        };
    };
    for (const PopupMenuRow& popup : MainFormProbe::PopupMenus())
        test::FindNamed(form, QString::fromLatin1(popup.name), into(popup.menu));
    for (const MenuRow& row : MainFormProbe::MenuRows()) {
        const QString name = QString::fromLatin1(row.name);
        if (row.kind == MenuRow::Kind::Submenu)
            test::FindNamed(form, name, into(row.submenu));
        else if (row.kind != MenuRow::Kind::Separator)
            test::FindNamed(form, name, into(row.item));
    }
    test::FindNamed(form, "mnuPickScreenColor", [&ui](QObject* found) {
        ui.mnuPickScreenColor = qobject_cast<QAction*>(found);
        return ui.mnuPickScreenColor != nullptr;
    });
    return ui;
}

} // namespace tintor
