/*
 * Writes attributed lines as text with terminal colour escapes. The constructor works out the
 * escape for each step from one look to another, so EndLine only has to look them up and copy them
 * as it walks the runs of a line. The look last written stays in current_ from line to line, and
 * the destructor resets the terminal through the same buffer, which must therefore outlive this
 * object.
 */
#include "AnsiOutput.h"

#include "AttrRuns.h"
#include "VisibleText.h"

namespace {

constexpr TFontStyles kDrawnStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// Font name and size are left out, since no escape here carries them: styles differing only in
// those share a look.
bool drawnAlike(const TDrawnStyle& a, const TDrawnStyle& b)
{
    return a.Text == b.Text && a.Back == b.Back && (a.Style & kDrawnStyles) == (b.Style & kDrawnStyles);
}

std::string channels(const TRgb& rgb)
{
    return std::to_string(rgb.Red) + ";" + std::to_string(rgb.Green) + ";" + std::to_string(rgb.Blue);
}

// The codes that take the terminal from look `from` (nullptr: its own
// colours, after a reset) to look `to`.
std::string escapeBetween(const TDrawnStyle* from, const TDrawnStyle& to)
{
    std::string codes = from ? "" : "0";
    const auto add = [&codes](const std::string& code) { codes += (codes.empty() ? "" : ";") + code; };
    if (!from || from->Text != to.Text) add("38;2;" + channels(to.Text));
    if (!from || from->Back != to.Back) add("48;2;" + channels(to.Back));
    struct Switch {
        TFontStyles style;
        const char* on;
        const char* off;
    };
    for (const Switch& change : {Switch{fsBold, "1", "22"}, Switch{fsItalic, "3", "23"}, Switch{fsUnderline, "4", "24"},
                                 Switch{fsStrikeOut, "9", "29"}}) {
        const bool was = from && (from->Style & change.style);
        const bool is = to.Style & change.style;
        // For equal looks codes stays empty, which terminals read as a full reset, so EndLine must
        // skip an unchanged look.
        if (was != is) add(is ? change.on : change.off);
    }
    return "\x1b[" + codes + "m";
}

}  // namespace

TAnsiOutput::TAnsiOutput(const TStylePalette& palette, TOutputBuffer& out)
    : looks_(palette, drawnAlike), out_(out), current_(looks_.Count())
{
    const std::size_t count = looks_.Count();
    changes_.reserve((count + 1) * count);
    // The loop order has to match the index in Change: with 3 looks, going from 1 to 2 is entry 1
    // * 3 + 2 = 5, and the row for the terminal's own colours starts at entry 9.
    for (std::size_t from = 0; from <= count; ++from)
        for (std::size_t to = 0; to < count; ++to)
            changes_.emplace_back(escapeBetween(from < count ? &looks_.Style(from) : nullptr, looks_.Style(to)));
}

TAnsiOutput::~TAnsiOutput()
{
    if (current_ < looks_.Count()) out_ << "\x1b[0m";
}

const TAnsiOutput::TEscape& TAnsiOutput::Change(std::size_t to) const { return changes_[current_ * looks_.Count() + to]; }

void TAnsiOutput::EndLine(int32_t, std::string_view text, std::string_view attrs)
{
    // At most one escape a character, each taking a whole slot of room.
    char* out = out_.Room(text.size() * (MaxVisibleBytes + sizeof(TEscape)) + 1);
    ForEachLookRun(text, attrs, looks_.LookOf(), [&](uint16_t look, std::string_view piece) {
        if (look != current_) {
            out = Change(look).WriteTo(out);
            current_ = look;
        }
        out = WriteVisible(out, piece);
    });
    *out++ = '\n';
    out_.Commit(out);
    out_.Written();
}
