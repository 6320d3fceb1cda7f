/*
 * Edits a MemoText in steps and checks what Undo and Redo bring back: the text, the caret values,
 * the modified flag and the steps still available. The fixed tests start from the one line "start"
 * and mostly append single characters, each as a step of its own. The random test runs long mixes
 * of actions beside a model of two queues of whole-text snapshots, and compares both after each
 * action. An edit that changes the text must empty the redo side, and the undo limit covers both
 * sides together.
 */
#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

// The tests need these kinds only to differ from each other and from 0, since steps of kind 0 are
// not grouped.
constexpr int kTyping = 1;
constexpr int kDeleting = 2;

class UndoTest : public testing::Test {
protected:
    void SetUp() override { text.LoadFromBytes("start"); }

    void Type(const std::string& characters, int kind = kTyping)
    {
        for (char c : characters) {
            text.BeginUndoStep(kind);
            ASSERT_TRUE(text.InsertText({0, text.LineLength(0)}, std::string(1, c)));
            text.EndUndoStep();
        }
    }

    std::string Saved() const { return text.SaveToBytes(); }

    MemoText text;
};

TEST_F(UndoTest, CompoundStepIsUndoneAsOne)
{
    text.BeginUndoStep();
    ASSERT_TRUE(text.InsertText({0, 0}, "a\nb"));
    // The insertion has made the lines "a" and "bstart"; this takes "st" out of the second and
    // leaves "bart".
    ASSERT_TRUE(text.DeleteText({1, 1}, {1, 3}));
    text.BeginUndoStep();  // nested steps join the outer one
    ASSERT_TRUE(text.ReplaceLine(0, "zz"));
    // This closes the inner step only. The changes become one undoable step when the outer one
    // ends.
    text.EndUndoStep();
    text.EndUndoStep();
    EXPECT_EQ(Saved(), "zz\r\nbart");
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "start");
    EXPECT_FALSE(text.CanUndo());
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(Saved(), "zz\r\nbart");
}

TEST_F(UndoTest, CaretValuesComeBackWithTheirStep)
{
    // The value given at the start comes back with Undo and the one given at the end with Redo, so
    // each matches the text it was taken with.
    text.BeginUndoStep(0, std::any(11));
    ASSERT_TRUE(text.InsertText({0, 0}, "x"));
    text.EndUndoStep(std::any(22));
    std::any caret;
    ASSERT_TRUE(text.Undo(&caret));
    EXPECT_EQ(std::any_cast<int>(caret), 11);
    ASSERT_TRUE(text.Redo(&caret));
    EXPECT_EQ(std::any_cast<int>(caret), 22);
}

TEST_F(UndoTest, GroupUndoTakesBackARunOfLikeChanges)
{
    text.SetGroupUndo(true);
    Type("abc");
    // The change of kind starts a new group without any call to BreakUndoGroup.
    Type("de", kDeleting);
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "startabc");
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "start");
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(Saved(), "startabc");
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(Saved(), "startabcde");
}

TEST_F(UndoTest, BrokenGroupAndUngroupedKindsUndoSeparately)
{
    text.SetGroupUndo(true);
    Type("ab");
    text.BreakUndoGroup();
    Type("cd");
    // Kind 0 stays single even with grouping on: the first Undo below takes back only the "f" and
    // the second only the "e", while the third takes "cd" whole.
    Type("ef", 0);
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "startabcde");
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "startabcd");
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "startab");
    // "a" and "b" were typed with grouping on, yet the next Undo takes back the "b" alone. Steps
    // are thus kept one by one, and grouping is applied when they are undone.
    text.SetGroupUndo(false);
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "starta");
}

TEST_F(UndoTest, LimitKeepsTheNewestSteps)
{
    // Five steps go in and the newest three stay, for c, d and e, so undoing ends at "startab".
    text.SetUndoLimit(3);
    Type("abcde");
    int undone = 0;
    while (text.Undo())
        ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(Saved(), "startab");
    EXPECT_TRUE(text.Modified());  // the saved state lies beyond the limit
    text.SetUndoLimit(1);          // keeps one of the redo steps, the next one
    ASSERT_TRUE(text.Redo());
    EXPECT_EQ(Saved(), "startabc");
    EXPECT_FALSE(text.CanRedo());
}

TEST_F(UndoTest, ZeroLimitRecordsNothing)
{
    text.SetUndoLimit(0);
    Type("ab");
    EXPECT_FALSE(text.CanUndo());
    EXPECT_TRUE(text.Modified());
    // Raising the limit does not bring back the steps for "ab". Only "c" can be undone, and as
    // "start" is out of reach the text stays modified.
    text.SetUndoLimit(5);
    Type("c");
    ASSERT_TRUE(text.Undo());
    EXPECT_EQ(Saved(), "startab");
    EXPECT_TRUE(text.Modified());
}

TEST_F(UndoTest, ReturningToTheSavedStateClearsModified)
{
    Type("a");
    // This makes "starta" the saved state, one step after the loaded text. Undoing past it sets
    // the flag again, and Redo back to it clears the flag.
    text.SetModified(false);
    Type("b");
    EXPECT_TRUE(text.Modified());
    ASSERT_TRUE(text.Undo());
    EXPECT_FALSE(text.Modified());
    ASSERT_TRUE(text.Undo());
    EXPECT_TRUE(text.Modified());
    ASSERT_TRUE(text.Redo());
    EXPECT_FALSE(text.Modified());
    ASSERT_TRUE(text.Undo());
    Type("c");  // the saved state can no longer come back
    ASSERT_TRUE(text.Undo());
    EXPECT_TRUE(text.Modified());
}

// A seeded random run of edits, compound steps, undo, redo and limit
// changes, checked after each action against a model that keeps whole
// snapshots; line states must stay consistent with the lines throughout.
class RandomUndoTest : public testing::TestWithParam<int> {};

// The whole saved text on either side of one step. Undo must lead to before and Redo to after.
struct ModelStep {
    std::string before;
    std::string after;
};

std::string RandomPiece(std::mt19937& random)
{
    static const char* const kPieces[] = {"a", "bc", "\n", "x\r\ny", "\r", "long text ", "\0z", "q\nr\ns"};
    const char* piece = kPieces[random() % std::size(kPieces)];
    // The piece that starts with NUL would read as an empty C string, so its length of 2 is given
    // by hand.
    return piece[0] == '\0' ? std::string("\0z", 2) : std::string(piece);
}

// Often gives a place outside the text: the line may be up to two past the last and the column up
// to two past the line's end. With 3 lines the line runs from 0 to 4, and with 5 characters the
// column runs from 0 to 7. LineLength is asked only for lines that exist.
TextPosition RandomPosition(std::mt19937& random, const MemoText& text)
{
    const auto line = static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount() + 2));
    const int32_t length = line < text.LineCount() ? text.LineLength(line) : 0;
    return {line, static_cast<int32_t>(random() % static_cast<uint32_t>(length + 3))};
}

// Results are ignored because an edit may be refused or change nothing; the caller finds out by
// comparing the text. The remainders by LineCount() need a text of at least one line, as a
// remainder by zero is undefined.
void RandomEdit(std::mt19937& random, MemoText& text)
{
    switch (random() % 6) {
    case 0:
    case 1:
        text.InsertText(RandomPosition(random, text), RandomPiece(random));
        break;
    case 2:
        // The two positions are independent, so the first may lie after the second.
        text.DeleteText(RandomPosition(random, text), RandomPosition(random, text));
        break;
    case 3:
        text.ReplaceLine(static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount())), RandomPiece(random));
        break;
    case 4:
        // The remainder by LineCount() + 1 lets the new line also go in after the last one.
        text.InsertLine(static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount() + 1)), "new");
        break;
    default:
        // Up to three lines are asked for from any line on, so the range may run past the end of
        // the text.
        text.DeleteLines(static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount())),
                         1 + static_cast<int32_t>(random() % 3));
        break;
    }
}

// Styles were given as increasing numbers to the first lines; whatever
// happens they may vanish but never repeat, reorder or leave the text.
void ExpectLineStatesConsistent(const MemoText& text)
{
    // Starting at -1 lets style 0 pass the strict comparison. Lines without a style are skipped:
    // 0, none, 2 is in order, while 0, 2, 2 fails.
    int last = -1;
    for (int32_t line = 0; line < text.LineCount(); ++line) {
        const int style = text.GetLineStates().Style(line);
        if (style == LineStates::kNoStyle)
            continue;
        ASSERT_GT(style, last) << "line " << line;
        last = style;
    }
    // Asking one line past the end shows that no style was left behind there.
    EXPECT_EQ(text.GetLineStates().Style(text.LineCount()), LineStates::kNoStyle);
    for (int number = Bookmarks::kFirst; number <= Bookmarks::kLast; ++number) {
        if (const auto mark = text.GetBookmarks().Find(number)) {
            EXPECT_LT(mark->line, text.LineCount());
        }
    }
}

TEST_P(RandomUndoTest, UndoAndRedoAlwaysRestoreTheExactText)
{
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    MemoText text;
    text.LoadFromBytes("alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\ntheta");
    // Styles and bookmarks must not become undo steps, as the model starts with both queues empty.
    for (int32_t line = 0; line < text.LineCount(); ++line)
        text.GetLineStates().SetStyle(line, line);
    text.GetBookmarks().Set(1, {3, 1});
    text.GetBookmarks().Set(2, {7, 0});
    int32_t limit = 1 + static_cast<int32_t>(random() % 40);
    text.SetUndoLimit(limit);
    // The newest undo step is at the back and the next redo step at the front, so a step moves
    // between the two ends that touch.
    std::deque<ModelStep> undo;
    std::deque<ModelStep> redo;
    // The oldest undo steps go first, and only then the redo steps farthest ahead. With limit 3,
    // two undo and four redo steps, both undo steps and the last redo step are dropped.
    const auto trim = [&] {
        while (static_cast<int32_t>(undo.size() + redo.size()) > limit && !undo.empty())
            undo.pop_front();
        while (static_cast<int32_t>(undo.size() + redo.size()) > limit)
            redo.pop_back();
    };
    for (int round = 0; round < 4000; ++round) {
        const std::string before = text.SaveToBytes();
        // Of ten values two undo, two redo and five edit, 9 as a compound step. The value 4
        // changes the limit in every fiftieth round and edits in the others.
        const unsigned action = random() % 10;
        if (action < 2) {
            const bool undid = text.Undo();
            ASSERT_EQ(undid, !undo.empty());
            if (undid) {
                ASSERT_EQ(text.SaveToBytes(), undo.back().before);
                redo.push_front(undo.back());
                undo.pop_back();
            }
        } else if (action < 4) {
            const bool redid = text.Redo();
            ASSERT_EQ(redid, !redo.empty());
            if (redid) {
                ASSERT_EQ(text.SaveToBytes(), redo.front().after);
                undo.push_back(redo.front());
                redo.pop_front();
            }
        } else if (action == 4 && round % 50 == 0) {
            // The limit may become 0, and then trim empties both queues.
            limit = static_cast<int32_t>(random() % 40);
            text.SetUndoLimit(limit);
            trim();
        } else {
            const bool compound = action == 9;
            if (compound)
                text.BeginUndoStep();
            const int edits = compound ? 1 + static_cast<int>(random() % 4) : 1;
            bool changed = false;  // a step holds its edits even when they cancel out
            for (int i = 0; i < edits; ++i) {
                const std::string previous = text.SaveToBytes();
                RandomEdit(random, text);
                // Each edit is compared on its own: an insertion deleted again within the step
                // leaves before equal to after, but the step must still be there to undo.
                changed = changed || text.SaveToBytes() != previous;
            }
            if (compound)
                text.EndUndoStep();
            const std::string after = text.SaveToBytes();
            if (changed) {
                // The redo steps go before trimming, so that they do not push undo steps over the
                // limit. With limit 0 the step just added is dropped again.
                redo.clear();
                undo.push_back({before, after});
                trim();
            }
        }
        // A failed ASSERT inside the helper returns only from the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectLineStatesConsistent(text));
        ASSERT_EQ(text.CanUndo(), !undo.empty()) << "round " << round;
        ASSERT_EQ(text.CanRedo(), !redo.empty()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndoTest, testing::Values(1, 2, 3, 4, 5));

}  // namespace
