#pragma once

#include "platform/memo/MemoText.h"
#include "platform/memo/widget/MemoRows.h"

#include <cstdint>
#include <functional>
#include <vector>

// How many display rows each line of a text wraps into, so that the scroll
// bar counts rows. Lines are kept in blocks, each with its sum of rows: a
// block not counted yet stands for one row a line, and is counted when the
// window's top enters it or in idle time (CountAhead). So a new wrap width
// or tab rack costs nothing until rows are asked for, and an edit recounts
// only the lines it touched.
//
// A row's index and the index of a line's first row always agree with each
// other: both count the block they fall in first, and take the other
// blocks as they stand.
class TMemoRowCounts {
public:
    using TRowCounter = std::function<int32_t(int32_t line)>;

    explicit TMemoRowCounts(TRowCounter counter) : counter_(std::move(counter)) {}

    // Every line uncounted, as after a new width.
    void Invalidate();
    void TextChanged(const TextChange& change);

    // All rows, the uncounted lines as one row each.
    int32_t Total(int32_t lineCount);
    // The index of a line's first row among all rows.
    int32_t FirstRowOf(int32_t line, int32_t lineCount);
    // The row at an index; beyond the last, the last.
    TMemoRow RowAt(int32_t index, int32_t lineCount);
    // Counts blocks until about `lines` lines were counted; false once
    // every line is counted.
    bool CountAhead(int32_t lines, int32_t lineCount);
    bool AllCounted() const;

    // Lines a block holds when the counts are laid out, and at most twice
    // that after insertions.
    static constexpr int32_t kBlockLines = 4096;

private:
    struct TBlock {
        int32_t lines = 0;
        int64_t rows = 0;
        std::vector<int32_t> counts;  // empty while the block is uncounted
        bool Counted() const { return !counts.empty(); }
    };
    struct TPlace {
        std::size_t block;
        int32_t firstLine;   // the block's first line
        int64_t rowsBefore;  // rows of the blocks before it
    };

    void Ensure(int32_t lineCount);
    // The block holding a line (the last for a line beyond the text).
    TPlace PlaceOfLine(int32_t line) const;
    void Count(TBlock& block, int32_t firstLine);
    void Recount(TBlock& block, int32_t firstLine, int32_t line);
    void Insert(int32_t first, int32_t lines);
    void Erase(int32_t first, int32_t lines);
    // Cuts a block grown beyond twice kBlockLines into blocks of kBlockLines.
    void Split(std::size_t index);

    TRowCounter counter_;
    std::vector<TBlock> blocks_;
    int32_t lines_ = 0;
    int64_t total_ = 0;
    bool valid_ = false;
};
