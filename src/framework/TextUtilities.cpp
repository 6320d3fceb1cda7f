/*
 * Compares, trims, cuts and converts 8-bit text without using the locale. The two readers that
 * report a position scan by hand, so that a failure can name the character where it stopped,
 * whereas ParseIntegerText gives a value or nothing. Natural ordering splits each text into runs
 * of digits and of other characters and compares them pairwise; NaturalCompare adds a byte-wise
 * tie-break that NaturalLess and NaturalGreater leave out. Short texts are cut with an eye to
 * UTF-8, so that a whole character is not split.
 */
#include "framework/TextUtilities.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

bool isTrimmed(char c)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and parts
    // of UTF-8 characters would be trimmed as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char upperASCII(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The number of digits starting at `from`.
size_t digitsFrom(std::string_view text, size_t from)
{
    // A start at or past the end of the text is allowed and counts 0 digits.
    size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

size_t skipBlanks(std::string_view text)
{
    // Only the space counts as a blank here, unlike isTrimmed, which takes tabs and control
    // characters too.
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

size_t skipSign(std::string_view text, size_t at)
{
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

int sign(int comparison)
{
    return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
}

constexpr size_t NaturalDigitWidth = 8;

// Runs of digits (left-padded with zeros, or cut to their last digits, to a
// fixed width) and runs of other characters, with every blank removed.
std::vector<std::string> naturalRuns(std::string_view text)
{
    // Blanks go before the split, so "1 2" forms the single run "12".
    std::string packed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(packed), [](char c) { return c != ' '; });
    std::vector<std::string> runs;
    size_t at = 0;
    while (at < packed.size()) {
        const bool digits = isDigit(packed[at]);
        size_t end = at;
        while (end < packed.size() && isDigit(packed[end]) == digits)
            ++end;
        std::string run = packed.substr(at, end - at);
        if (digits) {
            // Equal widths let a plain text comparison order the numbers: "7" becomes "00000007"
            // and sorts before "00000010". A ninth digit is lost from the front, so "123456789"
            // compares as "23456789".
            if (run.size() > NaturalDigitWidth)
                run.erase(0, run.size() - NaturalDigitWidth);
            run.insert(0, NaturalDigitWidth - run.size(), '0');
        }
        runs.push_back(std::move(run));
        at = end;
    }
    return runs;
}

std::optional<uint32_t> parseDigits(std::string_view digits, int base)
{
    uint32_t value = 0;
    // from_chars reads no sign into an unsigned value and no "0x" prefix, and it reports overflow
    // as an error. The check on `end` refuses trailing characters.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The comparison of the first pair of runs that differ, 0 when none does.
int compareRuns(std::string_view a, std::string_view b)
{
    const auto runsA = naturalRuns(a);
    const auto runsB = naturalRuns(b);
    for (size_t i = 0; i < std::max(runsA.size(), runsB.size()); ++i) {
        // A missing run reads as empty, so a text that runs out first sorts first. The reference
        // keeps the temporary string alive for the loop's body.
        const std::string& runA = i < runsA.size() ? runsA[i] : std::string();
        const std::string& runB = i < runsB.size() ? runsB[i] : std::string();
        if (runA != runB)
            return sign(runA.compare(runB));
    }
    return 0;
}

bool isTrailByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character a lead byte starts, 0 for any other byte.
std::size_t utf8SequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    // The bytes 0xC0, 0xC1 and those from 0xF5 up start no valid UTF-8 character, so they give 0
    // like the trail bytes.
    return byte >= 0xC2 && byte <= 0xDF ? 2 : byte >= 0xE0 && byte <= 0xEF ? 3 : byte >= 0xF0 && byte <= 0xF4 ? 4 : 0;
}

// Where a cut before `length` goes so that no UTF-8 character of the text
// is split: at the lead byte of a whole character that straddles it.
std::size_t characterCut(std::string_view text, std::size_t length)
{
    // When the first byte left out is no trail byte, the cut already falls between characters.
    if (length >= text.size() || !isTrailByte(text[length]))
        return length;
    // Looks back three bytes at most, since a UTF-8 character has no more than three trail bytes.
    // With a cut at 255 and a three-byte character at 254 to 256, the end is 257 and the cut moves
    // to 254. Bytes that form no whole character leave the cut at `length`.
    for (std::size_t lead = length; lead > 0 && length - lead < 3;) {
        if (!isTrailByte(text[--lead])) {
            const std::size_t end = lead + utf8SequenceLength(text[lead]);
            const bool whole = end > length && end <= text.size() &&
                               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(lead + 1),
                                           text.begin() + static_cast<std::ptrdiff_t>(end), isTrailByte);
            return whole ? lead : length;
        }
    }
    return length;
}

}  // namespace

std::string_view ShortText(std::string_view text)
{
    return text.substr(0, characterCut(text, ShortTextLength));
}

std::string_view TrimmedView(std::string_view text)
{
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text)
{
    return std::string(TrimmedView(text));
}

std::string UpperCaseASCII(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperASCII);
    return upper;
}

bool TextEquals(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperASCII(x) == upperASCII(y); });
}

bool SameTrimmedText(std::string_view a, std::string_view b)
{
    return a == b || TextEquals(TrimmedView(a), TrimmedView(b));
}

bool TextToInteger(std::string_view text, int32_t& number)
{
    if (text.empty()) {
        number = 0;
        return true;
    }
    const size_t signAt = skipBlanks(text);
    const bool negative = signAt < text.size() && text[signAt] == '-';
    const size_t digitsStart = skipSign(text, signAt);
    // The negative side reaches one further, to 2147483648. It is negated in 64 bits because 32
    // bits cannot hold it.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    size_t at = digitsStart;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Stopping here keeps `magnitude` small and leaves `at` on the digit that went too far:
        // "2147483648" fails with position 10.
        if (magnitude > limit)
            break;
    }
    // Catches a text without digits, a foreign character and the overflow break above, which
    // leaves `at` short of the end. "12a" stops at index 2 and reports 3.
    if (at == digitsStart || at != text.size()) {
        number = static_cast<int32_t>(at + 1);
        return false;
    }
    number = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::optional<int32_t> ParseIntegerText(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const auto value = parseDigits(text.substr(prefix.size()), 16);
            if (!value)
                return std::nullopt;
            // Negating as unsigned wraps without overflow: "-$1" becomes 0xFFFFFFFF and reads as
            // -1. "$80000008" reads as -2147483640.
            return static_cast<int32_t>(negative ? 0u - *value : *value);
        }
    }
    const auto magnitude = parseDigits(text, 10);
    // The limit depends on the sign, so "-2147483648" is accepted and "2147483648" is not.
    const uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (!magnitude || *magnitude > limit)
        return std::nullopt;
    return static_cast<int32_t>(negative ? 0u - *magnitude : *magnitude);
}

bool TextToReal(std::string_view text, double& number)
{
    if (text.empty()) {
        number = 0;
        return true;
    }
    const size_t start = skipBlanks(text);
    size_t at = skipSign(text, start);
    const size_t integral = digitsFrom(text, at);
    at += integral;
    size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = digitsFrom(text, at + 1);
        at += 1 + fraction;
    }
    // One digit on either side of the point is enough, but a lone "." is no number.
    const bool mantissa = integral + fraction > 0;
    if (mantissa && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const size_t exponentDigits = skipSign(text, at + 1);
        const size_t exponent = digitsFrom(text, exponentDigits);
        // An exponent without digits ends the scan after the "e" and its sign. In "2e" that is the
        // end of the text, but from_chars stops before the "e", so the check on `stop` refuses it
        // with position 3.
        at = exponent > 0 ? exponentDigits + exponent : exponentDigits;
    }
    double value = 0;
    // from_chars takes a leading "-" but not a "+", so the plus is stepped over.
    const char* first = text.data() + start + (start < text.size() && text[start] == '+' ? 1 : 0);
    const auto [stop, error] = std::from_chars(first, text.data() + at, value);
    // A well-formed number beyond the range of double fails as well, with the position just past
    // the text: 6 for "1e999".
    if (!mantissa || at != text.size() || error != std::errc() || stop != text.data() + at) {
        number = static_cast<double>(at + 1);
        return false;
    }
    number = value;
    return true;
}

std::string RealToText(double number)
{
    // The largest double has 309 digits before the point; with sign, point and two decimals that
    // makes 313 characters.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 2);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text;
}

std::string IntegerToText(int32_t number)
{
    return std::to_string(number);
}

int NaturalCompare(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    if (const int byRuns = compareRuns(a, b))
        return byRuns;
    // Reached when the runs are equal but the texts are not, as with "a1" and "a01". The bytes
    // then decide, so 0 means identical texts.
    return sign(a.compare(b));
}

bool NaturalLess(std::string_view a, std::string_view b)
{
    // Texts with equal runs, such as "a1" and "a 1", are neither less nor greater, so a sort
    // treats them as equivalent.
    return compareRuns(a, b) < 0;
}

bool NaturalGreater(std::string_view a, std::string_view b)
{
    return compareRuns(a, b) > 0;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return 0;
    const int64_t product = static_cast<int64_t>(a) * b;
    // Adding half the divisor before the division rounds to the nearest: 7 * 1 / 2 gives (7 + 1) /
    // 2 = 4. The sign is set aside and put back last, so -7 gives -4. `c` is widened before
    // std::abs because the lowest 32-bit value has no positive counterpart.
    const int64_t half = std::abs(static_cast<int64_t>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = (std::abs(product) + half) / std::abs(static_cast<int64_t>(c));
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
