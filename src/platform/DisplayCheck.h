// Whether the window system the program is about to use is there. Without it Qt aborts with its
// own generic text; the program instead says in one line what is missing and ends with status 1.
#pragma once

#include <string>

namespace tintor {

// The line to print when no display that Qt would use (the -platform argument, else
// QT_QPA_PLATFORM, else X11; each entry of a ";" list is tried) can be reached; empty when one
// can. Only X11 and Wayland are checked; other platforms are taken as available.
std::string MissingDisplayMessage(int argc, char** argv);

// Chooses the window system before Qt starts: the windows are placed and kept on top by
// absolute coordinates, which only X11 honours, so a Wayland session runs them through
// XWayland unless the user chose a platform (QT_QPA_PLATFORM). The portal still picks colours
// there.
void PreferX11OnWayland();

// Lives while the application object is made. Connecting to the display is Qt's first step, so
// instead of a connection of its own beforehand (a round trip to the X server on every start),
// the program waits for Qt to give up: Qt's messages are held meanwhile, and should Qt end on a
// fatal error while MissingDisplayMessage has a line, that line is printed and the program ends
// with status 1. Otherwise, and once released, the held messages go out as Qt would have sent
// them.
class DisplayFailureGuard {
public:
    DisplayFailureGuard(int argc, char** argv);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
    void Release();
};

} // namespace tintor
