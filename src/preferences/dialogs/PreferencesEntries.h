#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The numeric entries of the preferences dialog, checked before it closes.
enum class TPreferencesEntry { BlockIndent, MarginWidth, TabStops };

struct TPreferencesProblem {
    TPreferencesEntry entry;
    std::string message;
};

// An entry read as a number: leading blanks allowed, nothing after it;
// decimal, or hexadecimal after "$", "x" or "0x"; the empty text is 0.
std::optional<int32_t> ReadEntryNumber(std::string_view text);

// The first problem, in the order block indent, margin width, tab stops.
// Tab stops are a comma text (commas and blanks separate, quotes group) of
// numbers from 1 to the editor's furthest stop in ascending order; no tab
// stops at all pass.
std::optional<TPreferencesProblem> CheckPreferencesEntries(std::string_view blockIndent,
                                                           std::string_view marginWidth,
                                                           std::string_view tabStops);

// The text stored for tab stops that passed: trimmed, or, when the editor's
// tab rack reads it otherwise (blanks between stops, quotes, hexadecimal
// numbers), the same stops written as the rack reads them.
std::string StoredTabStops(std::string_view tabStops);
