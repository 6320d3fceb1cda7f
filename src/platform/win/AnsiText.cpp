/*
 * Folds case and trims blanks one byte at a time, independent of the C locale. Comparing and
 * searching fold both sides with AnsiUpperCase, and the trimming functions return views into the
 * caller's text, which must outlive them.
 */
#include "platform/win/AnsiText.h"

#include <algorithm>

char AnsiUpperCase(char c)
{
    const auto u = static_cast<unsigned char>(c);
    const bool asciiLower = u >= 'a' && u <= 'z';
    // 0xE9 becomes 0xC9. The division sign 0xF7 is no letter, and 0xFF has its capital outside
    // Latin-1, so both stay.
    const bool latinLower = u >= 0xE0 && u <= 0xFE && u != 0xF7;
    return asciiLower || latinLower ? static_cast<char>(u - 0x20) : c;
}

std::string AnsiUpperCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) { return AnsiUpperCase(c); });
    return result;
}

bool AnsiSameText(std::string_view a, std::string_view b)
{
    // Passing both ends makes texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AnsiUpperCase(x) == AnsiUpperCase(y); });
}

bool AnsiContainsText(std::string_view text, std::string_view part)
{
    // An empty part is found in every text.
    return AnsiUpperCase(text).find(AnsiUpperCase(part)) != std::string::npos;
}

bool IsProfileBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

std::string_view TrimLeadingProfileBlanks(std::string_view text)
{
    while (!text.empty() && IsProfileBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimTrailingProfileBlanks(std::string_view text)
{
    while (!text.empty() && IsProfileBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimProfileBlanks(std::string_view text)
{
    return TrimTrailingProfileBlanks(TrimLeadingProfileBlanks(text));
}
