/*
 * Checks the operations that rewrite a selected block: indent, unindent, quote and change of case.
 * The line operations run from a table, where each row gives text, selection and block indent
 * along with the text and selection expected afterwards. The case tests share one loaded text and
 * look at what must stay put, namely caret, selection and columns outside the block. Both groups
 * also check that an operation is undone in one step and that nothing happens without a selection.
 */
#include "MemoEditSupport.h"

namespace {

const Operation kIndent = [](TMemoSource& s) { s.IndentTextBlock(); };
const Operation kUnindent = [](TMemoSource& s) { s.UnindentTextBlock(); };
const Operation kQuote = [](TMemoSource& s) { s.QuoteSelected(); };

// Positions are line and column, both from 0. The selection is made from "from" to "to", which may
// lie before it, and selectedTo is also where the caret must end up.
struct BlockCase {
    const char* name;
    const char* text;
    TextPosition from;
    TextPosition to;
    TSelectionType type;
    int32_t blockIndent;
    Operation operation;
    const char* expected;
    TextPosition selectedFrom;
    TextPosition selectedTo;
};

std::ostream& operator<<(std::ostream& out, const BlockCase& c)
{
    return out << c.name;
}

class BlockEdits : public MemoEditTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockEdits, ChangeTheSelectedLinesAndSelectThemAgain)
{
    const BlockCase& c = GetParam();
    Load(c.text, {}, {soLimitEOL});
    source.SetBlockIndent(c.blockIndent);
    source.Select(c.from, c.to, c.type);
    c.operation(source);
    EXPECT_EQ(Contents(source), c.expected);
    ExpectSelection(c.selectedFrom, c.selectedTo);
    EXPECT_EQ(source.CaretPos(), c.selectedTo);
    // An operation that switches options for its own work has to put them back.
    EXPECT_EQ(source.Options(), TStringsOptions{soLimitEOL});
}

// Line operations take whole lines, whatever the columns selected. The new selection starts at
// column 0 and ends at the start of the line after the block, or at the end of the text if there
// is none: indenting "b" by 3 gives {1, 4}. A line reached only at column 0 stays out. Unindenting
// by 2 takes two blanks from "    a", one from " b", and none from the line that starts with a
// tab. Quoting marks empty lines, while indenting skips them.
INSTANTIATE_TEST_SUITE_P(Lines, BlockEdits, ::testing::Values(
    BlockCase{"IndentSkipsEmptyLines", "a\n\nb\nc", {0, 1}, {2, 1}, stStream, 2, kIndent, "  a\n\n  b\nc", {0, 0}, {3, 0}},
    BlockCase{"IndentByBlockIndent", "a\nb", {0, 0}, {1, 1}, stStream, 3, kIndent, "   a\n   b", {0, 0}, {1, 4}},
    BlockCase{"IndentLeavesALineReachedAtColumn0", "a\nb\nc", {0, 0}, {2, 0}, stStream, 1, kIndent, " a\n b\nc",
              {0, 0}, {2, 0}},
    BlockCase{"IndentAColumnBlocksLines", "ab\ncd\nef", {0, 1}, {1, 2}, stColumn, 1, kIndent, " ab\n cd\nef",
              {0, 0}, {2, 0}},
    BlockCase{"UnindentUpToBlockIndent", "    a\n b\nc\n\t d", {0, 0}, {3, 1}, stStream, 2, kUnindent,
              "  a\nb\nc\n\t d", {0, 0}, {3, 3}},
    BlockCase{"QuoteEveryLine", "a\n\nb", {0, 1}, {2, 0}, stStream, 1, kQuote, ">a\n>\nb", {0, 0}, {2, 0}},
    BlockCase{"QuoteTheLastLine", "a\nb", {1, 1}, {1, 0}, stStream, 1, kQuote, "a\n>b", {1, 0}, {1, 2}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(MemoEditTest, BlockEditsNeedASelection)
{
    Load("a\nb", {0, 1});
    for (const Operation& operation : {kIndent, kUnindent, kQuote}) {
        operation(source);
        EXPECT_EQ(Contents(source), "a\nb");
        // A call without a selection must not leave an empty undo step either.
        EXPECT_FALSE(source.CanUndo());
    }
}

TEST_F(MemoEditTest, BlockEditIsOneUndoStep)
{
    Load("a\nb\nc", {0, 0});
    source.Select({0, 0}, {2, 1});
    source.QuoteSelected();
    ASSERT_EQ(Contents(source), ">a\n>b\n>c");
    source.Undo();
    EXPECT_EQ(Contents(source), "a\nb\nc");
    // Undo brings back the selection as it was made, not the whole lines selected after quoting.
    ExpectSelection({0, 0}, {2, 1});
    EXPECT_FALSE(source.CanUndo());
}

class CaseChanges : public MemoEditTest {
protected:
    // The bytes are single characters above ASCII. The literal is split before "e" because a hex
    // escape would otherwise take that letter as another digit.
    void SetUp() override { Load("caf\xE9 Stra\xDF" "e\nline two", {}, {soLimitEOL}); }
};

TEST_F(CaseChanges, SelectionUpperAndLowerKeepCaretAndSelection)
{
    source.Select({0, 2}, {1, 3});
    source.SetSelectedToUpperCase();
    // The byte DF has no single capital and stays as it is, so the length does not change and the
    // old positions still fit.
    EXPECT_EQ(Contents(source), "caF\xC9 STRA\xDF" "E\nLINe two");
    ExpectSelection({0, 2}, {1, 3});
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 3}));
    source.SelectAll();
    source.SetSelectedToLowerCase();
    EXPECT_EQ(Contents(source), "caf\xE9 stra\xDF" "e\nline two");
}

TEST_F(CaseChanges, ColumnBlockChangesOnlyItsColumns)
{
    source.Select({0, 1}, {1, 3}, stColumn);
    source.SetSelectedToUpperCase();
    // The end column is exclusive: columns 1 and 2 change on both lines, column 3 does not.
    EXPECT_EQ(Contents(source), "cAF\xE9 Stra\xDF" "e\nlINe two");
    ExpectSelection({0, 1}, {1, 3}, stColumn);
}

TEST_F(CaseChanges, NothingWithoutASelection)
{
    source.SetCaretPos({0, 1});
    source.SetSelectedToUpperCase();
    EXPECT_EQ(Contents(source), "caf\xE9 Stra\xDF" "e\nline two");
    EXPECT_FALSE(source.CanUndo());
}

TEST_F(CaseChanges, WordCaseRestoresCaretAndEarlierSelection)
{
    source.Select({1, 5}, {1, 8});
    source.SetCaretPos({0, 6});
    source.SetWordToUpperCase();
    EXPECT_EQ(Contents(source), "caf\xE9 STRA\xDF" "E\nline two");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 6}));
    ExpectSelection({1, 5}, {1, 8});
    source.SetCaretPos({0, 4});  // just behind the first word
    source.SetWordToUpperCase();
    source.SetCaretPos({0, 10});
    source.SetWordToLowerCase();
    EXPECT_EQ(Contents(source), "CAF\xC9 stra\xDF" "e\nline two");
}

TEST_F(CaseChanges, WordCaseIsOneUndoStep)
{
    source.SetCaretPos({1, 1});
    source.SetWordToUpperCase();
    // Moving the caret away first shows that Undo itself returns it to {1, 1}.
    source.SetCaretPos({0, 0});
    source.Undo();
    EXPECT_EQ(Contents(source), "caf\xE9 Stra\xDF" "e\nline two");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 1}));
}

}  // namespace
