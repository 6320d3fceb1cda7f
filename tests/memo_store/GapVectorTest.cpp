/*
 * Puts a gap vector, a sequence whose spare room sits at one movable place, through inserts,
 * erases, gap moves and replacement of its whole content. The results are read by index and must
 * not show where the gap is; GapStart is checked separately. A gap move can be given a conversion,
 * and the tests use negation for it, so the sign of an element shows how often it has crossed.
 */
#include "platform/memo/GapVector.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

template <typename T>
std::vector<T> Contents(const GapVector<T>& gap)
{
    std::vector<T> result;
    for (std::size_t i = 0; i < gap.size(); ++i)
        result.push_back(gap[i]);
    return result;
}

TEST(GapVectorTest, RandomInsertsAndErasesMatchAPlainVector)
{
    std::mt19937 random(7);
    GapVector<std::string> gap;
    std::vector<std::string> model;
    for (int round = 0; round < 3000; ++round) {
        const std::size_t at = random() % (model.size() + 1);
        if (random() % 3 != 0 || model.empty()) {
            const std::size_t count = 1 + random() % 5;
            const std::string value = "v" + std::to_string(round);
            gap.Insert(at, count, value);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), count, value);
        } else {
            // An erase needs an element to start at, so a position behind the last one steps back.
            // The model is not empty here, since an empty one takes the insert branch. The count
            // is then cut to the elements left.
            const std::size_t from = at == model.size() ? at - 1 : at;
            const std::size_t count = std::min<std::size_t>(1 + random() % 4, model.size() - from);
            gap.Erase(from, count);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                        model.begin() + static_cast<std::ptrdiff_t>(from + count));
        }
        ASSERT_EQ(gap.size(), model.size());
    }
    EXPECT_EQ(Contents(gap), model);
}

// Elements that cross the gap are stored as the conversion gives them, in
// either direction, nearest the gap first; the others stay as they were.
TEST(GapVectorTest, MovingTheGapConvertsTheElementsThatCrossIt)
{
    GapVector<int> gap(std::vector<int>{1, 2, 3, 4, 5, 6});
    std::vector<std::size_t> crossed;
    const auto negate = [&](std::size_t index, int value) {
        crossed.push_back(index);
        return -value;
    };
    // The gap starts behind the last element, so four elements cross it, from index 5 down to 2.
    gap.MoveGap(2, negate);
    EXPECT_EQ(gap.GapStart(), 2u);
    EXPECT_EQ(Contents(gap), (std::vector<int>{1, 2, -3, -4, -5, -6}));
    EXPECT_EQ(crossed, (std::vector<std::size_t>{5, 4, 3, 2}));
    gap.Insert(2, 9);
    crossed.clear();
    // The insert left the gap behind the 9, at index 3, so just the indexes 3 and 4 cross. Their
    // second negation gives back 3 and 4.
    gap.MoveGap(5, negate);
    EXPECT_EQ(Contents(gap), (std::vector<int>{1, 2, 9, 3, 4, -5, -6}));
    EXPECT_EQ(crossed, (std::vector<std::size_t>{3, 4}));
    gap.MoveGap(0, negate);
    EXPECT_EQ(Contents(gap), (std::vector<int>{-1, -2, -9, -3, -4, -5, -6}));
    gap.MoveGap(7, negate);
    EXPECT_EQ(Contents(gap), (std::vector<int>{1, 2, 9, 3, 4, 5, 6}));
}

TEST(GapVectorTest, PushBackFillsTheGapAtTheEndFirst)
{
    GapVector<int> gap;
    gap.Reserve(4);
    for (int value = 0; value < 3; ++value)
        gap.PushBack(value);
    gap.Insert(3, 7);
    gap.Erase(0, 1);
    // The erase works at the front and may leave the gap there; this brings it back to the end for
    // the next PushBack.
    gap.MoveGap(gap.size());
    gap.PushBack(8);
    EXPECT_EQ(Contents(gap), (std::vector<int>{1, 2, 7, 8}));
    EXPECT_EQ(gap.GapStart(), 4u);
}

TEST(GapVectorTest, AssignAndClear)
{
    GapVector<int> gap(std::vector<int>{1, 2, 3});
    gap.Insert(1, 9);
    EXPECT_EQ(Contents(gap), (std::vector<int>{1, 9, 2, 3}));
    gap.Assign({5});
    EXPECT_EQ(Contents(gap), (std::vector<int>{5}));
    gap.Clear();
    EXPECT_TRUE(gap.empty());
    gap.Insert(0, 4);
    EXPECT_EQ(Contents(gap), (std::vector<int>{4}));
}

}  // namespace
