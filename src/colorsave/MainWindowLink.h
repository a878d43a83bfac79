// What the saved colours window needs from the main window, and nothing more: the text box's
// bytes, the ticked display formats, putting a colour with its text into the main window, and
// the main window's stay-on-top style at start-up. The main window implements it.
#pragma once

#include "colour/ColorValue.h"

#include <string>
#include <vector>

namespace tintor {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The bytes of the main window's text box.
    virtual std::string ShownText() const = 0;
    // The display formats (1 HTML .. 5 C++) whose items are ticked, in that order.
    virtual std::vector<int> TickedFormats() const = 0;
    // Shows a colour on the colour panel and its text in the text box, and makes it current.
    virtual void PutColor(TColor color, const std::string& text) = 0;
    // Applies the main window's stored stay-on-top style, with its menu mark.
    virtual void ApplyStayOnTop(bool onTop) = 0;
};

} // namespace tintor
