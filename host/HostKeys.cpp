/*
 * Converts between key texts and chords. ParseKeyChord takes the modifiers off the front and
 * leaves the rest to parseKeyName; KeyChordText goes the other way through keyName. Both
 * directions share one name table and the same ranges for letters, digits and function keys, so a
 * key added to the table is known to both.
 */
#include "HostKeys.h"

#include "framework/TextUtilities.h"
#include "platform/memo/VirtualKeys.h"

#include <array>

namespace {

struct TNamedKey {
    std::string_view Name;
    int32_t Key;
};

constexpr std::array<TNamedKey, 15> namedKeys = {{
    {"Backspace", vk::Back}, {"Tab", vk::Tab}, {"Enter", vk::Return}, {"Esc", vk::Escape}, {"Space", ' '},
    {"PgUp", vk::Prior}, {"PgDn", vk::Next}, {"End", vk::End}, {"Home", vk::Home}, {"Left", vk::Left},
    {"Up", vk::Up}, {"Right", vk::Right}, {"Down", vk::Down}, {"Ins", vk::Insert}, {"Del", vk::Delete},
}};
constexpr int FunctionKeyCount = 24;

std::optional<int32_t> parseKeyName(std::string_view name)
{
    if (name.size() == 1) {
        // Virtual-key codes of letters and digits equal their upper-case ASCII characters, so "a"
        // gives 'A', which is 65.
        const char c = UpperCaseASCII(name)[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
        return std::nullopt;
    }
    for (const TNamedKey& named : namedKeys)
        if (TextEquals(named.Name, name))
            return named.Key;
    int32_t number = 0;
    // The last test admits digits alone after the F, whatever other number forms the conversion
    // accepts. "F12" gives vk::F1 + 11.
    if ((name[0] == 'F' || name[0] == 'f') && TextToInteger(name.substr(1), number) && number >= 1
        && number <= FunctionKeyCount && name.substr(1).find_first_not_of("0123456789") == std::string_view::npos)
        return vk::F1 + number - 1;
    return std::nullopt;
}

std::string keyName(int32_t key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    for (const TNamedKey& named : namedKeys)
        if (named.Key == key)
            return std::string(named.Name);
    if (key >= vk::F1 && key < vk::F1 + FunctionKeyCount)
        return "F" + std::to_string(key - vk::F1 + 1);
    return {};
}

}  // namespace

std::optional<TKeyChord> ParseKeyChord(std::string_view text)
{
    TKeyChord chord;
    // "Ctrl++" names no key, so the last "+" always ends the modifiers.
    const auto last = text.rfind('+');
    // The part kept here includes its final "+", so each pass finds one: "Ctrl+Shift+F3" leaves
    // "Ctrl+Shift+", which yields "Ctrl" and then "Shift", with "F3" as the key.
    std::string_view modifiers = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
    while (!modifiers.empty()) {
        const auto plus = modifiers.find('+');
        const std::string_view modifier = modifiers.substr(0, plus);
        bool* flag = TextEquals(modifier, "Ctrl") ? &chord.Ctrl
                   : TextEquals(modifier, "Alt")  ? &chord.Alt
                   : TextEquals(modifier, "Shift") ? &chord.Shift
                                                   : nullptr;
        // An unknown modifier and a repeated one, as in "Ctrl+Ctrl+A", both make the whole text
        // invalid.
        if (!flag || *flag)
            return std::nullopt;
        *flag = true;
        modifiers.remove_prefix(plus + 1);
    }
    const auto key = parseKeyName(last == std::string_view::npos ? text : text.substr(last + 1));
    if (!key)
        return std::nullopt;
    chord.Key = *key;
    return chord;
}

std::string KeyChordText(const TKeyChord& chord)
{
    const std::string name = keyName(chord.Key);
    if (name.empty())
        return {};
    return std::string(chord.Ctrl ? "Ctrl+" : "") + (chord.Alt ? "Alt+" : "") + (chord.Shift ? "Shift+" : "") + name;
}
