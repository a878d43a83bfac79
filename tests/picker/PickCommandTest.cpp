// `tintor --pick` as a program: the code in the stored display format on standard output, the
// exit status, System.tri untouched, and no single-copy lock in the way. The screen cannot be
// read offscreen, so the stand-in portal answers.
#include "support/StandInPortal.h"

#include "picker/PickCommand.h"
#include "picker/RemotePick.h"
#include "platform/InstanceRequests.h"
#include "platform/SingleInstance.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <optional>
#include <thread>

namespace tintor::test {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PickRun {
    int status = -1;
    QByteArray out, err;
};

class PickCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString program;
    QByteArray settingsBytes;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A copy of the program and its window module with its own System.tri beside it,
        // display format 3.
        program = dir.filePath(QStringLiteral("tintor"));
        // The program is copied into the temporary folder so that the System.tri beside it is the
        // one it reads. The StoredDisplayFormat test below shows that a file beside the program
        // wins over the user's config folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TINTOR_PROGRAM), program));
        const QString module = QStringLiteral("libtintor-window.so");
        // The window module is copied from the folder that holds TINTOR_PROGRAM into the same
        // folder as the program's copy.
        ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(TINTOR_PROGRAM)).dir().filePath(module),
                                dir.filePath(module)));
        settingsBytes = ReadAll(QStringLiteral(TINTOR_SOURCE_DIR "/resources/System.tri"));
        ASSERT_FALSE(settingsBytes.isEmpty());
        // The first line of the template, up to its first carriage return, becomes "3". As the
        // StoredDisplayFormat test shows ("4\r\n" reads as 4), that first-line number is the
        // display format the command then prints in.
        settingsBytes.replace(0, settingsBytes.indexOf('\r'), "3");
        QFile settings(dir.filePath(QStringLiteral("System.tri")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(settingsBytes);
        settings.close();
        // The empty folder stands in for the user's config home in Pick; ExpectNothingWritten
        // checks that it stays empty.
        QDir(dir.path()).mkdir(QStringLiteral("config"));
    }

    // Runs the program on the bus, keeping this process's event loop (and so the stand-in)
    // going meanwhile.
    PickRun Pick(const QString& busAddress, const QStringList& more = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The child's user config goes into the temporary folder, never the real one, so anything
        // it might create there can be seen and checked.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // After 30 seconds the loop quits with the child still running. The check below then kills
        // it and records a failure instead of letting the test hang.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        process.start(program, QStringList{QStringLiteral("--pick")} + more);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "tintor --pick did not end";
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    void ExpectNothingWritten() {
        // Compared byte for byte with what SetUp wrote, so even a rewrite with the same meaning
        // would fail.
        EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("System.tri"))), settingsBytes);
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("config")))
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                        .isEmpty());
    }
};

TEST_F(PickCommandTest, PicksItselfBesideACopyThatDoesNotPickForOthers) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    StandInPortal portal;
    ASSERT_TRUE(portal.Serve(bus.address));
    // The fractions 0.2, 0.4 and 0.6 become 51, 102 and 153, that is 0x33, 0x66 and 0x99 for red,
    // green and blue.
    portal.rgb = {0.2, 0.4, 0.6};

    // A copy on the same System.tri holds the single-copy lock but takes every connection as
    // a request to come to the front, as copies before the pick request did.
    SingleInstance running(dir.filePath(QStringLiteral("System.tri")));
    // Holding the lock makes the command meet a running copy. The test then expects it to pick
    // through the portal itself rather than wait on that copy.
    ASSERT_EQ(running.Acquire(), SingleInstance::Outcome::Alone);

    const PickRun run = Pick(bus.address);
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // The stored format 3 prints "$00" followed by blue, green and red: 99, 66, 33 from the
    // portal's 0x33, 0x66, 0x99.
    EXPECT_EQ(run.out, "$00996633\n");
    ExpectNothingWritten();
    // The pick is kept in the history beside System.tri, as a window's pick is.
    EXPECT_TRUE(ReadAll(dir.filePath(QStringLiteral("History.txt"))).contains("\n#336699\t"));
}

TEST_F(PickCommandTest, CancelEndsWithOneAndNoPortalWithTwoAndAMessage) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    {
        StandInPortal portal;
        ASSERT_TRUE(portal.Serve(bus.address));
        portal.mode = StandInPortal::Cancel;
        const PickRun run = Pick(bus.address);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Without a portal the command cannot pick. Exit status 2 and the message on standard error
    // tell this apart from a cancel (status 1).
    const PickRun run = Pick(bus.address);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(
        QString::fromUtf8(run.err).contains(QStringLiteral("この環境では画面から色を拾えません")))
        << run.err.constData();
    ExpectNothingWritten();
}

struct WindowCase {
    const char* name;
    // The whole line the running window sends back for the pick request.
    QByteArray answer; // the window's answer line
    // Extra arguments after --pick.
    QStringList options;
    // The exit status the command must end with.
    int status;
    // The exact standard output expected.
    QByteArray out;
    // Only a part that standard error must contain; an empty text is contained in anything.
    const char* err; // in standard error
};

// Used by googletest when it prints a case, so failures show the case's name.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class PickInWindowTest : public PickCommandTest,
                         public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PickInWindowTest, TheRunningWindowPicksAndTheCommandPrintsItsAnswer) {
    const WindowCase& c = GetParam();
    // No portal on the bus: a pick of the command's own could read no colour.
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    SingleInstance running(dir.filePath(QStringLiteral("System.tri")));
    ASSERT_EQ(running.Acquire(), SingleInstance::Outcome::Alone);
    InstanceRequests requests;
    int asked = 0;
    // Each pick request is counted and answered with the case's line. An answer the command failed
    // to read would show up in the status and output checks.
    requests.On(PickRequest, [&](const InstanceRequests::Reply& reply) {
        ++asked;
        reply(c.answer);
    });
    // Every connection to the held lock goes to the request reader, so the command's pick request
    // reaches the handler above.
    running.OnConnection([&](int fd) { requests.Take(fd); });

    const PickRun run = Pick(bus.address, c.options);
    // Exactly one request: the command asks the window once and does not retry or pick on its own.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(run.status, c.status) << run.err.constData();
    EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.err)))
        << run.err.constData();
    ExpectNothingWritten();
}

// Tracing two cases: the colour 00010203 keeps blue, green and red in that order, so in HTML it is
// #030201. With the template, red 0x33 prints as 51, green 0x66 as 66 in hex, and blue 0x99 is
// 153/255 = 0.60.
INSTANTIATE_TEST_SUITE_P(
    Answers, PickInWindowTest,
    ::testing::Values(
        WindowCase{"OnePickInTheStoredFormat", "picked 00996633", {}, 0, "$00996633\n", ""},
        WindowCase{"SeveralPicksALineEach",
                   "picked 00996633 00010203",
                   {QStringLiteral("--to"), QStringLiteral("html")},
                   0,
                   "#336699\n#030201\n",
                   ""},
        WindowCase{"AnyNotationOfTo",
                   "picked 00996633",
                   {QStringLiteral("--to"), QStringLiteral("oklch")},
                   0,
                   "oklch(0.49931 0.09866 250.43)\n",
                   ""},
        WindowCase{"ATemplate",
                   "picked 00996633",
                   {QStringLiteral("--format"), QStringLiteral("{r} {g:X} {b:.2}")},
                   0,
                   "51 66 0.60\n",
                   ""},
        WindowCase{"Cancelled", "cancelled", {}, 1, "", ""},
        WindowCase{"Unavailable",
                   PickAnswer({PickOutcome::Unavailable, 0, {}, PickerUnavailableMessage("理由")}),
                   {},
                   2,
                   "",
                   "この環境では画面から色を拾えません\n（理由）"}),
    test::ByName());

TEST_F(PickCommandTest, AnUnknownToNameIsRefusedBeforeAnythingIsPicked) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // With no portal and no running copy, a pick would also end with status 2. The "--to" message
    // is what shows the option was refused first.
    const PickRun run = Pick(bus.address, {QStringLiteral("--to"), QStringLiteral("bogus")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("--to には")))
        << run.err.constData();
}

TEST(PickAnswerTest, OutcomesSurviveTheLineAndOtherLinesAreNone) {
    // The message carries a CR LF pair and a percent sign. These are the characters an answer line
    // must survive without breaking into two lines.
    const PickOutcome outcomes[] = {
        {PickOutcome::Picked, 0x00010203, {0x00FFFFFF, 0x00010203}, {}},
        {PickOutcome::Cancelled, 0, {}, {}},
        {PickOutcome::Unavailable, 0, {}, QStringLiteral("二行の\r\n知らせ 100%")},
    };
    for (const PickOutcome& sent : outcomes) {
        const QByteArray line = PickAnswer(sent);
        // The answer is one line, since a line break inside it would end the answer early.
        EXPECT_FALSE(line.contains('\n')) << line.constData();
        const std::optional<PickOutcome> read = ReadPickAnswer(line);
        ASSERT_TRUE(read) << line.constData();
        EXPECT_EQ(read->kind, sent.kind);
        EXPECT_EQ(read->color, sent.color);
        EXPECT_EQ(read->picks, sent.picks);
        EXPECT_EQ(read->message, sent.message);
    }
    // Each of these gives no outcome: an empty line, "picked" with no colour, a short colour,
    // non-hex digits, and words that are not pick answers.
    for (const char* line : {"", "picked", "picked 123", "picked 00zz0000", "activate", "ok"})
        EXPECT_FALSE(ReadPickAnswer(line)) << line;
}

TEST(InstanceRequestsTest, AnythingButAKnownRequestIsAskedToComeToTheFront) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstance running(dir.filePath(QStringLiteral("System.tri")));
    ASSERT_EQ(running.Acquire(), SingleInstance::Outcome::Alone);
    InstanceRequests requests;
    int fronts = 0, picks = 0;
    // Counts requests to come to the front; the test expects two of them.
    requests.OnOther([&] { ++fronts; });
    requests.On(PickRequest, [&](const InstanceRequests::Reply& reply) {
        ++picks;
        reply("cancelled");
    });
    running.OnConnection([&](int fd) { requests.Take(fd); });

    // A second start (its plain request), then an unknown word from a start that waits for an
    // answer (on a thread of its own: it blocks) and so is told nothing.
    SingleInstance second(dir.filePath(QStringLiteral("System.tri")));
    // The second start gives way; its plain request is the first of the two fronts.
    EXPECT_EQ(second.Acquire(), SingleInstance::Outcome::GaveWay);
    // Starting from a value, not from nothing, makes the final nullopt prove that AskRunningCopy
    // returned nothing rather than never ran.
    std::optional<QByteArray> unknownAnswer = QByteArray("unset");
    // AskRunningCopy blocks until it gets an answer or the connection ends, so it runs on its own
    // thread while this thread's event loop serves the running copy.
    std::thread asker(
        [&] { unknownAnswer = AskRunningCopy(running.SocketPath(), QByteArrayLiteral("bogus")); });
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QTimer poll;
    // Polled every 5 ms, the loop ends as soon as both fronts have arrived, or after 10 seconds.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (fronts == 2) loop.quit();
    });
    poll.start(5);
    loop.exec();
    asker.join();
    // The unknown word "bogus" counted as the second front, and the pick handler was never called
    // for it.
    EXPECT_EQ(fronts, 2);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(unknownAnswer, std::nullopt);
}

TEST(StoredDisplayFormatTest, ReadsTheFileTheProgramWouldUseAndCreatesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string exeDir = root + "/bin/";
    const std::string config = root + "/config";
    // The layout root/bin beside root/share/tintor is where the installed template is looked up
    // relative to the program's folder.
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    QDir(dir.path()).mkpath(QStringLiteral("share/tintor"));
    auto write = [](const std::string& path, const char* bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };

    EXPECT_EQ(StoredDisplayFormat(exeDir, config), 1); // nothing stored: the first settings
    write(root + "/share/tintor/System.tri", "4\r\n");
    EXPECT_EQ(StoredDisplayFormat(exeDir, config), 4); // the installed template, short as it is
    EXPECT_FALSE(QFile::exists(QString::fromStdString(config))); // not copied, not created
    QDir(dir.path()).mkpath(QStringLiteral("config/tintor"));
    write(config + "/tintor/System.tri", "2\r\n");
    EXPECT_EQ(StoredDisplayFormat(exeDir, config), 2); // the user's own
    // A file beside the program wins over the user's own file, which in turn wins over the
    // installed template.
    write(exeDir + "System.tri", "5\r\n");
    EXPECT_EQ(StoredDisplayFormat(exeDir, config), 5); // beside the program
    write(exeDir + "System.tri", "abc\r\n");
    EXPECT_EQ(StoredDisplayFormat(exeDir, config), 0); // no number: no format (the HTML form)
}

} // namespace
} // namespace tintor::test
