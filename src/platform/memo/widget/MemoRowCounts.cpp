#include "platform/memo/widget/MemoRowCounts.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

int32_t Limited(int64_t rows)
{
    return static_cast<int32_t>(std::min<int64_t>(rows, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TMemoRowCounts::Invalidate()
{
    counts_.clear();
    counts_.shrink_to_fit();
    total_ = 0;
    valid_ = false;
}

void TMemoRowCounts::TextChanged(const TextChange& change)
{
    if (!valid_)
        return;
    const int32_t first = change.start.line;
    const int32_t last = change.end.line;
    const auto size = static_cast<int32_t>(counts_.size());
    if (change.kind == TextChange::Kind::Reset || first < 0 || first >= size || last < first)
        return Invalidate();
    const auto at = [this](int32_t line) { return counts_.begin() + line; };
    if (change.kind == TextChange::Kind::Inserted) {
        counts_.insert(at(first + 1), last - first, 0);
        for (int32_t line = first; line <= last; ++line)
            Recount(line);
        return;
    }
    if (last >= size)
        return Invalidate();
    total_ -= std::accumulate(at(first + 1), at(last + 1), int64_t{0});
    counts_.erase(at(first + 1), at(last + 1));
    Recount(first);
}

void TMemoRowCounts::Recount(int32_t line)
{
    int32_t& count = counts_[static_cast<std::size_t>(line)];
    total_ -= count;
    count = counter_(line);
    total_ += count;
}

void TMemoRowCounts::Ensure(int32_t lineCount)
{
    if (valid_ && static_cast<int32_t>(counts_.size()) == lineCount)
        return;
    counts_.assign(static_cast<std::size_t>(std::max(lineCount, 0)), 0);
    total_ = 0;
    for (int32_t line = 0; line < lineCount; ++line)
        Recount(line);
    valid_ = true;
}

int32_t TMemoRowCounts::Total(int32_t lineCount)
{
    Ensure(lineCount);
    return Limited(total_);
}

int32_t TMemoRowCounts::FirstRowOf(int32_t line, int32_t lineCount)
{
    Ensure(lineCount);
    const auto end = counts_.begin() + std::clamp<int32_t>(line, 0, static_cast<int32_t>(counts_.size()));
    return Limited(std::accumulate(counts_.begin(), end, int64_t{0}));
}

TMemoRow TMemoRowCounts::RowAt(int32_t index, int32_t lineCount)
{
    Ensure(lineCount);
    int64_t before = 0;
    for (int32_t line = 0; line < static_cast<int32_t>(counts_.size()); ++line) {
        const int32_t count = counts_[static_cast<std::size_t>(line)];
        if (index < before + count)
            return {line, static_cast<int32_t>(index - before)};
        before += count;
    }
    if (counts_.empty())
        return {};
    return {static_cast<int32_t>(counts_.size()) - 1, counts_.back() - 1};
}
