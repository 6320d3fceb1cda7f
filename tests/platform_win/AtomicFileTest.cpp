// Saving replaces a file's bytes so that it is always whole, old or new: by
// a renamed temporary where a new file can take the old one's place, in
// place where it cannot (links, attributes, a folder closed to writing),
// and the temporaries of saves that were killed go with the next save.

#include "platform/win/AtomicFile.h"
#include "platform/win/TempFiles.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The word struct is needed because the function stat hides the type of the same name. A failed
// call is reported, and the caller still gets a zeroed status.
struct stat StatusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// Sorted because a directory iterator promises no order. Names with a leading dot are included and
// come before letters, which the test of the killed save relies on.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What makes a new file no replacement for the old one; false when the
// file system cannot show it.
struct TSharedFileCase {
    const char* Name;
    // Gets the folder as well, so that a case can put something beside the file. Returning false
    // skips the test instead of failing it.
    bool (*Share)(const fs::path& file, const fs::path& folder);
};

class AtomicFileInPlace : public testing::TestWithParam<TSharedFileCase> {};

TEST_P(AtomicFileInPlace, AFileOthersHoldOnToIsWrittenInPlace)
{
    const fs::path folder = testpaths::freshDir("inplace");
    const fs::path file = folder / "design.vhd";
    testpaths::writeFile(file, "old text\n");
    if (!GetParam().Share(file, folder))
        GTEST_SKIP() << "not on this file system";
    // The inode number tells the two ways of saving apart: a renamed temporary brings a new one, a
    // write in place keeps it.
    const ino_t inode = StatusOf(file).st_ino;
    ASSERT_EQ(ReplaceFileContents(file.string(), "new\n"), 0);
    EXPECT_EQ(testpaths::readFile(file), "new\n");
    EXPECT_EQ(StatusOf(file).st_ino, inode) << "still the same file";
    // The writer's own error code has to come back unchanged, and the old text must survive
    // although this file is saved in place.
    EXPECT_EQ(ReplaceFileWith(file.string(), [](const std::string&) { return EIO; }), EIO);
    EXPECT_EQ(testpaths::readFile(file), "new\n") << "a writer that fails changes nothing";
    EXPECT_EQ(ReplaceFileContents(file.string(), "much longer than before\n"), 0);
    EXPECT_EQ(testpaths::readFile(file), "much longer than before\n");
    // One byte after 24: without cutting the file to its new length, 23 old bytes would remain.
    EXPECT_EQ(ReplaceFileContents(file.string(), "x"), 0);
    EXPECT_EQ(testpaths::readFile(file), "x") << "a shorter text leaves no tail";
    // Both folders are searched because the temporary of a save in place need not lie beside the
    // file.
    for (const fs::path& place : {folder, fs::path(TemporaryFolder())}) {
        const auto names = NamesIn(place);
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& name) { return name.starts_with("."); }), 0)
            << "no temporary left in " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, AtomicFileInPlace,
    testing::Values(
        TSharedFileCase{"HardLink", [](const fs::path& file, const fs::path& folder) {
            // A rename would leave link.vhd with the old text, since it would still name the old
            // inode.
            fs::create_hard_link(file, folder / "link.vhd");
            return true;
        }},
        TSharedFileCase{"ExtendedAttribute", [](const fs::path& file, const fs::path&) {
            // The call fails where the file system has no user attributes, and the case is then
            // skipped.
            return setxattr(file.c_str(), "user.origin", "lab", 3, 0) == 0;
        }}),
    [](const auto& info) { return info.param.Name; });

TEST(AtomicFile, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser gives a file away";
    const fs::path file = testpaths::freshDir("owned") / "theirs.sh";
    testpaths::writeFile(file, "echo\n");
    // The owner is set before the mode because chown can clear the set-group-ID bit that 02750
    // contains.
    ASSERT_EQ(chown(file.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(file.c_str(), 02750), 0);
    const ino_t inode = StatusOf(file).st_ino;
    ASSERT_EQ(ReplaceFileContents(file.string(), "echo two\n"), 0);
    const struct stat status = StatusOf(file);
    EXPECT_NE(status.st_ino, inode) << "replaced by a renamed temporary";
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    // The mask drops the file type bits and keeps the permissions with the three special bits
    // above them.
    EXPECT_EQ(status.st_mode & 07777, 02750u);
}

TEST(AtomicFile, AWritableFileInAFolderClosedToWritingIsSavedInPlace)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "a folder closed to writing does not stop the superuser";
    const fs::path folder = testpaths::freshDir("closed");
    const fs::path file = folder / "notes.txt";
    testpaths::writeFile(file, "old\n");
    // Without write permission on the folder no entry can be added or renamed, but the file in it
    // can still be opened for writing.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFileContents(file.string(), "new\n"), 0);
    // Write permission is given back before the checks, so that the folder can be cleared again.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(testpaths::readFile(file), "new\n");
}

TEST(AtomicFile, AKilledSaveLeavesTheOldFileAndTheNextSaveRemovesWhatItLeft)
{
    const fs::path folder = testpaths::freshDir("killed");
    const fs::path file = folder / "big.txt";
    testpaths::writeFile(file, "old\n");
    // The save runs in a child process, because it has to die in the middle without taking the
    // test program along.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplaceFileWith(file.string(), [](const std::string& temporary) {
            // Opened without O_CREAT, so the temporary must already exist when the writer is
            // called.
            const int fd = open(temporary.c_str(), O_WRONLY);
            (void)!write(fd, "half", 4);
            // SIGKILL cannot be caught, so no cleanup code runs and the half-written temporary
            // stays behind.
            kill(getpid(), SIGKILL);
            return 0;
        });
        // Reached only if the kill did not happen. It ends the child without running the remaining
        // tests a second time, and the parent then sees a normal exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(testpaths::readFile(file), "old\n");
    const auto left = NamesIn(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".big.txt.saving-")) << left[0];

    // Not ours, or a save that still runs: they stay.
    const std::vector<std::string> others{".big.txt.saving-ab", ".big.txt.saving-abcdef.bak", ".other.txt.saving-abcdef",
                                          ".big.txt.saving-live01"};
    for (const std::string& name : others)
        testpaths::writeFile(folder / name, "keep");
    const int running = open((folder / ".big.txt.saving-live01").c_str(), O_RDONLY);
    // flock belongs to the open file, not to the process, so the save below meets this lock even
    // though it runs in the same process. The descriptor must stay open until that save is done.
    ASSERT_EQ(flock(running, LOCK_EX), 0);
    // Named without its folder, from the folder itself.
    const fs::path current = fs::current_path();
    // The current folder is shared by the whole process, so it is put back right after the call.
    fs::current_path(folder);
    EXPECT_EQ(ReplaceFileContents("big.txt", "new\n"), 0);
    fs::current_path(current);
    close(running);
    EXPECT_EQ(testpaths::readFile(file), "new\n");
    // All four survive, and only the temporary of the killed save is gone.
    std::vector<std::string> expected = others;
    expected.push_back("big.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder), expected);
}

}  // namespace
