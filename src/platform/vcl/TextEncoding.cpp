/*
 * Checks, decodes and converts text in UTF-8 and Latin-1. SequenceLength alone judges what is
 * well-formed: decoding, validation and the conversion to Latin-1 rely on it, and it reports a
 * malformed sequence as length 0. Any bytes can be read as Latin-1, so EncodingOf needs just the
 * UTF-8 check, and of the conversions only the one to Latin-1 can fail.
 */
#include "platform/vcl/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace {

// The top bit of each of eight bytes; a word with none of them set is eight ASCII characters.
constexpr uint64_t kHighBits = 0x8080808080808080ull;

unsigned char Byte(char c)
{
    // Where char is signed, bytes from 0x80 up would otherwise compare as negative.
    return static_cast<unsigned char>(c);
}

// The length of the well-formed UTF-8 sequence at at, 0 when it is not one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t SequenceLength(std::string_view bytes, std::size_t at)
{
    const unsigned char lead = Byte(bytes[at]);
    const auto trail = [&](std::size_t offset, unsigned char low, unsigned char high) {
        // A sequence cut off by the end of the text counts as malformed.
        if (at + offset >= bytes.size())
            return false;
        const unsigned char c = Byte(bytes[at + offset]);
        return c >= low && c <= high;
    };
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only lead overlong forms of ASCII, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return trail(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a byte below A0 would make an overlong form, and after ED one above 9F a
        // surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return trail(1, low, high) && trail(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 a byte below 90 would be overlong, and after F4 one above 8F lies beyond
        // U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return trail(1, low, high) && trail(2, 0x80, 0xBF) && trail(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// A Latin-1 byte is its own code point, so each converts without a table; those from 0x80 up grow
// to two bytes.
std::string Latin1ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text)
        AppendUtf8(utf8, Byte(c));
    return utf8;
}

// Gives nullopt at the first malformed sequence or character above U+00FF, so no partial text is
// returned.
std::optional<std::string> Utf8ToLatin1(std::string_view text)
{
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = Byte(text[at]);
        if (lead < 0x80) {
            latin1 += text[at++];
            continue;
        }
        // Only C2 and C3 lead the characters 80 to FF.
        if ((lead != 0xC2 && lead != 0xC3) || SequenceLength(text, at) != 2)
            return std::nullopt;
        // C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        latin1 += static_cast<char>((lead & 0x03) << 6 | (Byte(text[at + 1]) & 0x3F));
        at += 2;
    }
    return latin1;
}

}  // namespace

// The position must lie inside bytes, as the lead byte is read unchecked.
TCodePoint DecodeUtf8(std::string_view bytes, std::size_t at)
{
    const int length = static_cast<int>(SequenceLength(bytes, at));
    if (length == 0)
        return {};
    // Indexed by sequence length: the bits of the lead byte that carry the value. E2 82 AC starts
    // with 2, then becomes 0x82 and at last 0x20AC.
    static constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = Byte(bytes[at]) & leadBits[length];
    for (int offset = 1; offset < length; ++offset)
        value = value << 6 | (Byte(bytes[at + static_cast<std::size_t>(offset)]) & 0x3F);
    return {value, length};
}

// The caller must pass a valid code point, as surrogates and values beyond U+10FFFF are not
// filtered out here.
void AppendUtf8(std::string& text, char32_t value)
{
    const auto put = [&](uint32_t bits) { text += static_cast<char>(bits); };
    if (value < 0x80) {
        put(value);
    } else if (value < 0x800) {
        put(0xC0 | value >> 6);
        put(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        put(0xE0 | value >> 12);
        put(0x80 | (value >> 6 & 0x3F));
        put(0x80 | (value & 0x3F));
    } else {
        put(0xF0 | value >> 18);
        put(0x80 | (value >> 12 & 0x3F));
        put(0x80 | (value >> 6 & 0x3F));
        put(0x80 | (value & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Plain ASCII, the common case, a block of words at a time.
        uint64_t words[4];
        if (at + sizeof words <= bytes.size()) {
            // Copied because the position need not be aligned for a 64-bit read. A block with a
            // high bit anywhere is left to the steps below, which advance by one character before
            // a block is tried again.
            std::memcpy(words, bytes.data() + at, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0) {
                at += sizeof words;
                continue;
            }
        }
        if (Byte(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string_view EncodingName(TTextEncoding encoding)
{
    return encoding == TTextEncoding::Utf8 ? "UTF-8" : "Latin-1";
}

// Letter case is ignored but the hyphen counts: "utf-8" is found, "utf8" is not.
std::optional<TTextEncoding> EncodingNamed(std::string_view name)
{
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Latin1}) {
        const std::string_view known = EncodingName(encoding);
        const auto sameLetter = [](char a, char b) { return std::tolower(Byte(a)) == std::tolower(Byte(b)); };
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter))
            return encoding;
    }
    return std::nullopt;
}

// ASCII and empty text are valid UTF-8 and are reported as such.
TTextEncoding EncodingOf(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Latin1;
}

std::optional<std::string> Recoded(std::string_view text, TTextEncoding from, TTextEncoding to)
{
    // With equal encodings the text is copied without a check, so malformed UTF-8 passes through
    // unchanged.
    if (from == to)
        return std::string(text);
    if (to == TTextEncoding::Utf8)
        return Latin1ToUtf8(text);
    return Utf8ToLatin1(text);
}
