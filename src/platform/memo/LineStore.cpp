#include "platform/memo/LineStore.h"

#include "platform/memo/LineBreaks.h"

#include <cassert>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kMinWasteToCompact = 1024 * 1024;

uint32_t CheckedLength(std::size_t length)
{
    if (length > LineStore::MaxLineLength)
        throw std::length_error("line too long");
    return static_cast<uint32_t>(length);
}

bool Overlaps(std::string_view text, const char* data, std::size_t length)
{
    return text.data() < data + length && data < text.data() + text.size();
}

}  // namespace

LineStore::LineStore()
{
    Load({});
}

TTextEncoding LineStore::Load(std::string text)
{
    // The old bytes are kept until the new lines are in place, so that a
    // line too long for a column leaves the store as it was.
    std::string previous = std::move(adopted_);
    adopted_ = std::move(text);
    std::vector<LineRef> lines;
    std::size_t used = 0;
    // Line breaks are ASCII, which no UTF-8 sequence holds: the text is
    // valid UTF-8 when each line is, and an ASCII line is.
    bool utf8 = true;
    try {
        // A guess that saves regrowing for typical line lengths; pages
        // reserved beyond the real count are never touched.
        lines.reserve(adopted_.size() / 32 + 1);
        SplitFileLines(adopted_, [&](std::string_view piece, TLineBreak lineBreak, bool highByte) {
            utf8 = utf8 && (!highByte || IsValidUtf8(piece));
            char* data = adopted_.data() + (piece.data() - adopted_.data());
            const uint32_t length = CheckedLength(piece.size());
            lines.push_back({data, length, length, static_cast<uint32_t>(lineBreak)});
            used += length;
        });
    } catch (...) {
        adopted_ = std::move(previous);
        throw;
    }
    lines_.Assign(std::move(lines));
    blocks_.clear();
    free_ = nullptr;
    freeLength_ = 0;
    held_ = adopted_.size();
    wasted_ = held_ - used;
    return utf8 ? TTextEncoding::Utf8 : TTextEncoding::Latin1;
}

LineStore::LineRef LineStore::Allocate(std::size_t capacity)
{
    if (capacity == 0)
        return {};
    if (capacity > freeLength_) {
        // Large lines get a block of their own; the current block stays.
        const std::size_t size = capacity > kBlockSize / 4 ? capacity : kBlockSize;
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        held_ += size;
        if (size == capacity)
            return {blocks_.back().get(), 0, CheckedLength(capacity)};
        wasted_ += freeLength_;
        free_ = blocks_.back().get();
        freeLength_ = size;
    }
    LineRef line{free_, 0, CheckedLength(capacity)};
    free_ += capacity;
    freeLength_ -= capacity;
    return line;
}

void LineStore::Release(const LineRef& line)
{
    wasted_ += line.capacity;
}

LineStore::LineRef LineStore::Store(std::string_view text, std::size_t capacity)
{
    LineRef line = Allocate(capacity);
    if (!text.empty())
        std::memcpy(line.data, text.data(), text.size());
    line.length = CheckedLength(text.size());
    return line;
}

void LineStore::Insert(int32_t index, std::string_view text, TLineBreak lineBreak)
{
    LineRef line = Store(text, text.size());
    line.lineBreak = static_cast<uint32_t>(lineBreak);
    lines_.Insert(static_cast<std::size_t>(index), line);
}

void LineStore::Erase(int32_t index, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        Release(lines_[static_cast<std::size_t>(index + i)]);
    lines_.Erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
}

void LineStore::Replace(int32_t index, std::string_view text)
{
    LineRef& line = lines_[static_cast<std::size_t>(index)];
    if (text.size() <= line.capacity) {
        if (!text.empty())
            std::memmove(line.data, text.data(), text.size());
        line.length = static_cast<uint32_t>(text.size());
        return;
    }
    const LineRef old = line;
    line = Store(text, text.size());
    line.lineBreak = old.lineBreak;
    Release(old);
}

void LineStore::Splice(int32_t index, int32_t column, int32_t eraseCount, std::string_view text)
{
    LineRef& line = lines_[static_cast<std::size_t>(index)];
    assert(column >= 0 && eraseCount >= 0 && static_cast<uint32_t>(column + eraseCount) <= line.length);
    if (Overlaps(text, line.data, line.capacity)) {
        const std::string copy(text);
        Splice(index, column, eraseCount, copy);
        return;
    }
    const std::size_t tail = line.length - static_cast<uint32_t>(column + eraseCount);
    const std::size_t newLength = static_cast<std::size_t>(column) + text.size() + tail;
    if (newLength <= line.capacity) {
        char* at = line.data + column;
        if (tail > 0)
            std::memmove(at + text.size(), at + eraseCount, tail);
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        line.length = static_cast<uint32_t>(newLength);
        return;
    }
    // A growing line gets room to grow further, so typing stays in place.
    const LineRef old = line;
    const std::size_t room = std::min(std::max<std::size_t>(newLength + newLength / 2, 16), MaxLineLength);
    LineRef grown = Allocate(std::max(room, newLength));
    if (column > 0)
        std::memcpy(grown.data, old.data, static_cast<std::size_t>(column));
    if (!text.empty())
        std::memcpy(grown.data + column, text.data(), text.size());
    if (tail > 0)
        std::memcpy(grown.data + column + text.size(), old.data + column + eraseCount, tail);
    grown.length = CheckedLength(newLength);
    grown.lineBreak = old.lineBreak;
    line = grown;
    Release(old);
}

void LineStore::CompactWhenWasteful()
{
    if (wasted_ > kMinWasteToCompact && wasted_ > held_ / 2)
        Compact();
}

void LineStore::Compact()
{
    std::size_t used = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        used += lines_[i].length;
    auto block = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(used, 1));
    char* cursor = block.get();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        LineRef& line = lines_[i];
        if (line.length > 0)
            std::memcpy(cursor, line.data, line.length);
        line = {line.length > 0 ? cursor : nullptr, line.length, line.length, line.lineBreak};
        cursor += line.length;
    }
    blocks_.clear();
    blocks_.push_back(std::move(block));
    std::string().swap(adopted_);
    free_ = nullptr;
    freeLength_ = 0;
    held_ = std::max<std::size_t>(used, 1);
    wasted_ = 0;
}
