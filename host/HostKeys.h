#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A key with the modifiers held; the key is a Windows virtual-key code, as
// keys cross the plug-in boundary.
struct TKeyChord {
    int32_t Key = 0;
    bool Alt = false;
    bool Shift = false;
    bool Ctrl = false;

    friend auto operator<=>(const TKeyChord&, const TKeyChord&) = default;
};

// Key texts as description files and menus spell them: modifiers "Ctrl+",
// "Alt+", "Shift+" in any order, then one key name: a letter, a digit, F1 to
// F24, Left, Right, Up, Down, Home, End, PgUp, PgDn, Ins, Del, Backspace,
// Tab, Enter, Esc or Space. Names match without regard to case.
std::optional<TKeyChord> ParseKeyChord(std::string_view text);
// The text of a chord in the order Ctrl, Alt, Shift ("Ctrl+Shift+F3");
// empty for a key without a name.
std::string KeyChordText(const TKeyChord& chord);
