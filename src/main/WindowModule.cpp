// The entry points of the window module, the only names it exports (cli/WindowModule.h).
#include "cli/WindowModule.h"
#include "main/WindowMain.h"
#include "picker/PickCommand.h"

#include <type_traits>

extern "C" {

__attribute__((visibility("default"))) int tintor_window_main(int argc, char** argv,
                                                              void (*fontsLoaded)()) {
    return tintor::RunWindows(argc, argv, fontsLoaded);
}

__attribute__((visibility("default"))) int
tintor_pick_main(int* argc, char** argv, const char* notation, const char* pattern) {
    return tintor::RunPickCommand(*argc, argv, notation, pattern);
}

} // extern "C"

// The exported functions have the types the program calls them through.
static_assert(std::is_same_v<decltype(&tintor_window_main), tintor::WindowMainFunction>);
static_assert(std::is_same_v<decltype(&tintor_pick_main), tintor::PickMainFunction>);
