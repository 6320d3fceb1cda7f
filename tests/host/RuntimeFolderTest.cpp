/*
 * Checks when a fallback folder is made and named in XDG_RUNTIME_DIR: only if the variable is
 * unset and the folder is a real one, open to its owner alone. The environment belongs to the
 * whole process, so the fixture saves both variables, points TMPDIR at a fresh folder and puts the
 * old values back afterwards.
 */
#include "host/RuntimeFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Copies the value, since a later setenv may invalidate the pointer from getenv. An unset variable
// stays distinct from an empty one.
std::optional<std::string> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Each case runs with XDG_RUNTIME_DIR unset and a temporary folder of its own.
class RuntimeFolder : public testing::Test {
protected:
    RuntimeFolder()
    {
        setenv("TMPDIR", temporary.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }

    ~RuntimeFolder() override
    {
        restoreEnvironment("TMPDIR", savedTemporary);
        restoreEnvironment("XDG_RUNTIME_DIR", savedRuntime);
    }

    fs::path expectedFolder() const { return temporary / ("texthost-runtime-" + std::to_string(geteuid())); }

    // Members are initialised before the constructor's body runs, so these hold the values from
    // before it changes them.
    const std::optional<std::string> savedTemporary = environmentValue("TMPDIR");
    const std::optional<std::string> savedRuntime = environmentValue("XDG_RUNTIME_DIR");
    const fs::path temporary = testpaths::freshDir("runtime");
};

TEST_F(RuntimeFolder, UnsetVariableGetsAnOwnerOnlyFolder)
{
    const auto provided = ProvideRuntimeFolder();
    ASSERT_EQ(provided, expectedFolder().string());
    EXPECT_EQ(environmentValue("XDG_RUNTIME_DIR"), provided);
    struct stat status {};
    ASSERT_EQ(stat(provided->c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask drops the file type bits and keeps the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A later run finds the folder it made and names it again.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(ProvideRuntimeFolder(), provided);
}

TEST_F(RuntimeFolder, NamedFolderIsLeftAlone)
{
    setenv("XDG_RUNTIME_DIR", "/run/user/4711", 1);
    EXPECT_EQ(ProvideRuntimeFolder(), std::nullopt);
    EXPECT_EQ(environmentValue("XDG_RUNTIME_DIR"), "/run/user/4711");
    EXPECT_FALSE(fs::exists(expectedFolder()));
}

TEST_F(RuntimeFolder, FolderThatIsNotPrivateIsNotNamed)
{
    const fs::path privateElsewhere = testpaths::freshDir("runtime-target");
    // The target is itself owner-only, so the link case can be refused only for being a link;
    // following it would find nothing wrong.
    fs::permissions(privateElsewhere, fs::perms::owner_all, fs::perm_options::replace);
    const struct {
        const char* Name;
        void (*Prepare)(const fs::path& folder, const fs::path& target);
    } cases[] = {
        {"open permissions",
         [](const fs::path& folder, const fs::path&) {
             fs::create_directory(folder);
             // Adds up to 0755: others may look in but not write, and that is already too open.
             fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec,
                             fs::perm_options::replace);
         }},
        {"link to a private folder",
         [](const fs::path& folder, const fs::path& target) { fs::create_directory_symlink(target, folder); }},
        {"plain file", [](const fs::path& folder, const fs::path&) { testpaths::writeFile(folder, "x"); }},
    };
    for (const auto& testCase : cases) {
        // Clears what the previous case left under the same name. For a link this removes the
        // link, not its target.
        fs::remove_all(expectedFolder());
        testCase.Prepare(expectedFolder(), privateElsewhere);
        EXPECT_EQ(ProvideRuntimeFolder(), std::nullopt) << testCase.Name;
        // A refused folder must not be left named in the environment either.
        EXPECT_EQ(environmentValue("XDG_RUNTIME_DIR"), std::nullopt) << testCase.Name;
    }
}

}  // namespace
