#include "platform/memo/LineDiff.h"

#include <algorithm>

namespace {

using TSame = std::function<bool(int32_t, int32_t)>;

// About a tenth of a second of line comparisons.
constexpr int64_t MaxComparisons = 20'000'000;

// The furthest points reached on each diagonal k = x - y after every number
// of edits, kept to walk the shortest path back (the greedy algorithm of
// an O(ND) difference).
class TEditGraph {
public:
    TEditGraph(int32_t n, int32_t m, int32_t oldFrom, int32_t newFrom, const TSame& same)
        : n_(n), m_(m), oldFrom_(oldFrom), newFrom_(newFrom), same_(same)
    {
    }

    // The number of edits of the shortest path, or -1 beyond maxEdits or
    // beyond the comparisons a reload may spend.
    int32_t Search(int32_t maxEdits)
    {
        int64_t comparisons = 0;
        std::vector<int32_t> reach(1, 0);
        for (int32_t d = 0; d <= maxEdits; ++d) {
            std::vector<int32_t> next(static_cast<std::size_t>(2 * d + 1));
            for (int32_t k = -d; k <= d; k += 2) {
                int32_t x = d == 0 ? 0 : takesInsertion(reach, d, k) ? at(reach, d - 1, k + 1) : at(reach, d - 1, k - 1) + 1;
                int32_t y = x - k;
                const int32_t snakeStart = x;
                while (x < n_ && y < m_ && same_(oldFrom_ + x, newFrom_ + y)) {
                    ++x;
                    ++y;
                }
                comparisons += x - snakeStart + 1;
                if (comparisons > MaxComparisons)
                    return -1;
                next[static_cast<std::size_t>(k + d)] = x;
                if (x >= n_ && y >= m_) {
                    trace_.push_back(std::move(next));
                    return d;
                }
            }
            trace_.push_back(next);
            reach = std::move(next);
        }
        return -1;
    }

    // The hunks of the path found, in order.
    std::vector<TLineHunk> Hunks(int32_t edits) const
    {
        // Walked back from the end: each edit is one removed (x - 1) or
        // inserted (y - 1) line.
        std::vector<std::pair<int32_t, int32_t>> steps;  // the point before each edit
        std::vector<bool> removal;
        int32_t x = n_;
        int32_t y = m_;
        for (int32_t d = edits; d > 0; --d) {
            const int32_t k = x - y;
            const std::vector<int32_t>& before = trace_[static_cast<std::size_t>(d - 1)];
            const bool insertion = takesInsertion(before, d, k);
            const int32_t previousK = insertion ? k + 1 : k - 1;
            const int32_t previousX = at(before, d - 1, previousK);
            x = previousX;
            y = previousX - previousK;
            steps.emplace_back(x, y);
            removal.push_back(!insertion);
        }
        std::vector<TLineHunk> hunks;
        for (std::size_t i = steps.size(); i-- > 0;) {
            const auto [ox, oy] = steps[i];
            TLineHunk* last = hunks.empty() ? nullptr : &hunks.back();
            if (!last || last->oldStart + last->oldCount != oldFrom_ + ox || last->newStart + last->newCount != newFrom_ + oy)
                last = &hunks.emplace_back(TLineHunk{oldFrom_ + ox, 0, newFrom_ + oy, 0});
            ++(removal[i] ? last->oldCount : last->newCount);
        }
        return hunks;
    }

private:
    static int32_t at(const std::vector<int32_t>& reach, int32_t d, int32_t k)
    {
        return reach[static_cast<std::size_t>(k + d)];
    }

    // Whether diagonal k is entered from k + 1 (a line inserted) after d - 1
    // edits reached `before`.
    static bool takesInsertion(const std::vector<int32_t>& before, int32_t d, int32_t k)
    {
        return k == -d || (k != d && at(before, d - 1, k - 1) < at(before, d - 1, k + 1));
    }

    int32_t n_;
    int32_t m_;
    int32_t oldFrom_;
    int32_t newFrom_;
    const TSame& same_;
    std::vector<std::vector<int32_t>> trace_;
};

}  // namespace

std::vector<TLineHunk> DiffLines(int32_t oldCount, int32_t newCount, const TSame& same, int32_t maxEdits)
{
    int32_t start = 0;
    while (start < oldCount && start < newCount && same(start, start))
        ++start;
    int32_t oldEnd = oldCount;
    int32_t newEnd = newCount;
    while (oldEnd > start && newEnd > start && same(oldEnd - 1, newEnd - 1)) {
        --oldEnd;
        --newEnd;
    }
    if (start == oldEnd && start == newEnd)
        return {};
    TEditGraph graph(oldEnd - start, newEnd - start, start, start, same);
    const int32_t edits = graph.Search(maxEdits);
    if (edits < 0)
        return {TLineHunk{start, oldEnd - start, start, newEnd - start}};
    return graph.Hunks(edits);
}
