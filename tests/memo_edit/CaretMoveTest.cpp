/*
 * Checks caret movement and scrolling against the options that decide how far the caret may leave
 * the text. Most moves are rows of a table run by one parameterised test, grouped into line and
 * file ends, tabs, words, and whole lines or document. Moves that depend on the visible window use
 * WindowMoves, a longer text with a viewport placed by hand. The last test puts the caret at the
 * largest positions possible and then types there.
 */
#include "MemoEditSupport.h"

#include <limits>

namespace {

const TStringsOptions kFree{soBeyondFileEnd};            // beyond EOL and EOF
const TStringsOptions kLimited{soLimitEOL};              // neither
const TStringsOptions kFreeLines{};                      // beyond EOL only
// The lines are 10, 5, 0 and 12 characters long, so the text ends at {3, 12}; the expected
// positions below are counted from this.
const char* const kText = "alpha beta\ngamma\n\nx:=foo(bar);";

class CaretMoves : public MemoEditTable {};

// The text stands in each row twice, before and after, since a move must not change it.
TEST_P(CaretMoves, MovesTheCaret)
{
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LineAndFileEnds, CaretMoves, ::testing::Values(
    EditCase{"LeftAtColumn0WrapsWithLimitEOL", kText, {1, 0}, kLimited, Move(TCaretMove::Left), kText, {0, 10}},
    EditCase{"LeftAtColumn0StaysBeyondEOL", kText, {1, 0}, kFree, Move(TCaretMove::Left), kText, {1, 0}},
    EditCase{"LeftOnLine0StaysLimited", kText, {0, 0}, kLimited, Move(TCaretMove::Left), kText, {0, 0}},
    EditCase{"LeftOnLine0StaysFree", kText, {0, 0}, kFree, Move(TCaretMove::Left), kText, {0, 0}},
    EditCase{"LeftBeyondEndOfLine", kText, {1, 8}, kFree, Move(TCaretMove::Left), kText, {1, 7}},
    EditCase{"RightAtLineEndWrapsWithLimitEOL", kText, {0, 10}, kLimited, Move(TCaretMove::Right), kText, {1, 0}},
    EditCase{"RightAtLineEndGoesBeyond", kText, {0, 10}, kFree, Move(TCaretMove::Right), kText, {0, 11}},
    EditCase{"RightAtTextEndStaysLimited", kText, {3, 12}, kLimited, Move(TCaretMove::Right), kText, {3, 12}},
    EditCase{"DownOnLastLineStaysWithoutBeyondEOF", kText, {3, 2}, kFreeLines, Move(TCaretMove::Down), kText, {3, 2}},
    EditCase{"DownOnLastLineGoesBeyondEOF", kText, {3, 2}, kFree, Move(TCaretMove::Down), kText, {4, 2}},
    EditCase{"UpOnLine0Stays", kText, {0, 3}, kFree, Move(TCaretMove::Up), kText, {0, 3}},
    EditCase{"DownKeepsColumnBeyondEOL", kText, {0, 8}, kFree, Move(TCaretMove::Down), kText, {1, 8}},
    EditCase{"DownClampsColumnWithLimitEOL", kText, {0, 8}, kLimited, Move(TCaretMove::Down), kText, {1, 5}},
    EditCase{"DownTwiceReturnsToTheKeptColumn", kText, {0, 8}, kLimited,
             Repeat(3, Move(TCaretMove::Down)), kText, {3, 8}},
    EditCase{"CaretPlacedBeyondIsLimited", kText, {9, 30}, kLimited, [](TMemoSource&) {}, kText, {3, 12}},
    EditCase{"CaretPlacedBeyondEOFWithOption", kText, {9, 30}, kFree, [](TMemoSource&) {}, kText, {9, 30}}),
    CaseName);

// Up and down keep the display cell, tabs expanded (stops every 8): inside
// a tab the caret goes before it, or with soCursorOnTabs to its nearer side.
const char* const kTabbed = "abcdefghij\n\tx\nab\tcd";
const TStringsOptions kOnTabs{soLimitEOL, soCursorOnTabs};

// The rows hold no tab stops, so the wrapper sets them just before the move. The operation is
// captured by value because the returned function outlives the argument.
Operation StopsEvery8(Operation operation)
{
    return [operation](TMemoSource& s) {
        s.SetTabStops("8");
        operation(s);
    };
}

// In "\tx" the tab fills cells 0 to 7 and x is cell 8, so cell 8 maps to column 1. Cell 6 lies
// inside the tab: the caret goes to column 0, or with soCursorOnTabs to column 1, as 8 is nearer
// than 0. Cell 9 on the last line is "d", column 4, because the tab behind "ab" ends at cell 8.
INSTANTIATE_TEST_SUITE_P(Tabs, CaretMoves, ::testing::Values(
    EditCase{"DownToTheCharacterBehindATab", kTabbed, {0, 8}, kLimited,
             StopsEvery8(Move(TCaretMove::Down)), kTabbed, {1, 1}},
    EditCase{"DownIntoATabGoesBeforeIt", kTabbed, {0, 6}, kLimited,
             StopsEvery8(Move(TCaretMove::Down)), kTabbed, {1, 0}},
    EditCase{"DownIntoATabGoesToItsNearerSide", kTabbed, {0, 6}, kOnTabs,
             StopsEvery8(Move(TCaretMove::Down)), kTabbed, {1, 1}},
    EditCase{"UpFromBehindATabKeepsTheCell", kTabbed, {1, 1}, kLimited,
             StopsEvery8(Move(TCaretMove::Up)), kTabbed, {0, 8}},
    EditCase{"DownTwiceReturnsToTheKeptCell", kTabbed, {0, 9}, kLimited,
             StopsEvery8(Repeat(2, Move(TCaretMove::Down))), kTabbed, {2, 4}}),
    CaseName);

// A word move stops at the line end before it goes on: from "beta" to {0, 10}, and only then to
// {1, 0}. On the last line ":=" and "(" are skipped, giving the word starts 0, 3 and 7. Going left
// from column 0 reaches the previous line's end even with kFree, where the plain left move stays.
INSTANTIATE_TEST_SUITE_P(Words, CaretMoves, ::testing::Values(
    EditCase{"RightFromWordStart", kText, {0, 0}, kLimited, Move(TCaretMove::RightOneWord), kText, {0, 6}},
    EditCase{"RightFromLastWordToLineEnd", kText, {0, 7}, kLimited, Move(TCaretMove::RightOneWord), kText, {0, 10}},
    EditCase{"RightFromLineEndToNextLine", kText, {0, 10}, kLimited, Move(TCaretMove::RightOneWord), kText, {1, 0}},
    EditCase{"RightFromBeyondEOLToNextLine", kText, {1, 9}, kFree, Move(TCaretMove::RightOneWord), kText, {2, 0}},
    EditCase{"RightSkipsDelimiters", kText, {3, 0}, kLimited, Move(TCaretMove::RightOneWord), kText, {3, 3}},
    EditCase{"RightAcrossAParenthesis", kText, {3, 3}, kLimited, Move(TCaretMove::RightOneWord), kText, {3, 7}},
    EditCase{"RightNotBeyondTheLastLine", kText, {3, 12}, kFree, Move(TCaretMove::RightOneWord), kText, {3, 12}},
    EditCase{"LeftToWordStart", kText, {0, 8}, kLimited, Move(TCaretMove::LeftOneWord), kText, {0, 6}},
    EditCase{"LeftToPreviousWord", kText, {0, 6}, kLimited, Move(TCaretMove::LeftOneWord), kText, {0, 0}},
    EditCase{"LeftAcrossDelimiters", kText, {3, 7}, kLimited, Move(TCaretMove::LeftOneWord), kText, {3, 3}},
    EditCase{"LeftFromLineStartToPreviousEnd", kText, {1, 0}, kFree, Move(TCaretMove::LeftOneWord), kText, {0, 10}},
    EditCase{"LeftOnFirstLineToItsStart", "  word", {0, 2}, kLimited, Move(TCaretMove::LeftOneWord), "  word", {0, 0}},
    EditCase{"LeftAtTextStartStays", kText, {0, 0}, kLimited, Move(TCaretMove::LeftOneWord), kText, {0, 0}},
    EditCase{"LeftFromBeyondEOL", kText, {0, 14}, kFree, Move(TCaretMove::LeftOneWord), kText, {0, 6}}),
    CaseName);

// From beyond a line or the file, the end moves go back to the real end of the text.
INSTANTIATE_TEST_SUITE_P(LinesAndDocument, CaretMoves, ::testing::Values(
    EditCase{"BeginningOfLine", kText, {0, 7}, kLimited, Move(TCaretMove::LineBegin), kText, {0, 0}},
    EditCase{"EndOfLineFromBeyond", kText, {1, 9}, kFree, Move(TCaretMove::LineEnd), kText, {1, 5}},
    EditCase{"TopOfDocument", kText, {3, 4}, kLimited, Move(TCaretMove::FileBegin), kText, {0, 0}},
    EditCase{"BottomOfDocument", kText, {0, 4}, kLimited, Move(TCaretMove::FileEnd), kText, {3, 12}},
    EditCase{"BottomOfDocumentFromBeyondEOF", kText, {7, 4}, kFree, Move(TCaretMove::FileEnd), kText, {3, 12}}),
    CaseName);

class WindowMoves : public MemoEditTest {
protected:
    void SetUp() override
    {
        std::string text;
        for (int line = 0; line < 30; ++line)
            text += "line " + std::to_string(line) + "\n";
        text += "last";
        Load(text, {}, kFreeLines);
    }

    // The top line is set last, so that a scroll caused by placing the caret cannot change the
    // view the test asked for.
    void ViewFrom(int32_t top, TextPosition caret)
    {
        source.SetCaretPos(caret);
        source.Viewport().SetTopLine(top);
    }
};

TEST_F(WindowMoves, TopAndBottomOfWindowKeepTheColumn)
{
    ViewFrom(5, {8, 3});
    source.MoveCaret(TCaretMove::WindowTop);
    EXPECT_EQ(source.CaretPos(), (TextPosition{5, 3}));
    source.MoveCaret(TCaretMove::WindowBottom);
    EXPECT_EQ(source.CaretPos(), (TextPosition{14, 3}));
    EXPECT_EQ(source.Viewport().TopLine(), 5);
}

TEST_F(WindowMoves, BottomOfWindowStopsAtTheLastLineWithoutBeyondEOF)
{
    ViewFrom(25, {26, 0});
    source.MoveCaret(TCaretMove::WindowBottom);
    EXPECT_EQ(source.CaretPos(), (TextPosition{30, 0}));
    source.SetOptions(kFree);
    source.MoveCaret(TCaretMove::WindowBottom);
    EXPECT_EQ(source.CaretPos(), (TextPosition{34, 0}));
}

TEST_F(WindowMoves, PageDownAndUpMoveCaretAndView)
{
    ViewFrom(0, {2, 4});
    source.MoveCaret(TCaretMove::PageDown);
    EXPECT_EQ(source.CaretPos(), (TextPosition{12, 4}));
    EXPECT_EQ(source.Viewport().TopLine(), 10);
    source.MoveCaret(TCaretMove::PageUp);
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 4}));
    EXPECT_EQ(source.Viewport().TopLine(), 0);
    source.MoveCaret(TCaretMove::PageUp);
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 4}));
}

TEST_F(WindowMoves, PageDownStopsAtTheEnd)
{
    ViewFrom(19, {27, 1});
    source.MoveCaret(TCaretMove::PageDown);
    EXPECT_EQ(source.CaretPos(), (TextPosition{30, 1}));
    EXPECT_EQ(source.Viewport().TopLine(), 21);
}

TEST_F(WindowMoves, ScrollingLeavesTheCaret)
{
    ViewFrom(3, {5, 2});
    source.ScrollDownOneLine();
    EXPECT_EQ(source.Viewport().TopLine(), 4);
    source.ScrollUpOneLine();
    source.ScrollUpOneLine();
    EXPECT_EQ(source.Viewport().TopLine(), 2);
    EXPECT_EQ(source.CaretPos(), (TextPosition{5, 2}));
    source.Viewport().SetTopLine(0);
    source.ScrollUpOneLine();
    EXPECT_EQ(source.Viewport().TopLine(), 0);
}

TEST_F(WindowMoves, ScrollDownStopsAtTheLastLineWithoutBeyondEOF)
{
    ViewFrom(21, {25, 0});
    source.ScrollDownOneLine();
    EXPECT_EQ(source.Viewport().TopLine(), 21);
    source.SetOptions(kFree);
    source.ScrollDownOneLine();
    // Once the caret may pass the file end, the view may scroll past 21 too.
    EXPECT_EQ(source.Viewport().TopLine(), 22);
}

TEST_F(WindowMoves, MovesScrollTheCaretIntoView)
{
    ViewFrom(0, {0, 0});
    source.MoveCaret(TCaretMove::FileEnd);
    EXPECT_TRUE(source.Viewport().ShowsLine(30));
    source.CenterLine(15);
    // Half of the ten visible lines go above the centred one: 15 - 5 = 10.
    EXPECT_EQ(source.Viewport().TopLine(), 10);
}

TEST_F(MemoEditTest, ACaretPlacedFarOutsideStaysWithinReach)
{
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
    Load("ab", {}, {soBeyondFileEnd});
    // Adding one to either value would overflow, so the position must be cut to a smaller limit
    // before the right and down moves.
    source.SetCaretPos({kFar, kFar});
    source.MoveCaret(TCaretMove::Right);
    source.MoveCaret(TCaretMove::Down);
    EXPECT_GT(source.CaretLine(), 0);
    EXPECT_GT(source.CaretColumn(), 2);
    source.InsertChar('x');
    // Typing beyond the end fills the gap with lines and blanks. The limit on the position keeps
    // that filling below 16 MiB; the exact limit is left open.
    EXPECT_LT(source.Text().ByteSize(), std::size_t{16} << 20);
    const int32_t last = source.Text().LineCount() - 1;
    EXPECT_EQ(source.Text().Line(last).back(), 'x');
    EXPECT_EQ(source.CaretPos(), (TextPosition{last, source.Text().LineLength(last)}));
}

}  // namespace
