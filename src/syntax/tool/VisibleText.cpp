#include "VisibleText.h"

namespace {

bool plain(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; }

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

// Copies runs of plain characters in one step each.
template <class Special>
void appendText(std::string& out, std::string_view text, Special special)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (plain(c) && c != '&' && c != '<' && c != '>') continue;
        out.append(text.data() + run, i - run);
        special(c);
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

}  // namespace

void AppendVisible(std::string& out, std::string_view text)
{
    appendText(out, text, [&out](unsigned char c) {
        if (plain(c))
            out += static_cast<char>(c);
        else
            appendSpecial(out, c);
    });
}

void AppendHtml(std::string& out, std::string_view text)
{
    appendText(out, text, [&out](unsigned char c) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: appendSpecial(out, c);
        }
    });
}
