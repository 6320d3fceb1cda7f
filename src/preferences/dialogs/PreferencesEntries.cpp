/*
 * Checks the dialog's numeric entries as text and puts accepted tab stops into the form that is
 * stored. The check must come first, because StoredTabStops replaces an unreadable stop by 0
 * instead of reporting it. Both read numbers through ReadEntryNumber, so they agree on what counts
 * as a number.
 */
#include "preferences/dialogs/PreferencesEntries.h"

#include "framework/TextUtilities.h"
#include "platform/memo/TabRack.h"
#include "syntax/CommaText.h"

#include <stdexcept>

namespace {

constexpr int32_t MinimumMarginWidth = 2;

std::optional<std::string> TabStopsProblem(std::string_view tabStops)
{
    std::optional<int32_t> previous;
    for (const std::string& item : SplitCommaText(tabStops)) {
        const std::optional<int32_t> stop = ReadEntryNumber(item);
        if (!stop)
            return "Please enter some integer tab stops seperated by commas.";
        if (*stop < 1 || *stop > TTabRack::kMaxStop)
            return "Tab stops must be between 1 and " + std::to_string(TTabRack::kMaxStop) + ".";
        // Equal stops fail as well: "4,8,8" is refused at the third item. The first item has
        // nothing to be compared with.
        if (previous && *stop <= *previous)
            return "Tab stops must be in ascending order.";
        previous = stop;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> ReadEntryNumber(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    // Blank text counts as 0, so a blank block indent passes while a blank margin width fails as
    // less than 2.
    return text.empty() ? 0 : ParseIntegerText(text);
}

std::optional<TPreferencesProblem> CheckPreferencesEntries(std::string_view blockIndent,
                                                           std::string_view marginWidth,
                                                           std::string_view tabStops)
{
    if (!ReadEntryNumber(blockIndent))
        return TPreferencesProblem{TPreferencesEntry::BlockIndent, "Please enter an integer block indent."};
    const std::optional<int32_t> margin = ReadEntryNumber(marginWidth);
    if (!margin || *margin < MinimumMarginWidth)
        return TPreferencesProblem{TPreferencesEntry::MarginWidth,
                                   "Please enter an integer margin greater than or equal to 2."};
    if (auto problem = TabStopsProblem(tabStops))
        return TPreferencesProblem{TPreferencesEntry::TabStops, std::move(*problem)};
    return std::nullopt;
}

std::string StoredTabStops(std::string_view tabStops)
{
    const std::string trimmed = Trim(tabStops);
    try {
        // The temporary rack serves only as a test of the text; its exception selects the
        // rewriting below, where "$8 $10" would become the stops 8 and 16.
        TTabRack().SetTabStops(trimmed);
        return trimmed;
    } catch (const std::invalid_argument&) {
        std::vector<std::string> stops;
        for (const std::string& item : SplitCommaText(trimmed))
            stops.push_back(std::to_string(ReadEntryNumber(item).value_or(0)));
        return JoinCommaText(stops);
    }
}
