/*
 * Checks where the caret lands when it moves by words, and which word belongs to a column, for one
 * fixed set of delimiters. The moves run from a table of text, column and expected results in both
 * directions; single characters and word ranges have tests of their own.
 */
#include "platform/memo/WordBoundaries.h"

#include <gtest/gtest.h>

namespace {

const TWordBoundaries kWords{"{}+-/*():=,;><$.#[]^@&~|%'\""};

struct MoveCase {
    const char* text;
    int32_t column;
    int32_t next;
    int32_t previous;
};

class WordMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(WordMoves, StopAtWordStarts)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(kWords.NextWordStart(c.text, c.column), c.next);
    EXPECT_EQ(kWords.PreviousWordStart(c.text, c.column), c.previous);
}

// Delimiters are skipped like blanks: from column 1 of "a:=b(c)" the next word is b at 3. Without
// a further word the move ends at the text's end or at 0, so column 20 of "word" gives 4 and 0.
INSTANTIATE_TEST_SUITE_P(Texts, WordMoves,
    ::testing::Values(MoveCase{"alpha beta", 0, 6, 0},
                      MoveCase{"alpha beta", 2, 6, 0},
                      MoveCase{"alpha beta", 6, 10, 0},
                      MoveCase{"alpha beta", 8, 10, 6},
                      MoveCase{"a:=b(c)", 1, 3, 0},
                      MoveCase{"a:=b(c)", 3, 5, 0},
                      MoveCase{"a:=b(c)", 7, 7, 5},
                      MoveCase{"  x\ty", 0, 2, 0},
                      MoveCase{"  x\ty", 3, 4, 2},
                      MoveCase{"word", 20, 4, 0},
                      MoveCase{"", 0, 0, 0}));

TEST(WordBoundaries, BlanksControlsAndDelimitersEndWords)
{
    EXPECT_TRUE(kWords.IsWordChar('a'));
    EXPECT_TRUE(kWords.IsWordChar('_'));
    // A byte beyond ASCII belongs to a word, even where char is signed and its value negative.
    EXPECT_TRUE(kWords.IsWordChar('\xE9'));
    EXPECT_FALSE(kWords.IsWordChar(' '));
    EXPECT_FALSE(kWords.IsWordChar('\x01'));
    EXPECT_FALSE(kWords.IsWordChar('"'));
    EXPECT_FALSE(kWords.IsWordChar('('));
}

TEST(WordBoundaries, WordAtTakesTheWordTheCaretIsInOrBehind)
{
    const std::string text = "foo(bar) baz";
    EXPECT_EQ(kWords.WordAt(text, 1).start, 0);
    EXPECT_EQ(kWords.WordAt(text, 1).end, 3);
    EXPECT_EQ(kWords.WordAt(text, 3).end, 3);  // just behind foo
    EXPECT_EQ(kWords.WordAt(text, 4).start, 4);
    EXPECT_EQ(kWords.WordAt(text, 4).end, 7);
    EXPECT_TRUE(kWords.WordAt("a  b", 2).empty());
    // Beyond the text the empty range stays at the column asked for, not at the length, 12.
    EXPECT_EQ(kWords.WordAt(text, 40).start, 40);
    EXPECT_TRUE(kWords.WordAt(text, 40).empty());
}

}  // namespace
