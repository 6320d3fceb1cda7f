#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the lowest byte of a loaded word comes first");

// The first position from at on whose byte is not byte (size when none):
// eight bytes are compared at a time.
inline std::size_t EndOfRepeat(const unsigned char* bytes, std::size_t at, std::size_t size, unsigned char byte)
{
    const uint64_t pattern = 0x0101010101010101ull * byte;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        if (const uint64_t differ = word ^ pattern) return at + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    }
    while (at < size && bytes[at] == byte) ++at;
    return at;
}

// Calls visit(look, piece) for each run of characters of text whose
// attribute bytes have one look; attrs holds a byte for every character and
// lookOf gives each byte's look.
template <class Visit>
void ForEachLookRun(std::string_view text, std::string_view attrs, const std::array<uint16_t, 256>& lookOf, Visit visit)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(attrs.data());
    const std::size_t size = text.size();
    std::size_t run = 0;
    while (run < size) {
        const uint16_t look = lookOf[bytes[run]];
        std::size_t end = EndOfRepeat(bytes, run + 1, size, bytes[run]);
        while (end < size && lookOf[bytes[end]] == look) end = EndOfRepeat(bytes, end + 1, size, bytes[end]);
        visit(look, text.substr(run, end - run));
        run = end;
    }
}
