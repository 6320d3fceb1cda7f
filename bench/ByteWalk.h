#pragma once

// The yardstick of the colouring benchmarks: every byte looked up in a
// 256-entry class table and the classes summed. It is the least that any
// byte-at-a-time scanner does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bytewalk {

// Classes as a scanner sees them: blank, letter, digit, symbol, other.
constexpr std::array<uint8_t, 256> ClassTable()
{
    std::array<uint8_t, 256> table{};
    for (unsigned c = 0; c < 256; ++c) {
        if (c >= 1 && c <= 32)
            table[c] = 1;
        else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
            table[c] = 2;
        else if (c >= '0' && c <= '9')
            table[c] = 3;
        else if (c >= 33 && c <= 127 && c != '_')
            table[c] = 4;
        else
            table[c] = 5;
    }
    return table;
}

inline uint64_t SumOfClasses(const unsigned char* bytes, std::size_t size)
{
    static constexpr std::array<uint8_t, 256> table = ClassTable();
    uint64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += table[bytes[i]];
    return sum;
}

// The first lineCount lines of text with their line ends (the whole text
// when it has fewer): what a walk to the start of line lineCount covers.
inline std::string_view LeadingLines(std::string_view text, std::size_t lineCount)
{
    std::size_t end = 0;
    for (std::size_t line = 0; line < lineCount && end < text.size(); ++line) {
        const std::size_t lineEnd = text.find('\n', end);
        end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    }
    return text.substr(0, end);
}

}  // namespace bytewalk
