/*
 * Turns row indexes into lines and back from row sums kept per block of lines, so that the whole
 * text need not be wrapped. Calls that take a line count first go through Ensure, which lays out
 * uncounted blocks when none valid are held; lookups then count the block they land in. Edits
 * adjust the blocks in place. The totals must stay equal to the sums over the blocks, so each
 * change to a block's lines or rows is made to them as well.
 */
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
    blocks_.clear();
    blocks_.shrink_to_fit();
    lines_ = 0;
    total_ = 0;
    valid_ = false;
}

void TMemoRowCounts::TextChanged(const TextChange& change)
{
    // Nothing to keep up to date here: the next Ensure lays out all blocks afresh.
    if (!valid_)
        return;
    const int32_t first = change.start.line;
    const int32_t last = change.end.line;
    if (change.kind == TextChange::Kind::Reset || first < 0 || first >= lines_ || last < first)
        return Invalidate();
    if (change.kind == TextChange::Kind::Inserted)
        return Insert(first, last - first);
    if (last >= lines_)
        return Invalidate();
    Erase(first + 1, last - first);
    const TPlace place = PlaceOfLine(first);
    TBlock& block = blocks_[place.block];
    if (block.Counted())
        Recount(block, place.firstLine, first);
}

void TMemoRowCounts::Insert(int32_t first, int32_t lines)
{
    const TPlace place = PlaceOfLine(first);
    TBlock& block = blocks_[place.block];
    const int32_t offset = first - place.firstLine;
    if (block.Counted() && lines > kBlockLines) {
        // A large paste is counted when asked for, not while it goes in.
        total_ += block.lines - block.rows;
        block.rows = block.lines;
        block.counts.clear();
    }
    block.lines += lines;
    lines_ += lines;
    if (block.Counted()) {
        // New lines enter with a count of 0, because Recount subtracts the old count before adding
        // the real one. The loop below starts at the line inserted into, whose own text changed
        // too.
        block.counts.insert(block.counts.begin() + offset + 1, static_cast<std::size_t>(lines), 0);
        for (int32_t line = first; line <= first + lines; ++line)
            Recount(block, place.firstLine, line);
    } else {
        block.rows += lines;
        total_ += lines;
    }
    Split(place.block);
}

void TMemoRowCounts::Erase(int32_t first, int32_t lines)
{
    const TPlace place = PlaceOfLine(first);
    int32_t offset = first - place.firstLine;
    // The range may run on into later blocks, each entered at offset 0. A block left without lines
    // is removed, and index then already stands at the one after it.
    for (std::size_t index = place.block; lines > 0 && index < blocks_.size();) {
        TBlock& block = blocks_[index];
        const int32_t taken = std::min(lines, block.lines - offset);
        int64_t rows = taken;
        if (block.Counted()) {
            const auto from = block.counts.begin() + offset;
            rows = std::accumulate(from, from + taken, int64_t{0});
            block.counts.erase(from, from + taken);
        }
        block.lines -= taken;
        block.rows -= rows;
        total_ -= rows;
        lines_ -= taken;
        lines -= taken;
        offset = 0;
        if (block.lines == 0)
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}

void TMemoRowCounts::Split(std::size_t index)
{
    if (blocks_[index].lines <= 2 * kBlockLines)
        return;
    // The parts hold the same lines and rows together, so the totals stay: 10000 lines become
    // blocks of 4096, 4096 and 1808.
    const TBlock whole = std::move(blocks_[index]);
    std::vector<TBlock> parts;
    for (int32_t from = 0; from < whole.lines; from += kBlockLines) {
        TBlock part;
        part.lines = std::min(kBlockLines, whole.lines - from);
        part.rows = part.lines;
        if (whole.Counted()) {
            const auto begin = whole.counts.begin() + from;
            part.counts.assign(begin, begin + part.lines);
            part.rows = std::accumulate(part.counts.begin(), part.counts.end(), int64_t{0});
        }
        parts.push_back(std::move(part));
    }
    const auto at = blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
    blocks_.insert(at, std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
}

TMemoRowCounts::TPlace TMemoRowCounts::PlaceOfLine(int32_t line) const
{
    TPlace place{0, 0, 0};
    for (; place.block + 1 < blocks_.size(); ++place.block) {
        const TBlock& block = blocks_[place.block];
        if (line < place.firstLine + block.lines)
            break;
        place.firstLine += block.lines;
        place.rowsBefore += block.rows;
    }
    return place;
}

void TMemoRowCounts::Count(TBlock& block, int32_t firstLine)
{
    block.counts.resize(static_cast<std::size_t>(block.lines));
    int64_t rows = 0;
    for (int32_t index = 0; index < block.lines; ++index) {
        block.counts[static_cast<std::size_t>(index)] = counter_(firstLine + index);
        rows += block.counts[static_cast<std::size_t>(index)];
    }
    // The block's former rows are in the total already, as one a line if it was uncounted, so only
    // the difference is added.
    total_ += rows - block.rows;
    block.rows = rows;
}

void TMemoRowCounts::Recount(TBlock& block, int32_t firstLine, int32_t line)
{
    int32_t& count = block.counts[static_cast<std::size_t>(line - firstLine)];
    block.rows -= count;
    total_ -= count;
    count = counter_(line);
    block.rows += count;
    total_ += count;
}

void TMemoRowCounts::Ensure(int32_t lineCount)
{
    // A differing line count means the blocks no longer fit the text, and every count is dropped.
    if (valid_ && lines_ == lineCount)
        return;
    Invalidate();
    for (int32_t from = 0; from < lineCount; from += kBlockLines) {
        const int32_t lines = std::min(kBlockLines, lineCount - from);
        blocks_.push_back({lines, lines});  // uncounted: a row a line
    }
    lines_ = std::max(lineCount, 0);
    total_ = lines_;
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
    if (line >= lines_)
        return Limited(total_);
    line = std::max(line, 0);
    const TPlace place = PlaceOfLine(line);
    TBlock& block = blocks_[place.block];
    // Counting changes this block's rows but not those before it, so place.rowsBefore stays right.
    if (!block.Counted())
        Count(block, place.firstLine);
    const auto end = block.counts.begin() + (line - place.firstLine);
    return Limited(place.rowsBefore + std::accumulate(block.counts.begin(), end, int64_t{0}));
}

TMemoRow TMemoRowCounts::RowAt(int32_t index, int32_t lineCount)
{
    Ensure(lineCount);
    if (blocks_.empty())
        return {};
    int64_t before = 0;
    int32_t firstLine = 0;
    std::size_t at = 0;
    // Stops at the last block at the latest, so an index beyond all rows ends there; a negative
    // one is taken as 0.
    for (; at + 1 < blocks_.size() && std::max(index, 0) >= before + blocks_[at].rows; ++at) {
        before += blocks_[at].rows;
        firstLine += blocks_[at].lines;
    }
    // Counting a block only adds rows to it: the index stays inside.
    TBlock& block = blocks_[at];
    if (!block.Counted())
        Count(block, firstLine);
    // With counts 1, 3, 2 in the first block, index 2 passes the first line and falls below 1 + 3,
    // giving row 1 of the second line.
    for (int32_t line = 0; line < block.lines; ++line) {
        const int32_t count = block.counts[static_cast<std::size_t>(line)];
        if (index < before + count)
            return {firstLine + line, static_cast<int32_t>(std::max<int64_t>(index - before, 0))};
        before += count;
    }
    return {firstLine + block.lines - 1, block.counts.back() - 1};
}

bool TMemoRowCounts::CountAhead(int32_t lines, int32_t lineCount)
{
    Ensure(lineCount);
    int32_t counted = 0;
    int32_t firstLine = 0;
    for (TBlock& block : blocks_) {
        if (!block.Counted()) {
            // Tested only on meeting an uncounted block, so true means work is left. Blocks are
            // counted whole, even when fewer lines were asked for.
            if (counted >= lines)
                return true;
            Count(block, firstLine);
            counted += block.lines;
        }
        firstLine += block.lines;
    }
    return false;
}

bool TMemoRowCounts::AllCounted() const
{
    return valid_ && std::all_of(blocks_.begin(), blocks_.end(), [](const TBlock& block) { return block.Counted(); });
}
