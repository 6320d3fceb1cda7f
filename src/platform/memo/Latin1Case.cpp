/*
 * Changes the case of Latin-1 text byte by byte, so a string keeps its length; bytes that are no
 * letter with a partner pass through unchanged.
 */
#include "platform/memo/Latin1Case.h"

#include <algorithm>

namespace latin1 {
namespace {

// Partners differ in this bit alone: 'A' 0x41 and 'a' 0x61, 0xC9 and 0xE9.
constexpr unsigned char kCaseBit = 0x20;

bool IsUpperLetter(unsigned char c)
{
    // Without the exception, 0xD7 would turn into 0xF7, another sign.
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool IsLowerLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

}  // namespace

char ToUpper(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return IsLowerLetter(byte) ? static_cast<char>(byte & ~kCaseBit) : c;
}

char ToLower(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return IsUpperLetter(byte) ? static_cast<char>(byte | kCaseBit) : c;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ToUpper);
    return text;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ToLower);
    return text;
}

}  // namespace latin1
