#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The three numbers differ, so a mix-up between picture, style and bookmark would show.
constexpr int kPicture = 3;
constexpr int kStyle = 7;
constexpr int kBookmark = 4;
constexpr int32_t kGone = -1;

struct MoveCase {
    const char* name;
    std::function<void(MemoText&)> edit;
    int32_t lineAfter;  // where the data of line 2 is afterwards, or kGone
};

class LineDataMoveTest : public testing::TestWithParam<MoveCase> {
protected:
    void SetUp() override
    {
        // Loading comes first, because a mark or style set on a line outside the text is ignored.
        text.LoadFromBytes("l0\nl1\nl2\nl3\nl4");
        text.GetBookmarks().Set(kBookmark, {2, 1});
        text.GetLineStates().SetMark(2, kPicture);
        text.GetLineStates().SetStyle(2, kStyle);
    }

    // Checks the other lines for leftovers as well, so data copied to both halves of a split line
    // fails just like lost data. The bookmark keeps column 1 even where the edit clears the text
    // of its line.
    void ExpectDataOn(int32_t line)
    {
        const auto bookmark = text.GetBookmarks().Find(kBookmark);
        const LineStates& states = text.GetLineStates();
        if (line == kGone) {
            EXPECT_FALSE(bookmark.has_value());
            EXPECT_EQ(states.FirstLineWithMark(kPicture), -1);
            for (int32_t i = 0; i < text.LineCount(); ++i)
                EXPECT_EQ(states.Style(i), LineStates::kNoStyle) << i;
            return;
        }
        // Stops here when the bookmark is missing, so the dereference below is not reached with an
        // empty optional.
        ASSERT_TRUE(bookmark.has_value());
        EXPECT_EQ(*bookmark, (TextPosition{line, 1}));
        EXPECT_EQ(text.GetBookmarks().FirstOnLine(line), kBookmark);
        EXPECT_EQ(states.FirstLineWithMark(kPicture), line);
        EXPECT_TRUE(states.HasMark(line, kPicture));
        EXPECT_EQ(states.Style(line), kStyle);
        for (int32_t i = 0; i < text.LineCount(); ++i) {
            if (i != line) {
                EXPECT_EQ(states.Marks(i), 0u) << i;
                EXPECT_EQ(states.Style(i), LineStates::kNoStyle) << i;
            }
        }
    }

    MemoText text;
};

TEST_P(LineDataMoveTest, DataFollowsItsLine)
{
    GetParam().edit(text);
    ExpectDataOn(GetParam().lineAfter);
}

// Undo puts the data of kept lines back in place; data that vanished with
// its line does not come back with the line's text.
TEST_P(LineDataMoveTest, UndoPutsKeptDataBackInPlace)
{
    GetParam().edit(text);
    // Undoes until no step is left; loading adds none, so this ends at the loaded text.
    while (text.Undo()) {
    }
    EXPECT_EQ(text.SaveToBytes(), "l0\r\nl1\r\nl2\r\nl3\r\nl4");
    ExpectDataOn(GetParam().lineAfter == kGone ? kGone : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LineDataMoveTest,
    testing::Values(
        MoveCase{"LinesInsertedAbove", [](MemoText& t) { t.InsertText({0, 0}, "a\nb\n"); }, 4},
        MoveCase{"BreakAtColumnZeroPushesItDown", [](MemoText& t) { t.InsertText({2, 0}, "x\ny"); }, 3},
        MoveCase{"BreakInsideTheLineKeepsIt", [](MemoText& t) { t.InsertText({2, 1}, "\n"); }, 2},
        MoveCase{"BreakAtItsEndKeepsIt", [](MemoText& t) { t.InsertText({2, 2}, "\n\n"); }, 2},
        MoveCase{"LinesInsertedBelow", [](MemoText& t) { t.InsertLine(3, "new"); }, 2},
        MoveCase{"LineRemovedAbove", [](MemoText& t) { t.DeleteLines(0, 1); }, 1},
        MoveCase{"WholeLinesRemovedAbove", [](MemoText& t) { t.DeleteText({0, 0}, {2, 0}); }, 0},
        MoveCase{"JoinedToTheLineAbove", [](MemoText& t) { t.DeleteText({1, 2}, {2, 0}); }, kGone},
        MoveCase{"ItsLineDeleted", [](MemoText& t) { t.DeleteLines(2, 1); }, kGone},
        MoveCase{"DeletedThroughTheEnd", [](MemoText& t) { t.DeleteLines(1, 4); }, kGone},
        MoveCase{"EveryLineDeleted", [](MemoText& t) { t.DeleteLines(0, 5); }, kGone},
        MoveCase{"NextLineJoinedOn", [](MemoText& t) { t.DeleteText({2, 2}, {3, 0}); }, 2},
        MoveCase{"ItsTextReplaced", [](MemoText& t) { t.ReplaceLine(2, "other"); }, 2},
        MoveCase{"ItsTextCleared", [](MemoText& t) { t.DeleteText({2, 0}, {2, 2}); }, 2}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(BookmarksTest, SettingABookmarkMovesItFromWhereItWas)
{
    MemoText text;
    text.LoadFromBytes("a\nb\nc");
    Bookmarks& marks = text.GetBookmarks();
    marks.Set(3, {0, 0});
    marks.Set(5, {2, 1});
    marks.Set(3, {1, 1});
    // Zero means that the line has no bookmark, so it cannot serve as a bookmark number; setting 0
    // or 11 below is ignored.
    EXPECT_EQ(marks.FirstOnLine(0), 0);
    EXPECT_EQ(marks.FirstOnLine(1), 3);
    EXPECT_EQ(marks.Find(5), (TextPosition{2, 1}));
    marks.Remove(5);
    EXPECT_FALSE(marks.Find(5).has_value());
    marks.Set(11, {0, 0});
    marks.Set(0, {0, 0});
    EXPECT_EQ(marks.FirstOnLine(0), 0);
    EXPECT_FALSE(marks.Find(11).has_value());
}

TEST(LineStatesTest, MarksAreBitsAndTheStyleIsOnePerLine)
{
    MemoText text;
    text.LoadFromBytes("a\nb\nc\nd");
    LineStates& states = text.GetLineStates();
    states.SetMark(1, 0);
    states.SetMark(1, 31);
    states.SetMark(3, 31);
    states.SetStyle(1, 2);
    states.SetStyle(1, 5);
    // Pictures 0 and 31 are the lowest and the highest bit of the 32-bit mask. The second SetStyle
    // replaces the first, while marks add up.
    EXPECT_EQ(states.Marks(1), 0x80000001u);
    EXPECT_EQ(states.Style(1), 5);
    EXPECT_EQ(states.FirstLineWithMark(31), 1);
    states.ClearMark(1, 31);
    EXPECT_EQ(states.FirstLineWithMark(31), 3);
    states.ClearStyle(1);
    EXPECT_EQ(states.Style(1), LineStates::kNoStyle);
    EXPECT_TRUE(states.HasMark(1, 0));
    // Lines and pictures outside the text are ignored.
    states.SetMark(4, 0);
    // The mask has no bit 32. If the number wrapped round, picture 0 would be set, which the check
    // of Marks(0) below would catch.
    states.SetMark(0, 32);
    states.SetStyle(-1, 1);
    EXPECT_EQ(states.FirstLineWithMark(0), 1);
    EXPECT_EQ(states.Marks(0), 0u);
    EXPECT_FALSE(states.HasMark(0, 32));
}

}  // namespace
