// The real platform on Qt Widgets.
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <memory>

class QColorDialog;

namespace tintor {

class HelpViewer;

// Implements every Platform interface on Qt; the help viewer is made on the first WinHelp call and
// deleted with this object.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void ShowMessage(const QString& text) override;
    // A low nibble of 0x04 in flags gives Yes and No buttons, anything else Ok and Cancel; a box
    // closed another way answers IDNO or IDCANCEL.
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    std::optional<TColor> ChooseColor(QWidget* parent) override;
    void SetChooserColor(TColor color) override { lastColor_ = color; }
    bool OpenFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                        QString& fileName) override;
    bool SaveFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                        QString& fileName) override;
    void SetClipboardText(const QString& text) override;
    std::optional<QString> ClipboardText() override;
    void WinHelp(const QString& helpFile, int command, int data) override;
    void ShellOpen(const QString& address) override;
    // Calls nest through lowerDepth_: only the outermost one lowers the visible stay-on-top
    // windows, skipping dialogs and popups.
    void NormalizeTopMosts() override;
    void RestoreTopMosts() override;
    // While the viewer shows, it lowers at most once; hiding the viewer restores.
    void NormalizeTopMostsWhileHelpShows() override;
    void SetStayOnTop(QWidget* window, bool onTop) override;
    QSize ScreenSize() override;
    QPoint CursorPos() override;
    std::string ExeDir() override;
    std::string SettingsPath() override;
    void MinimizeApp() override;
    std::vector<ScreenShot> GrabScreens() override;
    PortalAnswer PortalPickColor() override;

private:
    TColor lastColor_ = 0x00000000;
    QPointer<HelpViewer> help_;
    // Guarded pointers, so a window destroyed while lowered is skipped on restore.
    QList<QPointer<QWidget>> lowered_;
    int lowerDepth_ = 0;
    bool helpHoldsLowering_ = false;
    // Resolved on the first SettingsPath call; empty until then.
    std::string settingsPath_;
};

// Turns "description|pattern" into a Qt name filter.
QString QtNameFilter(const QString& filter);

} // namespace tintor
