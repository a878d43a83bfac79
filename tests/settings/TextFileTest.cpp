// Reading text-line files and replacing them atomically: errors, modes, and that a failed or
// interrupted save never leaves a damaged file behind.
#include "FileTestSupport.h"

#include "core/Errors.h"
#include "settings/TextFile.h"
#include "settings/TextLines.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintor {
namespace {

using test::MessageOf;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Lines = std::vector<std::string>;

// Each test gets its own temporary directory with the target System.tri inside it. newLines joins
// to 200 × (100 + 2) = 20400 bytes, far more than oldLines' 14, so a cut-off save shows up.
class TextFileTest : public ::testing::Test {
protected:
    // A test's limiter captures that test's locals by reference, so it is cleared before the next
    // test can call it.
    void TearDown() override { SetWriteLimiterForTesting(nullptr); }

    // Runs body in a child process and returns its exit status; the child never returns.
    static int InChild(const std::function<int()>& body) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // A body that throws exits with 3. _exit skips the test framework's exit work in the
            // copied process.
            int code = 3;
            try {
                code = body();
            } catch (...) {
            }
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child stopped by a signal gives -1, which matches no exit code a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir;
    const std::string target = dir.File("System.tri");
    const Lines oldLines{"old", "content"};
    const Lines newLines = Lines(200, std::string(100, 'n'));
};

TEST_F(TextFileTest, LoadsFileReadInPiecesLikeWholeText) {
    // Line breaks straddle every power-of-two offset, and one line is longer than any read.
    std::string bytes;
    // Boundaries 4096, 8192, … 1<<20. Short lines fill each stretch; each adds at most 36 + 2
    // bytes, so the 40-byte margin keeps the size below boundary - 1.
    for (std::size_t boundary = 4096; boundary <= (1u << 20); boundary *= 2) {
        while (bytes.size() + 40 < boundary - 1)
            bytes += std::string(bytes.size() % 37, 'a') + ((bytes.size() % 3) ? "\r\n" : "\n");
        // Padding to boundary - 1 puts CR at index boundary - 1 and LF at index boundary, so the
        // pair straddles the offset.
        bytes.append(boundary - 1 - bytes.size(), 'y');
        bytes += "\r\n";
    }
    // The final line ends with a lone CR and is followed by "tail" with no break.
    bytes += std::string(300000, 'L') + "\rtail";
    WriteBytes(target, bytes);
    // The expected lines come from the whole-text split, so only agreement between the two readers
    // is checked.
    const Lines expected = SplitTextLines(bytes);
    EXPECT_EQ(LoadTextLines(target), expected);
    EXPECT_EQ(LoadTextLines(target, 3), Lines(expected.begin(), expected.begin() + 3));
}

TEST_F(TextFileTest, LoadFailsForMissingFileAndDirectory) {
    for (const std::string& path : {dir.File("missing.tri"), dir.Path()})
        EXPECT_EQ(MessageOf<EFOpenError>([&] { LoadTextLines(path); }),
                  "ファイル " + path + " は開けません");
}

TEST_F(TextFileTest, SaveUsesUmaskForNewFileAndKeepsModeOfReplacedFile) {
    // umask can only be read by setting it, so the old mask is put straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    SaveTextLines(target, oldLines);
    EXPECT_EQ(ReadBytes(target), "old\r\ncontent\r\n");
    // A new file gets 0666 less the mask, e.g. 0644 under 022.
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              static_cast<std::filesystem::perms>(0666 & ~mask));

    ::chmod(target.c_str(), 0640);
    SaveTextLines(target, newLines);
    EXPECT_EQ(ReadBytes(target), JoinTextLines(newLines));
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              static_cast<std::filesystem::perms>(0640));
    // Only the target remains, so no temporary file was left behind.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"System.tri"});
}

TEST_F(TextFileTest, SaveThroughSymbolicLinkReplacesLinkedFile) {
    std::filesystem::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/System.tri"), "old\r\n");
    // The link's relative target is resolved from the link's own directory.
    std::filesystem::create_symlink("real/System.tri", target);
    SaveTextLines(target, newLines);
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_EQ(ReadBytes(dir.File("real/System.tri")), JoinTextLines(newLines));
}

// Failures that stop even root: nothing is created and nothing is left behind.
// A FIFO, a device or a link that leads nowhere is neither read (a FIFO would block) nor
// replaced by a regular file: each gets its own message and stays what it was.
TEST_F(TextFileTest, OnlyRegularFilesAreReadOrReplaced) {
    namespace fs = std::filesystem;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink(dir.File("fifo"), dir.File("link-to-fifo"));
    fs::create_symlink("/dev/null", dir.File("device"));
    fs::create_symlink(dir.File("nowhere"), dir.File("dangling"));
    for (const char* name : {"fifo", "link-to-fifo", "device", "dangling"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        // symlink_status looks at the link itself, so a link that became a regular file would be
        // seen.
        const fs::file_type before = fs::symlink_status(path).type();
        const std::string message = "ファイル " + path + " は通常のファイルではありません";
        if (std::string(name) != "dangling") {
            EXPECT_EQ(MessageOf<ENotRegularFile>([&] { LoadTextLines(path); }), message);
        }
        EXPECT_EQ(MessageOf<ENotRegularFile>([&] { SaveTextLines(path, newLines); }), message);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
    }
    // The save through the dangling link did not create the file it points to.
    EXPECT_FALSE(fs::exists(dir.File("nowhere")));
}

TEST_F(TextFileTest, SaveFailsWhenFileCannotBeCreated) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string path;
    };
    const Case cases[] = {
        {"parent is a regular file", [&] { WriteBytes(dir.File("plain"), "x"); },
         dir.File("plain/System.tri")},
        {"target is a directory", [&] { std::filesystem::create_directory(target); }, target},
        {"directory missing", [] {}, dir.File("missing/System.tri")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Taken after prepare, so entries made by the case itself are not counted as leftovers.
        const auto before = dir.Entries();
        EXPECT_EQ(MessageOf<EFCreateError>([&] { SaveTextLines(c.path, newLines); }),
                  "ファイル " + c.path + " を作成できません");
        EXPECT_EQ(dir.Entries(), before);
        // Removes the directory made by the second case before the next case runs.
        std::filesystem::remove_all(target);
    }
}

TEST_F(TextFileTest, SaveDoesNotReplaceReadOnlyFile) {
    SaveTextLines(target, oldLines);
    ::chmod(target.c_str(), 0444);
    ::chmod(dir.Path().c_str(), 0777);
    const int status = InChild([&] {
        // Root may write any file, so the check runs as an ordinary user.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 77;
        return MessageOf<EFCreateError>([&] { SaveTextLines(target, newLines); }) ==
                       "ファイル " + target + " を作成できません"
                   ? 0
                   : 1;
    });
    // Exit code 77 means the child could not drop root.
    if (status == 77) GTEST_SKIP() << "cannot switch to an ordinary user";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(target), JoinTextLines(oldLines));
}

TEST_F(TextFileTest, SaveContinuesPartialWrites) {
    std::size_t writes = 0;
    // Every write passes at most 7 bytes.
    SetWriteLimiterForTesting([&](std::size_t requested) {
        ++writes;
        return std::min<std::size_t>(requested, 7);
    });
    SaveTextLines(target, newLines);
    EXPECT_EQ(ReadBytes(target), JoinTextLines(newLines));
    // 20400 / 7 = 2914, so more calls than that means the save kept writing after each short
    // write.
    EXPECT_GT(writes, JoinTextLines(newLines).size() / 7);
}

TEST_F(TextFileTest, FailedWriteKeepsOldFileWholeAndLeavesNoTemporaryFile) {
    const std::size_t size = JoinTextLines(newLines).size();
    // The writes fail after nothing, after 10 bytes, and one byte short of the whole content.
    for (std::size_t allowed : {std::size_t{0}, std::size_t{10}, size - 1}) {
        SCOPED_TRACE(allowed);
        SaveTextLines(target, oldLines);
        std::size_t passed = 0;
        SetWriteLimiterForTesting([&](std::size_t requested) {
            // Once passed reaches allowed, every further write passes 0 bytes.
            const std::size_t count = std::min(requested, allowed - passed);
            passed += count;
            return count;
        });
        EXPECT_EQ(MessageOf<EWriteError>([&] { SaveTextLines(target, newLines); }),
                  "ストリームへの書き込みエラー");
        // Cleared so that the next round's save of oldLines writes in full.
        SetWriteLimiterForTesting(nullptr);
        EXPECT_EQ(ReadBytes(target), JoinTextLines(oldLines));
        EXPECT_EQ(dir.Entries(), std::set<std::string>{"System.tri"});
    }
}

TEST_F(TextFileTest, FileSizeLimitKeepsOldFileWhole) {
    SaveTextLines(target, oldLines);
    const int status = InChild([&] {
        // Ignoring SIGXFSZ makes an oversized write fail rather than kill the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The 4096-byte limit lies between the old 14 bytes and the new 20400.
        const rlimit limit{4096, 4096};
        // Exit code 2 means the limit could not be set, which fails the status check.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return MessageOf<EWriteError>([&] { SaveTextLines(target, newLines); }) ==
                       "ストリームへの書き込みエラー"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(target), JoinTextLines(oldLines));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"System.tri"});
}

// A process killed at any moment of a save leaves one of the two complete contents.
TEST_F(TextFileTest, KilledSaveLeavesOneCompleteContent) {
    const Lines first(51, "first");
    // first joins to 51 × 7 = 357 bytes and second to 51 × 4002 = 204102 bytes.
    const Lines second(51, std::string(4000, 's'));
    const std::string firstBytes = JoinTextLines(first);
    const std::string secondBytes = JoinTextLines(second);
    SaveTextLines(target, first);
    // The fixed seed gives the same delays on every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    for (int round = 0; round < 40; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                // Alternating saves without end lets the kill land inside either kind of save.
                for (;;) {
                    SaveTextLines(target, first);
                    SaveTextLines(target, second);
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Exiting on its own would mean a save threw, which is a failure here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        const std::string bytes = ReadBytes(target);
        ASSERT_TRUE(bytes == firstBytes || bytes == secondBytes)
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace tintor
