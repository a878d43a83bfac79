// The current-colour model as listeners see it: each way a colour becomes current arrives once,
// with its origin, and a refused text or a cancelled chooser or pick announces nothing.
#include "support/PickerScript.h"
#include "support/WindowFixture.h"

#include "settings/SettingsEntries.h"

#include <QCursor>
#include <QTest>
#include <utility>
#include <vector>

namespace tintor::test {
namespace {

using Change = std::pair<TColor, ColorOrigin>;
using Changes = std::vector<Change>;

// Fixture whose tests compare the exact ordered list of colour announcements, so a missing,
// doubled or misattributed change fails the equality check at the end.
class CurrentColorOrigin : public WindowFixture {
protected:
    // Each colorChanged emission since the last Listen, in arrival order, as a colour and its
    // origin.
    Changes changes;
    // Must run after `state` exists and before the actions under test, since it connects to that
    // state's model; a second call on the same state adds a second connection and records each
    // change twice.
    void Listen() {
        changes.clear();
        QObject::connect(
            &state->currentColor, &CurrentColorModel::colorChanged,
            [this](TColor color, ColorOrigin origin) { changes.emplace_back(color, origin); });
    }
    // Goes through the text box and the SHOW button as a user would, so the text is parsed by the
    // same path a click takes.
    void Show(const std::string& text) {
        Ui(*main).CopyEdit->SetBytes(text);
        Ui(*main).ButtonShow->click();
    }
};

TEST_F(CurrentColorOrigin, EachSourceAnnouncesItsColourOnce) {
    Set({{idx::SlotColor0 + 1, "$00FF8000"}, {idx::SlotName0 + 1, "#0080FF"}});
    StartBoth();
    Listen();

    // The first chooser click answers a colour; the second answers nothing, which counts as
    // cancelled and must add no entry.
    platform.colorAnswers = {0x00112233, std::nullopt};
    Ui(*main).MainPanel->clicked();
    Ui(*main).MainPanel->clicked(); // cancelled
    // HTML order is red, green, blue while the colour value holds blue in the high byte: "#665544"
    // gives red 0x66, green 0x55, blue 0x44, so 0x00445566.
    Show("#665544");
    Show("#665544"); // the same colour again is announced again
    // Neither an unknown name nor "#12345G" (G is no hex digit) may produce an entry.
    Show("nosuchname");
    Show("#12345G");

    // Return accepts the pick at the cursor; Escape cancels the second pick, so only one Picker
    // entry is expected.
    platform.screenShots = {PatternScreen(QRect(0, 0, 320, 240))};
    QCursor::setPos(QPoint(200, 10));
    WhenPickerShows([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Return); });
    Ui(*main).mnuPickScreenColor->trigger();
    WhenPickerShows([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Escape); });
    Ui(*main).mnuPickScreenColor->trigger();

    // Set1 makes slot 1's stored colour current with the Other origin; it is the last entry and so
    // the final colour.
    Ui(*saveForm).Set1->click();

    EXPECT_EQ(changes, (Changes{{0x00112233, ColorOrigin::Chooser},
                                {0x00445566, ColorOrigin::Show},
                                {0x00445566, ColorOrigin::Show},
                                {PatternColor(200, 10), ColorOrigin::Picker},
                                {0x00FF8000, ColorOrigin::Other}}));
    EXPECT_EQ(state->currentColor.color(), 0x00FF8000);
    EXPECT_EQ(Ui(*main).MainPanel->Color(), 0x00FF8000);
}

// State and window are built by hand here so that Listen can connect before FormCreate announces
// the stored base colour.
TEST_F(CurrentColorOrigin, StartUpMakesTheStoredPanelColourCurrent) {
    Set({{idx::BaseColor, "$000080FF"}});
    WriteSettingsFile();
    state = std::make_unique<SharedState>(platform);
    main = std::make_unique<TMainForm>(*state);
    Listen();
    main->Guard([this] { main->FormCreate(); });
    EXPECT_EQ(changes, (Changes{{0x000080FF, ColorOrigin::Other}}));
}

} // namespace
} // namespace tintor::test
