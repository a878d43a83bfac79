// What the history window needs from the main window: its colour and ticked display format,
// setting a colour as the saved colours window's Set does, saving one into a slot as Save does,
// the saved colours themselves and the group the HTML test page is written from, and a colour
// picked from the screen.
#pragma once

#include "colour/ColorValue.h"

#include <QString>
#include <optional>

namespace tintor {

class SlotsModel;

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
    // The twelve saved colours and their group names; the window follows its signals.
    virtual const SlotsModel& SavedSlots() const = 0;
    // The group (1..3) chosen for the HTML test page in the saved colours window.
    virtual int PageGroup() const = 0;
    // Runs the screen picker and gives the colour picked, without making it current; nothing
    // when the user cancels or no picker can run (the user has been told then).
    virtual std::optional<TColor> PickColor() = 0;
};

} // namespace tintor
