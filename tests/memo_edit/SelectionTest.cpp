/*
 * Checks how selections are made, extended, dropped and read back, and which cells a column block
 * covers when lines contain tabs. The first group works on one fixed text and looks at the
 * selection's ends, kind and text. The second runs every caret move twice from the same start,
 * once plain and once extending, and expects the same caret and scroll position. The third takes
 * one block through copying, changing case and deleting, which must all agree on the characters
 * inside it.
 */
#include "MemoEditSupport.h"

namespace {

const char* const kText = "alpha beta\ngamma\n\nx:=foo(bar);\nlast line";

class Selecting : public MemoEditTest {
protected:
    void SetUp() override { Load(kText, {0, 2}, {soLimitEOL}); }
};

TEST_F(Selecting, ExtendingStartsAtTheCaret)
{
    source.ExtendSelection(TCaretMove::Right, stStream);
    source.ExtendSelection(TCaretMove::Right, stStream);
    ExpectSelection({0, 2}, {0, 4});
    EXPECT_EQ(source.SelectedText(), "ph");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 4}));
}

// The end away from the caret stays fixed. Selected from 2 to 6, a step left gives 2 to 5;
// selected from 6 back to 2, a step right gives 3 to 6, reported in text order.
TEST_F(Selecting, ExtendingFromEitherEndKeepsTheOtherOne)
{
    source.Select({0, 2}, {0, 6});
    source.ExtendSelection(TCaretMove::Left, stStream);
    ExpectSelection({0, 2}, {0, 5});
    source.Select({0, 6}, {0, 2});
    source.ExtendSelection(TCaretMove::Right, stStream);
    ExpectSelection({0, 3}, {0, 6});
}

TEST_F(Selecting, ExtendingAwayFromThePersistentBlockStartsAnew)
{
    source.SetOptions({soLimitEOL, soPersistentBlocks});
    source.Select({0, 0}, {0, 3});
    source.MoveCaret(TCaretMove::Down);
    ExpectSelection({0, 0}, {0, 3});
    source.ExtendSelection(TCaretMove::Right, stStream);
    ExpectSelection({1, 3}, {1, 4});
}

TEST_F(Selecting, MovesDropTheSelectionUnlessPersistent)
{
    source.Select({0, 0}, {0, 3});
    source.MoveCaret(TCaretMove::Right);
    EXPECT_FALSE(source.HasSelection());
}

// The selection holds nothing but the line break, which the selected text gives as a carriage
// return and a line feed.
TEST_F(Selecting, ExtendingLeftWrapsToThePreviousLine)
{
    source.SetCaretPos({1, 0});
    source.ExtendSelection(TCaretMove::Left, stStream);
    ExpectSelection({0, 10}, {1, 0});
    EXPECT_EQ(source.SelectedText(), "\r\n");
}

TEST_F(Selecting, ColumnExtensionsMakeABlock)
{
    source.SetCaretPos({0, 1});
    source.ExtendSelection(TCaretMove::Down, stColumn);
    source.ExtendSelection(TCaretMove::Down, stColumn);
    source.ExtendSelection(TCaretMove::Down, stColumn);
    source.SetOptions({});
    source.ExtendSelection(TCaretMove::Right, stColumn);
    source.ExtendSelection(TCaretMove::Right, stColumn);
    ExpectSelection({0, 1}, {3, 3}, stColumn);
    EXPECT_EQ(source.SelectedText(), "lp\r\nam\r\n\r\n:=");
}

// The block option overrides the kind that the extension asks for, in both directions.
TEST_F(Selecting, BlockOptionDecidesTheKind)
{
    source.SetBlockOption(bkStream);
    source.ExtendSelection(TCaretMove::Down, stColumn);
    EXPECT_EQ(source.Selection().Type(), stStream);
    // Removes the stream selection so that the next extension starts a new one under the changed
    // option.
    source.ClearSelection();
    source.SetBlockOption(bkColumn);
    source.ExtendSelection(TCaretMove::Left, stStream);
    EXPECT_EQ(source.Selection().Type(), stColumn);
}

TEST_F(Selecting, SelectAllEndsAtTheTextEnd)
{
    source.SelectAll();
    ExpectSelection({0, 0}, {4, 9});
    EXPECT_EQ(source.CaretPos(), (TextPosition{4, 9}));
}

// The selection ends at the start of the following line, so the break is included; the last line
// has none and ends at its own length, 9.
TEST_F(Selecting, SelectLineTakesItsBreak)
{
    source.SetCaretPos({1, 3});
    source.SelectLine();
    ExpectSelection({1, 0}, {2, 0});
    EXPECT_EQ(source.SelectedText(), "gamma\r\n");
    source.SetCaretPos({4, 3});
    source.SelectLine();
    ExpectSelection({4, 0}, {4, 9});
}

// In "x:=foo(bar);" the signs around "foo" bound the word, while in "alpha beta" the blank does.
// On the empty line there is no word, and the earlier selection is gone as well.
TEST_F(Selecting, SelectWordUsesDelimitersAndBlanks)
{
    source.SetCaretPos({0, 8});
    source.SelectWord();
    EXPECT_EQ(source.SelectedText(), "beta");
    source.SetCaretPos({3, 5});
    source.SelectWord();
    EXPECT_EQ(source.SelectedText(), "foo");
    source.SetDelimeters("");
    source.SelectWord();
    EXPECT_EQ(source.SelectedText(), "x:=foo(bar);");
    source.SetCaretPos({2, 0});
    source.SelectWord();
    EXPECT_FALSE(source.HasSelection());
}

// Column 6 is just behind "foo" and column 5 just behind "alpha", and both still count. Reading
// the word must not select it.
TEST_F(Selecting, WordAtCaretIsTheWordTheCaretIsInOrBehind)
{
    source.SetCaretPos({3, 6});
    EXPECT_EQ(source.WordAtCaret(), "foo");
    source.SetCaretPos({0, 5});
    EXPECT_EQ(source.WordAtCaret(), "alpha");
    source.SetCaretPos({2, 0});
    EXPECT_EQ(source.WordAtCaret(), "");
    EXPECT_FALSE(source.HasSelection());
}

// Every extension moves the caret exactly as the plain move does and
// selects from where it started.
struct ExtensionCase {
    TCaretMove move;
    TSelectionType type;
};

class Extensions : public MemoEditTest, public ::testing::WithParamInterface<ExtensionCase> {};

// The plain move runs first and its result is the expectation, so the test needs no table of
// target positions for each move.
TEST_P(Extensions, AreTheMoveWithASelection)
{
    const TextPosition start{3, 5};
    Load(kText, start, {soLimitEOL});
    source.Viewport().SetSize(2, 40);
    source.Viewport().SetTopLine(2);
    source.MoveCaret(GetParam().move);
    const TextPosition moved = source.CaretPos();
    const int32_t top = source.Viewport().TopLine();

    // Caret and top line are both put back, or the extension would start from where the plain move
    // ended.
    source.SetCaretPos(start);
    source.Viewport().SetTopLine(2);
    source.ExtendSelection(GetParam().move, GetParam().type);
    EXPECT_EQ(source.CaretPos(), moved);
    EXPECT_EQ(source.Viewport().TopLine(), top);
    EXPECT_EQ(source.Selection().Type(), GetParam().type);
    // Compares anchor and head instead of start and end, because a backward move puts the head
    // before the anchor and ordering them would hide that.
    EXPECT_EQ(source.Selection().Anchor(), start);
    EXPECT_EQ(source.Selection().Head(), moved);
}

// Builds two cases for each move, one per selection kind. It counts from 0 to PageDown, so the
// enumerators must be consecutive and PageDown the last; a move added behind it would not be
// covered.
INSTANTIATE_TEST_SUITE_P(AllMoves, Extensions, ::testing::ValuesIn([] {
    std::vector<ExtensionCase> cases;
    for (int move = 0; move <= static_cast<int>(TCaretMove::PageDown); ++move)
        for (TSelectionType type : {stStream, stColumn})
            cases.push_back({static_cast<TCaretMove>(move), type});
    return cases;
}()));

}  // namespace

namespace {

// With tabs, a column block takes the same display cells on every line: the
// characters that start within the cells between its corners.
struct TabBlockCase {
    const char* name;
    // Columns count characters, not cells, so the same cell can have a different column on another
    // line.
    TextPosition anchor, head;
    // Rows are separated by a carriage return and a line feed here, while the two texts below use
    // a plain line feed, as the fixture's Contents returns them.
    const char* selected;
    const char* afterDelete;
    const char* afterUpperCase;
};

class ColumnBlocksOverTabs : public MemoEditTest, public ::testing::WithParamInterface<TabBlockCase> {
protected:
    void SetUp() override
    {
        // Stops every 4: "ab\tcdef" shows c at cell 4, "a\tz" shows z at 4.
        source.SetTabStops("4");
        Load("ab\tcdef\n0123456\na\tz");
        source.Select(GetParam().anchor, GetParam().head, stColumn);
    }
};

// Upper case is applied first and then undone, so that deleting starts from the original text.
TEST_P(ColumnBlocksOverTabs, CopyDeleteAndCaseChangeTakeTheSameCells)
{
    const TabBlockCase& c = GetParam();
    EXPECT_EQ(source.SelectedText(), c.selected);
    source.SetSelectedToUpperCase();
    EXPECT_EQ(Contents(source), c.afterUpperCase);
    source.Undo();
    // Selects the block again so that the deletion does not depend on what undoing does to the
    // selection.
    source.Select(c.anchor, c.head, stColumn);
    source.Clear();
    EXPECT_EQ(Contents(source), c.afterDelete);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ColumnBlocksOverTabs,
                         ::testing::Values(
                             // cells 4..6: behind the tab on line 0, at column 4 on line 1
                             TabBlockCase{"BehindATab", {0, 3}, {1, 6}, "cd\r\n45", "ab\tef\n01236\na\tz",
                                          "ab\tCDef\n0123456\na\tz"},
                             // cells 2..5 over three lines: a tab starting before cell 2 stays out
                             TabBlockCase{"ThroughTabs", {2, 3}, {0, 2}, "\tc\r\n234\r\nz", "abdef\n0156\na\t",
                                          "ab\tCdef\n0123456\na\tZ"},
                             // a block of no width in cells holds nothing
                             TabBlockCase{"NoCellsWide", {0, 3}, {1, 4}, "", "ab\tcdef\n0123456\na\tz",
                                          "ab\tcdef\n0123456\na\tz"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
