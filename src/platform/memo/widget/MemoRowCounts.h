#pragma once

#include "platform/memo/MemoText.h"
#include "platform/memo/widget/MemoRows.h"

#include <cstdint>
#include <functional>
#include <vector>

// How many display rows each line of a text wraps into, so that the scroll
// bar counts rows. Counted once when first asked, then kept up to date line
// by line through the text's changes; a new wrap width or tab rack counts
// again.
class TMemoRowCounts {
public:
    using TRowCounter = std::function<int32_t(int32_t line)>;

    explicit TMemoRowCounts(TRowCounter counter) : counter_(std::move(counter)) {}

    void Invalidate();
    void TextChanged(const TextChange& change);

    int32_t Total(int32_t lineCount);
    // The index of a line's first row among all rows.
    int32_t FirstRowOf(int32_t line, int32_t lineCount);
    // The row at an index; beyond the last, the last.
    TMemoRow RowAt(int32_t index, int32_t lineCount);

private:
    void Ensure(int32_t lineCount);
    void Recount(int32_t line);

    TRowCounter counter_;
    std::vector<int32_t> counts_;
    int64_t total_ = 0;
    bool valid_ = false;
};
