// --pick: handed to the screen picker in the window module, which needs a window system.
#include "cli/CommandLine.h"
#include "cli/WindowModule.h"

namespace tintor {

int RunPickHook(int& argc, char** argv, const std::string& notation, const std::string& pattern) {
    const auto run = reinterpret_cast<PickMainFunction>(WindowModuleEntry(PickMainEntry));
    return run ? run(&argc, argv, notation.c_str(), pattern.c_str()) : ExitFailed;
}

} // namespace tintor
