// Schemes far larger than any shipped one, as a hostile file may hold: the
// prepared tables, the upgrade and the style IDs must come out exactly as
// for small schemes.
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTables.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kBlocks = 20000;

// Block i > 0 is a child of the outermost block when i is a multiple of 3,
// else of block (i - 1) / 2. IDs are unrelated to positions.
int ParentPosition(int position) { return position % 3 == 0 ? 0 : (position - 1) / 2; }
int32_t IDOf(int position) { return position == 0 ? 7 : 100000 + (position * 7919) % kBlocks; }

// Every block has two pairs; the first is part of the block for even
// positions, the second is disabled for positions that are multiples of 5.
void AddPairs(TSyntaxBlock& block, int position)
{
    for (int pair = 0; pair < 2; ++pair) {
        TDelimiters& delimiters = block.BlockDelimiters.Add();
        delimiters.LeftDelimiter = "<" + std::to_string(position) + "." + std::to_string(pair);
        delimiters.RightDelimiter = ">";
        delimiters.DelimitersArePartOfBlock = pair == 0 && position % 2 == 0;
        delimiters.UseToken = pair == 0 || position % 5 != 0;
    }
}

class ManyBlocks : public testing::Test {
protected:
    void SetUp() override
    {
        scheme_.SyntaxVersion = TSyntaxScheme::CurrentVersion;
        scheme_.SyntaxBlocks[0].ID = IDOf(0);
        for (int position = 1; position < kBlocks; ++position) {
            TSyntaxBlock& block = scheme_.SyntaxBlocks.Add();
            block.ID = IDOf(position);
            block.ParentID = IDOf(ParentPosition(position));
            block.CaseSensitive = position % 4 == 1;
            AddPairs(block, position);
        }
        scheme_.Prepare();
    }

    // The openings of parent as the tokenizer must see them: children in
    // list order, each enabled pair once, positions beyond 255 left out.
    static std::vector<std::pair<std::string, uint32_t>> ExpectedOpenings(int parent, bool partOfBlock)
    {
        std::vector<std::pair<std::string, uint32_t>> openings;
        for (int child = 1; child < kBlocks && child <= 255; ++child) {
            if (ParentPosition(child) != parent)
                continue;
            for (int pair = 0; pair < 2; ++pair) {
                const bool inner = pair == 0 && child % 2 == 0;
                const bool enabled = pair == 0 || child % 5 != 0;
                if (!enabled || inner != partOfBlock)
                    continue;
                uint32_t code = static_cast<uint32_t>(pair) | static_cast<uint32_t>(child) << 8;
                if (child % 4 == 1)
                    code |= ocChildCaseSensitive;
                if (inner)
                    code |= ocPartOfBlock;
                openings.emplace_back("<" + std::to_string(child) + "." + std::to_string(pair), code);
            }
        }
        return openings;
    }

    static std::vector<std::pair<std::string, uint32_t>> Actual(const std::vector<TOpening>& openings)
    {
        std::vector<std::pair<std::string, uint32_t>> pairs;
        for (const TOpening& opening : openings)
            pairs.emplace_back(opening.Delimiter, opening.Code);
        return pairs;
    }

    TSyntaxScheme scheme_;
};

TEST_F(ManyBlocks, EveryBlockOpensExactlyItsDescribableChildren)
{
    const TSyntaxTables& tables = scheme_.Tables();
    ASSERT_EQ(tables.Blocks.size(), static_cast<size_t>(kBlocks));
    for (int position = 0; position < kBlocks; ++position) {
        const TBlockTables& block = tables.Blocks[static_cast<size_t>(position)];
        if (position <= 127) {
            EXPECT_EQ(Actual(block.InnerOpenings), ExpectedOpenings(position, true)) << position;
            EXPECT_EQ(Actual(block.OuterOpenings), ExpectedOpenings(position, false)) << position;
        } else {
            // Its children all lie beyond position 255.
            EXPECT_TRUE(block.InnerOpenings.empty() && block.OuterOpenings.empty()) << position;
        }
        EXPECT_EQ(block.Closings.size(), position == 0 ? 0u : 2u) << position;
        EXPECT_EQ(block.HasTransitions, true) << position;
    }
}

// A version 1 scheme: blocks with IDs outside 0..255 between blocks without
// one, and many styles that share out-of-range IDs.
TEST(LargeUpgrade, GivesIDsInListOrderAndFindsTheFirstStyleOfEachID)
{
    TSyntaxScheme scheme;
    scheme.SyntaxBlocks[0].ID = 0;
    for (int32_t id = 2; id <= 254; id += 2)
        scheme.SyntaxBlocks.Add().ID = id;
    for (int i = 0; i < kBlocks; ++i) {
        TSyntaxBlock& block = scheme.SyntaxBlocks.Add();
        block.ID = i % 2 == 0 ? 50000 + i : -1;
        block.KeywordSets.Add().FontID = 1000 + i;
    }
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < kBlocks; ++i)
            scheme.FontTable.Add().FontID = 1000 + i;
    scheme.SyntaxBlocks[0].FIText = 1001;  // taken over by a later block

    scheme.UpgradeVersion();

    int missing = 0;
    for (int i = 0; i < kBlocks; ++i) {
        const TSyntaxBlock& block = scheme.SyntaxBlocks[128 + i];
        if (i % 2 == 0) {
            ASSERT_EQ(block.ID, 50000 + i) << i;
        } else {
            // The odd IDs 1..255 in turn, then 0 once all are taken.
            const int32_t expected = missing < 128 ? 2 * missing + 1 : 0;
            ASSERT_EQ(block.ID, expected) << i;
            ++missing;
        }
        EXPECT_EQ(block.ParentID, 0) << i;
    }
    for (int i = 0; i < kBlocks; ++i) {
        EXPECT_EQ(scheme.FontTable[i].BlockID, scheme.SyntaxBlocks[128 + i].ID) << i;
        EXPECT_EQ(scheme.FontTable[kBlocks + i].BlockID, 0) << i;
    }
}

// The smallest free ID, found the slow way.
int32_t ScannedFreeID(const TFontList& list)
{
    std::vector<bool> used(256, false);
    for (const TAttrItem& style : list)
        if (style.FontID >= 0 && style.FontID <= 255)
            used[static_cast<size_t>(style.FontID)] = true;
    for (int32_t id = 0; id < 256; ++id)
        if (!used[static_cast<size_t>(id)])
            return id;
    return -1;
}

TEST(FontList, ManyStylesOutsideTheRangeLeaveTheSmallIDsFree)
{
    TFontList list;
    for (int i = 0; i < kBlocks; ++i) {
        TAttrItem& style = list.Add();
        ASSERT_EQ(style.FontID, 1) << i;
        style.FontID = 300 + i;
    }
    EXPECT_EQ(NextFreeFontID(list), 0);
    list[kBlocks / 2].FontID = 1;
    EXPECT_EQ(list.Add().FontID, 2);
}

// Every way of changing a table keeps the free ID the one a full scan finds.
TEST(FontList, FreeIDFollowsEveryChangeOfTheTable)
{
    std::mt19937 random(20240611);
    TFontList list;
    TFontList other;
    TAttrItem loose;
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto anyID = [&] { return static_cast<int32_t>(random() % 270) - 5; };
    for (int step = 0; step < 20000; ++step) {
        const int count = list.Count();
        switch (pick(count == 0 ? 2 : 9)) {
        case 0: list.Insert(count == 0 ? 0 : pick(count + 1)); break;
        case 1: other.Add().FontID = anyID(); break;
        case 2: list[pick(count)].FontID = anyID(); break;
        case 3: list.Delete(pick(count)); break;
        case 4: list.Move(pick(count), pick(count)); break;
        case 5:
            loose.FontID = anyID();
            list[pick(count)].Assign(loose);
            break;
        case 6: {
            TStyleID copy = list[pick(count)].FontID;  // a copy changes nothing
            copy = anyID();
            list[pick(count)].FontID = copy;
            break;
        }
        case 7:
            if (pick(40) == 0)
                list.Assign(other);
            break;
        default:
            if (pick(200) == 0)
                list.Clear();
            break;
        }
        ASSERT_EQ(NextFreeFontID(list), ScannedFreeID(list)) << "step " << step;
    }
}

TEST(FontList, AnAddedStyleTakesTheFreeIDAFullScanFinds)
{
    TFontList list;
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        // The new style counts with 0, so the smallest free ID other than 0.
        std::vector<bool> used(256, false);
        used[0] = true;
        for (const TAttrItem& style : list)
            if (style.FontID >= 0 && style.FontID <= 255)
                used[static_cast<size_t>(style.FontID)] = true;
        int32_t expected = -1;
        for (int32_t id = 0; id < 256 && expected < 0; ++id)
            if (!used[static_cast<size_t>(id)])
                expected = id;
        TAttrItem& added = list.Add();
        ASSERT_EQ(added.FontID, expected) << i;
        if (random() % 3 != 0)
            added.FontID = static_cast<int32_t>(random() % 300);
    }
}

}  // namespace
