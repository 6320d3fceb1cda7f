/*
 * Checks the bookkeeping of the syntax scheme's lists. The first part edits a list of five tokens
 * and compares each item's own idea of its position with the list's. The second part loads tables
 * of 300 items that carry no IDs and checks which numbers the items are given, including what
 * happens once the numbers run out.
 */
#include "syntax/SyntaxScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every item's position must match where the list holds it after any edit.
struct TListEdit {
    const char* Name;
    std::function<void(TLineTokenList&)> Edit;
    std::string Order;  // LeftDelimiter of each item, in list order
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of raw bytes. It has to stay in the same namespace as TListEdit.
void PrintTo(const TListEdit& edit, std::ostream* out) { *out << edit.Name; }

class ItemPositions : public testing::TestWithParam<TListEdit> {};

TEST_P(ItemPositions, FollowEveryEdit)
{
    TLineTokenList list;
    // One letter per token lets the order after the edit be read as a single string, starting from
    // "abcde".
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.Add().LeftDelimiter = name;
    GetParam().Edit(list);
    std::string order;
    for (const TLineToken& token : list)
        order += token.LeftDelimiter;
    EXPECT_EQ(order, GetParam().Order);
    for (int i = 0; i < list.Count(); ++i) {
        // Tests both directions: the position the item reports and the position the list finds for
        // it.
        EXPECT_EQ(list[i].Index(), i) << list[i].LeftDelimiter;
        EXPECT_EQ(list.IndexOf(list[i]), i);
    }
}

// The target of Move is the position after the item has been taken out: Move(0, 3) on "abcde"
// leaves "bcde" and puts a at 3, giving "bcdae". A position past the end, such as 99, means the
// end for both Insert and Move.
INSTANTIATE_TEST_SUITE_P(
    Edits, ItemPositions,
    testing::Values(TListEdit{"InsertAtTheFront", [](TLineTokenList& l) { l.Insert(0).LeftDelimiter = "x"; }, "xabcde"},
                    TListEdit{"InsertInTheMiddle", [](TLineTokenList& l) { l.Insert(2).LeftDelimiter = "x"; }, "abxcde"},
                    TListEdit{"InsertBeyondTheEnd", [](TLineTokenList& l) { l.Insert(99).LeftDelimiter = "x"; }, "abcdex"},
                    TListEdit{"DeleteTheFirst", [](TLineTokenList& l) { l.Delete(0); }, "bcde"},
                    TListEdit{"DeleteInTheMiddle", [](TLineTokenList& l) { l.Delete(2); }, "abde"},
                    TListEdit{"MoveForward", [](TLineTokenList& l) { l.Move(0, 3); }, "bcdae"},
                    TListEdit{"MoveBack", [](TLineTokenList& l) { l.Move(4, 1); }, "aebcd"},
                    TListEdit{"MoveToTheEnd", [](TLineTokenList& l) { l.Move(1, 99); }, "acdeb"},
                    TListEdit{"ClearAndRefill",
                              [](TLineTokenList& l) {
                                  l.Clear();
                                  l.Add().LeftDelimiter = "y";
                                  l.Add().LeftDelimiter = "z";
                              },
                              "yz"}),
    [](const testing::TestParamInfo<TListEdit>& info) { return info.param.Name; });

TEST(ItemPositions, ItemOfAnotherListIsNotFound)
{
    TLineTokenList one;
    TLineTokenList other;
    one.Add();
    // The item is at 0 in its own list, so a lookup that trusted the item's position without
    // checking its list would give 0 here.
    EXPECT_EQ(other.IndexOf(one[0]), -1);
}

// A long style table read without IDs: the styles take 1 to 255 in turn, the
// rest -1, and an ID freed later is found again.
TEST(StyleIDs, ManyStylesWithoutIDs)
{
    std::string text = "object TPersHolder\r\n  P.FontTable = <\r\n";
    for (int i = 0; i < 300; ++i)
        text += "    item\r\n    end\r\n";
    text += "  >\r\nend\r\n";
    TSyntaxScheme scheme;
    scheme.LoadFromText(text);
    ASSERT_EQ(scheme.FontTable.Count(), 300);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(scheme.FontTable[i].FontID, i < 255 ? i + 1 : -1) << i;
    // With 1 to 255 all in use, 0 is the answer for no free ID.
    EXPECT_EQ(NextFreeFontID(scheme.FontTable), 0);
    // Item 99 held ID 100. Giving it 7, which item 6 also has, leaves 100 as the only gap, and the
    // next added style must take it.
    scheme.FontTable[99].FontID = 7;
    EXPECT_EQ(scheme.FontTable.Add().FontID, 100);
}

TEST(BlockIDs, ManyBlocksWithoutIDs)
{
    std::string text = "object TPersHolder\r\n  P.SyntaxBlocks = <\r\n";
    for (int i = 0; i < 300; ++i)
        text += "    item\r\n    end\r\n";
    text += "  >\r\nend\r\n";
    TSyntaxScheme scheme;
    scheme.LoadFromText(text);
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 300);
    for (int i = 0; i < 300; ++i) {
        // Block IDs start at 0, so 0 to 255 serve the first 256 blocks and later ones fall back to
        // 0. The first block has no parent, shown by -1; the others get 0.
        EXPECT_EQ(scheme.SyntaxBlocks[i].ID, i < 256 ? i : 0) << i;
        EXPECT_EQ(scheme.SyntaxBlocks[i].ParentID, i == 0 ? -1 : 0) << i;
    }
}

}  // namespace
