// TINTOR's program entry: the command line runs here on QtCore alone; the windows are loaded
// from the window module only when no command is asked for.
#include "cli/CommandLine.h"
#include "cli/WindowModule.h"

int main(int argc, char** argv) {
    if (tintor::IsCommandLineCall(argc, argv)) return tintor::RunCommandLine(argc, argv);
    return tintor::RunWindowModule(argc, argv);
}
