// A Platform for tests, one scripted twin per interface: every call is recorded in one log in
// order, and answers come from a script.
#pragma once

#include "platform/Platform.h"
#include "support/ScriptedCallLog.h"
#include "support/ScriptedDesktopServices.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedProgramPlaces.h"
#include "support/ScriptedScreenServices.h"
#include "support/ScriptedTopWindows.h"

namespace tintor {

class ScriptedPlatform : public Platform,
                         public ScriptedDialogs,
                         public ScriptedDesktopServices,
                         public ScriptedScreenServices,
                         public ScriptedTopWindows,
                         public ScriptedProgramPlaces {};

} // namespace tintor
