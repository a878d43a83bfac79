// Scripted desktop services: the clipboard is a member; help and browser calls are recorded.
#include "support/ScriptedDesktopServices.h"

namespace tintor {

void ScriptedDesktopServices::SetClipboardText(const QString& text) {
    Record("SetClipboardText: " + Utf8(text));
    clipboard = text;
}

std::optional<QString> ScriptedDesktopServices::ClipboardText() {
    Record("ClipboardText");
    return clipboard;
}

void ScriptedDesktopServices::WinHelp(const QString& helpFile, int command, int data) {
    Record("WinHelp[" + Utf8(helpFile) + "] " + std::to_string(command) + " " +
           std::to_string(data));
}

void ScriptedDesktopServices::ShellOpen(const QString& address) {
    Record("ShellOpen: " + Utf8(address));
}

} // namespace tintor
