/*
 * Edits a MemoText and compares its lines, saved bytes, modified flag and undo history with
 * expected values. A table of single edits runs through one parameterized test, which applies the
 * edit, undoes it and redoes it. The tests after it cover reported positions, line numbers outside
 * the text, the read-only switch and the change listener. Saving joins the lines with CR LF
 * whatever break was loaded, so expected saved text can differ from the loaded bytes.
 */
#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Copies the lines into strings of their own, so the result stays valid when a later edit
// overwrites the store.
std::vector<std::string> Lines(const MemoText& text)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < text.LineCount(); ++i)
        lines.emplace_back(text.Line(i));
    return lines;
}

// The edit must return true, because the test asserts its result; a call that should be refused
// needs a test of its own. The strings in after hold no breaks.
struct EditCase {
    const char* name;
    const char* before;
    std::function<bool(MemoText&)> edit;
    std::vector<std::string> after;
};

class EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTest, ChangesTheLinesAndUndoRestoresThem)
{
    const EditCase& c = GetParam();
    MemoText text;
    text.LoadFromBytes(c.before);
    // Taken from the loaded text and not from c.before: "ab\ncd" is saved as "ab\r\ncd", so a
    // comparison with c.before would fail after the undo.
    const std::string original = text.SaveToBytes();
    ASSERT_TRUE(c.edit(text));
    EXPECT_EQ(Lines(text), c.after);
    EXPECT_TRUE(text.Modified());
    // A single undo must take back the whole edit, even a SetText that replaces several lines, and
    // clear the modified flag again.
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(text.SaveToBytes(), original);
    EXPECT_FALSE(text.Modified());
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(Lines(text), c.after);
}

// Positions are {line, column} from zero. An insert may lie outside the text: {0, 5} in "abc"
// fills columns 3 and 4 with spaces, and {2, 1} adds two lines and one space before the x. A
// delete is clipped instead, so {5, 9} means the end of the text. CR LF counts as one break:
// "p\r\nq\rr\n" has three and turns one line into four. The row names become test names, so they
// must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    testing::Values(
        EditCase{"InsertBeyondLineEndPads", "abc", [](MemoText& t) { return t.InsertText({0, 5}, "x"); }, {"abc  x"}},
        EditCase{"InsertBeyondLastLineAddsLines", "abc",
                 [](MemoText& t) { return t.InsertText({2, 1}, "x"); }, {"abc", "", " x"}},
        EditCase{"InsertBreaksSplitsTheLine", "abc",
                 [](MemoText& t) { return t.InsertText({0, 1}, "1\n2"); }, {"a1", "2bc"}},
        EditCase{"InsertTakesEveryKindOfBreak", "abc",
                 [](MemoText& t) { return t.InsertText({0, 3}, "p\r\nq\rr\n"); }, {"abcp", "q", "r", ""}},
        EditCase{"InsertAtLineEnd", "ab\ncd", [](MemoText& t) { return t.InsertText({0, 2}, "\n"); }, {"ab", "", "cd"}},
        EditCase{"DeleteJoinsLines", "abc\ndef", [](MemoText& t) { return t.DeleteText({0, 1}, {1, 1}); }, {"aef"}},
        EditCase{"DeleteAtLineEndJoinsNext", "abc\ndef\ng",
                 [](MemoText& t) { return t.DeleteText({0, 3}, {1, 0}); }, {"abcdef", "g"}},
        EditCase{"DeleteBeyondTheEndIsClipped", "abc\ndef",
                 [](MemoText& t) { return t.DeleteText({0, 2}, {5, 9}); }, {"ab"}},
        EditCase{"DeleteInEitherOrder", "abcdef", [](MemoText& t) { return t.DeleteText({0, 4}, {0, 1}); }, {"aef"}},
        EditCase{"ReplaceLine", "a\nb\nc", [](MemoText& t) { return t.ReplaceLine(1, "middle"); }, {"a", "middle", "c"}},
        EditCase{"InsertLineFirst", "a\nb", [](MemoText& t) { return t.InsertLine(0, "new"); }, {"new", "a", "b"}},
        EditCase{"InsertLineAppends", "a\nb", [](MemoText& t) { return t.InsertLine(2, "new"); }, {"a", "b", "new"}},
        EditCase{"DeleteMiddleLines", "a\nb\nc\nd",
                 [](MemoText& t) { return t.DeleteLines(1, 2); }, {"a", "d"}},
        EditCase{"DeleteLastLines", "a\nb\nc", [](MemoText& t) { return t.DeleteLines(1, 5); }, {"a"}},
        EditCase{"DeleteAllLinesLeavesOneEmpty", "a\nb", [](MemoText& t) { return t.DeleteLines(0, 2); }, {""}},
        EditCase{"SetTextReplacesAll", "a\nb", [](MemoText& t) { return t.SetText("x\r\ny\r\nz"); }, {"x", "y", "z"}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(EditPositionsTest, InsertReportsWhereTheTextEnds)
{
    MemoText text;
    TextPosition end;
    ASSERT_TRUE(text.InsertText({0, 0}, "ab\ncde", &end));
    EXPECT_EQ(end, (TextPosition{1, 3}));
    ASSERT_TRUE(text.InsertText({3, 2}, "z", &end));
    EXPECT_EQ(end, (TextPosition{3, 3}));
    EXPECT_EQ(text.EndPosition(), (TextPosition{3, 3}));
    EXPECT_EQ(text.TextBetween({0, 1}, {3, 1}), "b\r\ncde\r\n\r\n ");
}

TEST(EditPositionsTest, RefusesLinesOutsideTheText)
{
    MemoText text;
    text.LoadFromBytes("a\nb");
    EXPECT_FALSE(text.ReplaceLine(2, "x"));
    EXPECT_FALSE(text.ReplaceLine(-1, "x"));
    // With two lines, index 2 would still append a line, so 3 is the first index an insert
    // refuses; ReplaceLine and DeleteLines already refuse 2.
    EXPECT_FALSE(text.InsertLine(3, "x"));
    EXPECT_FALSE(text.DeleteLines(2, 1));
    EXPECT_FALSE(text.Modified());
    EXPECT_EQ(text.SaveToBytes(), "a\r\nb");
}

// Text handed to an edit may be a view of the store's own lines, which the
// edit itself overwrites.
TEST(EditPositionsTest, TakesTextViewingItsOwnLines)
{
    MemoText text;
    text.LoadFromBytes("abcdef\nsecond");
    ASSERT_TRUE(text.ReplaceLine(0, text.Line(0).substr(2)));
    EXPECT_EQ(text.Line(0), "cdef");
    ASSERT_TRUE(text.InsertText({1, 0}, text.Line(1)));
    EXPECT_EQ(text.Line(1), "secondsecond");
    ASSERT_TRUE(text.SetText(text.Line(1)));
    EXPECT_EQ(text.SaveToBytes(), "secondsecond");
}

TEST(ReadOnlyTest, RefusesEveryChangeAndKeepsTheText)
{
    MemoText text;
    text.LoadFromBytes("a\nb");
    // Gives the history one step before the switch. Without it CanUndo would be false for lack of
    // history, and the check below would prove nothing about read-only.
    ASSERT_TRUE(text.InsertText({0, 1}, "x"));
    text.SetReadOnly(true);
    EXPECT_FALSE(text.InsertText({0, 0}, "y"));
    EXPECT_FALSE(text.DeleteText({0, 0}, {1, 1}));
    EXPECT_FALSE(text.ReplaceLine(0, "z"));
    EXPECT_FALSE(text.InsertLine(0, "z"));
    EXPECT_FALSE(text.DeleteLines(0, 1));
    EXPECT_FALSE(text.SetText("z"));
    EXPECT_FALSE(text.CanUndo());
    EXPECT_FALSE(text.Undo());
    EXPECT_EQ(text.SaveToBytes(), "ax\r\nb");
    text.SetReadOnly(false);
    EXPECT_TRUE(text.Undo());
    EXPECT_EQ(text.SaveToBytes(), "a\r\nb");
}

TEST(ListenerTest, HearsEveryPrimitiveChange)
{
    // Declared before the text, so it is destroyed after it.
    struct Recorder : TextChangeListener {
        std::vector<TextChange> changes;
        void TextChanged(const TextChange& change) override { changes.push_back(change); }
    } recorder;
    MemoText text;
    text.LoadFromBytes("abc\ndef");
    text.AddListener(recorder);
    // Makes the lines aX, Ybc and def, so the change ends at {1, 1}. The delete then takes Ybc,
    // its break and the d up to {2, 1}, and undoing that is heard as an insert starting at {1, 0}.
    ASSERT_TRUE(text.InsertText({0, 1}, "X\nY"));
    ASSERT_TRUE(text.DeleteText({1, 0}, {2, 1}));
    ASSERT_TRUE(text.Undo());
    text.RemoveListener(recorder);
    // Runs without the listener, so the count must stay at three.
    ASSERT_TRUE(text.Undo());
    ASSERT_EQ(recorder.changes.size(), 3u);
    EXPECT_EQ(recorder.changes[0].kind, TextChange::Kind::Inserted);
    EXPECT_EQ(recorder.changes[0].start, (TextPosition{0, 1}));
    EXPECT_EQ(recorder.changes[0].end, (TextPosition{1, 1}));
    EXPECT_EQ(recorder.changes[1].kind, TextChange::Kind::Deleted);
    EXPECT_EQ(recorder.changes[1].end, (TextPosition{2, 1}));
    EXPECT_EQ(recorder.changes[2].kind, TextChange::Kind::Inserted);
    EXPECT_EQ(recorder.changes[2].start, (TextPosition{1, 0}));
}

}  // namespace
