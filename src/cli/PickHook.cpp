// --pick: handed to the screen picker in the window module, which needs a window system.
#include "cli/CommandLine.h"
#include "cli/WindowModule.h"

namespace tintor {

int RunPickHook(int& argc, char** argv, int format) {
    const auto run = reinterpret_cast<PickMainFunction>(WindowModuleEntry(PickMainEntry));
    return run ? run(&argc, argv, format) : ExitFailed;
}

} // namespace tintor
