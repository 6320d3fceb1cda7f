/*
 * Tests search and template loading with random input. The plain search must agree with a simple
 * reference that tries each column, and damaged template texts must either load into something
 * that survives saving or be refused with ETextFormError. The seeds are fixed, so a failing round
 * comes back on the next run.
 */
#include "SearchSupport.h"

#include "platform/memo/Latin1Case.h"
#include "platform/memo/MemoCodeTemplates.h"
#include "platform/memo/SearchEngine.h"
#include "platform/vcl/TextFormReader.h"
#include "support/TestPaths.h"

#include <optional>
#include <random>

namespace {

const std::string Delimiters = ".;";

std::string RandomText(std::mt19937& random, std::size_t length)
{
    // Few characters, so short needles are found often. There are letters in both cases, among
    // them a pair beyond ASCII, as well as blanks and both delimiters.
    static const std::string alphabet = "aAbB .;\xC4\xE4\t";
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[random() % alphabet.size()];
    return text;
}

// A character counts as part of a word if it is above the blank and no delimiter. The cast matters
// where char is signed: the byte C4 would be negative and fall below 32.
bool IsWordChar(char c)
{
    return static_cast<unsigned char>(c) > 32 && Delimiters.find(c) == std::string::npos;
}

// The first match at column from or later, by trying every column.
std::optional<int32_t> Reference(const std::string& line, const std::string& needle, int32_t from, bool caseSensitive,
                                 bool wholeWords)
{
    const auto fold = [caseSensitive](const std::string& s) { return caseSensitive ? s : latin1::Lower(s); };
    const std::string text = fold(line);
    const std::string wanted = fold(needle);
    // Adding on the left side avoids an unsigned underflow when the needle is longer than the
    // line; the loop then does not run.
    for (std::size_t at = static_cast<std::size_t>(from); at + wanted.size() <= text.size(); ++at) {
        if (text.compare(at, wanted.size(), wanted) != 0)
            continue;
        const std::size_t end = at + wanted.size();
        // Only the neighbours outside the match are looked at, and the ends of the line count as
        // borders: in "a.b" the "a" is a whole word, in "ab" it is not.
        if (wholeWords && ((at > 0 && IsWordChar(line[at - 1])) || (end < line.size() && IsWordChar(line[end]))))
            continue;
        return static_cast<int32_t>(at);
    }
    return std::nullopt;
}

TEST(RandomSearch, PlainSearchAgreesWithTryingEveryColumn)
{
    std::mt19937 random(20261220);
    TSearchEngine engine;
    for (int round = 0; round < 3000; ++round) {
        const std::string line = RandomText(random, random() % 24);
        MemoText text;
        text.LoadFromBytes(line);
        TSearchOptions options = Plain(RandomText(random, 1 + random() % 3));
        options.CaseSensitive = random() % 2 == 0;
        options.WholeWordsOnly = random() % 3 == 0;
        // The start may lie right behind the last character. The added 1 also keeps the modulus
        // from being zero for an empty line.
        const auto from = static_cast<int32_t>(random() % (line.size() + 1));
        const auto match = engine.Find(text, options, Delimiters, {0, from}, TSearchRange::WholeText(text));
        const auto expected = Reference(line, options.TextToFind, from, options.CaseSensitive, options.WholeWordsOnly);
        ASSERT_EQ(match.has_value(), expected.has_value()) << "round " << round;
        if (match) {
            ASSERT_EQ(match->Column, *expected) << "round " << round;
        }
    }
}

TEST(RandomSearch, DamagedTemplateFilesLoadOrFailCleanly)
{
    const std::string original = testpaths::readFile(testpaths::sourceDir() / "host/install/System/Languages/VHDL.tpl");
    ASSERT_FALSE(original.empty());
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string damaged = original;
        // The limit is drawn anew before each pass, so there is at least one change and at most
        // four.
        for (int change = 0; change < 1 + static_cast<int>(random() % 4); ++change) {
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
            case 0: damaged[at] = static_cast<char>(random() % 256); break;
            case 1: damaged.erase(at, 1 + random() % 16); break;
            default: damaged.insert(at, 1, "'()<>=#"[random() % 7]); break;
            }
            // The next change takes a position modulo the size, which must not be zero.
            if (damaged.empty())
                damaged = "x";
        }
        // A new object for each round, so a count of 0 after an error shows that the failed load
        // left nothing behind. Any other kind of exception is not caught and fails the test.
        TMemoCodeTemplates templates;
        try {
            templates.LoadFromText(damaged);
            TMemoCodeTemplates again;
            again.LoadFromText(templates.SaveToText());
            EXPECT_EQ(again, templates) << "round " << round;
        } catch (const ETextFormError&) {
            EXPECT_EQ(templates.Count(), 0) << "round " << round;
        }
    }
}

}  // namespace
