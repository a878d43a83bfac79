// Dialogs for tests: boxes and dialogs are recorded and answered from a script.
#pragma once

#include "platform/Dialogs.h"
#include "support/ScriptedCallLog.h"

#include <deque>
#include <vector>

namespace tintor {

class ScriptedDialogs : public virtual Dialogs, public virtual ScriptedCallLog {
public:
    // Scripted answers, consumed front first. When a queue is empty: chooser cancels,
    // file dialogs cancel, message boxes answer IDCANCEL / IDNO.
    std::deque<std::optional<TColor>> colorAnswers;
    // The colour the chooser was set to open at (black at first), and where each opening began.
    TColor chooserColor = 0x00000000;
    std::vector<TColor> chooserOpenedAt;
    std::deque<std::optional<QString>> fileAnswers; // nothing = cancel
    std::deque<int> messageBoxAnswers;

    void ShowMessage(const QString& text) override;
    int MessageBox(const QString& text, const QString& caption, int flags) override;
    void ShowError(const QString& message) override;
    std::optional<TColor> ChooseColor(QWidget* parent) override;
    void SetChooserColor(TColor color) override { chooserColor = color; }
    bool OpenFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                        QString& fileName) override;
    bool SaveFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                        QString& fileName) override;
};

} // namespace tintor
