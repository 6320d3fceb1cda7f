// The row counts behind the scroll bar with word wrap: counted a block at a
// time when asked, kept through edits, and always in agreement between a
// row's index and its line.

#include "platform/memo/widget/MemoRowCounts.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

constexpr int32_t kBlock = TMemoRowCounts::kBlockLines;

// A text whose lines wrap into the rows held here; the counter reads them
// and counts its calls.
class RowCountsTest : public testing::Test {
protected:
    RowCountsTest() : counts_([this](int32_t line) {
        ++calls_;
        return rows_.at(static_cast<std::size_t>(line));
    })
    {
    }

    void SetLines(int32_t lines)
    {
        rows_.resize(static_cast<std::size_t>(lines));
        for (int32_t line = 0; line < lines; ++line)
            rows_[static_cast<std::size_t>(line)] = 1 + line % 3;
    }
    int32_t LineCount() const { return static_cast<int32_t>(rows_.size()); }
    int64_t TrueTotal() const { return std::accumulate(rows_.begin(), rows_.end(), int64_t{0}); }

    // Lines after `line` come in, each of `rows` rows; the line itself changes.
    void Insert(int32_t line, int32_t lines, int32_t rows)
    {
        rows_.insert(rows_.begin() + line + 1, static_cast<std::size_t>(lines), rows);
        rows_[static_cast<std::size_t>(line)] = 5;
        counts_.TextChanged({TextChange::Kind::Inserted, {line, 0}, {line + lines, 0}});
    }
    // The lines after `line` up to `last` go; the line itself changes.
    void Erase(int32_t line, int32_t last)
    {
        rows_.erase(rows_.begin() + line + 1, rows_.begin() + last + 1);
        rows_[static_cast<std::size_t>(line)] = 2;
        counts_.TextChanged({TextChange::Kind::Deleted, {line, 0}, {last, 0}});
    }

    void ExpectAllCountedRight()
    {
        while (counts_.CountAhead(kBlock, LineCount())) {
        }
        EXPECT_TRUE(counts_.AllCounted());
        EXPECT_EQ(counts_.Total(LineCount()), TrueTotal());
        int64_t before = 0;
        for (int32_t line = 0; line < LineCount(); line += 997) {
            before = std::accumulate(rows_.begin(), rows_.begin() + line, int64_t{0});
            ASSERT_EQ(counts_.FirstRowOf(line, LineCount()), before) << "line " << line;
            const int32_t last = rows_[static_cast<std::size_t>(line)] - 1;
            ASSERT_EQ(counts_.RowAt(static_cast<int32_t>(before) + last, LineCount()), (TMemoRow{line, last}));
        }
    }

    std::vector<int32_t> rows_;
    int calls_ = 0;
    TMemoRowCounts counts_;
};

TEST_F(RowCountsTest, OnlyTheBlockAskedForIsCounted)
{
    SetLines(4 * kBlock);
    EXPECT_EQ(counts_.Total(LineCount()), LineCount());
    EXPECT_EQ(calls_, 0);
    // The block of the line asked for, not the ones before it.
    const int32_t line = 2 * kBlock + 10;
    const int32_t first = counts_.FirstRowOf(line, LineCount());
    EXPECT_EQ(calls_, kBlock);
    EXPECT_EQ(first, 2 * kBlock + std::accumulate(rows_.begin() + 2 * kBlock, rows_.begin() + line, 0));
    EXPECT_FALSE(counts_.AllCounted());

    calls_ = 0;
    EXPECT_TRUE(counts_.CountAhead(kBlock, LineCount()));
    EXPECT_EQ(calls_, kBlock);
    ExpectAllCountedRight();
}

// Whatever has been counted, a row's index leads to its line and back.
TEST_F(RowCountsTest, AnIndexAndItsRowAgreeWhileCounting)
{
    SetLines(3 * kBlock + 7);
    for (int32_t index : {0, 5, kBlock + 3, 5 * kBlock, 3 * kBlock + 6, 100 * kBlock}) {
        SCOPED_TRACE(index);
        const TMemoRow row = counts_.RowAt(index, LineCount());
        ASSERT_GE(row.row, 0);
        ASSERT_LT(row.row, rows_[static_cast<std::size_t>(row.line)]);
        const int32_t back = counts_.FirstRowOf(row.line, LineCount()) + row.row;
        if (index < counts_.Total(LineCount()))
            EXPECT_EQ(back, index);
        else
            EXPECT_EQ(row, (TMemoRow{LineCount() - 1, rows_.back() - 1}));
    }
    ExpectAllCountedRight();
}

TEST_F(RowCountsTest, EditsKeepTheCounts)
{
    struct Case {
        const char* name;
        bool countedFirst;
    };
    for (const Case c : {Case{"counted", true}, Case{"uncounted", false}}) {
        SCOPED_TRACE(c.name);
        SetLines(3 * kBlock);
        counts_.Invalidate();
        counts_.Total(LineCount());
        if (c.countedFirst)
            ExpectAllCountedRight();
        Insert(10, 3, 4);                          // a few lines in a block
        Insert(kBlock, 2 * kBlock + 5, 2);         // a paste that splits its block
        Erase(kBlock - 2, 3 * kBlock);             // lines over several blocks
        Erase(0, 1);
        Insert(LineCount() - 1, 1, 3);             // after the last line
        ExpectAllCountedRight();
    }
}

TEST_F(RowCountsTest, AResetOrAnotherLineCountStartsAgain)
{
    SetLines(kBlock + 1);
    ExpectAllCountedRight();
    SetLines(2 * kBlock);
    for (int32_t& rows : rows_)
        rows = 2;
    counts_.TextChanged({TextChange::Kind::Reset, {0, 0}, {0, 0}});
    ExpectAllCountedRight();
    rows_.push_back(7);
    ExpectAllCountedRight();
}

}  // namespace
