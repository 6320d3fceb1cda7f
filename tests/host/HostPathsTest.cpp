/*
 * Checks the path helpers on plain strings and, for sameFile, on real files. The splitting cases
 * are a table that runs one parameterised test per row, while sameFile gets a fresh folder filled
 * with links. Folders keep their trailing slash, so folder, title and extension joined together
 * give the path again.
 */
#include "host/HostPaths.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct TPathCase {
    const char* Path;
    const char* Folder;
    const char* Title;
    const char* Extension;
};

class HostPathParts : public testing::TestWithParam<TPathCase> {};

TEST_P(HostPathParts, SplitsFolderTitleAndExtension)
{
    const TPathCase& c = GetParam();
    EXPECT_EQ(hostpaths::folderOf(c.Path), c.Folder);
    EXPECT_EQ(hostpaths::titleOf(c.Path), c.Title);
    EXPECT_EQ(hostpaths::extensionOf(c.Path), c.Extension);
}

// The extension starts at the last dot behind the last slash: archive.tar.gz yields .gz, and
// /a.b/readme yields none.
INSTANTIATE_TEST_SUITE_P(Paths, HostPathParts, testing::Values(
    TPathCase{"/opt/host/texthost", "/opt/host/", "texthost", ""},
    TPathCase{"/d/System/Languages/C++.syn", "/d/System/Languages/", "C++", ".syn"},
    TPathCase{"notes.txt", "", "notes", ".txt"},
    TPathCase{"/a.b/readme", "/a.b/", "readme", ""},
    TPathCase{"/x/archive.tar.gz", "/x/", "archive.tar", ".gz"},
    TPathCase{"/x/", "/x/", "", ""}));

TEST(HostPaths, ForceExtensionAppendsUnlessPresent)
{
    EXPECT_EQ(hostpaths::forceExtension("/l/VHDL", "syn"), "/l/VHDL.syn");
    EXPECT_EQ(hostpaths::forceExtension("/l/VHDL", ".syn"), "/l/VHDL.syn");
    // Case is ignored when looking for the extension, and the spelling already there stays.
    EXPECT_EQ(hostpaths::forceExtension("/l/VHDL.SYN", "syn"), "/l/VHDL.SYN");
    // A dot in a language name is part of the name, not an extension.
    EXPECT_EQ(hostpaths::forceExtension("/l/Verilog 2.1", "tpl"), "/l/Verilog 2.1.tpl");
    EXPECT_EQ(hostpaths::forceExtension("/l.d/name", "tpl"), "/l.d/name.tpl");
}

TEST(HostPaths, ChangeFileNameKeepsTheFolder)
{
    EXPECT_EQ(hostpaths::changeFileName("/p/design/top.vhd", "lib.vhd"), "/p/design/lib.vhd");
    EXPECT_EQ(hostpaths::changeFileName("/p/design/top.vhd", "sub/lib.vhd"), "/p/design/sub/lib.vhd");
    EXPECT_EQ(hostpaths::changeFileName("top.vhd", "lib.vhd"), "lib.vhd");
    // An absolute name replaces the folder as well, whereas sub/lib.vhd above is placed below it.
    EXPECT_EQ(hostpaths::changeFileName("/p/top.vhd", "/abs/lib.vhd"), "/abs/lib.vhd");
}

TEST(HostPaths, SameFileFollowsLinksAndDotsButTellsFilesApart)
{
    namespace fs = std::filesystem;
    const fs::path folder = testpaths::freshDir("same-file");
    testpaths::writeFile(folder / "a.vhd", "a\n");
    // The bytes equal those of a.vhd, so a comparison by content would wrongly match the two.
    testpaths::writeFile(folder / "b.vhd", "a\n");
    // A relative target is resolved from the link's own folder, not from the working directory.
    fs::create_symlink("a.vhd", folder / "link.vhd");
    fs::create_symlink(folder / "link.vhd", folder / "link-to-link.vhd");
    fs::create_hard_link(folder / "a.vhd", folder / "hard.vhd");
    fs::create_directory_symlink(folder, folder / "here");
    struct TCase {
        fs::path First;
        fs::path Second;
        bool Same;
    };
    // No folder named sub is created, so that row needs the dots folded in the path itself. A
    // missing file still equals itself by name, and an empty path equals no file here.
    const TCase cases[] = {
        {folder / "a.vhd", folder / "a.vhd", true},
        {folder / "a.vhd", folder / "." / "sub" / ".." / "a.vhd", true},
        {folder / "a.vhd", folder / "link.vhd", true},
        {folder / "link-to-link.vhd", folder / "a.vhd", true},
        {folder / "a.vhd", folder / "hard.vhd", true},
        {folder / "here" / "a.vhd", folder / "a.vhd", true},
        {folder / "a.vhd", folder / "b.vhd", false},
        {folder / "link.vhd", folder / "b.vhd", false},
        {folder / "gone.vhd", folder / "gone.vhd", true},
        {folder / "gone.vhd", folder / "a.vhd", false},
        {"", folder / "a.vhd", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(hostpaths::sameFile(c.First.string(), c.Second.string()), c.Same) << c.First << " " << c.Second;
}

}  // namespace
