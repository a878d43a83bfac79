// Loads the window module from the program's own directory or from where an installation puts
// it, found through /proc/self/exe, so the program needs no RPATH and can be moved with its
// module.
#include "cli/WindowModule.h"

#include "cli/CommandLine.h"
#include "cli/FontWarmUp.h"
#include "cli/Output.h"
#include "platform/Utf8.h"

#include <dlfcn.h>
#include <string>
#include <unistd.h>

#ifndef TINTOR_WINDOW_MODULE_DIR
#define TINTOR_WINDOW_MODULE_DIR "../lib/tintor"
#endif

namespace tintor {

namespace {

// The directory of the running program's file, with a final "/"; empty when it cannot be read.
std::string ProgramDirectory() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

void* LoadModule() {
    const std::string dir = ProgramDirectory();
    const std::string places[] = {dir + WindowModuleFile,
                                  dir + TINTOR_WINDOW_MODULE_DIR "/" + WindowModuleFile};
    for (const std::string& place : places) {
        if (::access(place.c_str(), F_OK) != 0) continue;
        if (void* module = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL)) return module;
        // The module is there but cannot be loaded (a library it needs is missing, say).
        const char* error = ::dlerror();
        Fail(ExitFailed, U("ウィンドウの部分を読み込めません: ") +
                             QString::fromLocal8Bit(error ? error : place.c_str()));
        return nullptr;
    }
    Fail(ExitFailed, U("ウィンドウの部分 %1 が見つかりません: %2")
                         .arg(QString::fromLatin1(WindowModuleFile),
                              QString::fromLocal8Bit(places[1].c_str())));
    return nullptr;
}

} // namespace

void* WindowModuleEntry(const char* name) {
    static void* const module = LoadModule();
    if (!module) return nullptr;
    void* entry = ::dlsym(module, name);
    if (!entry)
        Fail(ExitFailed, U("ウィンドウの部分に %1 がありません").arg(QString::fromLatin1(name)));
    return entry;
}

int RunWindowModule(int argc, char** argv) {
    // Fontconfig's loading runs beside loading the module and the window's first steps.
    StartFontConfigLoading();
    const auto run = reinterpret_cast<WindowMainFunction>(WindowModuleEntry(WindowMainEntry));
    const int status = run ? run(argc, argv, &WaitForFontConfig) : ExitFailed;
    WaitForFontConfig();
    return status;
}

} // namespace tintor
