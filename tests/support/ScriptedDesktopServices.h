// Desktop services for tests: a clipboard of its own; help and browser calls are only recorded.
#pragma once

#include "platform/DesktopServices.h"
#include "support/ScriptedCallLog.h"

namespace tintor {

class ScriptedDesktopServices : public virtual DesktopServices, public virtual ScriptedCallLog {
public:
    std::optional<QString> clipboard;

    void SetClipboardText(const QString& text) override;
    std::optional<QString> ClipboardText() override;
    void WinHelp(const QString& helpFile, int command, int data) override;
    void ShellOpen(const QString& address) override;
};

} // namespace tintor
