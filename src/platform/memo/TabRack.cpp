/*
 * Converts between byte columns of a line and the visual columns where its characters appear, with
 * tabs reaching to the next stop. NextStop is the base: VisualColumn and ColumnAt walk the text
 * with it, CaretColumnAt combines the two, and Fill uses it to place tabs. Sums are made in 64
 * bits and cut to int32_t.
 */
#include "platform/memo/TabRack.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// from_chars stops at the first character that is no digit, so end must reach the end of the
// field: "4x" is refused, " 4 " passes after trimming.
int32_t PositiveNumber(const std::string& field)
{
    const std::string digits = Trimmed(field);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value <= 0 ||
        value > TTabRack::kMaxStop)
        throw std::invalid_argument("Invalid Tab Rack");
    return value;
}

// Visual columns stop at the largest int32_t, so that a long line of tabs
// cannot overflow them.
int32_t Saturated(int64_t column)
{
    return static_cast<int32_t>(std::min<int64_t>(column, std::numeric_limits<int32_t>::max()));
}

}  // namespace

TTabRack::TTabRack() : text_("4,7"), stops_{4, 7} {}

std::vector<int32_t> TTabRack::Parse(const std::string& text)
{
    std::vector<int32_t> stops;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is still larger than the rest, so substr takes all of
        // it. "4," leaves an empty last field, which throws.
        const int32_t stop = PositiveNumber(text.substr(start, comma - start));
        if (!stops.empty() && stop <= stops.back())
            throw std::invalid_argument("Invalid Tab Rack");
        stops.push_back(stop);
        if (comma == std::string::npos)
            return stops;
        start = comma + 1;
    }
}

void TTabRack::SetTabStops(const std::string& text)
{
    if (Trimmed(text).empty())
        return;
    // Parse comes first: if it throws, stops_ and text_ both stay as they were.
    stops_ = Parse(text);
    text_ = text;
}

int32_t TTabRack::NextStop(int32_t column) const
{
    const auto listed = std::upper_bound(stops_.begin(), stops_.end(), column);
    if (listed != stops_.end())
        return *listed;
    const int64_t last = stops_.back();
    const int64_t step = stops_.size() > 1 ? last - stops_[stops_.size() - 2] : last;
    // column is at or past the last stop here, so the quotient is not negative. With 4,7 and
    // column 8: step 3, 7 + (1 / 3 + 1) * 3 = 10.
    return Saturated(last + ((column - last) / step + 1) * step);
}

int32_t TTabRack::PreviousStop(int32_t column) const
{
    int32_t previous = 0;
    for (int32_t stop = NextStop(0); stop < column; stop = NextStop(stop))
        previous = stop;
    return previous;
}

int32_t TTabRack::VisualColumn(std::string_view text, int32_t column) const
{
    const auto inText = std::min<int32_t>(column, static_cast<int32_t>(text.size()));
    int32_t visual = 0;
    for (int32_t index = 0; index < inText;) {
        if (text[static_cast<std::size_t>(index)] == '\t') {
            visual = NextStop(visual);
            ++index;
            continue;
        }
        // Step has to move index on, since nothing else in the loop does for characters other than
        // tabs.
        visual = Saturated(int64_t{visual} + characters_.Step(text, index));
    }
    return Saturated(int64_t{visual} + (column - inText));
}

int32_t TTabRack::ColumnAt(std::string_view text, int32_t visual) const
{
    int32_t shown = 0;
    for (int32_t index = 0; index < static_cast<int32_t>(text.size());) {
        // A position that joins the character before it is passed over, so the result does not
        // split the two.
        if (shown >= visual && !characters_.JoinsAt(text, index))
            return index;
        if (text[static_cast<std::size_t>(index)] == '\t') {
            shown = NextStop(shown);
            ++index;
            continue;
        }
        shown = Saturated(int64_t{shown} + characters_.Step(text, index));
    }
    return Saturated(static_cast<int64_t>(text.size()) + std::max(visual - shown, 0));
}

int32_t TTabRack::CaretColumnAt(std::string_view text, int32_t visual, bool toNearerSide) const
{
    if (visual <= 0)
        return 0;
    const int32_t column = ColumnAt(text, visual);
    // column is the first character at or after visual; when it starts
    // later, visual lies inside the character before it.
    const int32_t start = VisualColumn(text, column);
    if (start == visual || column == 0)
        return column;
    const int32_t before = characters_.Previous(text, column);
    const int32_t beforeStart = VisualColumn(text, before);
    // For a tab shown from 0 to 4 and visual 3, the distances are 3 and 1, so the far side is
    // nearer. At visual 2 they are equal and the near side wins.
    const bool nearerEnd = visual - beforeStart > start - visual;
    return toNearerSide && nearerEnd ? column : before;
}

// With stops 4,7 and useTabs, filling 2 to 12 gives tabs to 4, 7 and 10, then two blanks, as the
// next stop 13 lies too far.
std::string TTabRack::Fill(int32_t from, int32_t to, bool useTabs) const
{
    std::string fill;
    // At the saturated last column a stop makes no progress: blanks fill on.
    for (int32_t stop = NextStop(from); useTabs && stop <= to && stop > from; stop = NextStop(stop)) {
        fill += '\t';
        from = stop;
    }
    if (to > from)
        fill.append(static_cast<std::size_t>(to - from), ' ');
    return fill;
}
