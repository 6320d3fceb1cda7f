/*
 * Keeps marks and styles for just the lines that carry them, in a vector sorted by line, so that a
 * lookup is a binary search. Setting goes through FindOrAdd; clearing goes through Find and
 * DropIfEmpty, so an entry goes when its last state does. The calls that report inserted, removed
 * or reset lines renumber or drop entries and must come in the order of the edits, since stored
 * line numbers refer to the text as it is now.
 */
#include "platform/memo/LineStates.h"

#include <algorithm>

namespace {

constexpr int kPictures = 32;

bool IsValidPicture(int picture) { return picture >= 0 && picture < kPictures; }

// A shift by 32 or more, or by a negative count, is undefined, so callers check IsValidPicture
// first.
uint32_t Bit(int picture) { return 1u << static_cast<unsigned>(picture); }

}  // namespace

std::vector<LineStates::Entry>::iterator LineStates::FirstAtOrAfter(int32_t line)
{
    return std::lower_bound(entries_.begin(), entries_.end(), line,
                            [](const Entry& entry, int32_t value) { return entry.line < value; });
}

LineStates::Entry* LineStates::Find(int32_t line)
{
    const auto it = FirstAtOrAfter(line);
    return it != entries_.end() && it->line == line ? &*it : nullptr;
}

const LineStates::Entry* LineStates::Find(int32_t line) const
{
    return const_cast<LineStates*>(this)->Find(line);
}

LineStates::Entry& LineStates::FindOrAdd(int32_t line)
{
    auto it = FirstAtOrAfter(line);
    // Inserting at the lower bound keeps the order; the caller must give the new entry a mark or a
    // style at once.
    if (it == entries_.end() || it->line != line)
        it = entries_.insert(it, Entry{line, 0, kNoStyle});
    return *it;
}

void LineStates::DropIfEmpty(Entry& entry)
{
    // The index comes from the entry's address, so it must lie in entries_; after the erase the
    // reference must not be used.
    if (entry.marks == 0 && entry.style == kNoStyle)
        entries_.erase(entries_.begin() + (&entry - entries_.data()));
}

void LineStates::SetMark(int32_t line, int picture)
{
    if (line >= 0 && line < lineCount_ && IsValidPicture(picture))
        FindOrAdd(line).marks |= Bit(picture);
}

void LineStates::ClearMark(int32_t line, int picture)
{
    if (!IsValidPicture(picture))
        return;
    if (Entry* entry = Find(line)) {
        entry->marks &= ~Bit(picture);
        DropIfEmpty(*entry);
    }
}

bool LineStates::HasMark(int32_t line, int picture) const
{
    return IsValidPicture(picture) && (Marks(line) & Bit(picture)) != 0;
}

uint32_t LineStates::Marks(int32_t line) const
{
    const Entry* entry = Find(line);
    return entry ? entry->marks : 0;
}

void LineStates::SetStyle(int32_t line, int style)
{
    if (line < 0 || line >= lineCount_)
        return;
    if (style == kNoStyle) {
        if (Entry* entry = Find(line)) {
            entry->style = kNoStyle;
            DropIfEmpty(*entry);
        }
        return;
    }
    FindOrAdd(line).style = style;
}

int LineStates::Style(int32_t line) const
{
    const Entry* entry = Find(line);
    return entry ? entry->style : kNoStyle;
}

int32_t LineStates::FirstLineWithMark(int picture) const
{
    if (!IsValidPicture(picture))
        return -1;
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [picture](const Entry& entry) { return (entry.marks & Bit(picture)) != 0; });
    return it != entries_.end() ? it->line : -1;
}

void LineStates::LinesInserted(int32_t line, int32_t count)
{
    lineCount_ += count;
    for (auto it = FirstAtOrAfter(line); it != entries_.end(); ++it)
        it->line += count;
}

void LineStates::LinesRemoved(int32_t line, int32_t count)
{
    lineCount_ -= count;
    // Three lines removed from 4 on drop the states of 4, 5 and 6, and a state on 7 moves to 4.
    const auto first = FirstAtOrAfter(line);
    const auto last = FirstAtOrAfter(line + count);
    for (auto it = entries_.erase(first, last); it != entries_.end(); ++it)
        it->line -= count;
}

void LineStates::LinesReset(int32_t lineCount)
{
    entries_.clear();
    lineCount_ = lineCount;
}
