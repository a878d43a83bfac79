// Fontconfig reads its configuration and every font cache on first use, the largest single step
// of a window's start. The program starts that reading on a second thread before it loads the
// window module, so it overlaps loading the module and connecting to the display; the window
// waits for it before it asks for its first font.
#pragma once

namespace tintor {

// Starts fontconfig's loading on a second thread; nothing when fontconfig cannot be loaded.
void StartFontConfigLoading();
// Waits until that loading has ended (at once when none was started). Main thread only.
void WaitForFontConfig();

} // namespace tintor
