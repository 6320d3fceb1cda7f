/*
 * Checks the path from a help key or context number to a page, and the hand-over of requests to a
 * display. The tables are read from small files written into fresh folders, and each is found from
 * the path of its help file. Absent files and unknown entries have to give empty results.
 */
#include "platform/win/HelpIdentifiers.h"
#include "platform/win/HelpTopics.h"
#include "platform/win/WinHelp.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TEntry = THelpIdentifiers::TEntry;
using TRedirection = THelpIdentifiers::TRedirection;

// Turns the three outcomes of a lookup into text, so that one table of strings can cover absent
// keys, numbers and redirections.
std::string context(const std::optional<TEntry>& entry)
{
    if (!entry)
        return "missing";
    if (const auto* number = std::get_if<int32_t>(&*entry))
        return std::to_string(*number);
    return "-> " + std::get<TRedirection>(*entry).target;
}

TEST(HelpIdentifiersTest, KeysFindNumbersAndRedirections)
{
    const fs::path folder = testpaths::freshDir("help-ids");
    testpaths::writeFile(folder / "Server.id",
                         "Dlg_Form=100\r\n"
                         "no equals sign here\r\n"
                         "Dlg_Form_OK = 1001 \n"
                         "Dlg_Text=abc\n"
                         "Dlg_Minus=-5\n"
                         "Dlg_Other=7,Schematic:Place,More\n"
                         "zeta=1\n"
                         "Alpha=2\n");
    THelpIdentifiers table;
    // Load is given the .hlp path and reads Server.id beside it.
    table.Load((folder / "Server.hlp").string());
    // Keys match in any case and blanks around both parts are dropped. A value that is no number
    // gives 0, and a line without an equals sign is skipped. In 7,Schematic:Place,More the first
    // comma ends the number, and all after it is the target, later commas included.
    const std::pair<const char*, const char*> cases[] = {
        {"Dlg_Form", "100"},
        {"dlg_form", "100"},
        {"DLG_FORM_ok", "1001"},
        {"Dlg_Text", "0"},
        {"Dlg_Minus", "-5"},
        {"Dlg_Other", "-> Schematic:Place,More"},
        {"no equals sign here", "missing"},
        {"Dlg_Missing", "missing"},
        {"ALPHA", "2"},
        {"Zeta", "1"},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(context(table.Find(key)), expected) << key;
}

TEST(HelpIdentifiersTest, AMissingFileGivesAnEmptyTable)
{
    THelpIdentifiers table;
    table.Load((testpaths::sandbox() / "nowhere" / "Server.hlp").string());
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_FALSE(table.Find("Dlg_Form"));
    EXPECT_EQ(HelpIdentifierFile("Help/TextEdit.hlp"), "Help/TextEdit.id");
    // The dot belongs to the folder, so there is no extension to replace and .id is appended.
    EXPECT_EQ(HelpIdentifierFile("Help.d/TextEdit"), "Help.d/TextEdit.id");
}

TEST(HelpTopicsTest, ContextsNamePagesBesideTheHelpFile)
{
    const fs::path folder = testpaths::freshDir("help-topics");
    // Page paths are relative to the help file's folder. Context 2 names a page that does not
    // exist, 3 has an empty path and 4 is not listed: all give an empty result.
    testpaths::writeFile(folder / "Server.hlp", "; topics\n1=Pages/One.html\n2=Pages/Missing.html\n3=\n");
    testpaths::writeFile(folder / "Pages" / "One.html", "<p>one</p>");
    const std::string helpFile = (folder / "Server.hlp").string();
    EXPECT_EQ(HelpTopicPage(helpFile, 1), (folder / "Pages" / "One.html").string());
    EXPECT_EQ(HelpTopicPage(helpFile, 2), "");
    EXPECT_EQ(HelpTopicPage(helpFile, 3), "");
    EXPECT_EQ(HelpTopicPage(helpFile, 4), "");
    EXPECT_EQ(HelpTopicPage((folder / "None.hlp").string(), 1), "");
}

TEST(WinHelpTest, RequestsReachTheInstalledDisplayOnly)
{
    std::vector<THelpRequest> shown;
    WinHelp({THelpRequest::Topic, "a.hlp", 1});
    // The recorder refers to a local vector, so the previous display must be back before the test
    // ends. The requests sent before and after it was installed must not show up, which leaves
    // one.
    const THelpDisplay previous = SetHelpDisplay([&](const THelpRequest& request) { shown.push_back(request); });
    const THelpRequest popup{THelpRequest::Popup, "b.hlp", 7, 10, 20, 99};
    WinHelp(popup);
    SetHelpDisplay(previous);
    WinHelp(popup);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], popup);
}

}  // namespace
