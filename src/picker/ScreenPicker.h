// Picking a colour from the screen: the frozen screens with the magnifier where the screen can
// be read, the desktop portal's picker where it cannot (a Wayland session).
#pragma once

#include "colour/ColorValue.h"
#include "platform/Platform.h"

#include <QString>
#include <string>
#include <vector>

namespace tintor {

struct PickOutcome {
    enum Kind { Picked, Cancelled, Unavailable };
    Kind kind = Cancelled;
    // For Picked: the last colour picked, and every colour picked in this run, in order (the
    // user may pick several before the picker closes).
    TColor color = 0;
    std::vector<TColor> picks;
    // For Unavailable: the one message to show.
    QString message;
};

struct PickerOptions {
    // The display format the magnifier shows codes in (and a copied pick is written in).
    int format = 0;
    // The picker's own file (PickerPrefs.h): the copy tick, the zoom and the key hint shown
    // once. Empty: nothing is remembered and the hint is not shown.
    std::string prefsPath;
};

// Runs the picker until the user picks or cancels. The application's stay-on-top windows are
// lowered meanwhile and come back after.
PickOutcome RunScreenPicker(Platform& platform, const PickerOptions& options);
inline PickOutcome RunScreenPicker(Platform& platform, int format) {
    return RunScreenPicker(platform, PickerOptions{format, {}});
}

// The code the picker shows for a colour: the formatter of display format n, or the HTML form
// where n names no format.
QString PickerCodeText(int format, TColor color);

// The message when neither the screen nor the portal can give a colour.
QString PickerUnavailableMessage(const QString& reason);

// The line that names the picker's keys on its first use.
QString PickerKeyHint();

// The caption of the picker menu's tick that copies each pick.
QString CopyOnPickCaption();

} // namespace tintor
