// The screen as the windows and the colour picker see it: its size, the pointer, frozen screen
// grabs and the desktop portal's colour picker. Part of Platform.
#pragma once

#include "platform/ScreenSources.h"

#include <QPoint>
#include <QSize>
#include <vector>

namespace tintor {

class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    virtual QSize ScreenSize() = 0;
    virtual QPoint CursorPos() = 0;

    // The screen colour picker's sources. GrabScreens freezes every screen at its device
    // pixels; it returns nothing where the screen cannot be read (a Wayland session).
    virtual std::vector<ScreenShot> GrabScreens() = 0;
    // Runs the desktop portal's colour picker and waits for its answer.
    virtual PortalAnswer PortalPickColor() = 0;
};

} // namespace tintor
