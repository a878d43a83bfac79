// Scripted dialogs: each box and dialog is recorded, and answered from its queue.
#include "support/ScriptedDialogs.h"

#include <cstdio>

namespace tintor {

namespace {
// Takes the next scripted file answer into fileName; false for a cancel or an empty script.
bool PopFile(std::deque<std::optional<QString>>& queue, QString& fileName) {
    if (queue.empty()) return false;
    const bool confirmed = queue.front().has_value();
    if (confirmed) fileName = queue.front().value();
    queue.pop_front();
    return confirmed;
}
} // namespace

void ScriptedDialogs::ShowMessage(const QString& text) {
    Record("ShowMessage: " + Utf8(text));
}

int ScriptedDialogs::MessageBox(const QString& text, const QString& caption, int flags) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", flags);
    Record("MessageBox[" + std::string(hex) + "] " + Utf8(caption) + ": " + Utf8(text));
    if (messageBoxAnswers.empty()) return flags == MB_YESNO_EXCLAMATION ? IDNO : IDCANCEL;
    int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowError(const QString& message) {
    Record("ShowError: " + Utf8(message));
}

std::optional<TColor> ScriptedDialogs::ChooseColor(QWidget*) {
    Record("ChooseColor");
    chooserOpenedAt.push_back(chooserColor);
    if (colorAnswers.empty()) return std::nullopt;
    const std::optional<TColor> answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::OpenFileDialog(QWidget*, const QString& filter, const QString& defaultExt,
                                     QString& fileName) {
    Record("OpenFileDialog[" + Utf8(filter) + "|" + Utf8(defaultExt) + "] " + Utf8(fileName));
    return PopFile(fileAnswers, fileName);
}

bool ScriptedDialogs::SaveFileDialog(QWidget*, const QString& filter, const QString& defaultExt,
                                     QString& fileName) {
    Record("SaveFileDialog[" + Utf8(filter) + "|" + Utf8(defaultExt) + "] " + Utf8(fileName));
    if (!PopFile(fileAnswers, fileName)) return false;
    // Like the real dialog: a typed name without an extension gets the default one.
    const QString base = fileName.section('/', -1);
    if (!defaultExt.isEmpty() && !base.contains('.')) fileName += "." + defaultExt;
    return true;
}

} // namespace tintor
