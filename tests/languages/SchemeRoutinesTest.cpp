/*
 * Checks what a new scheme holds and what CleanUpScheme takes out of one. A table of switch cases
 * prepares the first block of a fresh scheme, tidies it and reads the switch back, to show that a
 * switch stays just when it has something to work on. The fixture tests then fill the font table
 * and the style IDs of blocks and entries, and check which IDs are reset to -1 and which table
 * styles are removed. References into the scheme are taken before the tidying and read after it,
 * so CleanUpScheme must edit those entries in place.
 */
#include "languages/SchemeRoutines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using ::testing::ElementsAre;

namespace {

TEST(NewEmptyScheme, KeepsOneNamelessBlockWithoutStyles)
{
    const auto scheme = NewEmptyScheme();
    ASSERT_EQ(scheme->SyntaxBlocks.Count(), 1);
    const TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    EXPECT_EQ(block.ID, 0);
    EXPECT_EQ(block.ParentID, -1);
    EXPECT_EQ(block.Name, "");
    // -1 stands for no style; the list has one entry for each of the block's seven own style
    // fields, with FIText first.
    EXPECT_THAT(block.StyleIDs(), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
    EXPECT_TRUE(scheme->FontTable.Empty());
    EXPECT_EQ(scheme->Name, "");
}

// One switch of the first block, the state that decides it, and whether it
// survives the tidying.
struct TSwitchCase {
    // Becomes the name of the test, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    std::function<void(TSyntaxBlock&)> prepare;
    // Where a case sets several switches, a removed one joins them with "or", so that none may
    // survive, and a kept one joins them with "and", so that all must.
    std::function<bool(const TSyntaxBlock&)> switchOf;
    bool kept;
};

// The delimiter is filled in so that the list holds a usable entry, not just a blank one.
void AddLine(TLineTokenList& list) { list.Add().LeftDelimiter = "x"; }
void AddPair(TBlockTokenList& list) { list.Add().LeftDelimiter = "x"; }

// An entry counts only while the switch of its own list is on: a multi-line comment pair doesn't
// keep UseComments when the multi-line switch is off. Two cases stay without any entry: prefixed
// and suffixed numbers when UsePSNumComposition is set, and plain numbers.
const TSwitchCase switchCases[] = {
    {"MetaWithoutCharacter", [](TSyntaxBlock& b) { b.UseMetaSymbol = true; },
     [](const TSyntaxBlock& b) { return b.UseMetaSymbol; }, false},
    {"MetaWithCharacter", [](TSyntaxBlock& b) { b.UseMetaSymbol = true; b.MetaSymbol = '\\'; },
     [](const TSyntaxBlock& b) { return b.UseMetaSymbol; }, true},
    {"DirectivesWithoutPrefix", [](TSyntaxBlock& b) { b.UseLineDirectives = true; },
     [](const TSyntaxBlock& b) { return b.UseLineDirectives; }, false},
    {"DirectivesWithPrefix", [](TSyntaxBlock& b) { b.UseLineDirectives = true; b.LineDirectivePrefix = "#"; },
     [](const TSyntaxBlock& b) { return b.UseLineDirectives; }, true},
    {"CommentsWithoutEntries", [](TSyntaxBlock& b) { b.UseComments = b.UseSingleLineComments = true; },
     [](const TSyntaxBlock& b) { return b.UseComments || b.UseSingleLineComments; }, false},
    {"CommentsWithFullLineEntry",
     [](TSyntaxBlock& b) { b.UseComments = b.UseFullLineComments = true; AddLine(b.FullLineCommentDelimiters); },
     [](const TSyntaxBlock& b) { return b.UseComments && b.UseFullLineComments; }, true},
    {"CommentsWhoseOnlyEntryListIsSwitchedOff",
     [](TSyntaxBlock& b) { b.UseComments = true; AddPair(b.MultiLineCommentDelimiters); },
     [](const TSyntaxBlock& b) { return b.UseComments; }, false},
    {"StringsWithMultiLineEntry",
     [](TSyntaxBlock& b) { b.UseStrings = b.UseMultiLineStrings = true; AddPair(b.MultiLineStringDelimiters); },
     [](const TSyntaxBlock& b) { return b.UseStrings && b.UseMultiLineStrings; }, true},
    {"StringsWithoutEntries", [](TSyntaxBlock& b) { b.UseStrings = b.UseSingleLineStrings = true; },
     [](const TSyntaxBlock& b) { return b.UseStrings || b.UseSingleLineStrings; }, false},
    {"PrefixedNumbersWithoutEntries", [](TSyntaxBlock& b) { b.UsePrefixedNumbers = true; },
     [](const TSyntaxBlock& b) { return b.UsePrefixedNumbers; }, false},
    {"SuffixedNumbersWithEntry", [](TSyntaxBlock& b) { b.UseSuffixedNumbers = true; AddLine(b.NumSuffixes); },
     [](const TSyntaxBlock& b) { return b.UseSuffixedNumbers; }, true},
    {"PrefixSuffixNumbersByComposition",
     [](TSyntaxBlock& b) { b.UsePrefixedSuffixedNumbers = b.UsePSNumComposition = true; },
     [](const TSyntaxBlock& b) { return b.UsePrefixedSuffixedNumbers; }, true},
    {"PrefixSuffixNumbersWithoutPairs", [](TSyntaxBlock& b) { b.UsePrefixedSuffixedNumbers = true; },
     [](const TSyntaxBlock& b) { return b.UsePrefixedSuffixedNumbers; }, false},
    {"IdentifierAffixesWithoutEntries",
     [](TSyntaxBlock& b) {
         b.UsePrefixedIdentifiers = b.UseSuffixedIdentifiers = b.UsePrefixedSuffixedIdentifiers = true;
     },
     [](const TSyntaxBlock& b) {
         return b.UsePrefixedIdentifiers || b.UseSuffixedIdentifiers || b.UsePrefixedSuffixedIdentifiers;
     },
     false},
    {"KeywordsWithoutSets", [](TSyntaxBlock& b) { b.UseKeywords = true; },
     [](const TSyntaxBlock& b) { return b.UseKeywords; }, false},
    {"NumbersStayWithoutEntries", [](TSyntaxBlock& b) { b.UseNumbers = true; },
     [](const TSyntaxBlock& b) { return b.UseNumbers; }, true},
};

class CleanUpSwitchTest : public ::testing::TestWithParam<TSwitchCase> {};

TEST_P(CleanUpSwitchTest, SwitchStaysOnlyWithSomethingToUse)
{
    // A default-constructed scheme already has its first block, so the case can prepare it at
    // once.
    TSyntaxScheme scheme;
    GetParam().prepare(scheme.SyntaxBlocks[0]);
    CleanUpScheme(scheme);
    EXPECT_EQ(GetParam().switchOf(scheme.SyntaxBlocks[0]), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Switches, CleanUpSwitchTest, ::testing::ValuesIn(switchCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CleanUpStylesTest : public ::testing::Test {
protected:
    // Adds without looking for the same ID, which lets a test build tables with repeated or
    // out-of-range styles.
    void AddStyle(int32_t id) { scheme_.FontTable.Add().FontID = id; }

    // Lists the IDs in table order, so the expectations also pin the order of the styles that
    // stay.
    std::vector<int32_t> StyleIDs() const
    {
        std::vector<int32_t> ids;
        for (const TAttrItem& style : scheme_.FontTable)
            ids.push_back(style.FontID);
        return ids;
    }

    TSyntaxBlock& Block() { return scheme_.SyntaxBlocks[0]; }

    TSyntaxScheme scheme_;
};

TEST_F(CleanUpStylesTest, StyleIDsOfSwitchedOffKindsAreCleared)
{
    TSyntaxBlock& block = Block();
    block.FIText = 1;
    block.FIIntNum = block.FIFloatNum = block.FIHexNum = 2;
    block.FIDirective = 3;
    block.FISymbol = 4;
    block.FIIdentifier = 5;
    // The switch is on, yet the directive style is expected to go. The rule about the empty prefix
    // must therefore take effect before the style IDs are cleared. FIText hangs on no switch and
    // stays.
    block.UseLineDirectives = true;  // without a prefix

    CleanUpScheme(scheme_);

    EXPECT_THAT(block.StyleIDs(), ElementsAre(1, -1, -1, -1, -1, -1, -1));
}

TEST_F(CleanUpStylesTest, StyleOfAKeywordSetInASwitchedOffListIsRemoved)
{
    TSyntaxBlock& block = Block();
    block.FIText = 1;
    // UseKeywords is left off. The set itself stays in the list and just loses its style ID, and
    // with that style 7 loses its last user in the font table.
    TKeywordSet& keywords = block.KeywordSets.Add();
    keywords.FontID = 7;
    keywords.Keywords = "begin,end";
    AddStyle(1);
    AddStyle(7);

    CleanUpScheme(scheme_);

    EXPECT_EQ(keywords.FontID, -1);
    EXPECT_THAT(StyleIDs(), ElementsAre(1));
}

TEST_F(CleanUpStylesTest, StylesOfSwitchedOnEntriesStay)
{
    TSyntaxBlock& block = Block();
    // Both the switch of the group and that of the list are needed for an entry's style to count
    // as used; the numbers below are set up the same way.
    block.UseComments = block.UseSingleLineComments = true;
    TLineToken& comment = block.SingleLineCommentDelimiters.Add();
    comment.LeftDelimiter = "--";
    comment.FontID = 2;
    block.UseNumbers = block.UsePrefixedSuffixedNumbers = true;
    TBlockToken& based = block.NumPrefixesSuffixes.Add();
    based.LeftDelimiter = "16#";
    based.RightDelimiter = "#";
    based.FontID = 6;
    AddStyle(2);
    AddStyle(6);

    CleanUpScheme(scheme_);

    EXPECT_EQ(comment.FontID, 2);
    EXPECT_THAT(StyleIDs(), ElementsAre(2, 6));
}

TEST_F(CleanUpStylesTest, UnreferencedRepeatedAndOutOfRangeStylesAreRemoved)
{
    // The one reference, to style 3, holds one of the five table entries: 5 has no user, the
    // second 3 is a repeat, and 256 and -1 are out of range.
    Block().FIText = 3;
    AddStyle(5);
    AddStyle(3);
    AddStyle(3);
    AddStyle(256);
    AddStyle(-1);
    // Index 1 is the first of the two entries with ID 3. The red marks it, so the check below can
    // tell that the first one stays and the repeat goes.
    scheme_.FontTable[1].Font.Color = clRed;

    CleanUpScheme(scheme_);

    ASSERT_THAT(StyleIDs(), ElementsAre(3));
    EXPECT_EQ(scheme_.FontTable[0].Font.Color, clRed);
}

// Affixes differ from the other entries: the prefix keeps ID 4 although its switch is on and style
// 4 leaves the table, because an affix's ID doesn't count as a use.
TEST_F(CleanUpStylesTest, IdentifierAffixesKeepTheirStyleIDsAndDoNotHoldStyles)
{
    TSyntaxBlock& block = Block();
    block.UsePrefixedIdentifiers = true;
    TLineToken& prefix = block.IdentPrefixes.Add();
    prefix.LeftDelimiter = "$";
    prefix.FontID = 4;
    AddStyle(4);

    CleanUpScheme(scheme_);

    EXPECT_EQ(prefix.FontID, 4);
    EXPECT_TRUE(scheme_.FontTable.Empty());
}

TEST_F(CleanUpStylesTest, StylesOfNestedBlocksSurvive)
{
    Block().FIText = 1;
    TSyntaxBlock& nested = scheme_.SyntaxBlocks.Add();
    nested.ID = 1;
    // 0 is the ID of the first block, which makes this one its child.
    nested.ParentID = 0;
    nested.FIText = 13;
    nested.UseKeywords = true;
    // The set holds no keywords, and its style still counts as used because the keyword switch is
    // on. Style 15, added below, has no user in either block and goes.
    nested.KeywordSets.Add().FontID = 14;
    AddStyle(1);
    AddStyle(13);
    AddStyle(14);
    AddStyle(15);

    CleanUpScheme(scheme_);

    EXPECT_THAT(StyleIDs(), ElementsAre(1, 13, 14));
    EXPECT_EQ(nested.FIText, 13);
}

}  // namespace
