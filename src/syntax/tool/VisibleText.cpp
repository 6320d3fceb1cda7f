/*
 * Turns Latin-1 text into UTF-8, copying eight bytes at a time where they need no change.
 * WriteVisible and WriteHtml share writeText and differ in the table, the word test and the writer
 * for special bytes they hand it. A word test may refuse bytes its table accepts, as with tab, but
 * must not accept one the table refuses. Room in the output is not checked here.
 */
#include "VisibleText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

constexpr bool plain(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; }
constexpr bool plainHtml(unsigned char c) { return plain(c) && c != '&' && c != '<' && c != '>'; }

template <bool (*IsPlain)(unsigned char)>
constexpr std::array<uint8_t, 256> plainTable()
{
    std::array<uint8_t, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = IsPlain(static_cast<unsigned char>(c)) ? 1 : 0;
    return table;
}
constexpr auto kPlain = plainTable<plain>();
constexpr auto kPlainHtml = plainTable<plainHtml>();

// Fewer than eight bytes, all plain, copied without a branch per byte.
char* putShort(char* out, const char* bytes, std::size_t count)
{
    // The two copies overlap for 4 to 7 bytes: with 5 they cover bytes 0 to 3 and 1 to 4.
    if (count >= 4) {
        std::memcpy(out, bytes, 4);
        std::memcpy(out + count - 4, bytes + count - 4, 4);
    } else if (count > 0) {
        // The three writes may coincide: for one byte all hit index 0, for two they hit 0, 1 and
        // 1.
        out[0] = bytes[0];
        out[count / 2] = bytes[count / 2];
        out[count - 1] = bytes[count - 1];
    }
    return out + count;
}

// Whether some byte of word lies outside 0x20 to 0x7E (exact: a borrow or
// carry only spreads from a byte that is outside already).
bool holdsUnprintable(uint64_t word) { return ((((word - kOnes * 0x20) & ~word) | (word + kOnes) | word) & kHighs) != 0; }
bool holds(uint64_t word, unsigned char c)
{
    // A byte equal to c becomes zero, and subtracting one from it sets its high bit. A borrow can
    // mark a byte above it wrongly, but only when a real match lies below, so the answer stays
    // right.
    const uint64_t equal = word ^ (kOnes * c);
    return ((equal - kOnes) & ~equal & kHighs) != 0;
}
bool holdsHtmlSpecial(uint64_t word) { return holdsUnprintable(word) || holds(word, '&') || holds(word, '<') || holds(word, '>'); }

char* put(char* out, std::string_view bytes)
{
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

char* writeSpecial(char* out, unsigned char c)
{
    if (c < 0x20 || c == 0x7F) {
        // Escape, 0x1B, becomes U+241B, written E2 90 9B. Delete lies outside the run that starts
        // at 0x2400 and has a picture of its own.
        const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
        *out++ = static_cast<char>(0xE0 | (picture >> 12));
        *out++ = static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (picture & 0x3F));
    } else {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

char* writeHtmlSpecial(char* out, unsigned char c)
{
    switch (c) {
    // This is the longest replacement, and its five bytes set MaxHtmlBytes.
    case '&': return put(out, "&amp;");
    case '<': return put(out, "&lt;");
    case '>': return put(out, "&gt;");
    default: return writeSpecial(out, c);
    }
}

// Words of eight plain bytes are copied whole, and so is a plain rest of
// fewer; the other bytes one by one.
template <class PlainWord, class Special>
char* writeText(char* out, std::string_view text, const std::array<uint8_t, 256>& isPlain, PlainWord isPlainWord,
                Special special)
{
    const char* bytes = text.data();
    const auto byte = [&](std::size_t at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (isPlain[c])
            *out++ = static_cast<char>(c);
        else
            out = special(out, c);
    };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        // Copying through memcpy allows any alignment of the text.
        std::memcpy(&word, bytes + i, 8);
        if (isPlainWord(word)) {
            std::memcpy(out, &word, 8);
            out += 8;
            continue;
        }
        // One byte that is not plain sends the whole word through the table, where a tab is still
        // copied as it is.
        for (std::size_t at = i; at < i + 8; ++at) byte(at);
    }
    unsigned allPlain = 1;
    for (std::size_t at = i; at < text.size(); ++at)
        allPlain &= isPlain[static_cast<unsigned char>(bytes[at])];
    if (allPlain)
        return putShort(out, bytes + i, text.size() - i);
    for (; i < text.size(); ++i) byte(i);
    return out;
}

}  // namespace

char* WriteVisible(char* out, std::string_view text)
{
    return writeText(out, text, kPlain, [](uint64_t word) { return !holdsUnprintable(word); }, writeSpecial);
}

char* WriteHtml(char* out, std::string_view text)
{
    return writeText(out, text, kPlainHtml, [](uint64_t word) { return !holdsHtmlSpecial(word); }, writeHtmlSpecial);
}

void AppendHtml(std::string& out, std::string_view text)
{
    const std::size_t size = out.size();
    // Grows to the worst case, writes in place and cuts back: three characters reserve 15 bytes,
    // and "a<b" keeps 6. Since resizing may move the string, text must not view into out.
    out.resize(size + text.size() * MaxHtmlBytes);
    out.resize(static_cast<std::size_t>(WriteHtml(out.data() + size, text) - out.data()));
}
