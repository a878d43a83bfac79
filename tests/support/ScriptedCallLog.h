// The one log every scripted platform interface records its calls in, in order.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace tintor {

class ScriptedCallLog {
public:
    // A scripted platform is neither copied nor moved: its twins share the log as a virtual base.
    ScriptedCallLog() = default;
    ScriptedCallLog(const ScriptedCallLog&) = delete;
    ScriptedCallLog& operator=(const ScriptedCallLog&) = delete;

    // Every call, in order, as one readable line, e.g. "ShowMessage: Success!",
    // "MessageBox[0x31] TINTOR  [ Default All ]: <text>", "ShowError: <text>",
    // "ChooseColor", "OpenFileDialog[<filter>|<ext>]", "SaveFileDialog[...]",
    // "SetClipboardText: <text>", "ClipboardText", "WinHelp[<file>] <command> <data>",
    // "ShellOpen: <address>", "NormalizeTopMosts", "RestoreTopMosts",
    // "SetStayOnTop: <objectName> 1|0", "MinimizeApp", "GrabScreens", "PortalPickColor".
    std::vector<std::string> calls;
    // Called at the moment each call is recorded (each box shown), so a test can observe the
    // window then.
    std::function<void(const std::string& call)> onBox;

    // The recorded calls that start with prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

protected:
    static std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }
    void Record(std::string call) {
        calls.push_back(call);
        if (onBox) onBox(call);
    }
};

} // namespace tintor
