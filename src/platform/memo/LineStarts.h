#pragma once

#include "platform/memo/GapVector.h"
#include "platform/memo/LineBreaks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where each line of a gap buffer starts, with the break that ends it, in
// four bytes a line, itself in a gap vector whose gap sits at the same line
// as the text's. The lines before the gap count their start from the start
// of the text, those from the gap on count it back from the end, so that
// bytes put in or taken out at the gap change no entry.
//
// An entry keeps the low OffsetBits bits of its offset. The high part is
// the number of wraps listed for its side at or before it: before the gap
// by line, after it by rank (lines counted back from the end, the last line
// 1), numberings that edits at the gap leave as they are.
//
// Invariants: offsets never fall away from the gap's side of the text they
// count from (from the first line up to the gap, from the last line down to
// it); every listed wrap before the gap is a line below GapLine(), every
// one after it a rank of a line from the gap on; both lists are sorted, and
// a line whose offset passes n multiples of 2^OffsetBits since the line
// before it on its side is listed n times.
template <unsigned OffsetBits>
class LineStarts {
    static_assert(OffsetBits > 0 && OffsetBits + 2 <= 32);

public:
    std::size_t size() const { return entries_.size(); }
    std::size_t GapLine() const { return entries_.GapStart(); }

    TLineBreak Break(std::size_t line) const { return static_cast<TLineBreak>(entries_[line] & kBreakMask); }
    void SetBreak(std::size_t line, TLineBreak lineBreak)
    {
        entries_[line] = (entries_[line] & ~kBreakMask) | static_cast<uint32_t>(lineBreak);
    }

    // Where line starts in a text of textLength bytes (its gap left out);
    // size() gives textLength.
    std::size_t Start(std::size_t line, std::size_t textLength) const
    {
        return line == size() ? textLength : StartOf(line, entries_[line], textLength);
    }

    // Where line starts, where the next line starts and how line ends.
    struct Extent {
        std::size_t start;
        std::size_t end;
        TLineBreak lineBreak;
    };
    Extent ExtentOf(std::size_t line, std::size_t textLength) const
    {
        const uint32_t entry = entries_[line];
        return {StartOf(line, entry, textLength), Start(line + 1, textLength),
                static_cast<TLineBreak>(entry & kBreakMask)};
    }

    // Room for count lines, for a run of Append.
    void Reserve(std::size_t count) { entries_.Reserve(count); }

    // Adds a last line that starts at start; the gap must be at the end.
    void Append(std::size_t start, TLineBreak lineBreak)
    {
        ListWrapsBefore(GapLine(), start);
        entries_.PushBack(Entry(start, lineBreak));
    }

    // Adds a line at the gap, before it, that starts at start.
    void InsertAtGap(std::size_t start, TLineBreak lineBreak)
    {
        ListWrapsBefore(GapLine(), start);
        entries_.Insert(GapLine(), Entry(start, lineBreak));
    }

    // Removes count lines from the gap on.
    void EraseAtGap(std::size_t count)
    {
        const std::size_t firstErasedRank = size() - GapLine() - count + 1;
        entries_.Erase(GapLine(), count);
        DropFrom(wrapsAfter_, firstErasedRank);
    }

    // Moves the gap to line; the entries that cross it change sides.
    void MoveGap(std::size_t line, std::size_t textLength)
    {
        if (line < GapLine()) {
            std::size_t high = wrapsAfter_.size();
            entries_.MoveGap(line, [&](std::size_t crossing, uint32_t entry) {
                const std::size_t fromEnd = textLength - Offset(entry, WrapsUpTo(wrapsBefore_, crossing));
                for (; high < (fromEnd >> OffsetBits); ++high)
                    wrapsAfter_.push_back(size() - crossing);
                return Entry(fromEnd, static_cast<TLineBreak>(entry & kBreakMask));
            });
            DropFrom(wrapsBefore_, line);
        } else if (line > GapLine()) {
            std::size_t high = wrapsBefore_.size();
            entries_.MoveGap(line, [&](std::size_t crossing, uint32_t entry) {
                const std::size_t start = textLength - Offset(entry, WrapsUpTo(wrapsAfter_, size() - crossing));
                for (; high < (start >> OffsetBits); ++high)
                    wrapsBefore_.push_back(crossing);
                return Entry(start, static_cast<TLineBreak>(entry & kBreakMask));
            });
            DropFrom(wrapsAfter_, size() - line + 1);
        }
    }

private:
    static constexpr uint32_t kBreakMask = 3;
    static constexpr std::size_t kLowMask = (std::size_t{1} << OffsetBits) - 1;

    static uint32_t Entry(std::size_t offset, TLineBreak lineBreak)
    {
        return static_cast<uint32_t>((offset & kLowMask) << 2) | static_cast<uint32_t>(lineBreak);
    }
    static std::size_t Offset(uint32_t entry, std::size_t high) { return (high << OffsetBits) | (entry >> 2); }

    static std::size_t WrapsUpTo(const std::vector<std::size_t>& wraps, std::size_t number)
    {
        if (wraps.empty())
            return 0;
        return static_cast<std::size_t>(std::upper_bound(wraps.begin(), wraps.end(), number) - wraps.begin());
    }

    std::size_t StartOf(std::size_t line, uint32_t entry, std::size_t textLength) const
    {
        if (line < GapLine())
            return Offset(entry, WrapsUpTo(wrapsBefore_, line));
        return textLength - Offset(entry, WrapsUpTo(wrapsAfter_, size() - line));
    }

    // Drops the wraps listed at first or after it.
    static void DropFrom(std::vector<std::size_t>& wraps, std::size_t first)
    {
        while (!wraps.empty() && wraps.back() >= first)
            wraps.pop_back();
    }

    // A line put just before the gap passes the wraps between the line
    // before it and its start.
    void ListWrapsBefore(std::size_t line, std::size_t start)
    {
        for (std::size_t high = wrapsBefore_.size(); high < (start >> OffsetBits); ++high)
            wrapsBefore_.push_back(line);
    }

    GapVector<uint32_t> entries_;
    std::vector<std::size_t> wrapsBefore_;
    std::vector<std::size_t> wrapsAfter_;
};
