// The stay-on-top band for tests: calls are recorded; SetStayOnTop sets the window's flag.
#pragma once

#include "platform/TopWindows.h"
#include "support/ScriptedCallLog.h"

namespace tintor {

class ScriptedTopWindows : public virtual TopWindows, public virtual ScriptedCallLog {
public:
    void NormalizeTopMosts() override;
    void RestoreTopMosts() override;
    void SetStayOnTop(QWidget* window, bool onTop) override;
    void MinimizeApp() override;
};

} // namespace tintor
