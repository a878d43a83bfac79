// Scripted stay-on-top band: calls are recorded; the window's flag is set as the real one does.
#include "support/ScriptedTopWindows.h"

#include <QWidget>

namespace tintor {

void ScriptedTopWindows::NormalizeTopMosts() {
    Record("NormalizeTopMosts");
}

void ScriptedTopWindows::RestoreTopMosts() {
    Record("RestoreTopMosts");
}

void ScriptedTopWindows::SetStayOnTop(QWidget* window, bool onTop) {
    Record("SetStayOnTop: " + Utf8(window->objectName()) + (onTop ? " 1" : " 0"));
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) window->show();
}

void ScriptedTopWindows::MinimizeApp() {
    Record("MinimizeApp");
}

} // namespace tintor
