#pragma once

#include "platform/memo/GapVector.h"
#include "platform/memo/LineBreaks.h"
#include "platform/vcl/TextEncoding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text, kept compactly: the bytes live in a few large blocks
// and each line is a 16-byte reference into one of them, with the kind of
// break that ends it, held in a gap vector so that inserting or removing
// lines anywhere costs little even with millions of lines. A line holds at
// most MaxLineLength bytes.
//
// Invariants: every reference points into a block owned by the store and
// has length <= capacity; no two references share bytes; wasted_ counts the
// bytes of blocks that no line uses any more, and the blocks are compacted
// once that exceeds the bytes in use.
class LineStore {
public:
    static constexpr std::size_t MaxLineLength = (std::size_t{1} << 30) - 1;

    LineStore();
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }

    // Valid until the next change of the store.
    std::string_view Line(int32_t index) const
    {
        const LineRef& line = lines_[static_cast<std::size_t>(index)];
        return {line.data, line.length};
    }

    TLineBreak Break(int32_t index) const
    {
        return static_cast<TLineBreak>(lines_[static_cast<std::size_t>(index)].lineBreak);
    }
    void SetBreak(int32_t index, TLineBreak lineBreak)
    {
        lines_[static_cast<std::size_t>(index)].lineBreak = static_cast<uint32_t>(lineBreak);
    }

    // Replaces every line by the lines of text with their breaks (split as
    // SplitFileLines does; at least one line). The store keeps the bytes of
    // text and points into them. Returns the encoding text reads in, found
    // on the way: UTF-8 when it is valid UTF-8, else Latin-1.
    TTextEncoding Load(std::string text);

    void Insert(int32_t index, std::string_view text, TLineBreak lineBreak);
    void Erase(int32_t index, int32_t count);
    void Replace(int32_t index, std::string_view text);
    // Replace and Splice keep the line's break. Splice replaces eraseCount
    // bytes at column by text within one line, in place when it has room.
    void Splice(int32_t index, int32_t column, int32_t eraseCount, std::string_view text);

    // Gives back the memory of bytes no line uses once they outweigh the
    // bytes in use. Views from Line() stay valid until this is called, so
    // one edit made of several changes may copy from earlier views.
    void CompactWhenWasteful();

    // Bytes held for line text, wasted bytes included.
    std::size_t BytesHeld() const { return held_; }
    std::size_t BytesWasted() const { return wasted_; }

private:
    struct LineRef {
        char* data = nullptr;
        uint32_t length = 0;
        uint32_t capacity : 30 = 0;
        uint32_t lineBreak : 2 = 0;  // a TLineBreak
    };
    static_assert(sizeof(LineRef) == 16);

    LineRef Allocate(std::size_t capacity);
    void Release(const LineRef& line);
    LineRef Store(std::string_view text, std::size_t capacity);
    void Compact();

    GapVector<LineRef> lines_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::string adopted_;  // the block of the text last adopted
    char* free_ = nullptr;  // unused tail of the newest block
    std::size_t freeLength_ = 0;
    std::size_t held_ = 0;
    std::size_t wasted_ = 0;
};
