#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// Collects output and hands it to the stream in large blocks. Writers that
// know a bound of what they write ask for Room and write through the
// pointer, without a size check per piece.
class TOutputBuffer {
public:
    explicit TOutputBuffer(std::FILE* stream) : stream_(stream) { bytes_.resize(FlushSize + 4096); }
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;
    ~TOutputBuffer() { Flush(); }

    TOutputBuffer& operator<<(std::string_view text)
    {
        std::memcpy(Room(text.size()), text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    // At least count bytes to write from the returned place on; Commit
    // then names where the writing ended.
    char* Room(std::size_t count)
    {
        if (used_ + count > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, used_ + count));
        return bytes_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }
    // Call after each unit of output (a line); writes once enough is collected.
    void Written()
    {
        if (used_ >= FlushSize) Flush();
    }
    void Flush()
    {
        if (used_ > 0) std::fwrite(bytes_.data(), 1, used_, stream_);
        used_ = 0;
    }

private:
    static constexpr std::size_t FlushSize = 1 << 20;
    std::FILE* stream_;
    std::string bytes_;  // bytes_.size() is the room; the first used_ are output
    std::size_t used_ = 0;
};

// A short piece of output in a slot of fixed size, written with one copy of
// the whole slot: the room after the piece must hold the slot, and what is
// copied past the piece is written over by what follows. Pieces are made
// only of texts that fit.
template <std::size_t Capacity>
class TFixedPiece {
public:
    explicit TFixedPiece(std::string_view text) : size_(std::min(text.size(), Capacity))
    {
        std::memcpy(bytes_.data(), text.data(), size_);
    }
    char* WriteTo(char* out) const
    {
        std::memcpy(out, bytes_.data(), Capacity);
        return out + size_;
    }

private:
    std::array<char, Capacity> bytes_{};
    std::size_t size_;
};
