// What the desktop offers beside the windows: the clipboard, the help viewer and the user's
// browser. Part of Platform.
#pragma once

#include <QString>
#include <optional>

namespace tintor {

// Help viewer commands.
inline constexpr int HELP_CONTEXT = 1;
inline constexpr int HELP_FINDER = 11;

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Clipboard as plain text; nothing when it holds no text.
    virtual void SetClipboardText(const QString& text) = 0;
    virtual std::optional<QString> ClipboardText() = 0;

    // Help viewer: command 11 shows the contents, command 1 the topic with context number data.
    virtual void WinHelp(const QString& helpFile, int command, int data) = 0;
    // Opens an address in the user's browser.
    virtual void ShellOpen(const QString& address) = 0;
};

} // namespace tintor
