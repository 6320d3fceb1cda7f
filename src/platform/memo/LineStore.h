#pragma once

#include "platform/memo/LineBreaks.h"
#include "platform/memo/LineStarts.h"
#include "platform/vcl/TextEncoding.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The lines of a text in one gap buffer, every line followed by the bytes
// of its own break (none for a line without one), as a file holds them,
// and an index of four bytes a line (LineStarts) of where it starts and how
// it ends. Editing anywhere moves the gap there, so runs of edits near one
// place cost little even with millions of lines. A line holds at most
// MaxLineLength bytes.
//
// Invariants: the gap sits where line GapLine() starts (at the end of the
// text when that is Count()), so that no line is split by it, and the
// index keeps its own gap at the same line.
class LineStore {
public:
    static constexpr std::size_t MaxLineLength = (std::size_t{1} << 30) - 1;

    LineStore();
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    int32_t Count() const { return static_cast<int32_t>(index_.size()); }

    // Valid until the next change of the store.
    std::string_view Line(int32_t index) const
    {
        const auto line = static_cast<std::size_t>(index);
        const Index::Extent extent = index_.ExtentOf(line, Length());
        const std::size_t length = extent.end - extent.start - BreakBytes(extent.lineBreak).size();
        return {text_.data() + extent.start + (line < GapLine() ? 0 : gapLength_), length};
    }

    TLineBreak Break(int32_t index) const { return index_.Break(static_cast<std::size_t>(index)); }
    void SetBreak(int32_t index, TLineBreak lineBreak);

    // Replaces every line by the lines of text with their breaks (split as
    // SplitFileLines does; at least one line). The store keeps the bytes of
    // text and points into them. Returns the encoding text reads in, found
    // on the way: UTF-8 when it is valid UTF-8, else Latin-1.
    TTextEncoding Load(std::string text);
    // The capacity that spares the first edits after loading size bytes a
    // copy of the text, for a reader to reserve.
    static std::size_t CapacityToLoad(std::size_t size);

    void Insert(int32_t index, std::string_view text, TLineBreak lineBreak);
    void Erase(int32_t index, int32_t count);
    void Replace(int32_t index, std::string_view text);
    // Replace and Splice keep the line's break. Splice replaces eraseCount
    // bytes at column by text within one line.
    void Splice(int32_t index, int32_t column, int32_t eraseCount, std::string_view text);

    // Every line followed by its own break, in two pieces (either may be
    // empty); valid until the next change of the store.
    std::array<std::string_view, 2> FileBytes() const;

    // Gives back the memory of the gap once it outweighs the bytes in use.
    void CompactWhenWasteful();

    // Bytes held for the text, the gap included.
    std::size_t BytesHeld() const { return text_.size(); }
    std::size_t BytesWasted() const { return gapLength_; }

private:
    // Offsets of up to a gigabyte fit an entry whole.
    using Index = LineStarts<30>;

    std::size_t GapLine() const { return index_.GapLine(); }
    std::size_t Length() const { return text_.size() - gapLength_; }
    // Where a line starts in the text without its gap; Count() gives the end.
    std::size_t Start(std::size_t line) const { return index_.Start(line, Length()); }
    void MoveGapTo(std::size_t line);
    void ReserveGap(std::size_t bytes);
    // Whether text views bytes of the store, which an edit may move.
    bool Holds(std::string_view text) const;
    // Replaces eraseCount bytes at offset of the line just before the gap,
    // its break included, by text.
    void SpliceBeforeGap(std::size_t line, std::size_t offset, std::size_t eraseCount, std::string_view text);

    std::string text_;
    std::size_t gapStart_ = 0;
    std::size_t gapLength_ = 0;
    Index index_;
};
