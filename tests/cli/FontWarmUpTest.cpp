// The font configuration's loading beside the window's start: started at most once, and every
// wait after it (or without it) returns with nothing left running.
#include "cli/FontWarmUp.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace tintor {
namespace {

TEST(FontWarmUpTest, StartsOnceAndEveryWaitReturns) {
    WaitForFontConfig(); // nothing started yet
    StartFontConfigLoading();
    StartFontConfigLoading(); // a second start while the first runs is no second thread
    WaitForFontConfig();
    WaitForFontConfig();
    // Where fontconfig is installed (as with every Qt desktop) it is now loaded and stays so,
    // for the window module's own use.
    if (void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        const auto initialized = reinterpret_cast<int (*)()>(::dlsym(library, "FcInit"));
        ASSERT_NE(initialized, nullptr);
        EXPECT_TRUE(initialized()); // already set up: returns at once
        ::dlclose(library);
    }
    // After a wait, another start is allowed (the program's only caller starts once).
    StartFontConfigLoading();
    WaitForFontConfig();
}

} // namespace
} // namespace tintor
