// A stand-in for the main window, for building the saved colours window on its own: the text
// box's bytes and the ticked display formats are set by the test, colours put into the main
// window and the stay-on-top styles applied are recorded.
#pragma once

#include "colorsave/MainWindowLink.h"

#include <string>
#include <utility>
#include <vector>

namespace tintor::test {

class FakeMainWindowLink : public MainWindowLink {
public:
    // What the main window's text box holds, and the display formats (1 HTML .. 5 C++) whose
    // items are ticked, in that order.
    std::string shownText;
    std::vector<int> tickedFormats;
    // Every PutColor, in order: the colour and the text.
    std::vector<std::pair<TColor, std::string>> putColors;
    // Every ApplyStayOnTop, in order.
    std::vector<bool> stayOnTopApplied;

    std::string ShownText() const override { return shownText; }
    std::vector<int> TickedFormats() const override { return tickedFormats; }
    void PutColor(TColor color, const std::string& text) override {
        putColors.emplace_back(color, text);
    }
    void ApplyStayOnTop(bool onTop) override { stayOnTopApplied.push_back(onTop); }
};

} // namespace tintor::test
