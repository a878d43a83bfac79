// Fontconfig is thread-safe (its configuration is set once, atomically), so FcInit may run on
// any thread; the window's own first call then finds the configuration loaded. It is reached
// through dlopen: the program itself does not link the window system's libraries, and the
// window module links the same libfontconfig.so.1, which stays loaded.
#include "cli/FontWarmUp.h"

#include <dlfcn.h>
#include <system_error>
#include <thread>

namespace tintor {

namespace {
std::thread& Loader() {
    static std::thread loader;
    return loader;
}
} // namespace

void StartFontConfigLoading() {
    if (Loader().joinable()) return;
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    const auto init = reinterpret_cast<int (*)()>(::dlsym(library, "FcInit"));
    if (!init) return;
    try {
        Loader() = std::thread([init] { init(); });
    } catch (const std::system_error&) {
        // No thread to spare: the window loads the configuration itself when it needs it.
    }
}

void WaitForFontConfig() {
    if (Loader().joinable()) Loader().join();
}

} // namespace tintor
