/*
 * Checks the scheme as a data model: its lists of blocks and styles, the choice of free IDs,
 * copying, clearing, the listener and the upgrade of older schemes. Preparing a scheme upgrades it
 * and builds lookup tables from its lists, so lists and tables can differ until that is done.
 * FillScheme supplies the sample shared by the copy, listener and clear tests. The upgrade test
 * runs from a table of cases that give the expected IDs, parents and style owners.
 */
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(SyntaxScheme, StartsWithOneDefaultBlock)
{
    TSyntaxScheme scheme;
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 1);
    EXPECT_EQ(scheme.SyntaxBlocks[0].Name, "Default");
    EXPECT_EQ(scheme.SyntaxBlocks[0].ID, 0);
    EXPECT_EQ(scheme.SyntaxBlocks[0].ParentID, -1);
    EXPECT_TRUE(scheme.FontTable.Empty());
    EXPECT_EQ(scheme.SyntaxVersion, 1);
    EXPECT_EQ(scheme.Tables().BlockContexts.size(), 1u);
    EXPECT_EQ(scheme.LinkStyle().FontID, 12);
    EXPECT_EQ(scheme.LinkStyle().GlobalAttrID, "Url");
    EXPECT_EQ(scheme.FallbackStyle().GlobalAttrID, "Whitespace");
}

TEST(SyntaxScheme, ItemsKnowTheirListAndPosition)
{
    TSyntaxScheme scheme;
    TSyntaxBlock& second = scheme.SyntaxBlocks.Add();
    EXPECT_EQ(second.Collection(), &scheme.SyntaxBlocks);
    EXPECT_EQ(second.Index(), 1);
    // The reference stays with its item through the move, so the list must reorder items without
    // copying their values about.
    scheme.SyntaxBlocks.Move(1, 0);
    EXPECT_EQ(second.Index(), 0);
    TAttrItem loose;
    // An item outside any list has no position and no ID yet; -1 stands for both.
    EXPECT_EQ(loose.Index(), -1);
    EXPECT_EQ(loose.FontID, -1);
}

TEST(FontList, AddedStylesTakeTheSmallestFreeIDButNeverZero)
{
    TFontList list;
    EXPECT_EQ(list.Add().FontID, 1);
    EXPECT_EQ(list.Add().FontID, 2);
    EXPECT_EQ(list.Add().FontID, 3);
    list[1].FontID = 40;
    // ID 2 is free again now that the second style has 40. Add passes over 0 even though no style
    // holds it, while NextFreeFontID does offer it.
    EXPECT_EQ(list.Add().FontID, 2);
    EXPECT_EQ(NextFreeFontID(list), 0);
}

TEST(FontList, AFullTableGivesMinusOne)
{
    TFontList list;
    for (int i = 0; i < 256; ++i)
        list.Add().FontID = i;
    EXPECT_EQ(NextFreeFontID(list), -1);
    EXPECT_EQ(list.Add().FontID, -1);
}

TEST(SyntaxScheme, NextFreeBlockIDSkipsUsedOnesAndFallsBackToZero)
{
    TSyntaxScheme scheme;
    EXPECT_EQ(NextFreeBlockID(scheme), 1);
    scheme.SyntaxBlocks.Add().ID = 1;
    scheme.SyntaxBlocks.Add().ID = 3;
    EXPECT_EQ(NextFreeBlockID(scheme), 2);
    scheme.Clear();
    // Clear removed the default block as well, so these 256 blocks hold exactly the IDs 255 down
    // to 0.
    for (int i = 0; i < 256; ++i)
        scheme.SyntaxBlocks.Add().ID = 255 - i;
    // With none free the answer is 0, an ID already in use, where a full style table gives -1.
    EXPECT_EQ(NextFreeBlockID(scheme), 0);
}

TEST(SyntaxScheme, FindReturnsTheFirstMatch)
{
    TSyntaxScheme scheme;
    TAttrItem& first = scheme.FontTable.Add();
    TAttrItem& second = scheme.FontTable.Add();
    second.FontID = first.FontID;
    // Compares addresses: both styles have the same ID, and the reference to the first must still
    // hold after the second Add.
    EXPECT_EQ(FindStyle(scheme.FontTable, first.FontID), &first);
    EXPECT_EQ(FindStyle(scheme.FontTable, 99), nullptr);
    TSyntaxBlock& other = scheme.SyntaxBlocks.Add();
    other.ID = 5;
    EXPECT_EQ(FindBlock(scheme, 5), &other);
    EXPECT_EQ(FindBlock(scheme, 0), &scheme.SyntaxBlocks[0]);
    EXPECT_EQ(FindBlock(scheme, 6), nullptr);
}

void FillScheme(TSyntaxScheme& scheme)
{
    scheme.Name = "Sample";
    TAttrItem& style = scheme.FontTable.Add();
    style.Font.Name = "Arial";
    style.BackColor = clYellow;
    style.UseDefBack = false;
    style.GlobalAttrID = "Comment";
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.CaseSensitive = true;
    block.MetaSymbol = '\\';
    block.FIText = style.FontID;
    block.UseKeywords = true;
    block.FirstIdentChars = DecodeCharSet("$A-Z");
    block.LineDirectivePrefix = "#";
    TKeywordSet& keywords = block.KeywordSets.Add();
    keywords.Name = "Words";
    keywords.Keywords = "a,b";
    TSyntaxBlock& child = scheme.SyntaxBlocks.Add();
    child.ID = 1;
    child.ParentID = 0;
    TDelimiters& pair = child.BlockDelimiters.Add();
    pair.LeftDelimiter = "<";
    pair.RightDelimiter = ">";
    pair.DelimitersArePartOfBlock = true;
    pair.UseToken = false;
}

TEST(SyntaxScheme, AssignCopiesEveryValueAndPrepares)
{
    TSyntaxScheme source;
    FillScheme(source);
    source.UseGlobalOptions = true;
    TSyntaxScheme copy;
    copy.Assign(source);
    EXPECT_EQ(copy.Name, "Sample");
    // Without a listener Assign prepares the copy itself, which lifts version 1 to 3.
    EXPECT_EQ(copy.SyntaxVersion, 3);  // prepared
    // The source has this switched on, yet it stays out of the copy.
    EXPECT_FALSE(copy.UseGlobalOptions);
    ASSERT_EQ(copy.FontTable.Count(), 1);
    EXPECT_EQ(copy.FontTable[0].Font.Name, "Arial");
    EXPECT_EQ(copy.FontTable[0].BackColor, clYellow);
    EXPECT_FALSE(copy.FontTable[0].UseDefBack);
    EXPECT_EQ(copy.FontTable[0].GlobalAttrID, "Comment");
    ASSERT_EQ(copy.SyntaxBlocks.Count(), 2);
    const TSyntaxBlock& block = copy.SyntaxBlocks[0];
    EXPECT_TRUE(block.CaseSensitive);
    EXPECT_EQ(block.MetaSymbol, '\\');
    EXPECT_EQ(EncodeCharSet(block.FirstIdentChars), "$A-Z");
    EXPECT_EQ(block.LineDirectivePrefix, "#");
    ASSERT_EQ(block.KeywordSets.Count(), 1);
    EXPECT_EQ(block.KeywordSets[0].Keywords, "a,b");
    EXPECT_EQ(block.KeywordSets[0].Name, "Words");
    const TDelimiters& pair = copy.SyntaxBlocks[1].BlockDelimiters[0];
    EXPECT_EQ(pair.RightDelimiter, ">");
    EXPECT_TRUE(pair.DelimitersArePartOfBlock);
    EXPECT_FALSE(pair.UseToken);
    EXPECT_EQ(copy.Tables().Blocks.size(), 2u);
    // The copy is deep.
    source.SyntaxBlocks[0].KeywordSets[0].Keywords = "changed";
    EXPECT_EQ(block.KeywordSets[0].Keywords, "a,b");
}

// One entry in each of the twelve styled lists, each switched on: a copy and
// a file read back carry them all.
TEST(SyntaxScheme, AssignAndTheFileCarryEveryTokenList)
{
    TSyntaxScheme source;
    TSyntaxBlock& block = source.SyntaxBlocks[0];
    int32_t fontID = 10;
    ForEachTokenList([&](const auto& list) {
        block.*list.Switch = block.*list.GroupSwitch = true;
        auto& entry = (block.*list.Member).Add();
        // Entries are numbered from 10 in visiting order, so a list that is dropped or copied into
        // another's place shows as a wrong count or ID.
        entry.FontID = fontID++;
    });
    TSyntaxScheme copy;
    copy.Assign(source);
    TSyntaxScheme reread;
    reread.LoadFromText(source.SaveToText());
    for (const TSyntaxScheme* scheme : {&copy, &reread}) {
        int32_t expected = 10;
        ForEachTokenList([&](const auto& list) {
            SCOPED_TRACE(list.Name);
            const auto& entries = scheme->SyntaxBlocks[0].*list.Member;
            // A failure here leaves only the lambda, not the test, and skips the increment below,
            // so the lists after it would report wrong IDs too.
            ASSERT_EQ(entries.Count(), 1);
            EXPECT_EQ(entries[0].FontID, expected++);
        });
    }
}

// The scheme talks to whoever colours with it only through its listener.
TEST(SyntaxScheme, TellsItsListenerInsteadOfPreparingAlone)
{
    struct TRecordingListener : TSchemeListener {
        void SchemeChanged() override { ++changes; }
        void StylesChanged() override { ++styleChanges; }
        const TAttrItem& DefaultStyle() const override { return style; }
        int changes = 0;
        int styleChanges = 0;
        TAttrItem style;
    } listener;
    listener.style.Font.Name = "Listener Mono";
    TSyntaxScheme source;
    FillScheme(source);
    TSyntaxScheme scheme;
    scheme.SetListener(&listener);

    scheme.Assign(source);
    // One call for the whole copy, and none from setting the listener.
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(scheme.SyntaxVersion, 1);  // preparing is the listener's call
    scheme.Prepare();
    EXPECT_EQ(listener.styleChanges, 1);
    scheme.BuildAttributes();
    // The listener's default style supplies the fallback font when the attributes are built.
    EXPECT_EQ(scheme.FallbackStyle().ResolvedFont.Name, "Listener Mono");

    scheme.SetListener(nullptr);
    scheme.SchemeChanged();
    EXPECT_EQ(listener.changes, 1);
}

TEST(SyntaxScheme, AssigningItselfFailsAndChangesNothing)
{
    TSyntaxScheme scheme;
    FillScheme(scheme);
    // The check must come before the target is touched, since it is also the source. Version 1
    // below shows that nothing was prepared either.
    EXPECT_THROW(scheme.Assign(scheme), EAssignError);
    EXPECT_EQ(scheme.Name, "Sample");
    EXPECT_EQ(scheme.SyntaxBlocks.Count(), 2);
    EXPECT_EQ(scheme.FontTable.Count(), 1);
    EXPECT_EQ(scheme.SyntaxVersion, 1);
}

TEST(SyntaxScheme, ClearEmptiesWithoutPreparing)
{
    TSyntaxScheme scheme;
    FillScheme(scheme);
    scheme.Prepare();
    scheme.Clear();
    EXPECT_TRUE(scheme.Name.empty());
    EXPECT_EQ(scheme.SyntaxVersion, 1);
    EXPECT_TRUE(scheme.SyntaxBlocks.Empty());
    EXPECT_TRUE(scheme.FontTable.Empty());
    // The tables still describe the two blocks from the last Prepare, so they match the lists
    // again only after another one.
    EXPECT_EQ(scheme.Tables().Blocks.size(), 2u);
}

// One scheme to upgrade and its expected state, each vector in list order. Name becomes part of
// the test's name, so it must be unique and hold no blanks or punctuation.
struct TUpgradeCase {
    const char* Name;
    int32_t Version;
    std::function<void(TSyntaxScheme&)> SetUp;
    std::vector<int32_t> IDs;
    std::vector<int32_t> ParentIDs;
    std::vector<int32_t> StyleBlockIDs;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// case.
void PrintTo(const TUpgradeCase& upgrade, std::ostream* out) { *out << upgrade.Name; }

void ThreeStyles(TSyntaxScheme& scheme)
{
    for (int i = 0; i < 3; ++i)
        scheme.FontTable.Add();
}

const std::vector<TUpgradeCase> kUpgrades = {
    {"BlocksWithoutIDsGetTheNextFreeOnes", 1,
     [](TSyntaxScheme& scheme) {
         // New blocks start with ID -1 and take 1 and 2, as the first block holds 0.
         scheme.SyntaxBlocks.Add();
         scheme.SyntaxBlocks.Add();
     },
     {0, 1, 2}, {-1, 0, 0}, {}},
    {"EveryBlockButTheFirstBecomesItsChild", 1,
     [](TSyntaxScheme& scheme) {
         // The first block loses its ID and gets 0 back, 5 is kept, and the third block gets 1.
         // Parents 4 and 9 are overwritten: -1 for the first block, 0 for the others.
         scheme.SyntaxBlocks[0].ID = -1;
         scheme.SyntaxBlocks[0].ParentID = 4;
         scheme.SyntaxBlocks.Add().ID = 5;
         scheme.SyntaxBlocks.Add().ParentID = 9;
     },
     {0, 5, 1}, {-1, 0, 0}, {}},
    {"StylesBelongToTheLastBlockUsingThem", 1,
     [](TSyntaxScheme& scheme) {
         // The three styles have IDs 1, 2 and 3. Style 1 is used by both blocks and goes to the
         // later one, block 1; style 2 goes there through the keyword set; style 3 is unused and
         // stays at 0.
         ThreeStyles(scheme);
         scheme.FontTable.Add().FontID = 2;  // a second style 2 stays as it is
         scheme.SyntaxBlocks[0].FIText = 1;
         TSyntaxBlock& child = scheme.SyntaxBlocks.Add();
         child.FIText = 1;
         child.KeywordSets.Add().FontID = 2;
         child.NumPrefixes.Add().FontID = 77;  // no such style
     },
     {0, 1}, {-1, 0}, {1, 1, 0, 0}},
    {"VersionTwoOnlyBecomesThree", 2,
     [](TSyntaxScheme& scheme) {
         ThreeStyles(scheme);
         scheme.SyntaxBlocks[0].FIText = 1;
         // From version 2 on no IDs or parents are given out: the added block keeps -1 for both.
         scheme.SyntaxBlocks.Add();
     },
     {0, -1}, {-1, -1}, {0, 0, 0}},
};

class SchemeUpgrade : public testing::TestWithParam<TUpgradeCase> {};

TEST_P(SchemeUpgrade, GivesIDsParentsAndStyleOwners)
{
    const TUpgradeCase& upgrade = GetParam();
    TSyntaxScheme scheme;
    scheme.SyntaxVersion = upgrade.Version;
    upgrade.SetUp(scheme);
    scheme.UpgradeVersion();
    EXPECT_EQ(scheme.SyntaxVersion, 3);
    std::vector<int32_t> ids, parents, owners;
    for (const TSyntaxBlock& block : scheme.SyntaxBlocks) {
        ids.push_back(block.ID);
        parents.push_back(block.ParentID);
    }
    for (const TAttrItem& style : scheme.FontTable)
        owners.push_back(style.BlockID);
    EXPECT_EQ(ids, upgrade.IDs);
    EXPECT_EQ(parents, upgrade.ParentIDs);
    EXPECT_EQ(owners, upgrade.StyleBlockIDs);
}

INSTANTIATE_TEST_SUITE_P(Table, SchemeUpgrade, testing::ValuesIn(kUpgrades),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
