// Where the program finds System.tri and its help file, portable and installed.
#include "platform/InstallPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tintor;

namespace {
// Each test gets a fresh temporary tree shaped like an install: prefix/bin stands for the
// program's directory and prefix/share/tintor for its data, while config is named but not created,
// so a test can see whether resolving a path made it.
class InstallPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tintor-paths-XXXXXX";
        root = mkdtemp(pattern);
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "prefix" / "share" / "tintor");
        // The trailing slash matters: the tests build expected paths by plain concatenation such
        // as exeDir + "System.tri".
        exeDir = (root / "prefix" / "bin").string() + "/";
        config = (root / "config").string();
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& path, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement, so the bytes
        // are on disk before the call under test looks for them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path root;
    std::string exeDir;
    std::string config;
};
} // namespace

TEST_F(InstallPathsTest, WritableFileBesideTheProgramIsUsed) {
    Write(fs::path(exeDir) / "System.tri", "portable");
    EXPECT_EQ(ResolveSettingsPath(exeDir, config), exeDir + "System.tri");
    // Choosing the file beside the program must not create anything under the config directory.
    EXPECT_FALSE(fs::exists(fs::path(config) / "tintor"));
}

TEST_F(InstallPathsTest, InstalledProgramCopiesTheTemplateOnceIntoTheConfigDirectory) {
    Write(root / "prefix" / "share" / "tintor" / "System.tri", "template");
    const std::string path = ResolveSettingsPath(exeDir, config);
    EXPECT_EQ(path, config + "/tintor/System.tri");
    EXPECT_EQ(Read(path), "template");

    // The user's own file is never replaced by the template again.
    Write(path, "changed by the user");
    EXPECT_EQ(ResolveSettingsPath(exeDir, config), path);
    EXPECT_EQ(Read(path), "changed by the user");
}

TEST_F(InstallPathsTest, WithoutTemplateTheFirstSaveCreatesTheFile) {
    const std::string path = ResolveSettingsPath(exeDir, config);
    EXPECT_EQ(path, config + "/tintor/System.tri");
    // The directory is made ready, but the file stays absent until the program first saves.
    EXPECT_TRUE(fs::is_directory(fs::path(config) / "tintor"));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(InstallPathsTest, HelpFileBesideTheProgramWinsOverTheInstalledOne) {
    const fs::path installed = root / "prefix" / "share" / "tintor" / "TintHelp.hlp";
    Write(installed, "installed");
    // fs::path equality compares element by element, so the found path must already be in normal
    // form, with no "." or ".." parts.
    EXPECT_EQ(fs::path(FindDataFile(exeDir, "TintHelp.hlp")), installed.lexically_normal());
    Write(fs::path(exeDir) / "TintHelp.hlp", "beside");
    EXPECT_EQ(FindDataFile(exeDir, "TintHelp.hlp"), exeDir + "TintHelp.hlp");
}
