// A picker run against the scripted platform: the frozen screens and which of them takes the
// keys, the portal where the screen cannot be read, and the stay-on-top windows around it.
#include "support/PickerScript.h"

#include "picker/PickerPrefs.h"
#include "picker/ScreenPicker.h"
#include "support/ScriptedPlatform.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace tintor::test {
namespace {

// Returns a copy of the names the scripted platform recorded, in call order.
std::vector<std::string> Calls(const ScriptedPlatform& platform) {
    return platform.calls;
}

TEST(ScreenPickerTest, PicksOnTheScreenThatHoldsThePointerAndRestoresTheStayOnTopBand) {
    ScriptedPlatform platform;
    // Two screens side by side; the right one at scale 2, each with its own tone.
    platform.screenShots = {PatternScreen(QRect(0, 0, 300, 200), 1, 0),
                            PatternScreen(QRect(300, 0, 300, 200), 2, 1)};
    // The pointer lies on the right screen, which spans x 300 to 600. Its logical place there is
    // (50, 40), doubled at scale 2 to device pixel (100, 80).
    QCursor::setPos(QPoint(350, 40));
    QPoint startPixel;
    WhenPickerShows([&](PickerView& view) {
        startPixel = view.Pixel();
        EXPECT_EQ(view.Shot().geometry.x(), 300);
        // Right moves one device pixel, to (101, 80), and Enter picks it; the colour is checked
        // against tone 1 below.
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Enter);
    });
    const PickOutcome outcome = RunScreenPicker(platform, FormatRgb);

    EXPECT_EQ(startPixel, QPoint(100, 80)); // logical (50, 40) on that screen, at scale 2
    ASSERT_EQ(outcome.kind, PickOutcome::Picked);
    EXPECT_EQ(outcome.color, PatternColor(101, 80, 1));
    // The stay-on-top windows are normalized before the grab and restored after the pick, whatever
    // the outcome.
    EXPECT_EQ(Calls(platform),
              (std::vector<std::string>{"NormalizeTopMosts", "GrabScreens", "RestoreTopMosts"}));
    EXPECT_EQ(ActivePickerView(), nullptr); // the views are gone
}

TEST(ScreenPickerTest, EscapeCancelsAndTheBandComesBackAllTheSame) {
    ScriptedPlatform platform;
    platform.screenShots = {PatternScreen(QRect(0, 0, 300, 200))};
    QCursor::setPos(QPoint(20, 20));
    WhenPickerShows([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Escape); });
    EXPECT_EQ(RunScreenPicker(platform, FormatHtml).kind, PickOutcome::Cancelled);
    EXPECT_EQ(Calls(platform),
              (std::vector<std::string>{"NormalizeTopMosts", "GrabScreens", "RestoreTopMosts"}));
}

// No screen shots are scripted, so the grab yields nothing and the scripted portal answers each
// case.
TEST(ScreenPickerTest, WithoutAReadableScreenThePortalPicks) {
    const struct {
        const char* name;
        PortalAnswer answer;
        PickOutcome::Kind kind;
        TColor color;
        const char* message;
    } cases[] = {
        {"picked", {PortalAnswer::Picked, 0x00336699, {}}, PickOutcome::Picked, 0x00336699, ""},
        {"cancelled", {PortalAnswer::Cancelled, 0, {}}, PickOutcome::Cancelled, 0, ""},
        {"failed",
         {PortalAnswer::Failed, 0, QStringLiteral("デスクトップポータルから応答がありません")},
         PickOutcome::Unavailable,
         0,
         "この環境では画面から色を拾えません\r\n（デスクトップポータルから応答がありません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh platform per case keeps one case's recorded calls and portal answer out of the
        // next.
        ScriptedPlatform platform;
        platform.portalAnswers = {c.answer};
        const PickOutcome outcome = RunScreenPicker(platform, FormatHtml);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.color, c.color);
        EXPECT_EQ(outcome.message.toStdString(), c.message);
        EXPECT_EQ(Calls(platform),
                  (std::vector<std::string>{"NormalizeTopMosts", "GrabScreens", "PortalPickColor",
                                            "RestoreTopMosts"}));
    }
}

// A picker run with the picker's own file in a temporary folder.
class RememberingPickerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::string prefsPath;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The picker's file lives beside System.tri; PickerPrefsTest shows it is named Picker.tri.
        prefsPath = PickerPrefsPath(dir.filePath(QStringLiteral("System.tri")).toStdString());
        platform.screenShots = {PatternScreen(QRect(0, 0, 300, 200))};
        // The view starts on pixel (20, 30), so a pick made before any move takes that pixel.
        QCursor::setPos(QPoint(20, 30));
    }
    PickOutcome Run(std::function<void(PickerView&)> act) {
        WhenPickerShows(std::move(act));
        // Runs in the Delphi-style format with the temporary prefs file, so the clipboard text and
        // the remembered settings can be checked.
        return RunScreenPicker(platform, {FormatDelphi, prefsPath});
    }
    // Finds the picker's context menu among the top-level widgets by its object name; it returns
    // null if the menu is not open.
    static QMenu* PickerMenu() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window);
                menu && menu->objectName() == "PickerMenu")
                return menu;
        return nullptr;
    }
};

TEST_F(RememberingPickerTest, ShiftPicksKeepThePickerOpenAndEscapeKeepsWhatWasPicked) {
    const PickOutcome outcome = Run([](PickerView& view) {
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        // Right moves to (21, 30), but the Shift click below moves to (40, 50) first, so (21, 30)
        // is never picked.
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 50));
        EXPECT_TRUE(view.isVisible()); // still picking
        QTest::keyClick(&view, Qt::Key_Escape);
    });
    ASSERT_EQ(outcome.kind, PickOutcome::Picked);
    // Escape after Shift picks ends with a pick, not a cancel. All picks are kept in order, and
    // the last one is the outcome's colour.
    EXPECT_EQ(outcome.picks, (std::vector<TColor>{PatternColor(20, 30), PatternColor(40, 50)}));
    EXPECT_EQ(outcome.color, PatternColor(40, 50));
    // Copy-on-pick is off by default, so no pick reaches the clipboard.
    EXPECT_TRUE(platform.CallsStartingWith("SetClipboardText").empty()); // not ticked
}

TEST_F(RememberingPickerTest, TheKeyHintShowsOnTheFirstRunOnly) {
    QStringList hints;
    auto hintThenCancel = [&](PickerView& view) {
        // Records the hint text the view shows, or an empty string if no hint is drawn.
        hints << (view.HintRect().isEmpty() ? QString() : PickerKeyHint());
        QTest::keyClick(&view, Qt::Key_Escape);
    };
    Run(hintThenCancel);
    Run(hintThenCancel);
    EXPECT_EQ(hints, (QStringList{PickerKeyHint(), QString()}));
    EXPECT_TRUE(LoadPickerPrefs(prefsPath).hintShown);
    // Only the picker's own file is written beside System.tri.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Picker.tri"});
}

TEST_F(RememberingPickerTest, TheMenuTickCopiesEachPickInTheDisplayFormatAndIsRemembered) {
    Run([](PickerView& view) {
        // The Menu key opens the picker's menu while the view is still shown.
        QTest::keyClick(&view, Qt::Key_Menu);
        QMenu* menu = PickerMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        QAction* tick = menu->findChild<QAction*>("mnuCopyOnPick");
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(tick->text(), CopyOnPickCaption());
        EXPECT_FALSE(tick->isChecked());
        tick->trigger();
        // The menu is hidden so that the keys that follow reach the view.
        menu->hide();
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Return);
    });
    // The first copy is pixel (20, 30) from the Shift Return; the second is (20, 31), one pixel
    // down.
    EXPECT_EQ(
        platform.CallsStartingWith("SetClipboardText"),
        (std::vector<std::string>{"SetClipboardText: $00101E14", "SetClipboardText: $00101F14"}));
    EXPECT_TRUE(LoadPickerPrefs(prefsPath).copyOnPick);

    // Remembered: the next run copies without being asked, also the portal's pick.
    platform.calls.clear();
    // With no screen shots the next run falls to the portal, which shows that copying also covers
    // the portal's pick.
    platform.screenShots.clear();
    platform.portalAnswers = {{PortalAnswer::Picked, 0x00336699, {}}};
    EXPECT_EQ(RunScreenPicker(platform, {FormatHtml, prefsPath}).color, 0x00336699);
    // The portal's colour 0x00336699 holds blue 33, green 66 and red 99, so in HTML it is #996633.
    EXPECT_EQ(platform.CallsStartingWith("SetClipboardText"),
              (std::vector<std::string>{"SetClipboardText: #996633"}));
}

TEST_F(RememberingPickerTest, ADamagedOrUnwritableFileNeverStopsThePicker) {
    // Garbage in the file: the defaults, and the picker picks.
    QFile file(QString::fromStdString(prefsPath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are not text, values that do not parse and a long tail. The load must fall back
    // to its defaults rather than fail.
    file.write(QByteArray("\xff\xfe"
                          "Zoom=abc\r\nCopyOnPick=yes\r\n") +
               QByteArray(100000, 'x'));
    file.close();
    EXPECT_EQ(Run([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Return); }).color,
              PatternColor(20, 30));
    // "CopyOnPick=yes" did not turn copying on.
    EXPECT_TRUE(platform.CallsStartingWith("SetClipboardText").empty());

    // A folder where the file should be: nothing can be remembered, the pick still comes.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(prefsPath)));
    // With a folder at the file's path, saving cannot succeed, yet the run still returns the pick.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(prefsPath)));
    EXPECT_EQ(Run([](PickerView& view) { QTest::keyClick(&view, Qt::Key_Return); }).color,
              PatternColor(20, 30));
}

TEST(PickerPrefsTest, ReadsEachLineOnItsOwnAndKeepsDefaultsForTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = PickerPrefsPath(dir.filePath("System.tri").toStdString());
    EXPECT_EQ(path, dir.filePath("Picker.tri").toStdString());
    // A missing file gives the defaults: no hint shown yet, no copying, and zoom 10.
    const PickerPrefs missing = LoadPickerPrefs(path);
    EXPECT_FALSE(missing.hintShown);
    EXPECT_FALSE(missing.copyOnPick);
    EXPECT_EQ(missing.zoom, 10);

    ASSERT_TRUE(SavePickerPrefs(path, {true, true, 24}));
    const PickerPrefs saved = LoadPickerPrefs(path);
    EXPECT_TRUE(saved.hintShown);
    EXPECT_TRUE(saved.copyOnPick);
    EXPECT_EQ(saved.zoom, 24);

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each line is judged on its own: "1" reads as true, "2" does not, and "12x" is refused, so
    // zoom keeps its default of 10.
    file.write("HintShown=1\r\nCopyOnPick=2\r\nZoom=12x\r\n");
    file.close();
    const PickerPrefs mixed = LoadPickerPrefs(path);
    EXPECT_TRUE(mixed.hintShown);
    EXPECT_FALSE(mixed.copyOnPick);
    EXPECT_EQ(mixed.zoom, 10);
}

} // namespace
} // namespace tintor::test
