// The windows live in a private shared module that the program loads only when it opens one, so
// that a command-line call maps QtCore and nothing of the window system.
#pragma once

namespace tintor {

// The module's file name, and the entry points it exports (C names, so the program finds them
// with dlsym).
inline constexpr char WindowModuleFile[] = "libtintor-window.so";
inline constexpr char WindowMainEntry[] = "tintor_window_main";
inline constexpr char PickMainEntry[] = "tintor_pick_main";
// The main window; it calls fontsLoaded (when given) before it asks for its first font.
using WindowMainFunction = int (*)(int argc, char** argv, void (*fontsLoaded)());
// tintor --pick; notation: a notation id or empty, pattern: a template or empty.
using PickMainFunction = int (*)(int* argc, char** argv, const char* notation, const char* pattern);

// An entry point of the module, loading the module on first use from beside the program (the
// build tree, a portable copy), else from the installed <libdir>/tintor/ found relative to the
// program's own file; nullptr after a message on standard error that says why it could not be
// loaded.
void* WindowModuleEntry(const char* name);

// Runs the main window; returns the exit status (1 when the module cannot be loaded).
int RunWindowModule(int argc, char** argv);

} // namespace tintor
