#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A run of lines that differs between two versions of a text: oldCount
// lines from oldStart were replaced by newCount lines from newStart.
struct TLineHunk {
    int32_t oldStart = 0;
    int32_t oldCount = 0;
    int32_t newStart = 0;
    int32_t newCount = 0;
    bool operator==(const TLineHunk&) const = default;
};

// The hunks that turn oldCount lines into newCount lines, in order and
// apart from each other: the lines between them are the same (`same(old,
// new)`) and as many as the shortest edit script allows. Past maxEdits
// inserted and removed lines, or some million comparisons, the lines between
// the common start and end make one hunk, so the work stays bounded.
std::vector<TLineHunk> DiffLines(int32_t oldCount, int32_t newCount, const std::function<bool(int32_t, int32_t)>& same,
                                 int32_t maxEdits = 2000);
