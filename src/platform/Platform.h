// The services the windows need from the desktop, one interface per concern: dialogs and boxes
// (Dialogs.h), clipboard, help and browser (DesktopServices.h), screen, pointer, grabs and the
// portal (ScreenServices.h), the stay-on-top band (TopWindows.h), and the program's places
// (ProgramPlaces.h). Platform joins them, so a window takes one reference. One real
// implementation on Qt (QtPlatform) and one scripted implementation for tests
// (tests/support/ScriptedPlatform, built from one scripted twin per interface).
#pragma once

#include "platform/DesktopServices.h"
#include "platform/Dialogs.h"
#include "platform/ProgramPlaces.h"
#include "platform/ScreenServices.h"
#include "platform/TopWindows.h"

#include <QString>
#include <exception>
#include <functional>

namespace tintor {

// The interfaces are virtual bases, so an implementation may be put together from one
// implementation of each (as the scripted platform is).
class Platform : public virtual Dialogs,
                 public virtual DesktopServices,
                 public virtual ScreenServices,
                 public virtual TopWindows,
                 public virtual ProgramPlaces {};

// Runs a handler; an error escaping it is shown in the error box and the program goes on.
void Guarded(Dialogs& dialogs, const std::function<void()>& handler);

// The error box text for an error: its message, "." appended when the last byte sorts after ".".
QString ErrorBoxText(const std::exception& error);

} // namespace tintor
