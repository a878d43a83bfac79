// The widget layer at once, for a window that builds controls: colour values on widgets
// (WidgetColors.h), tags, hints and owners (ControlTraits.h), the three widgets of their own
// (ColorPanel.h, ByteLineEdit.h, FlatButton.h) and the windows' font (FontFit.h). Code that
// needs one of them includes that header alone.
#pragma once

#include "platform/ByteLineEdit.h"
#include "platform/ColorPanel.h"
#include "platform/ControlTraits.h"
#include "platform/FlatButton.h"
#include "platform/FontFit.h"
#include "platform/WidgetColors.h"
