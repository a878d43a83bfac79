// The screen for tests: its size and the pointer as set, grabs and portal answers from a script.
#pragma once

#include "platform/ScreenServices.h"
#include "support/ScriptedCallLog.h"

#include <deque>

namespace tintor {

class ScriptedScreenServices : public virtual ScreenServices, public virtual ScriptedCallLog {
public:
    QSize screen{1024, 768};
    QPoint cursor{100, 100};
    // The screens GrabScreens returns (none: the screen cannot be read), and the portal's
    // answers (when empty: no portal).
    std::vector<ScreenShot> screenShots;
    std::deque<PortalAnswer> portalAnswers;

    QSize ScreenSize() override { return screen; }
    QPoint CursorPos() override { return cursor; }
    std::vector<ScreenShot> GrabScreens() override;
    PortalAnswer PortalPickColor() override;
};

} // namespace tintor
