/*
 * Checks TRecentExpressionList through files on disk. Each test starts without the data folder and
 * settings file, puts content in place with Add or by writing a file by hand, and makes a new list
 * to see what is read back. Two file shapes are covered, the sectioned one marked NewFileFormat
 * and an older one of plain lines, and so is the example file that stands in for a missing user
 * file.
 */
#include "platform/win/UserSettings.h"
#include "support/TestPaths.h"
#include "server/RecentExpressionList.h"

#include "platform/win/Folders.h"
#include "platform/win/ProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class RecentExpressionList : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(MakerDataFolder());
        fs::remove_all(UserSettingsFile(TRecentExpressionList::RegistryKey));
    }

    std::string userFile() const { return MakerDataFolder() + "/TextEditRecentFilters.Txt"; }

    static std::vector<std::pair<std::string, std::string>> entriesOf(const TRecentExpressionList& list)
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (std::size_t index = 0; index < list.Count(); ++index)
            entries.emplace_back(list[index].Expression, list[index].Description);
        return entries;
    }
};

TEST_F(RecentExpressionList, EntriesComeBackFromTheUserFileAndTheSettingsStore)
{
    const std::vector<std::pair<std::string, std::string>> written = {
        {"", "(All)"}, {"Net*", "Nets"}, {"a|b\r\nc||d", "pipes and a break"}, {"U1", ""}};
    {
        // The scope ends this list before the next one reads. Adding starts at index 1 because a
        // new list already holds the (All) entry.
        TRecentExpressionList list("TextEdit");
        for (std::size_t index = 1; index < written.size(); ++index)
            list.Add(written[index].first, written[index].second);
    }
    EXPECT_EQ(entriesOf(TRecentExpressionList("TextEdit")), written);

    const TProfileFile file(userFile());
    const std::string section = "Recent TextEdit Filter Expressions";
    EXPECT_EQ(file.ReadString(section, "NewFileFormat", ""), "True");
    EXPECT_EQ(file.ReadString(section, "RecentExpressionCount", ""), "4");
    EXPECT_EQ(file.ReadString(section, "RecentExpression1", "none"), "none");
    // Keys in the file count from 1, so this is written[2]. A pipe is doubled and a line break
    // becomes a single pipe, which turns a|b, break, c||d into a||b|c||||d.
    EXPECT_EQ(file.ReadString(section, "RecentExpression3", ""), "a||b|c||||d");

    const TProfileFile settings(UserSettingsFile(TRecentExpressionList::RegistryKey));
    EXPECT_EQ(settings.ReadString(section, "RecentDescription2", ""), "Nets");
}

TEST_F(RecentExpressionList, AFullListDropsWhatComesAfterItsHundredthEntry)
{
    std::string text = "[Recent TextEdit Filter Expressions]\r\nNewFileFormat=true\r\nRecentExpressionCount=150\r\n";
    for (int index = 1; index <= 150; ++index)
        text += "RecentExpression" + std::to_string(index) + "=e" + std::to_string(index) + "\r\n";
    testpaths::writeFile(userFile(), text);

    const TRecentExpressionList list("TextEdit");
    ASSERT_EQ(list.Count(), TRecentExpressionList::MaxCount);
    EXPECT_EQ(list[1].Expression, "e1");
    EXPECT_EQ(list[99].Expression, "e99");
    // Index 0 belongs to (All), so e42 sits at 42 and e100 onwards finds no room. The lookup has
    // to ignore case.
    EXPECT_EQ(list.IndexOf("E42"), 42);
}

TEST_F(RecentExpressionList, AnOldPlainFileGivesOneExpressionPerBlockOfLines)
{
    // An empty line ends a block and a second one adds no empty entry. The last block is dropped
    // because no empty line follows it.
    testpaths::writeFile(userFile(), "first\r\n\r\ntwo\nlines\n\n\nunfinished\n");
    const TRecentExpressionList list("TextEdit");
    EXPECT_EQ(entriesOf(list), (std::vector<std::pair<std::string, std::string>>{
                                   {"", "(All)"}, {"first", ""}, {"two\r\nlines", ""}}));
}

TEST_F(RecentExpressionList, WithoutAUserFileTheExampleFileIsRead)
{
    std::string example;
    {
        const TRecentExpressionList names("Sim");
        example = names.ExampleFileName();
    }
    // The list made just to learn the name may have left a user file, which would be read instead
    // of the example.
    fs::remove(MakerDataFolder() + "/SimRecentFilters.Txt");
    fs::create_directories(fs::path(example).parent_path());
    testpaths::writeFile(example, "example\n\n");
    {
        const TRecentExpressionList list("Sim");
        EXPECT_EQ(list[1].Expression, "example");
    }
    fs::remove(example);
    EXPECT_EQ(TRecentExpressionList("Sim")[1].Expression, "example") << "kept in the user file";
}

}  // namespace
