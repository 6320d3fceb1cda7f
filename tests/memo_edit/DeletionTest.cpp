/*
 * Runs the deleting commands of a memo source on small texts and compares the text and caret they
 * leave. A table row gives a text, a caret, options and an operation; the one parameterized body
 * passes it to Run, which loads, operates and compares. Rows that need a selection wrap their
 * operation in a selecting one, because loading comes first and the selection has to be made on
 * the loaded text. The test at the end stands apart from the tables because it also checks the
 * selection.
 */
#include "MemoEditSupport.h"

namespace {

const TStringsOptions kNone{};
const TStringsOptions kBlocks{soOverwriteBlocks};
const TStringsOptions kUnindent{soBackUnindents};

// Captures by copy, since the returned operation is kept in a table row and runs after these
// parameters are gone. Selecting leaves the caret at the second position: with 1 to 4 selected in
// "abcdef" and no options, Delete takes the "e" at column 4.
Operation Selecting(TextPosition from, TextPosition to, Operation operation)
{
    return [=](TMemoSource& s) {
        s.Select(from, to);
        operation(s);
    };
}

const Operation kClear = [](TMemoSource& s) { s.Clear(); };
const Operation kDelete = [](TMemoSource& s) { s.DeleteCharacter(); };
const Operation kBackspace = [](TMemoSource& s) { s.DeleteCharacterToLeft(); };
const Operation kDeleteLine = [](TMemoSource& s) { s.DeleteLine(); };
const Operation kToLineEnd = [](TMemoSource& s) { s.DeleteToEndOfLine(); };
const Operation kToWordEnd = [](TMemoSource& s) { s.DeleteToEndOfWord(); };
const Operation kToWordStart = [](TMemoSource& s) { s.DeleteToBeginningOfWord(); };

class Deletions : public MemoEditTable {};

TEST_P(Deletions, Deletes)
{
    Run(GetParam());
}

// A column block loses the same columns on every line: columns 1 to 3 go from "abcd", and the
// shorter "ij" loses just its "j". Delete behind the line end first pads up to the caret, so "ab"
// with the caret at 4 gains two blanks before "cd" is joined on. A selection is replaced only with
// soOverwriteBlocks set and soPersistentBlocks clear; otherwise the character at the caret goes.
INSTANTIATE_TEST_SUITE_P(ClearAndDelete, Deletions, ::testing::Values(
    EditCase{"ClearDeletesTheSelection", "one\ntwo", {0, 0}, kNone,
             Selecting({0, 1}, {1, 1}, kClear), "owo", {0, 1}},
    EditCase{"ClearWithoutSelection", "one", {0, 1}, kNone, kClear, "one", {0, 1}},
    EditCase{"ClearColumnBlock", "abcd\nefgh\nij", {0, 0}, kNone,
             [](TMemoSource& s) { s.Select({0, 1}, {2, 3}, stColumn); s.Clear(); }, "ad\neh\ni", {2, 1}},
    EditCase{"DeleteInsideLine", "abc", {0, 1}, kNone, kDelete, "ac", {0, 1}},
    EditCase{"DeleteAtLineEndJoins", "ab\ncd", {0, 2}, kNone, kDelete, "abcd", {0, 2}},
    EditCase{"DeleteBeyondLineEndPadsAndJoins", "ab\ncd", {0, 4}, kNone, kDelete, "ab  cd", {0, 4}},
    EditCase{"DeleteAtTextEnd", "ab\ncd", {1, 2}, kNone, kDelete, "ab\ncd", {1, 2}},
    EditCase{"DeleteOverwritesBlock", "abcdef", {0, 0}, kBlocks,
             Selecting({0, 1}, {0, 4}, kDelete), "aef", {0, 1}},
    EditCase{"DeleteKeepsPersistentBlock", "abcdef", {0, 0}, TStringsOptions{soOverwriteBlocks, soPersistentBlocks},
             Selecting({0, 1}, {0, 4}, kDelete), "abcdf", {0, 4}},
    EditCase{"DeleteWithoutOverwriteBlocks", "abcdef", {0, 0}, kNone,
             Selecting({0, 1}, {0, 4}, kDelete), "abcdf", {0, 4}}),
    CaseName);

// With soBackUnindents, Backspace in the indentation goes back to the nearest smaller indentation
// above, passing over blank lines: from 6 past an empty line to the 2 of "  a", but from 2 past
// that same "  a" to the 0 of "if". A tab reaching cell 4 is replaced by the two blanks that
// remain. Once text stands before the caret, one character is deleted as usual.
INSTANTIATE_TEST_SUITE_P(Backspace, Deletions, ::testing::Values(
    EditCase{"InsideLine", "abc", {0, 2}, kNone, kBackspace, "ac", {0, 1}},
    EditCase{"AtColumn0Joins", "ab\ncd", {1, 0}, kNone, kBackspace, "abcd", {0, 2}},
    EditCase{"AtTextStart", "ab", {0, 0}, kNone, kBackspace, "ab", {0, 0}},
    EditCase{"BeyondLineEndOnlyMoves", "ab", {0, 5}, kNone, kBackspace, "ab", {0, 4}},
    EditCase{"UnindentsToTheLevelAbove", "if\n  a\n\n      b", {3, 6}, kUnindent, kBackspace, "if\n  a\n\n  b", {3, 2}},
    EditCase{"UnindentsToColumn0", "if\n  a\n  b", {2, 2}, kUnindent, kBackspace, "if\n  a\nb", {2, 0}},
    EditCase{"UnindentsATab", "if\n  a\n\tb", {2, 1}, kUnindent, kBackspace, "if\n  a\n  b", {2, 2}},
    EditCase{"UnindentsABlankLine", "  a\n    ", {1, 4}, kUnindent, kBackspace, "  a\n  ", {1, 2}},
    EditCase{"NoUnindentInsideText", "  a\n    bc", {1, 5}, kUnindent, kBackspace, "  a\n    c", {1, 4}},
    EditCase{"PlainWithoutOption", "if\n  a\n      b", {2, 6}, kNone, kBackspace, "if\n  a\n     b", {2, 5}},
    EditCase{"OverwritesBlock", "abcdef", {0, 0}, kBlocks, Selecting({0, 1}, {0, 4}, kBackspace), "aef", {0, 1}}),
    CaseName);

// The last line has no break of its own, so deleting it empties it and keeps the break before it.
// Deleting to the end of a word also takes the blanks behind it, and a run of delimiters such as
// ":=" counts as one word. At a line's end or start the word deletions join the lines.
INSTANTIATE_TEST_SUITE_P(LinesAndWords, Deletions, ::testing::Values(
    EditCase{"DeleteLineTakesItsBreak", "one\ntwo\nthree", {1, 2}, kNone, kDeleteLine, "one\nthree", {1, 0}},
    EditCase{"DeleteLastLineLeavesItsBreak", "one\ntwo", {1, 2}, kNone, kDeleteLine, "one\n", {1, 0}},
    EditCase{"DeleteOnlyLine", "one", {0, 2}, kNone, kDeleteLine, "", {0, 0}},
    EditCase{"DeleteToEndOfLine", "alpha beta\nx", {0, 6}, kNone, kToLineEnd, "alpha \nx", {0, 6}},
    EditCase{"DeleteToEndOfLineAtItsEnd", "ab\ncd", {0, 2}, kNone, kToLineEnd, "ab\ncd", {0, 2}},
    EditCase{"DeleteToEndOfWord", "alpha beta", {0, 0}, kNone, kToWordEnd, "beta", {0, 0}},
    EditCase{"DeleteToEndOfWordAcrossDelimiters", "x:=foo", {0, 1}, kNone, kToWordEnd, "xfoo", {0, 1}},
    EditCase{"DeleteToEndOfWordAtLineEndJoins", "ab\ncd", {0, 2}, kNone, kToWordEnd, "abcd", {0, 2}},
    EditCase{"DeleteToBeginningOfWord", "alpha beta", {0, 8}, kNone, kToWordStart, "alpha ta", {0, 6}},
    EditCase{"DeleteToBeginningOfWordAtLineStartJoins", "ab\ncd", {1, 0}, kNone, kToWordStart, "abcd", {0, 2}}),
    CaseName);

TEST_F(MemoEditTest, WordDeletionsRestoreTheSelection)
{
    Load("alpha beta gamma\nnext", {0, 11});
    source.Select({1, 0}, {1, 2});
    source.SetCaretPos({0, 11});
    source.DeleteToEndOfWord();
    EXPECT_EQ(Contents(source), "alpha beta \nnext");
    ExpectSelection({1, 0}, {1, 2});
    // The caret is still at column 11, now the line end, so the blank before it and "beta" go
    // together.
    source.DeleteToBeginningOfWord();
    EXPECT_EQ(Contents(source), "alpha \nnext");
    ExpectSelection({1, 0}, {1, 2});
}

}  // namespace
