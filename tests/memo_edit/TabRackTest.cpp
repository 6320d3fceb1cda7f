/*
 * Checks how a TTabRack turns a comma-separated list of tab stops into columns, forwards and
 * backwards, and how it treats empty, malformed and very large input. Each test builds its own
 * rack, so no stops carry over between them. The list cases walk a rack from column 0 and compare
 * both the columns reached and the text handed back.
 */
#include "platform/memo/TabRack.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> FirstStops(const TTabRack& rack, int count)
{
    std::vector<int32_t> stops;
    // Each stop found is where the next search starts, so "4,7" gives 0 to 4, 4 to 7, 7 to 10;
    // column 0 itself is not reported.
    for (int32_t column = 0; static_cast<int>(stops.size()) < count;) {
        column = rack.NextStop(column);
        stops.push_back(column);
    }
    return stops;
}

struct RackCase {
    const char* text;
    std::vector<int32_t> stops;
};

class TabRackStops : public ::testing::TestWithParam<RackCase> {};

TEST_P(TabRackStops, ContinueAtTheLastDistance)
{
    TTabRack rack;
    rack.SetTabStops(GetParam().text);
    EXPECT_EQ(FirstStops(rack, 5), GetParam().stops);
    EXPECT_EQ(rack.TabStops(), GetParam().text);
}

// Past the list the last distance repeats: "2,3,9" goes on by 9 - 3 = 6 to 15 and 21, and a lone
// "8" measures from column 0.
INSTANTIATE_TEST_SUITE_P(Lists, TabRackStops,
    ::testing::Values(RackCase{"4,7", {4, 7, 10, 13, 16}},
                      RackCase{"8", {8, 16, 24, 32, 40}},
                      RackCase{"2,3,9", {2, 3, 9, 15, 21}},
                      RackCase{" 3 , 5", {3, 5, 7, 9, 11}}));

TEST(TabRack, StartsWithStopsFourAndSeven)
{
    EXPECT_EQ(FirstStops(TTabRack{}, 3), (std::vector<int32_t>{4, 7, 10}));
}

TEST(TabRack, NextAndPreviousStopFromInsideAndOnAStop)
{
    TTabRack rack;
    EXPECT_EQ(rack.NextStop(4), 7);
    EXPECT_EQ(rack.NextStop(5), 7);
    EXPECT_EQ(rack.NextStop(11), 13);
    EXPECT_EQ(rack.PreviousStop(11), 10);
    EXPECT_EQ(rack.PreviousStop(10), 7);
    EXPECT_EQ(rack.PreviousStop(4), 0);
    EXPECT_EQ(rack.PreviousStop(0), 0);
}

TEST(TabRack, EmptyTextKeepsTheStops)
{
    TTabRack rack;
    rack.SetTabStops("5");
    rack.SetTabStops("");
    EXPECT_EQ(rack.NextStop(0), 5);
    EXPECT_EQ(rack.TabStops(), "5");
}

class TabRackInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(TabRackInvalid, RaisesAndKeepsTheStops)
{
    TTabRack rack;
    // A valid list goes in first, so that a refused one can be seen to leave both stops and text
    // alone.
    rack.SetTabStops("3");
    try {
        rack.SetTabStops(GetParam());
        FAIL() << "accepted " << GetParam();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid Tab Rack");
    }
    EXPECT_EQ(rack.NextStop(3), 6);
    EXPECT_EQ(rack.TabStops(), "3");
}

// Stops must be positive, strictly rising and at most 65535, with no item left blank.
INSTANTIATE_TEST_SUITE_P(Texts, TabRackInvalid,
    ::testing::Values("7,4", "4,4", "0", "-2", "4,,7", "4,x", "4,7,", "a", "99999999999", "65536", "4,70000"));

TEST(TabRack, VisualColumnsOfALongLineOfTabsStopAtTheLargestColumn)
{
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    TTabRack rack;
    rack.SetTabStops("65535");
    const std::string tabs(32769, '\t');  // one tab more than the columns hold
    // 32768 tabs reach 2147450880, only 32767 below the largest int32_t, so one more stop must
    // clamp instead of overflowing.
    EXPECT_EQ(rack.VisualColumn(tabs, 32768), 32768 * 65535);
    EXPECT_EQ(rack.VisualColumn(tabs + "x", 32770), kLargest);
    EXPECT_EQ(rack.VisualColumn(tabs, 32769 + 5), kLargest);
    EXPECT_EQ(rack.NextStop(kLargest - 10), kLargest);
    EXPECT_EQ(rack.Fill(kLargest - 10, kLargest, true), "\t");
    EXPECT_EQ(rack.ColumnAt(tabs, kLargest), 32769);
}

}  // namespace
