// Seeded random preference files: loading never fails on odd values, and
// from the second save on what a save writes reads back to the same file (a
// stored height that is no whole point size gives way to the stored size
// the first save wrote beside it).

#include "preferences/EditorPreferences.h"
#include "preferences/IniRoutines.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 40;

const std::vector<std::string> Keys = {
    "InsertMode", "SmartTab", "UnseSyntaxHighlighting", "SyntaxHighlight", "WindowColor", "BlockIndent",
    "TabStops", "MarginWidth", "PrintIndent", "FontColor", "FontHeight", "FontName", "FontPitch", "FontSize",
    "FontBold", "FontItalic", "FontUnderline", "FontStrikeOut"};
const std::vector<std::string> Values = {
    "", "True", "false", "yes", "untrue", "0", "-1", "2147483647", "-2147483648", "4294967296", "$FFFFFFFF",
    "0x7fffffff", "x", "$", "1.5", "1e39", "-1e-5", "nan", "inf", "0.125", "\"quoted\"", "'", "4,7", "999999999",
    "-999999999", "258", "  12  ", "1,5", "12ab"};

// The engine comes in by reference, so each file continues the sequence where the last one stopped
// and the rounds differ under one seed. A section is left out when the draw divides by three;
// otherwise it gets 0 to 11 lines, in which a key may come twice.
std::string RandomFile(std::mt19937& engine)
{
    auto pick = [&](const std::vector<std::string>& items) {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(engine)];
    };
    std::string text;
    for (const char* section : {"TextEditorPreferences", "Text Preferences"}) {
        if (engine() % 3 == 0)
            continue;
        text += "[" + std::string(section) + "]\r\n";
        for (int i = static_cast<int>(engine() % 12); i > 0; --i)
            text += pick(Keys) + "=" + pick(Values) + "\r\n";
    }
    return text;
}

TEST(PreferencesRobustness, SaveAfterAnyLoadIsStable)
{
    const auto folder = testpaths::freshDir("preferences_random");
    const auto file = folder / "prefs.INI";
    const auto copy = folder / "again.INI";
    std::mt19937 engine(4711);
    CreateGlobalPreferences();
    for (int round = 0; round < Rounds; ++round) {
        const std::string original = RandomFile(engine);
        SCOPED_TRACE(original);
        testpaths::writeFile(file, original);
        SetProfileFile(file.string());
        // The global preferences outlive a round, and a random file names few keys. Without this
        // reset, a value from the round before would stand in for a missing key and the result
        // would depend on the order of rounds.
        GlobalPreferences().SetDefaults();
        LoadPreferences();
        SavePreferences();
        const auto loadAndSave = [&] {
            SetProfileFile(copy.string());
            GlobalPreferences().SetDefaults();
            LoadPreferences();
            SavePreferences();
            return testpaths::readFile(copy);
        };
        // The copy starts from the first save, not from the random text. The first loadAndSave
        // call therefore makes the second save, and the call in the check below makes the third,
        // which must equal it.
        testpaths::writeFile(copy, testpaths::readFile(file));
        const std::string saved = loadAndSave();
        EXPECT_EQ(loadAndSave(), saved);
    }
    FreeGlobalPreferences();
}

}  // namespace
