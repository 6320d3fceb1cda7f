/*
 * Checks both directions between key texts and chords. Each row is parsed and its chord written
 * back, so modifiers in a different order or case must return in one fixed spelling, such as
 * shift+ctrl+s as Ctrl+Shift+S. Texts that name no single known key must give no chord.
 */
#include "host/HostKeys.h"

#include <gtest/gtest.h>

namespace {

struct TKeyCase {
    const char* Text;
    // The braces hold the key code, then Alt, Shift and Ctrl: Alt+Backspace is {8, true, false,
    // false}.
    TKeyChord Chord;
    const char* Spelled;   // how the chord is written back
};

TEST(HostKeys, ReadsAndWritesKeyTexts)
{
    const TKeyCase cases[] = {
        {"Ctrl+S", {'S', false, false, true}, "Ctrl+S"},
        {"shift+ctrl+s", {'S', false, true, true}, "Ctrl+Shift+S"},
        {"Ctrl+Alt+Shift+PgDn", {34, true, true, true}, "Ctrl+Alt+Shift+PgDn"},
        {"F3", {114, false, false, false}, "F3"},
        {"F24", {135, false, false, false}, "F24"},
        {"Ctrl+0", {'0', false, false, true}, "Ctrl+0"},
        {"Del", {46, false, false, false}, "Del"},
        {"Alt+Backspace", {8, true, false, false}, "Alt+Backspace"},
        {"Enter", {13, false, false, false}, "Enter"},
    };
    for (const auto& [text, chord, spelled] : cases) {
        EXPECT_EQ(ParseKeyChord(text), chord) << text;
        EXPECT_EQ(KeyChordText(chord), spelled) << text;
    }
}

TEST(HostKeys, RefusesTextsThatNameNoKey)
{
    for (const char* text : {"", "Ctrl+", "Ctrl", "Ctrl+Ctrl+S", "Hyper+S", "F0", "F25", "F1x", "F+1", "Ctrl++",
                             "SS", "Ctrl+S+", "+S", "Ctrl+é"})
        EXPECT_FALSE(ParseKeyChord(text)) << text;
}

TEST(HostKeys, ChordsWithoutANameHaveNoText)
{
    EXPECT_EQ(KeyChordText({187, false, false, true}), "");
}

}  // namespace
