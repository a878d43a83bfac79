// `tintor --pick`: the screen colour picker for scripts, other programs and desktop shortcuts.
#pragma once

#include <string>

namespace tintor {

// Picks a colour and prints its code on standard output (each colour of a run of several
// picks on a line of its own), in display format `format` or, for 0, the stored display
// format; returns 0, 1 on a cancel and 2 where no colour can be read. Where a window runs on
// the same System.tri, that window picks and takes the colour as its own; otherwise the
// picker runs here, with its own application object. System.tri is read, never written.
int RunPickCommand(int& argc, char** argv, int format = 0);

// The display format stored in the user's System.tri (read only); 0 when none can be read.
int StoredDisplayFormat(const std::string& exeDir, const std::string& configHome);

} // namespace tintor
