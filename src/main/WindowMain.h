// The windows' side of the program: the application, the main window, the saved colours window.
#pragma once

namespace tintor {

// Runs the windows until the main window ends the program; returns the exit status.
int RunWindows(int argc, char** argv);

} // namespace tintor
