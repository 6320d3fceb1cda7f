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

// Gives 0 to maxLength small letters and no CR or LF, so that one line of a model is still one
// line after its bytes are loaded.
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
    // The loaded text does not end with a break, so its last line has none.
    std::vector<TLineBreak> breaks{TLineBreak::Lf, TLineBreak::Lf, TLineBreak::None};
    for (int round = 0; round < 20000; ++round) {
        const auto count = static_cast<int32_t>(model.size());
        const int32_t line = static_cast<int32_t>(random() % static_cast<uint32_t>(count));
        switch (random() % 4) {
        case 0: {
            // In every hundredth round an inserted line may have up to 40000 bytes, which makes
            // the buffer grow; otherwise it has at most 60.
            const std::string text = RandomText(random, round % 100 == 0 ? 40000 : 60);
            // May equal the count, which appends a line; the other edits need an existing line.
            const int32_t at = static_cast<int32_t>(random() % static_cast<uint32_t>(count + 1));
            const auto lineBreak = static_cast<TLineBreak>(random() % 4);
            store.Insert(at, text, lineBreak);
            model.insert(model.begin() + at, text);
            breaks.insert(breaks.begin() + at, lineBreak);
            break;
        }
        case 1:
            // Keeps at least one line, since the line number is drawn modulo the count and a count
            // of zero would divide by zero.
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
            // At most the bytes behind the column are erased, so the splice stays in its line:
            // with 10 bytes and column 7, that is 0 to 3.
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
    // The fixed limit of 1088 KiB counts until the store holds 2176 KiB; from there on, half of
    // the held bytes may be waste.
    EXPECT_LE(store.BytesWasted(), std::max<std::size_t>(store.BytesHeld() / 2, 1024 * 1024 + 64 * 1024));
}

// The plain model of a store: its lines with their breaks, as a file holds them.
struct ModelLines {
    std::vector<std::string> text;
    std::vector<TLineBreak> breaks;

    std::string FileBytes() const
    {
        std::string bytes;
        for (std::size_t line = 0; line < text.size(); ++line)
            bytes.append(text[line]).append(BreakBytes(breaks[line]));
        return bytes;
    }
};

// The store hands out its bytes as two pieces, one from each side of the gap; together, in this
// order, they are the file.
std::string Joined(const LineStore& store)
{
    const auto pieces = store.FileBytes();
    return std::string(pieces[0]) + std::string(pieces[1]);
}

// Edits far apart move the gap across most of the text, and large erases
// leave a gap big enough to give back; every byte must stay where the
// model has it.
TEST(LineStoreTest, LargeEditsFarApartKeepEveryByte)
{
    // TLineBreak::None is left out, because a line without a break in the middle would run into
    // the next one when the bytes are loaded.
    constexpr TLineBreak kBreaks[] = {TLineBreak::Lf, TLineBreak::CrLf, TLineBreak::Cr};
    std::mt19937 random(5);
    ModelLines model;
    for (int line = 0; line < 60000; ++line) {
        // Never empty, so that a CR and the LF of the next line stay two breaks.
        model.text.push_back(RandomText(random, 30) + ".");
        model.breaks.push_back(kBreaks[line % 3]);
    }
    model.breaks.back() = TLineBreak::None;
    LineStore store;
    store.Load(model.FileBytes());
    // An ASSERT in a lambda leaves just the lambda, so the later steps still run after a mismatch;
    // the step name tells which one failed first.
    const auto check = [&](const char* step) {
        store.CompactWhenWasteful();
        ASSERT_EQ(Lines(store), model.text) << step;
        ASSERT_EQ(Joined(store), model.FileBytes()) << step;
    };
    // The store takes the lines one at a time at rising positions, the model takes them as one
    // block; both must end up in the same order.
    const auto insert = [&](int32_t at, int32_t count) {
        ModelLines inserted;
        for (int32_t i = 0; i < count; ++i) {
            inserted.text.push_back(RandomText(random, 200));
            inserted.breaks.push_back(kBreaks[i % 3]);
            store.Insert(at + i, inserted.text.back(), inserted.breaks.back());
        }
        model.text.insert(model.text.begin() + at, inserted.text.begin(), inserted.text.end());
        model.breaks.insert(model.breaks.begin() + at, inserted.breaks.begin(), inserted.breaks.end());
    };
    const auto erase = [&](int32_t at, int32_t count) {
        store.Erase(at, count);
        model.text.erase(model.text.begin() + at, model.text.begin() + at + count);
        model.breaks.erase(model.breaks.begin() + at, model.breaks.begin() + at + count);
    };
    // Reads the count at each call, because the inserts and erases between the calls change it.
    const auto last = [&] { return static_cast<int32_t>(model.text.size()) - 1; };

    insert(last(), 5000);
    check("a block before the last line");
    insert(0, 5000);
    check("a block at the top, the gap across the whole text");
    store.Splice(last(), 2, 3, std::string(100000, 'w'));
    model.text.back().replace(2, 3, std::string(100000, 'w'));
    check("a long splice into the last line");
    store.SetBreak(0, TLineBreak::None);
    model.breaks.front() = TLineBreak::None;
    store.SetBreak(last(), TLineBreak::CrLf);
    model.breaks.back() = TLineBreak::CrLf;
    check("breaks changed at both ends");
    // There are 70000 lines now and last() is 69999, so 69979 lines go and 21 stay: ten at the top
    // and eleven at the end.
    erase(10, last() - 20);
    check("all but twenty-one lines erased");
    EXPECT_LE(store.BytesWasted(), 1024u * 1024u) << "the gap of the erase is given back";
    insert(15, 3000);
    erase(0, 5);
    store.Replace(last(), "end");
    model.text.back() = "end";
    check("edits after the erase");
}

// Bytes handed over with room to spare (as a file read in has) keep their
// place through the first edits: the text is not copied while that room lasts.
TEST(LineStoreTest, EditsUseTheRoomOfTheBytesHandedOverBeforeMovingThem)
{
    std::string bytes;
    // The text takes 100005 bytes, which leaves about 995 to spare. The typed letters and the
    // short line fit into that, the 2000 z at the end do not.
    bytes.reserve(101000);
    bytes.append(100000, 'a').append("\nlast");
    const char* const place = bytes.data();
    LineStore store;
    store.Load(std::move(bytes));
    // The same address shows that Load took over the string's buffer instead of copying it, which
    // needs the std::move above.
    ASSERT_EQ(store.Line(0).data(), place);
    store.Splice(0, 5, 0, "typed");
    store.Insert(1, "a line", TLineBreak::Lf);
    EXPECT_EQ(store.Line(0).data(), place);
    EXPECT_EQ(store.Line(0).substr(0, 12), "aaaaatypedaa");
    EXPECT_EQ(store.Line(1), "a line");
    EXPECT_EQ(store.Line(2), "last");
    store.Splice(2, 4, 0, std::string(2000, 'z'));
    EXPECT_EQ(store.Line(2), "last" + std::string(2000, 'z')) << "grown beyond the room";
}

// The capacity a reader reserves holds a whole first gap: edits far apart,
// a line put in and a paste, all stay in the bytes as read.
TEST(LineStoreTest, BytesReadWithTheCapacityToLoadTakeTheirFirstEditsInPlace)
{
    const std::string line = std::string(40, 'q') + "\r\n";
    std::string bytes;
    bytes.reserve(LineStore::CapacityToLoad(line.size() * 50000));
    for (int i = 0; i < 50000; ++i)
        bytes += line;
    const char* const place = bytes.data();
    LineStore store;
    store.Load(std::move(bytes));
    store.Insert(25000, "middle", TLineBreak::Lf);
    // Moves the gap from the middle to the very top, and the erase after it takes it close to the
    // end, all within the reserved room.
    store.Splice(0, 0, 0, std::string(100000, 'p'));
    store.Erase(49990, 5);
    EXPECT_EQ(store.Line(0).data(), place);
    EXPECT_EQ(store.Line(0).size(), 100040u);
    EXPECT_EQ(store.Line(25000), "middle");
    // The last CR LF ends its line and opens no empty one behind it, so 50000 lines were loaded;
    // one was added and five were erased.
    EXPECT_EQ(store.Count(), 49996);
}

TEST(LineStoreTest, SpliceWithTextFromTheSameLine)
{
    LineStore store;
    store.Load("abcdef");
    // Views bcd inside the buffer that the splice below shifts, so the store has to take those
    // bytes before it overwrites them.
    const std::string_view own = store.Line(0).substr(1, 3);
    store.Splice(0, 0, 0, own);
    EXPECT_EQ(store.Line(0), "bcdabcdef");
    // The new text is the tail of the line being replaced: "bcdabcdef" without its first two
    // bytes.
    store.Replace(0, store.Line(0).substr(2));
    EXPECT_EQ(store.Line(0), "dabcdef");
}

}  // namespace
