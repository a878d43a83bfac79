// A stand-in for the main window, for building the saved colours window on its own: the text
// box's bytes are set by the test, colours put into the main window, the stay-on-top styles
// applied and the test page groups asked for are recorded.
#pragma once

#include "colorsave/MainWindowLink.h"

#include <string>
#include <utility>
#include <vector>

namespace tintor::test {

class FakeMainWindowLink : public MainWindowLink {
public:
    // What the main window's text box holds.
    std::string shownText;
    // Every PutColor, in order: the colour and the text.
    std::vector<std::pair<TColor, std::string>> putColors;
    // Every ApplyStayOnTop, in order.
    std::vector<bool> stayOnTopApplied;
    // Every ShowPageGroup, in order.
    std::vector<int> pageGroupsShown;

    std::string ShownText() const override { return shownText; }
    void PutColor(TColor color, const std::string& text) override {
        putColors.emplace_back(color, text);
    }
    void ApplyStayOnTop(bool onTop) override { stayOnTopApplied.push_back(onTop); }
    void ShowPageGroup(int group) override { pageGroupsShown.push_back(group); }
};

} // namespace tintor::test
