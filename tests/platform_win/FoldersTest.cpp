/*
 * Checks where configuration, user data and temporary files are placed, by setting environment
 * variables and comparing the paths that come back. The fixture records the variables before a
 * test and writes them back afterwards, because they belong to the whole process and would
 * otherwise reach later tests. The last test needs no fixture: it changes the current folder
 * instead and restores it itself.
 */
#include "platform/win/Folders.h"
#include "platform/win/TempFiles.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A test that sets a further variable has to add it here, or its value stays set for the
        // tests after it.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME", "TMPDIR"}) {
            // getenv gives null for an unset variable, and a string cannot be built from null, so
            // empty text is stored for it.
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? value : "");
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(FolderTest, AppDataFollowsTheConfigFolder)
{
    const fs::path config = testpaths::freshDir("config-here");
    // The trailing slash must not appear in the result, or joining a name to it would double the
    // slash.
    setenv("XDG_CONFIG_HOME", (config.string() + "/").c_str(), 1);
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), config.string());

    const std::string maker = MakerDataFolder();
    EXPECT_EQ(maker, config.string() + "/Quorel");
    // Asking for this folder also creates it, since freshDir made only its parent.
    EXPECT_TRUE(fs::is_directory(maker));
}

TEST_F(FolderTest, AppDataFallsBackToTheHomeConfigFolder)
{
    const fs::path home = testpaths::freshDir("home-here");
    // An empty variable counts as unset. The unknown folder number below gives an empty path.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), home.string() + "/.config");
    EXPECT_EQ(GetSpecialFolderPath(12345), "");
}

TEST_F(FolderTest, ARelativeConfigFolderIsIgnored)
{
    const fs::path home = testpaths::freshDir("home-relative");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), home.string() + "/.config");
}

TEST_F(FolderTest, UserDataFollowsTheDataFolderElseTheHomeOne)
{
    const fs::path home = testpaths::freshDir("home-data");
    setenv("HOME", home.c_str(), 1);
    struct Case {
        const char* dataHome;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/data/", "/srv/data/Quorel"},
        {"", home.string() + "/.local/share/Quorel"},
        {"relative/data", home.string() + "/.local/share/Quorel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome);
        setenv("XDG_DATA_HOME", c.dataHome, 1);
        EXPECT_EQ(UserDataFolder(), c.expected);
    }
    // With neither variable there is nothing to build on, and the result is empty rather than a
    // path starting at the root.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "", 1);
    EXPECT_EQ(UserDataFolder(), "");
}

TEST_F(FolderTest, TemporaryFilesAreNewAndBeginWithPro)
{
    const fs::path temp = testpaths::freshDir("temp-here");
    setenv("TMPDIR", temp.c_str(), 1);
    const std::string first = MakeTempFileName();
    // The first call has already created its file, empty, so the second cannot be given the same
    // name.
    const std::string second = MakeTempFileName();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), temp);
    // rfind with position 0 looks only at the start, so 0 means the name begins with Pro.
    EXPECT_EQ(fs::path(first).filename().string().rfind("Pro", 0), 0u);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_EQ(fs::file_size(first), 0u);
}

TEST_F(FolderTest, NoTemporaryFileInAFolderThatIsMissing)
{
    // The failure shows as an empty name, without falling back to another folder.
    setenv("TMPDIR", (testpaths::sandbox() / "no" / "such").c_str(), 1);
    EXPECT_EQ(MakeTempFileName(), "");
}

TEST(FileExistsWithFolder, NeedsAFolderPartAndAFile)
{
    const fs::path folder = testpaths::freshDir("exists");
    testpaths::writeFile(folder / "a.txt", "x");
    EXPECT_TRUE(FileExistsWithFolder((folder / "a.txt").string()));
    EXPECT_FALSE(FileExistsWithFolder((folder / "b.txt").string()));
    EXPECT_FALSE(FileExistsWithFolder(folder.string()));
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    // The file is in the current folder, yet a bare name has no folder part and is refused. The ./
    // in front supplies one.
    EXPECT_FALSE(FileExistsWithFolder("a.txt"));
    EXPECT_TRUE(FileExistsWithFolder("./a.txt"));
    fs::current_path(previous);
}

}  // namespace
