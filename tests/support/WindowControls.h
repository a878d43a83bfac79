// The main window's controls as tests reach them: found by their designed object names, so the
// window keeps its controls to itself. A few handlers that tests drive directly, without a
// control in front of them, go through MainFormProbe. The saved colours window's controls are in
// ColorSaveControls.h, which needs nothing of the main window.
#pragma once

#include "main/MainUnit.h"
#include "support/ColorSaveControls.h"

#include <QAction>
#include <QMenu>

namespace tintor {

// The main window's controls and menus, under their member names.
struct MainControls : test::ControlFinder {
    explicit MainControls(const TMainForm& form) : ControlFinder(form) {}

    QLabel* TitleLabel = Find<QLabel>("TitleLabel");
    QLabel* IconImg = Find<QLabel>("IconImg");
    ColorPanel* SystemPanel = Find<ColorPanel>("SystemPanel");
    FlatButton* SBSetting = Find<FlatButton>("SBSetting");
    FlatButton* SBMinimize = Find<FlatButton>("SBMinimize");
    FlatButton* SBClose = Find<FlatButton>("SBClose");
    ColorPanel* MainPanel = Find<ColorPanel>("MainPanel");
    QLabel* VersionInfoLabel = Find<QLabel>("VersionInfoLabel");
    FlatButton* ButtonShow = Find<FlatButton>("ButtonShow");
    FlatButton* ButtonCTC = Find<FlatButton>("ButtonCTC");
    FlatButton* ButtonPaste = Find<FlatButton>("ButtonPaste");
    ByteLineEdit* CopyEdit = Find<ByteLineEdit>("CopyEdit");
    ColorPanel* FPanel1 = Find<ColorPanel>("FPanel1");
    ColorPanel* FPanel2 = Find<ColorPanel>("FPanel2");
    ColorPanel* FPanel3 = Find<ColorPanel>("FPanel3");
    ColorPanel* FPanel4 = Find<ColorPanel>("FPanel4");
    ColorPanel* SPanel1 = Find<ColorPanel>("SPanel1");
    ColorPanel* SPanel2 = Find<ColorPanel>("SPanel2");
    ColorPanel* SPanel3 = Find<ColorPanel>("SPanel3");
    ColorPanel* SPanel4 = Find<ColorPanel>("SPanel4");
    QMenu* PM = Find<QMenu>("PM");
    QMenu* MainPM = Find<QMenu>("MainPM");
    QMenu* PMLabel = Find<QMenu>("PMLabel");
    QMenu* PMEdit = Find<QMenu>("PMEdit");
    QMenu* PMShow = Find<QMenu>("PMShow");
    QMenu* PMCopy = Find<QMenu>("PMCopy");
    QMenu* PMPaste = Find<QMenu>("PMPaste");
    QMenu* COLORS1 = Find<QMenu>("COLORS1");
    QAction* mnuCplus = Find<QAction>("mnuCplus");
    QAction* mnuHTML = Find<QAction>("mnuHTML");
    QAction* mnuRGB = Find<QAction>("mnuRGB");
    QAction* mnuDelphi = Find<QAction>("mnuDelphi");
    QAction* mnuVB = Find<QAction>("mnuVB");
    QAction* mnuCSFShow = Find<QAction>("mnuCSFShow");
    QAction* mnuPort = Find<QAction>("mnuPort");
    QAction* mnuExportColor = Find<QAction>("mnuExportColor");
    QAction* mnuInportDesine = Find<QAction>("mnuInportDesine");
    QAction* mnuExportDesine = Find<QAction>("mnuExportDesine");
    QAction* mnuExportPalette = Find<QAction>("mnuExportPalette");
    QAction* mnuImportPalette = Find<QAction>("mnuImportPalette");
    QAction* mnuExportCss = Find<QAction>("mnuExportCss");
    QAction* mnuWindowPos = Find<QAction>("mnuWindowPos");
    QAction* mnuHelp = Find<QAction>("mnuHelp");
    QAction* mnuAbout = Find<QAction>("mnuAbout");
    QAction* mnuUpDate = Find<QAction>("mnuUpDate");
    QAction* mnuClose = Find<QAction>("mnuClose");
    QAction* mnuInfoFont = Find<QAction>("mnuInfoFont");
    QAction* mnuPaste = Find<QAction>("mnuPaste");
    QAction* mnuTextBoxFormat = Find<QAction>("mnuTextBoxFormat");
    QAction* mnuEditFontColor = Find<QAction>("mnuEditFontColor");
    QAction* mnuEditColor = Find<QAction>("mnuEditColor");
    QAction* mnuEditShowHint = Find<QAction>("mnuEditShowHint");
    QAction* mnuPMHelp2 = Find<QAction>("mnuPMHelp2");
    QAction* mnuBaseColor = Find<QAction>("mnuBaseColor");
    QAction* mnuShowHint = Find<QAction>("mnuShowHint");
    QAction* mnuPMHelp1 = Find<QAction>("mnuPMHelp1");
    QAction* mnuSBColor = Find<QAction>("mnuSBColor");
    QAction* mnuButtonHelp1 = Find<QAction>("mnuButtonHelp1");
    QAction* mnuCBColor = Find<QAction>("mnuCBColor");
    QAction* mnuButtonHelp2 = Find<QAction>("mnuButtonHelp2");
    QAction* mnuPBColor = Find<QAction>("mnuPBColor");
    QAction* mnuButtonHelp3 = Find<QAction>("mnuButtonHelp3");
    QAction* mnuPickScreenColor = Find<QAction>("mnuPickScreenColor");
    QAction* mnuHistory = Find<QAction>("mnuHistory");
};

inline MainControls Ui(const TMainForm& form) {
    return MainControls(form);
}

// Handlers and state of the main window that tests reach directly.
struct MainFormProbe {
    static void FormHitTest(TMainForm& form) { form.FormHitTest(); }
    static void MainPanelClick(TMainForm& form) { form.MainPanelClick(); }
    static void ButtonShowClick(TMainForm& form) { form.ButtonShowClick(); }
    static void mnuCSFShowClick(TMainForm& form) { form.mnuCSFShowClick(); }
    static QAction* FormatItem(const TMainForm& form, int n) { return form.FormatItem(n); }
    static std::uint8_t& ResetOnClose(TMainForm& form) { return form.ResetOnClose; }
};

} // namespace tintor
