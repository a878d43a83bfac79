// One running copy per settings file: handing over to a running copy, locks that a crash left
// behind, the same file reached by another spelling, the private directory of the lock, and a
// listening socket that cannot accept.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tintor {
namespace {

using Outcome = SingleInstance::Outcome;

// A temporary tree with a private runtime directory and a settings directory; the environment
// points the lock there for the test's length.
class SingleInstanceTest : public ::testing::Test {
protected:
    fs::path root;
    fs::path runtime;
    fs::path settingsDir;
    std::string savedRuntime;
    std::string savedCache;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tintor-single-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        runtime = root / "run";
        settingsDir = root / "config";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        fs::create_directories(settingsDir);
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = v;
        if (const char* v = std::getenv("XDG_CACHE_HOME")) savedCache = v;
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    }
    void TearDown() override {
        Restore("XDG_RUNTIME_DIR", savedRuntime);
        Restore("XDG_CACHE_HOME", savedCache);
        SingleInstance::SetAcceptForTesting(nullptr);
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    static void Restore(const char* name, const std::string& value) {
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }
    QString Key() const { return QString::fromStdString((settingsDir / "System.tri").string()); }

    static bool WaitFor(const bool& flag) {
        QElapsedTimer timer;
        timer.start();
        while (!flag && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        return flag;
    }
};

TEST_F(SingleInstanceTest, SecondCopyOnTheSameSettingsHandsOverAndOthersStayIndependent) {
    SingleInstance first(Key());
    ASSERT_EQ(first.Acquire(), Outcome::Alone);
    bool activated = false;
    first.OnActivationRequest([&] { activated = true; });

    SingleInstance other(Key() + ".elsewhere");
    EXPECT_EQ(other.Acquire(), Outcome::Alone);

    SingleInstance second(Key());
    EXPECT_EQ(second.Acquire(), Outcome::GaveWay);
    EXPECT_TRUE(WaitFor(activated));
}

TEST_F(SingleInstanceTest, ALockFileLeftBehindNeverCounts) {
    // What a crash or a full disk leaves: an empty file, garbage, a file nobody may read, and
    // a socket nobody listens on.
    const struct {
        const char* name;
        const char* content;
        fs::perms perms;
    } cases[] = {{"empty", "", fs::perms::owner_read | fs::perms::owner_write},
                 {"garbage", "\x01\x02 not a pid", fs::perms::owner_read | fs::perms::owner_write},
                 {"unreadable", "12345\n", fs::perms::none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string lockPath;
        {
            SingleInstance probe(Key());
            ASSERT_EQ(probe.Acquire(), Outcome::Alone);
            lockPath = probe.LockPath();
        }
        fs::remove(lockPath);
        std::ofstream(lockPath, std::ios::binary) << c.content;
        fs::permissions(lockPath, c.perms);
        SingleInstance start(Key());
        EXPECT_EQ(start.Acquire(), Outcome::Alone);
        EXPECT_TRUE(start.Problem().isEmpty());
    }
}

TEST_F(SingleInstanceTest, TheSameFileThroughALinkOrDotsIsTheSameLock) {
    fs::create_directory_symlink(settingsDir, root / "linked");
    SingleInstance first(Key());
    ASSERT_EQ(first.Acquire(), Outcome::Alone);
    for (const fs::path& spelling :
         {root / "linked" / "System.tri", settingsDir / ".." / "config" / "System.tri"}) {
        SCOPED_TRACE(spelling.string());
        SingleInstance second(QString::fromStdString(spelling.string()));
        EXPECT_NE(second.Acquire(), Outcome::Alone);
    }
}

TEST_F(SingleInstanceTest, AHolderThatDoesNotAnswerIsReportedInOneLine) {
    // A command holding the lock without listening, as --import-palette does.
    SingleInstance command(Key());
    ASSERT_EQ(command.Acquire(false), Outcome::Alone);
    SingleInstance start(Key());
    EXPECT_EQ(start.Acquire(), Outcome::Unreachable);
    EXPECT_FALSE(start.Problem().isEmpty());
    EXPECT_FALSE(start.Problem().contains('\n'));
}

TEST_F(SingleInstanceTest, TheLockLivesInAPrivateDirectoryOfOurs) {
    // A runtime directory that others may enter is not used: the cache directory serves.
    const struct {
        const char* name;
        fs::perms runtimePerms;
        const char* expectedUnder; // "run" or "cache"
    } cases[] = {{"private runtime", fs::perms::owner_all, "run"},
                 {"open runtime", fs::perms::all, "cache"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(runtime, c.runtimePerms);
        const mode_t oldMask = ::umask(0);
        SingleInstance instance(Key());
        const Outcome outcome = instance.Acquire();
        ::umask(oldMask);
        ASSERT_EQ(outcome, Outcome::Alone);
        EXPECT_EQ(instance.Directory(), (root / c.expectedUnder / "tintor").string());
        struct stat st {};
        ASSERT_EQ(::lstat(instance.Directory().c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, ::geteuid());
        for (const auto& entry : fs::directory_iterator(instance.Directory())) {
            ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 077, 0u) << entry.path(); // even with umask 0
        }
    }
    // A "tintor" directory planted as a link elsewhere is not ours to use.
    fs::permissions(runtime, fs::perms::owner_all);
    fs::remove_all(runtime / "tintor");
    fs::create_directory(root / "planted");
    fs::create_directory_symlink(root / "planted", runtime / "tintor");
    SingleInstance instance(Key());
    ASSERT_EQ(instance.Acquire(), Outcome::Alone);
    EXPECT_EQ(instance.Directory(), (root / "cache" / "tintor").string());
    EXPECT_TRUE(fs::is_empty(root / "planted"));
}

int failingAccepts = 0;
int FailAccept(int) {
    ++failingAccepts;
    errno = EMFILE;
    return -1;
}

TEST_F(SingleInstanceTest, AnAcceptThatFailsForWantOfDescriptorsDoesNotSpin) {
    SingleInstance first(Key());
    ASSERT_EQ(first.Acquire(), Outcome::Alone);
    failingAccepts = 0;
    SingleInstance::SetAcceptForTesting(&FailAccept);
    SingleInstance second(Key());
    ASSERT_EQ(second.Acquire(), Outcome::GaveWay); // queued, waiting to be accepted
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(failingAccepts, 1);
}

} // namespace
} // namespace tintor
