// A System.tri that failed to load is kept as System.tri.bak (or the next free numbered name)
// before the first save replaces it, and the start-up error box says so in one added line; what
// is saved then loads at the next start, and no backup is ever replaced.
#include "support/WindowControls.h"
#include "support/WindowFixture.h"

#include "core/Errors.h"
#include "platform/Platform.h"
#include "settings/SettingsEntries.h"
#include "support/CaseNames.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tintor::test {
namespace {

std::string KeptLine(const std::string& name = "System.tri.bak") {
    return "\n元のファイルは次の保存の前に " + name + " に残します。";
}

struct Failure {
    const char* name;
    std::map<int, std::string> entries; // overrides of the first settings
    std::size_t lines;                  // lines written (51 = all)
    std::string message;                // the existing error text
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class SettingsBackupTest : public WindowFixture, public ::testing::WithParamInterface<Failure> {
protected:
    std::string Backup() const { return platform.settingsPath + ".bak"; }
    bool BackupExists() const { return std::filesystem::exists(Backup()); }
    // Writes the failing file and starts both windows as the program does.
    std::string StartFailing(const Failure& failure) {
        Set(failure.entries);
        std::string bytes;
        for (std::size_t k = 0; k < failure.lines; ++k)
            bytes += settings[k] + "\r\n";
        WriteFileBytes(platform.settingsPath, bytes);
        CreateBoth();
        return bytes;
    }
    // A new run on the file as the last one left it.
    void StartAgain() {
        main->SetColorSaveForm(nullptr);
        saveForm.reset();
        main.reset();
        CreateBoth();
    }
};

TEST_P(SettingsBackupTest, KeepsTheFileOnceBeforeTheFirstSave) {
    const Failure& failure = GetParam();
    WriteFileBytes(Backup(), "an older backup");
    const std::string original = StartFailing(failure);
    const std::string kept = Backup() + ".1"; // the older backup stays

    // The first error box of the start carries the line; the existing text stays first.
    const auto errors = platform.CallsStartingWith("ShowError: ");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "ShowError: " + failure.message + KeptLine("System.tri.bak.1"));
    for (std::size_t i = 1; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].find("System.tri.bak"), std::string::npos) << errors[i];
    // Nothing is copied before a save.
    EXPECT_FALSE(std::filesystem::exists(kept));

    Ui(*saveForm).FStyle2->click();
    EXPECT_EQ(ReadFileBytes(kept), original);
    EXPECT_NE(FileBytes(), original);
    // Later saves leave both backups alone.
    main->FormCloseQuery();
    EXPECT_EQ(ReadFileBytes(kept), original);
    EXPECT_EQ(ReadFileBytes(Backup()), "an older backup");

    // What was saved loads at the next start: no error, no further backup.
    platform.calls.clear();
    StartAgain();
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
    main->FormCloseQuery();
    EXPECT_FALSE(std::filesystem::exists(Backup() + ".2"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SettingsBackupTest,
    ::testing::Values(
        Failure{"ShortFile", {}, 30, "リストのインデックスが範囲を超えています (30)"},
        Failure{"EmptyFile", {}, 0, "リストのインデックスが範囲を超えています (0)"},
        Failure{"BadMainEntry", {{idx::WindowColor, "xyz"}}, 51, "'xyz' は整数ではありません."},
        Failure{"BadSlotColour", {{SlotColorIndex(6), "zz"}}, 51, "'zz' は整数ではありません."},
        Failure{"UndecodableBytes",
                {{idx::BaseColor, "\x81\xFF"}},
                51,
                ErrorBoxText(EConvertError("\x81\xFF")).toStdString()}),
    test::ByName());

using SettingsBackupPlain = WindowFixture;

TEST_F(SettingsBackupPlain, AGoodOrMissingFileMakesNoBackup) {
    StartBoth();
    Ui(*saveForm).FStyle2->click();
    main->FormCloseQuery();
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
    EXPECT_FALSE(std::filesystem::exists(platform.settingsPath + ".bak"));

    TearDown();
    SetUp();
    CreateMain();
    main->FormCloseQuery();
    EXPECT_TRUE(std::filesystem::exists(platform.settingsPath));
    EXPECT_FALSE(std::filesystem::exists(platform.settingsPath + ".bak"));
}

TEST_F(SettingsBackupPlain, ABackupThatCannotBeMadeStopsTheSave) {
    Set({{idx::WindowColor, "xyz"}});
    // Every name a backup may take is in use by other files.
    WriteFileBytes(platform.settingsPath + ".bak", "taken");
    for (int n = 1; n < 1000; ++n)
        WriteFileBytes(platform.settingsPath + ".bak." + std::to_string(n), "taken");
    StartMain();
    const std::string original = FileBytes();
    platform.calls.clear();
    main->Guard([this] { state->SaveSettings(); });
    EXPECT_EQ(platform.calls,
              std::vector<std::string>{"ShowError: ファイル " + platform.settingsPath +
                                       ".bak.999 を作成できません."});
    EXPECT_EQ(FileBytes(), original);
}

// Twelve named colours and a NUL in line 2: the file reads as two lines. Two starts, each
// closed again, must leave the twelve names in a backup and a System.tri that loads.
TEST_F(SettingsBackupPlain, TwoStartsWithADamagedFileLoseNoSavedColour) {
    for (int n = 1; n <= SlotCount; ++n)
        SetSlot(settings, n, "$00" + std::string(6, static_cast<char>('0' + n % 10)),
                "name" + std::to_string(n));
    settings[1] = std::string("Nor\0mal", 7);
    WriteSettingsFile();
    const std::string original = writtenBytes;

    CreateMain();
    saveForm = std::make_unique<TColorSaveForm>(*state, *main);
    main->SetColorSaveForm(saveForm.get());
    main->Guard([this] { saveForm->FormCreate(); });
    EXPECT_FALSE(platform.CallsStartingWith("ShowError").empty());
    main->FormCloseQuery();

    // The second start loads what the first saved: the reset values where nothing was read.
    platform.calls.clear();
    main->SetColorSaveForm(nullptr);
    saveForm.reset();
    main.reset();
    CreateMain();
    saveForm = std::make_unique<TColorSaveForm>(*state, *main);
    main->SetColorSaveForm(saveForm.get());
    main->Guard([this] { saveForm->FormCreate(); });
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
    main->FormCloseQuery();

    EXPECT_EQ(ReadFileBytes(platform.settingsPath + ".bak"), original);
    EXPECT_FALSE(std::filesystem::exists(platform.settingsPath + ".bak.1"));
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], settings[0]);
    EXPECT_EQ(lines[2], ResetValue(2));
    EXPECT_EQ(lines[SlotNameIndex(1)], "none");
}

// A sparse damaged file stays sparse in its backup; a backup name taken by a link is skipped,
// and the file it points to is left alone.
TEST_F(SettingsBackupPlain, BackupsAreNewRegularFilesOnly) {
    const std::string victim = Path("victim");
    WriteFileBytes(victim, "someone else's file");
    std::filesystem::create_symlink(victim, platform.settingsPath + ".bak");
    // A short file with a hole of 64 MiB after its first line.
    {
        WriteFileBytes(platform.settingsPath, "1\r\n");
        ASSERT_EQ(::truncate(platform.settingsPath.c_str(), 64 << 20), 0);
    }
    CreateMain();
    main->FormCloseQuery();
    EXPECT_EQ(ReadFileBytes(victim), "someone else's file");
    const std::string kept = platform.settingsPath + ".bak.1";
    struct stat st {};
    ASSERT_EQ(::lstat(kept.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, 64 << 20);
    EXPECT_LT(st.st_blocks * 512, 1 << 20); // not written out in full
}

} // namespace
} // namespace tintor::test
