// Scripted platform for tests: records calls and replays programmed answers.
#include "support/ScriptedPlatform.h"

#include <QWidget>

namespace tintor {

namespace {
// Converts text for the call log, so each recorded line is a std::string of UTF-8 bytes.
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Takes the next scripted file answer into fileName; false for a cancel or an empty script.
bool PopFile(std::deque<std::optional<QString>>& queue, QString& fileName) {
    // An empty queue counts as a cancel and leaves fileName untouched, so a test that scripts
    // nothing sees every file dialog cancelled.
    if (queue.empty()) return false;
    // A present value confirms the dialog and becomes the chosen name, and nullopt is a scripted
    // cancel; either way the answer is used up.
    const bool confirmed = queue.front().has_value();
    if (confirmed) fileName = queue.front().value();
    queue.pop_front();
    return confirmed;
}
} // namespace

// Every scripted call passes through here: the text goes into calls in call order and then to
// onBox when one is set, so a test can act while the box is open.
void ScriptedPlatform::Record(std::string call) {
    calls.push_back(call);
    if (onBox) onBox(call);
}

void ScriptedPlatform::ShowMessage(const QString& text) {
    Record("ShowMessage: " + Utf8(text));
}

int ScriptedPlatform::MessageBox(const QString& text, const QString& caption, int flags) {
    char hex[8];
    // Flags print as two upper-case hex digits after 0x, so flags 48 log as 0x30 and log lines can
    // be compared exactly.
    std::snprintf(hex, sizeof hex, "0x%02X", flags);
    Record("MessageBox[" + std::string(hex) + "] " + Utf8(caption) + ": " + Utf8(text));
    // With no scripted answer, a box with exactly MB_YESNO_EXCLAMATION answers IDNO and any other
    // box IDCANCEL.
    if (messageBoxAnswers.empty()) return flags == MB_YESNO_EXCLAMATION ? IDNO : IDCANCEL;
    int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::ShowError(const QString& message) {
    Record("ShowError: " + Utf8(message));
}

std::optional<TColor> ScriptedPlatform::ChooseColor(QWidget*) {
    Record("ChooseColor");
    // The chooser's set colour is noted before an answer is taken, even when the queue is empty,
    // so each opening's start can be checked.
    chooserOpenedAt.push_back(chooserColor);
    if (colorAnswers.empty()) return std::nullopt;
    const std::optional<TColor> answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

bool ScriptedPlatform::OpenFileDialog(QWidget*, const QString& filter, const QString& defaultExt,
                                      QString& fileName) {
    // The log shows fileName as it came in, the dialog's starting name, before the scripted answer
    // replaces it.
    Record("OpenFileDialog[" + Utf8(filter) + "|" + Utf8(defaultExt) + "] " + Utf8(fileName));
    return PopFile(fileAnswers, fileName);
}

bool ScriptedPlatform::SaveFileDialog(QWidget*, const QString& filter, const QString& defaultExt,
                                      QString& fileName) {
    Record("SaveFileDialog[" + Utf8(filter) + "|" + Utf8(defaultExt) + "] " + Utf8(fileName));
    if (!PopFile(fileAnswers, fileName)) return false;
    // Like the real dialog: a typed name without an extension gets the default one.
    const QString base = fileName.section('/', -1);
    // Only the last path segment is checked for a dot: with defaultExt "txt", "/tmp/a.b/file"
    // becomes "/tmp/a.b/file.txt", while "/tmp/file.dat" stays unchanged.
    if (!defaultExt.isEmpty() && !base.contains('.')) fileName += "." + defaultExt;
    return true;
}

void ScriptedPlatform::SetClipboardText(const QString& text) {
    Record("SetClipboardText: " + Utf8(text));
    // The clipboard keeps the last text set, and ClipboardText returns it, or nullopt until
    // something has been set.
    clipboard = text;
}

std::optional<QString> ScriptedPlatform::ClipboardText() {
    Record("ClipboardText");
    return clipboard;
}

void ScriptedPlatform::WinHelp(const QString& helpFile, int command, int data) {
    Record("WinHelp[" + Utf8(helpFile) + "] " + std::to_string(command) + " " +
           std::to_string(data));
}

void ScriptedPlatform::ShellOpen(const QString& address) {
    Record("ShellOpen: " + Utf8(address));
}
void ScriptedPlatform::NormalizeTopMosts() {
    Record("NormalizeTopMosts");
}
void ScriptedPlatform::RestoreTopMosts() {
    Record("RestoreTopMosts");
}

void ScriptedPlatform::SetStayOnTop(QWidget* window, bool onTop) {
    // The window is logged by its objectName with 1 or 0 for onTop, so windows need object names
    // to be told apart in the log.
    Record("SetStayOnTop: " + Utf8(window->objectName()) + (onTop ? " 1" : " 0"));
    // Changing a window flag in Qt hides a shown window, so visibility is read first and the
    // window is shown again afterwards.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) window->show();
}

void ScriptedPlatform::MinimizeApp() {
    Record("MinimizeApp");
}

std::vector<ScreenShot> ScriptedPlatform::GrabScreens() {
    Record("GrabScreens");
    return screenShots;
}

PortalAnswer ScriptedPlatform::PortalPickColor() {
    Record("PortalPickColor");
    // With no scripted answer, the portal reports Failed with colour 0 and the text "no portal".
    if (portalAnswers.empty()) return {PortalAnswer::Failed, 0, QStringLiteral("no portal")};
    const PortalAnswer answer = portalAnswers.front();
    portalAnswers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedPlatform::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
}

} // namespace tintor
