// `tintor --pick`: the screen colour picker for scripts, other programs and desktop shortcuts.
#pragma once

#include <string>

namespace tintor {

// Picks a colour and prints its code on standard output (each colour of a run of several
// picks on a line of its own): in the notation with id `notation`, else through the template
// `pattern`, else in the stored display format; returns 0, 1 on a cancel and 2 where no colour
// can be read (or a colour has no text in the notation asked for). Where a window runs on
// the same System.tri, that window picks and takes the colour as its own; otherwise the
// picker runs here, with its own application object. System.tri is read, never written.
int RunPickCommand(int& argc, char** argv, const std::string& notation = {},
                   const std::string& pattern = {});

// The display format stored in the user's System.tri (read only); 0 when none can be read.
int StoredDisplayFormat(const std::string& exeDir, const std::string& configHome);

} // namespace tintor
