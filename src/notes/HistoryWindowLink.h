// What the history window needs from the main window: its colour and ticked display format,
// setting a colour as the saved colours window's Set does, saving one into a slot as Save does.
#pragma once

#include "colour/ColorValue.h"

#include <QString>

namespace tintor {

class HistoryWindowLink {
public:
    virtual ~HistoryWindowLink() = default;

    virtual TColor CurrentColor() const = 0;
    // The ticked display format (1 HTML .. 5 C++), or 0 when none is.
    virtual int TickedDisplayFormat() const = 0;
    // Puts the colour with its text in the ticked format into the text box, the current colour
    // and the colour panel.
    virtual void SetColor(TColor color) = 0;
    // Saves the colour into slot n (1..12) with its name in the ticked format, and stores it.
    virtual void SaveToSlot(int n, TColor color) = 0;
    // What slot n is called in a menu: its group and its current name.
    virtual QString SlotLabel(int n) const = 0;
};

} // namespace tintor
