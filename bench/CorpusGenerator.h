#pragma once

// What the generated benchmark corpora share: seeded choices of numbers,
// names and hexadecimal digits, and a text grown unit by unit until it
// reaches the wanted size. The same seed gives the same choices.

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class CorpusGenerator {
protected:
    CorpusGenerator(uint32_t seed, std::vector<std::string> nameSuffixes)
        : random_(seed), nameSuffixes_(std::move(nameSuffixes))
    {
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    const std::string& oneOf(const std::vector<std::string>& words)
    {
        return words[static_cast<std::size_t>(pick(0, static_cast<int>(words.size()) - 1))];
    }
    std::string name(const std::string& stem, int unit) { return stem + "_" + oneOf(nameSuffixes_) + std::to_string(unit); }
    std::string hexDigits(int count, const char* digits)
    {
        std::string text;
        for (int i = 0; i < count; ++i) text += digits[pick(0, 15)];
        return text;
    }

    // `text` followed by makeUnit(0), makeUnit(1), ... until it holds minBytes.
    template <class MakeUnit>
    static std::string grow(std::string text, std::size_t minBytes, MakeUnit makeUnit)
    {
        text.reserve(minBytes + 64 * 1024);
        for (int unit = 0; text.size() < minBytes; ++unit) text += makeUnit(unit);
        return text;
    }

private:
    std::mt19937 random_;
    const std::vector<std::string> nameSuffixes_;
};
