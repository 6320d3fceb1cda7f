#include "VisibleText.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

bool plain(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; }
bool plainHtml(unsigned char c) { return plain(c) && c != '&' && c != '<' && c != '>'; }

// Whether some byte of word lies outside 0x20 to 0x7E (exact: a borrow or
// carry only spreads from a byte that is outside already).
bool holdsUnprintable(uint64_t word) { return ((((word - kOnes * 0x20) & ~word) | (word + kOnes) | word) & kHighs) != 0; }
bool holds(uint64_t word, unsigned char c)
{
    const uint64_t equal = word ^ (kOnes * c);
    return ((equal - kOnes) & ~equal & kHighs) != 0;
}
bool holdsHtmlSpecial(uint64_t word) { return holdsUnprintable(word) || holds(word, '&') || holds(word, '<') || holds(word, '>'); }

void appendSpecial(std::string& out, unsigned char c)
{
    if (c < 0x20 || c == 0x7F) {
        const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
        out += static_cast<char>(0xE0 | (picture >> 12));
        out += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (picture & 0x3F));
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Copies runs of plain characters in one step each; words of eight plain
// bytes are passed over whole.
template <class Plain, class PlainWord, class Special>
void appendText(std::string& out, std::string_view text, Plain isPlain, PlainWord isPlainWord, Special special)
{
    const char* bytes = text.data();
    std::size_t run = 0;
    std::size_t i = 0;
    const auto byte = [&](std::size_t at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (isPlain(c)) return;
        out.append(bytes + run, at - run);
        special(c);
        run = at + 1;
    };
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (isPlainWord(word)) continue;
        for (std::size_t at = i; at < i + 8; ++at) byte(at);
    }
    for (; i < text.size(); ++i) byte(i);
    out.append(bytes + run, text.size() - run);
}

}  // namespace

void AppendVisible(std::string& out, std::string_view text)
{
    appendText(
        out, text, plain, [](uint64_t word) { return !holdsUnprintable(word); },
        [&out](unsigned char c) { appendSpecial(out, c); });
}

void AppendHtml(std::string& out, std::string_view text)
{
    appendText(
        out, text, plainHtml, [](uint64_t word) { return !holdsHtmlSpecial(word); },
        [&out](unsigned char c) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: appendSpecial(out, c);
            }
        });
}
