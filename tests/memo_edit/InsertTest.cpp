/*
 * Checks Enter, Tab, Shift+Tab, typing, text insertion and duplication by the text and caret they
 * leave. Small factories build operations that can be nested, so one row may switch to overwrite
 * mode, select a block and then type. The tables share one body that runs a row through the
 * fixture. Two separate tests cover what a row cannot express: the dropped selection after
 * duplicating, and the insert mode that all sources have in common.
 */
#include "MemoEditSupport.h"

namespace {

const TStringsOptions kNone{};
const TStringsOptions kIndent{soAutoIndent};

const Operation kReturn = [](TMemoSource& s) { s.InsertReturn(); };
const Operation kTab = [](TMemoSource& s) { s.InsertTab(); };
const Operation kShiftTab = [](TMemoSource& s) { s.InsertShiftTab(); };

// Sends one InsertChar per character, so overwrite mode and block replacement act on each
// keystroke; Inserting below passes the whole text in one call. The text is captured by copy
// because the operation outlives the argument.
Operation Typing(const std::string& text)
{
    return [text](TMemoSource& s) {
        for (char c : text)
            s.InsertChar(c);
    };
}

Operation Inserting(const std::string& text)
{
    return [text](TMemoSource& s) { s.InsertText(text); };
}

// The selection is made when the operation runs, after the row's text is loaded, and the caret
// ends at the second position.
Operation Selecting(TextPosition from, TextPosition to, Operation operation, TSelectionType type = stStream)
{
    return [=](TMemoSource& s) {
        s.Select(from, to, type);
        operation(s);
    };
}

class Inserts : public MemoEditTable {};

TEST_P(Inserts, EditAndPlaceTheCaret)
{
    Run(GetParam());
}

// With soAutoIndent the blanks in front of the moved text are dropped and the indentation is put
// in their place, so breaking "  abc def" at 5 gives "  def" and not three blanks. The indentation
// is never wider than the caret's column: a break at 2 within four blanks indents by 2. With tabs,
// a width of 8 becomes two tabs, to cells 4 and 7, and one blank, which is caret column 3.
// Overwrite mode leaves the text alone and only moves to the next line.
INSTANTIATE_TEST_SUITE_P(Enter, Inserts, ::testing::Values(
    EditCase{"BreaksTheLine", "abcdef", {0, 3}, kNone, kReturn, "abc\ndef", {1, 0}},
    EditCase{"AutoIndentsLikeTheLineAbove", "  abc def", {0, 6}, kIndent, kReturn, "  abc \n  def", {1, 2}},
    EditCase{"AutoIndentDropsBlanksBeforeTheMovedText", "  abc def", {0, 5}, kIndent, kReturn, "  abc\n  def", {1, 2}},
    EditCase{"AutoIndentCopiesTabs", "\tabc", {0, 4}, kIndent, kReturn, "\tabc\n\t", {1, 1}},
    EditCase{"OptimalFillWithTabs", "        abc", {0, 11}, TStringsOptions{soAutoIndent, soOptimalFill, soUseTabCharacter},
             kReturn, "        abc\n\t\t ", {1, 3}},
    EditCase{"TabCharacterIndentsWithTabs", "        abc", {0, 11}, TStringsOptions{soAutoIndent, soUseTabCharacter},
             kReturn, "        abc\n\t\t ", {1, 3}},
    EditCase{"OptimalFillWithBlanks", "\tabc", {0, 4}, TStringsOptions{soAutoIndent, soOptimalFill}, kReturn,
             "\tabc\n    ", {1, 4}},
    EditCase{"IndentsOnlyUpToTheCaret", "    abc", {0, 2}, kIndent, kReturn, "  \n  abc", {1, 2}},
    EditCase{"BeyondLineEndAddsNoBlanks", "ab", {0, 5}, kNone, kReturn, "ab\n", {1, 0}},
    EditCase{"OnTheLastLineWithoutBeyondEOF", "ab", {0, 2}, TStringsOptions{soLimitEOL}, kReturn, "ab\n", {1, 0}},
    EditCase{"BeyondTheLastLine", "ab", {2, 0}, TStringsOptions{soBeyondFileEnd}, kReturn, "ab\n\n\n", {3, 0}},
    EditCase{"ReplacesTheBlock", "abcdef", {0, 0}, TStringsOptions{soOverwriteBlocks},
             Selecting({0, 1}, {0, 5}, kReturn), "a\nf", {1, 0}},
    EditCase{"OverwriteModeOnlyMoves", "abc\n  def", {0, 1}, kNone, Overwriting(kReturn), "abc\n  def", {1, 0}},
    EditCase{"OverwriteModeToTheIndentation", "abc\n  def", {0, 1}, kIndent, Overwriting(kReturn), "abc\n  def", {1, 2}},
    EditCase{"OverwriteModeBeyondTheLastLine", "abc", {0, 1}, TStringsOptions{soLimitEOL}, Overwriting(kReturn), "abc",
             {1, 0}},
    EditCase{"InsertLineKeepsTheCaret", "abcdef", {0, 3}, kIndent, [](TMemoSource& s) { s.InsertLine(); },
             "abc\ndef", {0, 3}}),
    CaseName);

// The stops in use are 4 and 7 and then every 3 cells, so Tab at 4 adds three blanks and at 10 it
// goes to 13. A selection within one line is deleted first; one over several lines is indented
// instead, each line to its own next stop: "ab" goes from 0 to 4 and "  cd" from 2 to 4. Empty
// lines stay empty, and a last line selected only up to column 0 is left out.
INSTANTIATE_TEST_SUITE_P(Tabs, Inserts, ::testing::Values(
    EditCase{"BlanksToTheFirstStop", "ab", {0, 1}, kNone, kTab, "a   b", {0, 4}},
    EditCase{"BlanksToTheSecondStop", "abcdefgh", {0, 4}, kNone, kTab, "abcd   efgh", {0, 7}},
    EditCase{"StopsContinue", "", {0, 10}, kNone, kTab, "             ", {0, 13}},
    EditCase{"TabCharacter", "ab", {0, 1}, TStringsOptions{soUseTabCharacter}, kTab, "a\tb", {0, 2}},
    EditCase{"OverwriteModeOnlyMoves", "abcdefgh", {0, 1}, kNone, Overwriting(kTab), "abcdefgh", {0, 4}},
    EditCase{"OverwriteModePastTheLineEnd", "ab", {0, 1}, TStringsOptions{soLimitEOL}, Overwriting(kTab), "ab", {0, 4}},
    EditCase{"DeletesASelectionInOneLine", "abcdef", {0, 0}, kNone, Selecting({0, 1}, {0, 3}, kTab), "a   def", {0, 4}},
    EditCase{"IndentsSelectedLines", "ab\n  cd\n\nef", {0, 0}, kNone, Selecting({0, 1}, {3, 1}, kTab),
             "    ab\n    cd\n\n    ef", {3, 6}},
    EditCase{"IndentsSelectedLinesWithTabs", "ab\ncd\nef", {0, 0}, TStringsOptions{soUseTabCharacter},
             Selecting({0, 0}, {2, 0}, kTab), "\tab\n\tcd\nef", {2, 0}},
    EditCase{"SmartTabToTheNextWordAbove", "    foo  bar\nx", {1, 1}, TStringsOptions{soSmartTab}, kTab,
             "    foo  bar\nx   ", {1, 4}},
    EditCase{"SmartTabToALaterWord", "    foo  bar\nxxxxx", {1, 5}, TStringsOptions{soSmartTab}, kTab,
             "    foo  bar\nxxxxx    ", {1, 9}},
    EditCase{"SmartTabSkipsShortLines", "alpha beta gamma\nab\nxxxxxxxx", {2, 8}, TStringsOptions{soSmartTab}, kTab,
             "alpha beta gamma\nab\nxxxxxxxx   ", {2, 11}},
    EditCase{"SmartTabFallsBackToTheRack", "ab\nxxx", {1, 3}, TStringsOptions{soSmartTab}, kTab, "ab\nxxx ", {1, 4}},
    EditCase{"ShiftTabMovesBack", "abcdefghijk", {0, 9}, kNone, kShiftTab, "abcdefghijk", {0, 7}},
    EditCase{"ShiftTabToColumn0", "abcdefghijk", {0, 3}, kNone, kShiftTab, "abcdefghijk", {0, 0}},
    EditCase{"ShiftTabUnindentsSelectedLines", "      ab\n    cd\n  ef", {0, 0}, kNone,
             Selecting({0, 0}, {2, 0}, kShiftTab), "    ab\ncd\n  ef", {2, 0}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Text, Inserts, ::testing::Values(
    EditCase{"EmptyTextChangesNothing", "XY", {0, 1}, kNone, Inserting(""), "XY", {0, 1}},
    EditCase{"TwoBreaksMakeThreeLines", "XY", {0, 1}, kNone, Inserting("a\r\nb\nc"), "Xa\nb\ncY", {2, 1}},
    EditCase{"TabsBecomeBlanks", "", {0, 0}, kNone, Inserting("\tx"), "    x", {0, 5}},
    EditCase{"TabsStayWithTabCharacter", "", {0, 0}, TStringsOptions{soUseTabCharacter}, Inserting("\tx"), "\tx", {0, 2}},
    EditCase{"TypingInserts", "ac", {0, 1}, kNone, Typing("b"), "abc", {0, 2}},
    EditCase{"TypingOverwrites", "axyd", {0, 1}, kNone, Overwriting(Typing("bcX")), "abcX", {0, 4}},
    EditCase{"TypingBeyondTheLineEndPads", "a", {0, 3}, kNone, Typing("\xE9"), "a  \xE9", {0, 4}},
    EditCase{"TypingBeyondTheLastLine", "a", {2, 1}, TStringsOptions{soBeyondFileEnd}, Typing("b"), "a\n\n b", {2, 2}},
    EditCase{"TypingReplacesTheBlock", "abcd", {0, 0}, TStringsOptions{soOverwriteBlocks},
             Selecting({0, 1}, {0, 3}, Typing("X")), "aXd", {0, 2}},
    EditCase{"OverwriteTypingReplacesOnlyTheBlock", "abcd", {0, 0}, TStringsOptions{soOverwriteBlocks},
             Overwriting(Selecting({0, 1}, {0, 3}, Typing("X"))), "aXd", {0, 2}},
    EditCase{"TypingBesideTheBlock", "abcd", {0, 0}, kNone, Selecting({0, 1}, {0, 3}, Typing("X")), "abcXd", {0, 4}},
    EditCase{"DuplicateStream", "abc", {0, 0}, kNone,
             Selecting({0, 0}, {0, 2}, [](TMemoSource& s) { s.DuplicateSelected(); }), "ababc", {0, 4}},
    EditCase{"DuplicateColumnBlock", "abc\ndef", {0, 0}, kNone,
             Selecting({0, 0}, {1, 2}, [](TMemoSource& s) { s.DuplicateSelected(); }, stColumn),
             "abc\ndeabf\n  de", {2, 4}},
    EditCase{"DuplicateNeedsASelection", "abc", {0, 1}, kNone, [](TMemoSource& s) { s.DuplicateSelected(); }, "abc",
             {0, 1}}),
    CaseName);

// The copy goes in at the caret, which selecting left at column 7 behind "two".
TEST_F(MemoEditTest, DuplicateLeavesTheTextAndDropsTheSelection)
{
    Load("one two");
    source.Select({0, 4}, {0, 7});
    source.DuplicateSelected();
    EXPECT_EQ(Contents(source), "one twotwo");
    EXPECT_FALSE(source.HasSelection());
}

// Insert mode is a static setting, so one change must reach the handlers of both sources, and
// setting the same value again must notify neither.
TEST_F(MemoEditTest, InsertModeIsSharedByEverySource)
{
    TMemoSource other;
    std::vector<uint32_t> mine, theirs;
    source.Text().Events().SetHandler([&](uint32_t state) { mine.push_back(state); });
    other.Text().Events().SetHandler([&](uint32_t state) { theirs.push_back(state); });
    TMemoSource::SetInsertMode(false);
    EXPECT_FALSE(TMemoSource::InsertMode());
    EXPECT_EQ(mine, std::vector<uint32_t>{msInsertModeChanged});
    EXPECT_EQ(theirs, std::vector<uint32_t>{msInsertModeChanged});
    TMemoSource::SetInsertMode(false);
    // Still one entry: the second call changed nothing. The count is taken before any text is
    // loaded, so only the mode calls can have added to it.
    EXPECT_EQ(mine.size(), 1u);
    Load("ab");
    other.Text().LoadFromBytes("xy");
    // The mode was never set through this source, yet "Z" replaces the "x" instead of going in
    // front of it.
    other.InsertChar('Z');
    EXPECT_EQ(Contents(other), "Zy");
    // The handler refers to a local vector, while the source belongs to the fixture and outlives
    // this body. The fixture's destructor sets the insert mode again, which would otherwise call
    // the handler with the vector already destroyed.
    source.Text().Events().SetHandler({});
}

}  // namespace
