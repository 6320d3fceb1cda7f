/*
 * Checks the rules for the dialog's three text entries directly, with no dialog or driver.
 * CheckPreferencesEntries takes the three texts and gives either nothing or one problem, made of
 * the entry at fault and its message. StoredTabStops turns an entered list of stops into the text
 * that is kept. The table for the first fixes which texts pass and which problem wins when several
 * are present.
 */
#include "preferences/dialogs/PreferencesEntries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// When entry is none the message is not looked at, so those rows leave it empty.
struct TEntriesCase {
    const char* blockIndent;
    const char* marginWidth;
    const char* tabStops;
    std::optional<TPreferencesEntry> entry;  // none: all pass
    const char* message;
};

// These short names only keep the table below readable; the values are the enumerators themselves.
constexpr auto BlockIndent = TPreferencesEntry::BlockIndent;
constexpr auto MarginWidth = TPreferencesEntry::MarginWidth;
constexpr auto TabStops = TPreferencesEntry::TabStops;
constexpr const char* NoIndent = "Please enter an integer block indent.";
constexpr const char* NoMargin = "Please enter an integer margin greater than or equal to 2.";
constexpr const char* NoStops = "Please enter some integer tab stops seperated by commas.";
constexpr const char* Unordered = "Tab stops must be in ascending order.";
constexpr const char* OutOfRange = "Tab stops must be between 1 and 65535.";

class PreferencesEntriesTest : public testing::TestWithParam<TEntriesCase> {};

TEST_P(PreferencesEntriesTest, GivesTheFirstProblemOnly)
{
    const TEntriesCase& c = GetParam();
    const auto problem = CheckPreferencesEntries(c.blockIndent, c.marginWidth, c.tabStops);
    // Must be an assertion that stops the test: if a problem came back for a row without an entry,
    // the next lines would dereference an empty optional.
    ASSERT_EQ(problem.has_value(), c.entry.has_value());
    if (problem) {
        EXPECT_EQ(problem->entry, *c.entry);
        EXPECT_EQ(problem->message, c.message);
    }
}

// The entries are checked in the order indent, margin, tab stops: "x", "1", "4,4" is wrong in all
// three and reports the indent. Within the stops, an unreadable one comes before wrong order
// ("x,4,4"), and wrong order before the range ("8,4,0"). The limits 1 and 65535 themselves pass.
INSTANTIATE_TEST_SUITE_P(
    Entries, PreferencesEntriesTest,
    testing::Values(TEntriesCase{"-3", "80", "4,7", std::nullopt, ""},
                    TEntriesCase{" 3", "80", "4,7", std::nullopt, ""},
                    TEntriesCase{"3 ", "80", "4,7", BlockIndent, NoIndent},
                    TEntriesCase{"x", "1", "4,4", BlockIndent, NoIndent},
                    TEntriesCase{"", "80", "4,7", std::nullopt, ""},
                    TEntriesCase{"$10", "0x10", "x4, $8", std::nullopt, ""},
                    TEntriesCase{"1", "1", "4,x", MarginWidth, NoMargin},
                    TEntriesCase{"1", "2", "", std::nullopt, ""},
                    TEntriesCase{"1", "", "", MarginWidth, NoMargin},
                    TEntriesCase{"1", "-80", "", MarginWidth, NoMargin},
                    TEntriesCase{"1", "80", "4,8,12", std::nullopt, ""},
                    TEntriesCase{"1", "80", "4,4", TabStops, Unordered},
                    TEntriesCase{"1", "80", "4,x", TabStops, NoStops},
                    TEntriesCase{"1", "80", "8 4", TabStops, Unordered},
                    TEntriesCase{"1", "80", "x,4,4", TabStops, NoStops},
                    TEntriesCase{"1", "80", "\"4\",\"8\"", std::nullopt, ""},
                    TEntriesCase{"1", "80", "0,4", TabStops, OutOfRange},
                    TEntriesCase{"1", "80", "-4,8", TabStops, OutOfRange},
                    TEntriesCase{"1", "80", "4,70000", TabStops, OutOfRange},
                    TEntriesCase{"1", "80", "1,65535", std::nullopt, ""},
                    TEntriesCase{"1", "80", "8,4,0", TabStops, Unordered}));

// What the dialog stores is what the editor's tab rack reads as the same stops.
TEST(PreferencesEntries, StoredTabStopsAreReadByTheEditorAsEntered)
{
    // A list of plain numbers with commas keeps its inner blanks and loses only the outer ones.
    // Hexadecimal, quoted or blank-separated stops are rewritten as decimal numbers joined by
    // commas, so "8 12" becomes "8,12".
    const std::pair<const char*, const char*> cases[] = {
        {" 4, 8 ", "4, 8"}, {"4,7", "4,7"}, {"x4, $8", "4,8"}, {"\"4\",\"8\"", "4,8"}, {"8 12", "8,12"}, {"", ""}};
    for (const auto& [entered, stored] : cases)
        EXPECT_EQ(StoredTabStops(entered), stored) << entered;
}

}  // namespace
