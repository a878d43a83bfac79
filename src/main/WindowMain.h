// The windows' side of the program: the application, the main window, the saved colours window.
#pragma once

namespace tintor {

// Runs the windows until the main window ends the program; returns the exit status.
// fontsLoaded, when given, is called before the first font is asked for: it waits for the
// font configuration that the program started loading beside the window's first steps.
int RunWindows(int argc, char** argv, void (*fontsLoaded)() = nullptr);

} // namespace tintor
