/*
 * Edits a text held in one string with a gap in it, and keeps the line index in step. An edit
 * first moves the gap to the start of the line concerned, or just behind that line for a change
 * within it, then fills or widens the gap, so that the bytes further on stay put. Start and Length
 * are worked out from gapLength_ and index_, so the order of the steps inside a method matters.
 */
#include "platform/memo/LineStore.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kMinWasteToCompact = 1024 * 1024;

// A gap that grows opens an eighth of the text more, so that typing and
// pasting move the bytes behind it seldom.
std::size_t GapGrowth(std::size_t textLength)
{
    // The eighth takes over above 512 KiB: a text of 80 bytes gets 65536 more, one of 8,000,000
    // gets 1,000,000.
    return std::max<std::size_t>(64 * 1024, textLength / 8);
}

void CheckLength(std::size_t length)
{
    if (length > LineStore::MaxLineLength)
        throw std::length_error("line too long");
}

void CopyBytes(char* to, std::string_view bytes)
{
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty())
        std::memcpy(to, bytes.data(), bytes.size());
}

}  // namespace

LineStore::LineStore()
{
    // Loading an empty text gives one empty line, so Count() is 1 from the start.
    Load({});
}

std::size_t LineStore::CapacityToLoad(std::size_t size)
{
    return size + GapGrowth(size);
}

TTextEncoding LineStore::Load(std::string text)
{
    // Every line but the last ends at a CR or an LF, so their count bounds
    // the lines; a quarter more lets the index open its first gap in place.
    // Pages reserved beyond the real count are never touched.
    const std::size_t breakBytes = CountBreakBytes(text);
    Index starts;
    starts.Reserve(breakBytes + breakBytes / 4 + 16);
    // Line breaks are ASCII, which no UTF-8 sequence holds: the text is
    // valid UTF-8 when each line is, and an ASCII line is.
    bool utf8 = true;
    SplitFileLines(text, [&](std::string_view piece, TLineBreak lineBreak, bool highByte) {
        // A throw here leaves the store as it was, since its members are assigned after the split.
        CheckLength(piece.size());
        utf8 = utf8 && (!highByte || IsValidUtf8(piece));
        starts.Append(static_cast<std::size_t>(piece.data() - text.data()), lineBreak);
    });
    text_ = std::move(text);
    gapStart_ = text_.size();
    gapLength_ = 0;
    index_ = std::move(starts);
    return utf8 ? TTextEncoding::Utf8 : TTextEncoding::Latin1;
}

void LineStore::MoveGapTo(std::size_t line)
{
    const std::size_t to = Start(line);
    char* const data = text_.data();
    // Only the bytes between the old and the new place cross the gap. Since to leaves the gap out,
    // gapLength_ is added for bytes that lie, or come to lie, behind it.
    if (gapLength_ > 0 && to < gapStart_)
        std::memmove(data + to + gapLength_, data + to, gapStart_ - to);
    else if (gapLength_ > 0 && to > gapStart_)
        std::memmove(data + gapStart_, data + gapStart_ + gapLength_, to - gapStart_);
    gapStart_ = to;
    index_.MoveGap(line, Length());
}

void LineStore::ReserveGap(std::size_t bytes)
{
    if (gapLength_ >= bytes)
        return;
    const std::size_t tail = text_.size() - gapStart_ - gapLength_;
    const std::size_t needed = bytes - gapLength_;
    const std::size_t wanted = needed + GapGrowth(Length());
    // Room the storage has already (as a file read in leaves) is taken
    // before more is asked for, which would copy the whole text.
    const std::size_t room = text_.capacity() - text_.size();
    // With 100 bytes needed and 65636 wanted, 5000 spare bytes give a growth of 5000; with 50
    // spare, the full 65636 are asked for.
    const std::size_t growth = room >= needed ? std::min(wanted, room) : wanted;
    text_.resize(text_.size() + growth);
    char* const data = text_.data();
    // The bytes behind the gap go to the new end; gapLength_ must still have its old value here to
    // find them.
    std::memmove(data + text_.size() - tail, data + gapStart_ + gapLength_, tail);
    gapLength_ += growth;
}

void LineStore::SpliceBeforeGap(std::size_t line, std::size_t offset, std::size_t eraseCount, std::string_view text)
{
    assert(line + 1 == GapLine());
    if (text.size() > eraseCount)
        ReserveGap(text.size() - eraseCount);
    // Taken after ReserveGap, which may move the storage. Example: a line of 6 bytes with its
    // break starts at 10, so the gap is at 16. Replacing 2 bytes at offset 1 by 5 moves the last 3
    // bytes up by 3 and the gap to 19. The line's own start does not change, so neither does its
    // index entry.
    char* const at = text_.data() + Start(line) + offset;
    const std::size_t tail = gapStart_ - (Start(line) + offset + eraseCount);
    std::memmove(at + text.size(), at + eraseCount, tail);
    CopyBytes(at, text);
    gapStart_ = gapStart_ + text.size() - eraseCount;
    gapLength_ = gapLength_ + eraseCount - text.size();
}

bool LineStore::Holds(std::string_view text) const
{
    return text.data() < text_.data() + text_.size() && text_.data() < text.data() + text.size();
}

void LineStore::SetBreak(int32_t index, TLineBreak lineBreak)
{
    const TLineBreak old = Break(index);
    if (old == lineBreak)
        return;
    const auto line = static_cast<std::size_t>(index);
    const std::size_t length = Line(index).size();
    MoveGapTo(line + 1);
    SpliceBeforeGap(line, length, BreakBytes(old).size(), BreakBytes(lineBreak));
    index_.SetBreak(line, lineBreak);
}

void LineStore::Insert(int32_t index, std::string_view text, TLineBreak lineBreak)
{
    CheckLength(text.size());
    // Moving the gap or growing the storage would change the bytes under such a view, so a copy is
    // inserted instead.
    if (Holds(text)) {
        Insert(index, std::string(text), lineBreak);
        return;
    }
    const auto line = static_cast<std::size_t>(index);
    const std::string_view breakBytes = BreakBytes(lineBreak);
    MoveGapTo(line);
    ReserveGap(text.size() + breakBytes.size());
    CopyBytes(text_.data() + gapStart_, text);
    CopyBytes(text_.data() + gapStart_ + text.size(), breakBytes);
    // Until it is advanced below, gapStart_ is where the new line starts.
    index_.InsertAtGap(gapStart_, lineBreak);
    gapStart_ += text.size() + breakBytes.size();
    gapLength_ -= text.size() + breakBytes.size();
}

void LineStore::Erase(int32_t index, int32_t count)
{
    const auto line = static_cast<std::size_t>(index);
    MoveGapTo(line);
    // The erased bytes simply become gap. Their length must be read while the index still has the
    // lines, so EraseAtGap comes after.
    gapLength_ += Start(line + static_cast<std::size_t>(count)) - gapStart_;
    index_.EraseAtGap(static_cast<std::size_t>(count));
}

void LineStore::Replace(int32_t index, std::string_view text)
{
    Splice(index, 0, static_cast<int32_t>(Line(index).size()), text);
}

void LineStore::Splice(int32_t index, int32_t column, int32_t eraseCount, std::string_view text)
{
    const std::size_t length = Line(index).size();
    assert(column >= 0 && eraseCount >= 0 && static_cast<std::size_t>(column + eraseCount) <= length);
    CheckLength(length - static_cast<std::size_t>(eraseCount) + text.size());
    if (Holds(text)) {
        Splice(index, column, eraseCount, std::string(text));
        return;
    }
    const auto line = static_cast<std::size_t>(index);
    MoveGapTo(line + 1);
    SpliceBeforeGap(line, static_cast<std::size_t>(column), static_cast<std::size_t>(eraseCount), text);
}

std::array<std::string_view, 2> LineStore::FileBytes() const
{
    const std::size_t after = gapStart_ + gapLength_;
    return {std::string_view(text_.data(), gapStart_), std::string_view(text_.data() + after, text_.size() - after)};
}

void LineStore::CompactWhenWasteful()
{
    if (gapLength_ <= kMinWasteToCompact || gapLength_ <= text_.size() / 2)
        return;
    // With the gap moved behind the last line, cutting the string at gapStart_ drops the gap and
    // no text.
    MoveGapTo(index_.size());
    text_.resize(gapStart_);
    text_.shrink_to_fit();
    gapLength_ = 0;
}
