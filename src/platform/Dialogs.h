// The modal dialogs and boxes the windows open: message and error boxes, the colour chooser and
// the file dialogs. Part of Platform; tests answer them from a script.
#pragma once

#include "colour/ColorValue.h"
#include "core/Version.h"

#include <QString>
#include <optional>

class QWidget;

namespace tintor {

inline constexpr const char* ApplicationTitle = VersionTitle;

// Message box flags and answers, as the handlers name them.
inline constexpr int MB_OKCANCEL_EXCLAMATION = 0x31;
inline constexpr int MB_YESNO_EXCLAMATION = 0x34;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Plain message: text, one OK button, the application title as caption.
    virtual void ShowMessage(const QString& text) = 0;
    // Message box with caption, text and flags (0x31 OK/Cancel, 0x34 Yes/No); returns the answer.
    virtual int MessageBox(const QString& text, const QString& caption, int flags) = 0;
    // Error box: the message (with "." appended where its last byte sorts after "."), the
    // application title as caption, an error icon and an OK button.
    virtual void ShowError(const QString& message) = 0;

    // The shared colour chooser CD: opens at the colour it returned last (black at first), or
    // at the colour set since, and keeps its sixteen custom colours for the run. Returns the
    // chosen colour, or nothing.
    virtual std::optional<TColor> ChooseColor(QWidget* parent) = 0;
    // The colour the chooser opens at next.
    virtual void SetChooserColor(TColor color) = 0;

    // File dialogs. filter is "description|pattern"; the dialog adds defaultExt to a typed name
    // without one. fileName is what the dialog offers and, after OK, the chosen path.
    virtual bool OpenFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                                QString& fileName) = 0;
    virtual bool SaveFileDialog(QWidget* parent, const QString& filter, const QString& defaultExt,
                                QString& fileName) = 0;
};

} // namespace tintor
