// The global shortcut through the desktop portal, against stand-in portals on a private bus:
// the session and the binding, the shortcut running the call back, desktops that have no such
// shortcut (one log line, nothing else), and signals from connections that are not the portal.
#include "support/StandInShortcutPortal.h"

#include "platform/GlobalShortcutPortal.h"

namespace tintor::test {
namespace {

using State = GlobalShortcutPortal::State;

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler previous_;
};

GlobalShortcutOptions Options(const QString& address) {
    GlobalShortcutOptions options;
    options.busAddress = address;
    options.description = QStringLiteral("画面から色を拾う");
    options.preferredTrigger = QStringLiteral("CTRL+SHIFT+E");
    options.parentWindow = QStringLiteral("x11:2a");
    return options;
}

// Runs the event loop until the shortcut is bound or given up.
bool Settle(const GlobalShortcutPortal& shortcut) {
    return QTest::qWaitFor(
        [&] { return shortcut.state() == State::Bound || shortcut.state() == State::Unavailable; },
        5000);
}

TEST(GlobalShortcutPortalTest, BindsTheShortcutAndRunsItOnlyForItsOwnActivation) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    StandInShortcutPortal portal;
    ASSERT_TRUE(portal.Serve(bus.address));

    int runs = 0;
    LogCapture log;
    {
        GlobalShortcutPortal shortcut(Options(bus.address), [&] { ++runs; });
        EXPECT_EQ(shortcut.state(), State::Idle);
        shortcut.Start();
        ASSERT_TRUE(Settle(shortcut));
        ASSERT_EQ(shortcut.state(), State::Bound);

        EXPECT_FALSE(portal.createOptions.value("handle_token").toString().isEmpty());
        EXPECT_FALSE(portal.createOptions.value("session_handle_token").toString().isEmpty());
        EXPECT_EQ(portal.boundId, "pick");
        EXPECT_EQ(portal.boundShortcut.value("description").toString(), "画面から色を拾う");
        EXPECT_EQ(portal.boundShortcut.value("preferred_trigger").toString(), "CTRL+SHIFT+E");
        EXPECT_EQ(portal.bindParentWindow, "x11:2a");

        const struct {
            const char* name;
            QString id;
            QString session;
            bool forged;
            int runs;
        } presses[] = {
            {"its shortcut", "pick", portal.sessionPath, false, 1},
            {"pressed again", "pick", portal.sessionPath, false, 2},
            {"another shortcut id", "other", portal.sessionPath, false, 2},
            {"another session", "pick", "/org/freedesktop/portal/desktop/session/x/y", false, 2},
            {"sent by another connection", "pick", portal.sessionPath, true, 2},
        };
        for (const auto& press : presses) {
            SCOPED_TRACE(press.name);
            portal.Activate(press.id, press.session, press.forged);
            ASSERT_TRUE(portal.Flush(press.forged));
            EXPECT_EQ(runs, press.runs);
        }
        EXPECT_TRUE(portal.closedSessions.isEmpty());
    }
    // Ending closes the session, so the desktop frees the keys.
    const QString session = portal.sessionPath;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !portal.closedSessions.isEmpty(); }, 5000));
    EXPECT_EQ(portal.closedSessions, QStringList{session});
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

// A desktop without global shortcuts, or one that says no: one line in the log, no session
// left open, the call back never run.
TEST(GlobalShortcutPortalTest, WithoutTheShortcutItLogsOneLineAndDoesNothing) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());

    const struct {
        const char* name;
        bool colourPortalOnly; // the colour picker's portal, without global shortcuts
        bool noPortal;
        StandInShortcutPortal::Mode mode;
        const char* line;
    } cases[] = {
        {"no portal on the bus", false, true, StandInShortcutPortal::Grant,
         "デスクトップポータルにグローバルショートカットの機能がありません"},
        {"a portal without global shortcuts", true, false, StandInShortcutPortal::Grant,
         "デスクトップポータルにグローバルショートカットの機能がありません"},
        {"session refused", false, false, StandInShortcutPortal::RefuseSession,
         "デスクトップポータルがグローバルショートカットを拒否しました"},
        {"binding refused", false, false, StandInShortcutPortal::RefuseBind,
         "デスクトップポータルがグローバルショートカットを拒否しました"},
        {"error reply", false, false, StandInShortcutPortal::ErrorReply,
         "デスクトップポータルが CreateSession に失敗しました: no sessions today"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPortal colourPortal;
        StandInShortcutPortal portal;
        portal.mode = c.mode;
        if (c.colourPortalOnly) {
            ASSERT_TRUE(colourPortal.Serve(bus.address));
        } else if (!c.noPortal) {
            ASSERT_TRUE(portal.Serve(bus.address));
        }

        int runs = 0;
        LogCapture log;
        GlobalShortcutPortal shortcut(Options(bus.address), [&] { ++runs; });
        shortcut.Start();
        ASSERT_TRUE(Settle(shortcut));
        EXPECT_EQ(shortcut.state(), State::Unavailable);
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
        EXPECT_EQ(log.lines().first().toStdString(),
                  std::string("グローバルショートカットは使えません: ") + c.line);

        if (c.mode == StandInShortcutPortal::RefuseBind) {
            // The session granted before the refusal is closed again.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !portal.closedSessions.isEmpty(); }, 5000));
            portal.Activate("pick", portal.sessionPath);
            ASSERT_TRUE(portal.Flush());
        }
        EXPECT_EQ(runs, 0);
    }

    LogCapture log;
    GlobalShortcutOptions options = Options(QStringLiteral("unix:path=/nonexistent/tintor-bus"));
    GlobalShortcutPortal shortcut(options, [] {});
    shortcut.Start();
    EXPECT_EQ(shortcut.state(), State::Unavailable);
    EXPECT_EQ(log.lines().size(), 1);
}

TEST(GlobalShortcutPortalTest, AnswersFromAnotherConnectionAreIgnored) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    StandInShortcutPortal portal;
    portal.mode = StandInShortcutPortal::ForgedFirst;
    ASSERT_TRUE(portal.Serve(bus.address));

    LogCapture log;
    int runs = 0;
    GlobalShortcutPortal shortcut(Options(bus.address), [&] { ++runs; });
    shortcut.Start();
    ASSERT_TRUE(Settle(shortcut));
    // The forger's refusals and its session did not count: the portal's own answers did.
    EXPECT_EQ(shortcut.state(), State::Bound);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    portal.Activate("pick", "/org/freedesktop/portal/desktop/session/forged/s");
    portal.Activate("pick", portal.sessionPath);
    ASSERT_TRUE(portal.Flush());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace tintor::test
