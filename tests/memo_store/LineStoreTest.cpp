#include "platform/memo/LineStore.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const LineStore& store)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < store.Count(); ++i)
        lines.emplace_back(store.Line(i));
    return lines;
}

std::string RandomText(std::mt19937& random, std::size_t maxLength)
{
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = static_cast<char>('a' + random() % 26);
    return text;
}

// Long random runs push the store through block changes, in-place splices,
// growth and compaction; the lines and their breaks must always match a
// plain model.
TEST(LineStoreTest, RandomEditsMatchAModelThroughCompaction)
{
    std::mt19937 random(11);
    LineStore store;
    store.Load("first\nsecond\nthird");
    std::vector<std::string> model{"first", "second", "third"};
    std::vector<TLineBreak> breaks{TLineBreak::Lf, TLineBreak::Lf, TLineBreak::None};
    for (int round = 0; round < 20000; ++round) {
        const auto count = static_cast<int32_t>(model.size());
        const int32_t line = static_cast<int32_t>(random() % static_cast<uint32_t>(count));
        switch (random() % 4) {
        case 0: {
            const std::string text = RandomText(random, round % 100 == 0 ? 40000 : 60);
            const int32_t at = static_cast<int32_t>(random() % static_cast<uint32_t>(count + 1));
            const auto lineBreak = static_cast<TLineBreak>(random() % 4);
            store.Insert(at, text, lineBreak);
            model.insert(model.begin() + at, text);
            breaks.insert(breaks.begin() + at, lineBreak);
            break;
        }
        case 1:
            if (count > 1) {
                store.Erase(line, 1);
                model.erase(model.begin() + line);
                breaks.erase(breaks.begin() + line);
            }
            break;
        case 2: {
            const std::string text = RandomText(random, 80);
            store.Replace(line, text);
            model[static_cast<std::size_t>(line)] = text;
            break;
        }
        default: {
            std::string& target = model[static_cast<std::size_t>(line)];
            const auto column = static_cast<int32_t>(random() % (target.size() + 1));
            const auto erase = static_cast<int32_t>(random() % (target.size() - static_cast<std::size_t>(column) + 1));
            const std::string text = RandomText(random, 20);
            store.Splice(line, column, erase, text);
            target.replace(static_cast<std::size_t>(column), static_cast<std::size_t>(erase), text);
            break;
        }
        }
        store.CompactWhenWasteful();
        ASSERT_EQ(store.Count(), static_cast<int32_t>(model.size()));
    }
    EXPECT_EQ(Lines(store), model);
    for (int32_t line = 0; line < store.Count(); ++line)
        ASSERT_EQ(store.Break(line), breaks[static_cast<std::size_t>(line)]) << "line " << line;
    EXPECT_LE(store.BytesWasted(), std::max<std::size_t>(store.BytesHeld() / 2, 1024 * 1024 + 64 * 1024));
}

TEST(LineStoreTest, SpliceWithTextFromTheSameLine)
{
    LineStore store;
    store.Load("abcdef");
    const std::string_view own = store.Line(0).substr(1, 3);
    store.Splice(0, 0, 0, own);
    EXPECT_EQ(store.Line(0), "bcdabcdef");
    store.Replace(0, store.Line(0).substr(2));
    EXPECT_EQ(store.Line(0), "dabcdef");
}

}  // namespace
