// The main window's controls and menus, declared once. The window keeps them as a private base;
// its design table (MainDesign.cpp) and its menu table (MainMenus.cpp) build and store every one,
// and tests fill the same struct from a built window by walking those tables.
#pragma once

#include "platform/Widgets.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <functional>

namespace tintor {

class TMainForm;

struct MainControls {
    QLabel* TitleLabel = nullptr;
    QLabel* IconImg = nullptr;
    ColorPanel* SystemPanel = nullptr;
    FlatButton* SBSetting = nullptr;
    FlatButton* SBMinimize = nullptr;
    FlatButton* SBClose = nullptr;
    ColorPanel* MainPanel = nullptr;
    QLabel* VersionInfoLabel = nullptr;
    FlatButton* ButtonShow = nullptr;
    FlatButton* ButtonCTC = nullptr;
    FlatButton* ButtonPaste = nullptr;
    ByteLineEdit* CopyEdit = nullptr;
    ColorPanel* FPanel1 = nullptr;
    ColorPanel* FPanel2 = nullptr;
    ColorPanel* FPanel3 = nullptr;
    ColorPanel* FPanel4 = nullptr;
    ColorPanel* SPanel1 = nullptr;
    ColorPanel* SPanel2 = nullptr;
    ColorPanel* SPanel3 = nullptr;
    ColorPanel* SPanel4 = nullptr;

    // The popup menus and their items.
    QMenu* PM = nullptr;
    QMenu* MainPM = nullptr;
    QMenu* PMLabel = nullptr;
    QMenu* PMEdit = nullptr;
    QMenu* PMShow = nullptr;
    QMenu* PMCopy = nullptr;
    QMenu* PMPaste = nullptr;
    QMenu* COLORS1 = nullptr;
    QAction* mnuCplus = nullptr;
    QAction* mnuHTML = nullptr;
    QAction* mnuRGB = nullptr;
    QAction* mnuDelphi = nullptr;
    QAction* mnuVB = nullptr;
    QAction* mnuCSFShow = nullptr;
    QAction* mnuPort = nullptr;
    QAction* mnuExportColor = nullptr;
    QAction* mnuInportDesine = nullptr;
    QAction* mnuExportDesine = nullptr;
    QAction* mnuExportPalette = nullptr;
    QAction* mnuImportPalette = nullptr;
    QAction* mnuExportCss = nullptr;
    QAction* mnuWindowPos = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuUpDate = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuInfoFont = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuTextBoxFormat = nullptr;
    QAction* mnuEditFontColor = nullptr;
    QAction* mnuEditColor = nullptr;
    QAction* mnuEditShowHint = nullptr;
    QAction* mnuPMHelp2 = nullptr;
    QAction* mnuBaseColor = nullptr;
    QAction* mnuShowHint = nullptr;
    QAction* mnuPMHelp1 = nullptr;
    QAction* mnuSBColor = nullptr;
    QAction* mnuButtonHelp1 = nullptr;
    QAction* mnuCBColor = nullptr;
    QAction* mnuButtonHelp2 = nullptr;
    QAction* mnuPBColor = nullptr;
    QAction* mnuButtonHelp3 = nullptr;
    QAction* mnuHistory = nullptr; // in PM and MainPM, key Ctrl+L
};

// One control of the design table: its designed name and where the struct keeps it. `keep`
// stores the control when it has the member's type and tells whether it had.
struct MainControlEntry {
    QString name;
    bool (*keep)(MainControls&, QObject*);
};

// Every control of the design table in building order.
void ForEachMainControl(const std::function<void(const MainControlEntry&)>& visit);

// One menu entry: the menu it goes in, its kind, its designed name, caption, hint and tag, where
// the window keeps it, and its handler (with or without the item as sender). A submenu row names
// the menu it opens in `submenu`. Rows are added in order.
struct MenuRow {
    enum class Kind { Plain, Checkable, Separator, Submenu };
    QMenu* MainControls::*menu;
    Kind kind;
    const char* name;
    const char* caption;
    const char* hint;
    int tag;
    QAction* MainControls::*item;
    void (TMainForm::*click)();
    void (TMainForm::*senderClick)(QObject*);
    QMenu* MainControls::*submenu;
};

// A popup menu of the window and its designed name.
struct PopupMenuRow {
    QMenu* MainControls::*menu;
    const char* name;
};

} // namespace tintor
