// The program's top-level windows as a whole: the stay-on-top band, and minimising them all.
// Part of Platform.
#pragma once

class QWidget;

namespace tintor {

class TopWindows {
public:
    virtual ~TopWindows() = default;

    // Takes the application's stay-on-top windows out of the top-most band, and back.
    virtual void NormalizeTopMosts() = 0;
    virtual void RestoreTopMosts() = 0;
    // Lowers them for as long as the help viewer stays open; they return when it closes.
    virtual void NormalizeTopMostsWhileHelpShows() { NormalizeTopMosts(); }
    // Makes a top-level window stay on top or not, while it keeps its place and visibility.
    virtual void SetStayOnTop(QWidget* window, bool onTop) = 0;
    // Minimise the whole application.
    virtual void MinimizeApp() = 0;
};

// Lowers the stay-on-top windows for as long as it lives, so a box or viewer opened meanwhile
// is not hidden behind them; they come back also when an error ends the scope.
class LoweredTopMosts {
public:
    explicit LoweredTopMosts(TopWindows& windows) : windows_(windows) {
        windows_.NormalizeTopMosts();
    }
    ~LoweredTopMosts() { windows_.RestoreTopMosts(); }
    LoweredTopMosts(const LoweredTopMosts&) = delete;
    LoweredTopMosts& operator=(const LoweredTopMosts&) = delete;

private:
    TopWindows& windows_;
};

} // namespace tintor
