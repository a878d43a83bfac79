// What the saved colours window needs from the main window, and nothing more: the text box's
// bytes, putting a colour with its text into the main window, the main window's stay-on-top
// style at start-up, and showing a group's test page in the history window. The main window
// implements it; the current colour and the ticked display format are read from the
// current-colour model.
#pragma once

#include "colour/ColorValue.h"

#include <string>

namespace tintor {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The bytes of the main window's text box.
    virtual std::string ShownText() const = 0;
    // Shows a colour's text in the text box and makes the colour current.
    virtual void PutColor(TColor color, const std::string& text) = 0;
    // Applies the main window's stored stay-on-top style, with its menu mark.
    virtual void ApplyStayOnTop(bool onTop) = 0;
    // Opens the history window on its page "見え方" with the test page of group g (1..3).
    virtual void ShowPageGroup(int group) = 0;
};

} // namespace tintor
