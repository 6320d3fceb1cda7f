// A document's model driven without any window: the file read and saved
// through the host's file system, its language, marks, found instances and
// the changes on disk.

#include "model/TextModel.h"

#include "framework/HostEntryPoints.h"
#include "host/HostApi.h"
#include "platform/memo/SearchMatcher.h"
#include "preferences/EditorPreferences.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh folder and an empty model. The model is a member, so it is constructed
// before SetUp loads the entry points and destroyed after TearDown has cleared them.
class TextModel : public testing::Test {
protected:
    static void SetUpTestSuite() { testpaths::installBesideExecutable(); }
    void SetUp() override
    {
        // The host's entry points, as texthost exports them, without a client.
        InstallHostApiClient(nullptr);
        LoadClientEntryPoints();
        LoadVFSEntryPoints();
        CreateGlobalPreferences();
        dir = testpaths::freshDir("model");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the preferences go while the entry points are
        // still loaded.
        FreeGlobalPreferences();
        ClearVFSEntryPoints();
        ClearClientEntryPoints();
    }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const fs::path path = dir / name;
        testpaths::writeFile(path, bytes);
        return path.string();
    }
    // A new time stamp for the file, its bytes as they were.
    static void touch(const std::string& path)
    {
        // Set ahead by five seconds instead of waiting, so the stamp differs even where the file
        // system keeps coarse times.
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        for (int32_t line = 0; line < model.LineCount(); ++line)
            all.push_back(model.GetLine(line));
        return all;
    }
    // Collects what the callback is handed, copying each view into a string so that the result
    // doesn't depend on how long the view stays valid. The line numbers are kept as reported: they
    // start at 1, while GetLine counts from 0.
    std::vector<std::pair<int32_t, std::string>> instancesOf(const TInstanceQuery& query)
    {
        std::vector<std::pair<int32_t, std::string>> found;
        model.ForEachInstance(query, [&](int32_t line, std::string_view text) { found.emplace_back(line, text); });
        return found;
    }

    fs::path dir;
    TTextModel model;
};

TEST_F(TextModel, LoadsEditsAndSavesItsFileKeepingEveryBreak)
{
    // Three kinds of break in one file, so a save that settled on a single kind would show.
    const std::string path = file("top.vhd", "entity a is\r\nend;\nx\r");
    ASSERT_TRUE(model.Load(path));
    EXPECT_EQ(lines(), (std::vector<std::string>{"entity a is", "end;", "x"}));
    EXPECT_EQ(model.FileName(), path);
    EXPECT_EQ(model.PrintTitle(), "top.vhd");
    EXPECT_EQ(model.Source().FileExtension(), "vhd");
    EXPECT_EQ(model.Source().LanguageManager().LanguageOfExtension("vhd"), "VHDL");
    EXPECT_FALSE(model.Modified());

    // Only the line's text is replaced; the LF behind it has to survive the save.
    model.SetLine(1, "end entity;");
    EXPECT_TRUE(model.Modified());
    model.Save(path);
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(testpaths::readFile(path), "entity a is\r\nend entity;\nx\r");
    EXPECT_EQ(model.ChangedOnDisk(), std::nullopt) << "its own save is no change on disk";
}

TEST_F(TextModel, ANameWithoutFileOrFolderIsANewEmptyDocument)
{
    // One name lies in an existing folder, the other has no folder part and depends on the working
    // directory holding no such file. Load answers false for both and does not throw.
    for (const std::string& name : {(dir / "new.v").string(), std::string("bare.v")}) {
        TTextModel fresh;
        EXPECT_FALSE(fresh.Load(name)) << name;
        EXPECT_EQ(fresh.LineCount(), 1) << name;
        EXPECT_EQ(fresh.GetLine(0), "") << name;
        EXPECT_EQ(fresh.FileName(), name);
        EXPECT_EQ(fresh.Source().FileExtension(), "v");
        EXPECT_FALSE(fresh.Modified());
    }
}

TEST_F(TextModel, AFailedSaveLeavesTheFileAndTheModifiedFlag)
{
    const std::string path = file("kept.c", "int a;\n");
    ASSERT_TRUE(model.Load(path));
    model.SetLine(0, "int b;");
    // The folder doesn't exist, so nothing can be created there.
    const std::string nowhere = (dir / "missing" / "kept.c").string();
    EXPECT_THROW(model.Save(nowhere), ETextFileError);
    EXPECT_TRUE(model.Modified());
    EXPECT_EQ(testpaths::readFile(path), "int a;\n");
    EXPECT_EQ(model.FileName(), path) << "the file not written is not the document's";
    // As long as the old content, so the file's size can't give the change away.
    testpaths::writeFile(path, "int c;\n");
    EXPECT_EQ(model.ChangedOnDisk(), std::optional<std::string>("int c;\n")) << "its own file is still watched";
}

TEST_F(TextModel, AFileThatCannotBeReadIsRefusedAndTheTextStays)
{
    // Opening a pipe for reading normally blocks until a writer comes, so a Load that didn't check
    // the file type first could hang here.
    const std::string pipe = (dir / "pipe.v").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct TCase {
        std::string path;
        std::string reason;
    };
    // A sparse file claims twice the memory there is.
    const std::string huge = file("huge.img", "");
    fs::resize_file(huge, 2 * static_cast<std::uintmax_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE));
    // Reading /dev/zero never reaches an end, so it has to be refused by its type and not by what
    // it holds.
    std::vector<TCase> cases{
        {"/dev/zero", "not a regular file"}, {pipe, "not a regular file"}, {huge, "larger than the memory"}};
    // Root reads a file whatever its permissions say.
    if (geteuid() != 0) {
        const std::string unreadable = file("unreadable.v", "secret\n");
        // Replaces all permission bits, leaving write access for the owner and read access for
        // nobody.
        fs::permissions(unreadable, fs::perms::owner_write);
        cases.push_back({unreadable, std::strerror(EACCES)});
    }
    for (const TCase& refused : cases) {
        TTextModel fresh;
        // Known content put in before the refused load, to show afterwards that the failure didn't
        // clear it.
        fresh.Source().LoadFromBytes("kept\n");
        try {
            fresh.Load(refused.path);
            ADD_FAILURE() << refused.path << " was read";
        } catch (const ETextFileError& error) {
            EXPECT_NE(std::string(error.what()).find(refused.reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(fresh.GetLine(0), "kept") << refused.path;
    }
}

// The host's read that hands over the first bytes of a file, then fails.
int32_t ReadThatFailsAfterTheFirstBytes(intptr_t stream, void* buffer, int32_t count)
{
    // Counts over all calls in the process: even calls deliver at most four bytes, odd ones fail.
    // A load of "module m;..." thus gets "modu" and then the error. A load that stopped after an
    // odd number of reads would leave the next one starting with the failure.
    static int calls = 0;
    if (calls++ % 2 == 0)
        return VFSAPI_VFS_StreamRead(stream, buffer, std::min(count, 4));
    // The reason in the expected message comes from errno, so it must be set along with the -1.
    errno = EIO;
    return -1;
}

// A short text taken for the whole would be saved over the file.
TEST_F(TextModel, AReadThatFailsMidwayIsRefusedAndTheTextStays)
{
    const std::string path = file("long.v", "module m;\nendmodule\n");
    // Replaced after SetUp has loaded the real entry points and before Load reads through them.
    HostEntryPoints().StreamRead = ReadThatFailsAfterTheFirstBytes;
    TTextModel fresh;
    fresh.Source().LoadFromBytes("kept\ntoo\n");
    try {
        fresh.Load(path);
        ADD_FAILURE() << "a part was taken for the file";
    } catch (const ETextFileError& error) {
        EXPECT_EQ(std::string(error.what()), "Could not read file \"" + path + "\": " + std::strerror(EIO) + ".");
    }
    // Both old lines are checked, since four bytes without a break would have left a single line.
    EXPECT_EQ(fresh.LineCount(), 2);
    EXPECT_EQ(fresh.GetLine(0), "kept");
    EXPECT_EQ(fresh.GetLine(1), "too");
    EXPECT_NE(fresh.FileName(), path);
}

TEST_F(TextModel, APipeOrADeviceIsNeverReplacedBySaving)
{
    std::vector<std::string> targets{(dir / "pipe.v").string()};
    ASSERT_EQ(mkfifo(targets[0].c_str(), 0600), 0);
    // Only the superuser makes a device: the null device, here a node of its own.
    if (const std::string device = (dir / "null").string(); mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets.push_back(device);
    const std::string path = file("own.v", "module m;\n");
    ASSERT_TRUE(model.Load(path));
    model.SetLine(0, "module n;");
    for (const std::string& target : targets) {
        // Noted beforehand: a save that writes a new file and renames it over the target would
        // turn the pipe or device into a regular file.
        const fs::file_type type = fs::status(target).type();
        try {
            model.Save(target);
            ADD_FAILURE() << target << " was replaced";
        } catch (const ETextFileError& error) {
            EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
        }
        // A copy reports failure as an errno value where Save throws, so callers have to check the
        // result.
        EXPECT_EQ(model.SaveCopyTo(target), EPERM) << target;
        EXPECT_EQ(fs::status(target).type(), type) << target;
        // A refused target must not become the document's name, nor may the edit count as saved.
        EXPECT_EQ(model.FileName(), path);
        EXPECT_TRUE(model.Modified());
    }
}

TEST_F(TextModel, SavedUnderANewExtensionTheTextTakesItsLanguage)
{
    const std::string path = file("plain.txt", "module m;\n");
    ASSERT_TRUE(model.Load(path));
    const std::string renamed = (dir / "plain.v").string();
    // Saving under another name moves the document there: name, title and extension follow, and
    // with the extension the language.
    model.Save(renamed);
    EXPECT_EQ(model.FileName(), renamed);
    EXPECT_EQ(model.PrintTitle(), "plain.v");
    EXPECT_EQ(model.Source().FileExtension(), "v");
}

TEST_F(TextModel, ACopyLeavesNameAndModifiedFlag)
{
    const std::string path = file("a.vhd", "one\n");
    ASSERT_TRUE(model.Load(path));
    model.SetLine(0, "two");
    const std::string copy = (dir / "copy.vhd").string();
    // Zero means written. The edited text goes to the copy, while the document still owes the
    // change to its own file.
    EXPECT_EQ(model.SaveCopyTo(copy), 0);
    EXPECT_EQ(testpaths::readFile(copy), "two\n");
    EXPECT_EQ(model.FileName(), path);
    EXPECT_TRUE(model.Modified());
    EXPECT_NE(model.SaveCopyTo((dir / "missing" / "copy.vhd").string()), 0);
}

TEST_F(TextModel, AChangeOnDiskIsToldOnceAndATouchIsNone)
{
    const std::string path = file("disk.vhd", "a\nb\nc\n");
    ASSERT_TRUE(model.Load(path));
    EXPECT_EQ(model.ChangedOnDisk(), std::nullopt);
    // The stamp is new but the bytes are equal, so the answer has to come from comparing contents.
    touch(path);
    EXPECT_EQ(model.ChangedOnDisk(), std::nullopt) << "a new time stamp alone";

    testpaths::writeFile(path, "a\nB\n");
    touch(path);
    EXPECT_EQ(model.ChangedOnDisk(), std::optional<std::string>("a\nB\n"));
    // Asking takes the new content as known, so a caller that drops the first answer won't get it
    // again.
    EXPECT_EQ(model.ChangedOnDisk(), std::nullopt) << "told once";
}

TEST_F(TextModel, AReloadIsOneUndoableEditKeepingTheCaretAndTheMarksThatStay)
{
    const std::string path = file("reload.vhd", "a\nb\nc\nd\n");
    ASSERT_TRUE(model.Load(path));
    model.Source().SetCaretPos({0, 0});
    ASSERT_TRUE(model.SetLocationMark(1));
    model.Source().SetCaretPos({3, 1});
    ASSERT_TRUE(model.SetLocationMark(2));

    model.Reload("a\nb\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(model.Source().CaretLine(), 1) << "as far as the new text reaches";
    EXPECT_FALSE(model.Modified());
    EXPECT_TRUE(model.IsLocationMarkSet(1));
    EXPECT_FALSE(model.IsLocationMarkSet(2)) << "its line went";

    // A single undo brings back all four lines, so the reload must not be split into several
    // edits.
    model.Source().Undo();
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TextModel, ALocationMarkTogglesOnItsLineAndTheJumpSelectsTheLine)
{
    model.Source().LoadFromBytes("zero\none\ntwo\n");
    model.Source().SetCaretPos({1, 2});
    // The result tells the mark's new state: true when set, false when the call removed it.
    EXPECT_TRUE(model.SetLocationMark(3));
    EXPECT_EQ(model.LocationMarkLine(3), 1);
    EXPECT_FALSE(model.SetLocationMark(3)) << "set again on its line, it goes";
    EXPECT_EQ(model.LocationMarkLine(3), -1);

    EXPECT_TRUE(model.SetLocationMark(3));
    // Moved off the marked line, so that the jump has to bring the caret back.
    model.Source().SetCaretPos({2, 0});
    model.JumpToLocationMark(3);
    EXPECT_EQ(model.Source().CaretPos(), (TextPosition{1, 0}));
    // The selection includes the line's break, given as CRLF although the text was loaded with LF.
    // The caret stands at the selection's start.
    EXPECT_EQ(model.Source().SelectedText(), "one\r\n");
    model.ClearLocationMark(3);
    EXPECT_FALSE(model.IsLocationMarkSet(3));

    model.Open("other.vhd");
    // Marks are numbered from 1 up to and including LocationMarkCount.
    for (int mark = 1; mark <= TTextModel::LocationMarkCount; ++mark)
        EXPECT_FALSE(model.IsLocationMarkSet(mark)) << mark;
}

TEST_F(TextModel, FoundInstancesAreTheLinesThatHoldTheTextOncePerLine)
{
    model.Source().LoadFromBytes("alpha Beta\nbeta\nalphabet beta beta\ngamma\n");
    using TFound = std::vector<std::pair<int32_t, std::string>>;
    EXPECT_EQ(instancesOf({"beta"}), (TFound{{1, "alpha Beta"}, {2, "beta"}, {3, "alphabet beta beta"}}));
    EXPECT_EQ(instancesOf({"beta", true}), (TFound{{2, "beta"}, {3, "alphabet beta beta"}}));
    EXPECT_EQ(instancesOf({"alpha", false, false, true}), (TFound{{1, "alpha Beta"}}));
    EXPECT_EQ(instancesOf({"^g.m", false, true}), (TFound{{4, "gamma"}}));
    // An empty query finds nothing, not every line.
    EXPECT_EQ(instancesOf({""}), TFound{});
    // A malformed expression throws, so it can't be mistaken for a search without results.
    EXPECT_THROW(instancesOf({"(", false, true}), ESearchError);
}

TEST_F(TextModel, NothingIsFoundForATextTheEncodingCannotHold)
{
    // The é is one byte here and two in the UTF-8 query, so the query has to be converted to the
    // text's encoding before comparing.
    model.Source().LoadFromBytes("caf\xE9\n", TTextEncoding::Latin1);
    EXPECT_EQ(instancesOf({"caf\xC3\xA9"}).size(), 1u) << "the query is UTF-8";
    EXPECT_TRUE(instancesOf({"\xE2\x82\xAC"}).empty()) << "no euro sign in Latin-1";
}

}  // namespace
