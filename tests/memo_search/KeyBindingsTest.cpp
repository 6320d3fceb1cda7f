/*
 * Sends keystrokes through a TKeyDispatcher and checks what they do to the text, the caret and the
 * selection. The table tests load a text, apply a named key set and feed in the strokes of one
 * row; KeyDown tells whether the dispatcher took a stroke, while typed characters go through
 * KeyPress. Further tests cover a dispatcher without a set, sequences of two keys and the key
 * lists themselves. Insert mode is shared by all TMemoSource objects, so tests that depend on it
 * must set it first.
 */
#include "SearchSupport.h"

#include "platform/memo/KeyDispatcher.h"
#include "platform/memo/MemoryClipboard.h"
#include "platform/memo/VirtualKeys.h"

#include <vector>

namespace {

using ::testing::ElementsAre;

const TShiftState None{};
const TShiftState Shift{ssShift};
const TShiftState Ctrl{ssCtrl};
const TShiftState AltShift{ssAlt, ssShift};
const TShiftState CtrlShift{ssCtrl, ssShift};

// One row: a key set, a starting text and caret, the strokes, and the state they must lead to.
// Line breaks are "\n" in the texts but "\r\n" in the expected selection, as SelectedText returns
// them.
struct KeyCase {
    const char* name;
    const char* set;
    const char* text;
    TextPosition caret;
    std::vector<TKeyStroke> keys;
    const char* expected;
    TextPosition expectedCaret;
    const char* expectedSelection;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

class KeySetTable : public ::testing::TestWithParam<KeyCase> {
protected:
    KeySetTable()
    {
        source.SetClipboard(clipboard);
        // The mode is static and could still be off from another test, so it is set here and again
        // in the destructor.
        TMemoSource::SetInsertMode(true);
    }
    ~KeySetTable() override { TMemoSource::SetInsertMode(true); }

    // Declared before source and so destroyed after it, since source is given this clipboard to
    // work with.
    MemoryClipboard clipboard;
    TMemoSource source;
};

TEST_P(KeySetTable, KeysRunTheirOperations)
{
    const KeyCase& c = GetParam();
    Load(source, c.text);
    source.SetCaretPos(c.caret);
    TKeyDispatcher keys(source);
    keys.SetKeyMapping(c.set);
    // The first key of a sequence and an unknown second key must be reported as taken too, or the
    // host would act on them as well.
    for (const TKeyStroke& stroke : c.keys)
        EXPECT_TRUE(keys.KeyDown(stroke.Key, stroke.Shift)) << "key " << stroke.Key;
    EXPECT_EQ(Contents(source), c.expected);
    EXPECT_EQ(source.CaretPos(), c.expectedCaret);
    EXPECT_EQ(source.SelectedText(), c.expectedSelection);
    // A row must not end in the middle of a sequence.
    EXPECT_FALSE(keys.WaitsForSecondKey());
}

// Ctrl+Shift+Right goes to the start of the next word and so takes the blank along. Home goes to
// column 0, not to the first letter. With Alt+Shift, one step right and one down select a block
// one column wide, which gives "a" and "d" on two lines.
INSTANTIATE_TEST_SUITE_P(Default, KeySetTable, ::testing::Values(
    KeyCase{"arrows", "Default", "abc\ndef", {0, 1}, {{vk::Right, None}, {vk::Down, None}}, "abc\ndef", {1, 2}, ""},
    KeyCase{"shift extends", "Default", "abc def", {0, 0}, {{vk::Right, CtrlShift}}, "abc def", {0, 4}, "abc "},
    KeyCase{"alt shift column block", "Default", "abc\ndef", {0, 0}, {{vk::Right, AltShift}, {vk::Down, AltShift}},
            "abc\ndef", {1, 1}, "a\r\nd"},
    KeyCase{"home end", "Default", "  abc", {0, 3}, {{vk::End, None}, {vk::Home, Shift}}, "  abc", {0, 0}, "  abc"},
    KeyCase{"ctrl end", "Default", "a\nbc", {0, 0}, {{vk::End, Ctrl}}, "a\nbc", {1, 2}, ""},
    KeyCase{"delete and backspace", "Default", "abcd", {0, 2}, {{vk::Delete, None}, {vk::Back, None}}, "ad", {0, 1}, ""},
    KeyCase{"enter", "Default", "ab", {0, 1}, {{vk::Return, None}}, "a\nb", {1, 0}, ""},
    KeyCase{"tab", "Default", "ab", {0, 0}, {{vk::Tab, None}}, "    ab", {0, 4}, ""},
    KeyCase{"undo redo", "Default", "ab", {0, 0}, {{vk::Delete, None}, {'Z', Ctrl}, {'Y', Ctrl}}, "b", {0, 0}, ""},
    KeyCase{"cut paste", "Default", "ab", {0, 0}, {{vk::Right, Shift}, {'X', Ctrl}, {vk::End, None}, {'V', Ctrl}}, "ba",
            {0, 2}, ""},
    KeyCase{"select all", "Default", "a\nb", {0, 0}, {{'A', Ctrl}}, "a\nb", {1, 1}, "a\r\nb"}),
    CaseName<KeyCase>);

// Ctrl+K and Ctrl+Q wait for a second key, which works the same with or without Ctrl held. In the
// row with Ctrl held, the strokes mark the block's begin and end and then delete it, leaving an
// empty text. An unknown second key ends the sequence without typing anything, so the arrow after
// it moves the caret as usual.
INSTANTIATE_TEST_SUITE_P(Classic, KeySetTable, ::testing::Values(
    KeyCase{"mark block begin and end", "Classic", "abcdef", {0, 1},
            {{'K', Ctrl}, {'B', None}, {vk::Right, None}, {vk::Right, None}, {'K', Ctrl}, {'K', None}}, "abcdef",
            {0, 3}, "bc"},
    KeyCase{"second key with ctrl held", "Classic", "abc", {0, 0},
            {{'K', Ctrl}, {'B', Ctrl}, {vk::End, None}, {'K', Ctrl}, {'K', Ctrl}, {'K', Ctrl}, {'Y', Ctrl}}, "",
            {0, 0}, ""},
    KeyCase{"quick line end and start", "Classic", "abc", {0, 1}, {{'Q', Ctrl}, {'D', None}}, "abc", {0, 3}, ""},
    KeyCase{"ctrl y deletes the line", "Classic", "a\nb\nc", {1, 0}, {{'Y', Ctrl}}, "a\nc", {1, 0}, ""},
    KeyCase{"bookmarks", "Classic", "a\nb\nc", {2, 1},
            {{'K', Ctrl}, {'3', None}, {vk::Home, Ctrl}, {'Q', Ctrl}, {'3', None}}, "a\nb\nc", {2, 1}, ""},
    KeyCase{"unknown second key is swallowed", "Classic", "ab", {0, 0}, {{'K', Ctrl}, {'W', None}, {vk::Right, None}},
            "ab", {0, 1}, ""}),
    CaseName<KeyCase>);

TEST(KeyDispatcher, KeyListStartsEmptyAndTakesNoKeyBeforeASetIsApplied)
{
    TMemoSource source;
    Load(source, "ab");
    TKeyDispatcher keys(source);
    EXPECT_TRUE(keys.Keys().Empty());
    EXPECT_FALSE(keys.KeyDown(vk::Right, {}));
    EXPECT_FALSE(keys.KeyDown(vk::Delete, {}));
    // Typing does not depend on a key set, so the "x" goes in. The tab does not: KeyPress leaves
    // it out.
    keys.KeyPress("x");
    keys.KeyPress("\t");
    EXPECT_EQ(Contents(source), "xab");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 1}));
}

// An empty name is what the preferences dialog stores when left alone; like
// any name that is no set it leaves the keys to the host, but typing goes on.
class UnknownMapping : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownMapping, KeepsTheNameAndEmptiesTheKeyList)
{
    TMemoSource source;
    Load(source, "abc");
    TKeyDispatcher keys(source);
    // A working set comes first, so that keys left over from it would be noticed; in Classic,
    // Ctrl+Y would delete the line.
    keys.SetKeyMapping("Classic");
    keys.SetKeyMapping(GetParam());
    // The unknown name is kept as given, so it can be read back unchanged.
    EXPECT_EQ(keys.KeyMapping(), GetParam());
    EXPECT_TRUE(keys.Keys().Empty());
    EXPECT_FALSE(keys.KeyDown(vk::Right, {}));
    EXPECT_FALSE(keys.KeyDown(vk::Delete, {}));
    EXPECT_FALSE(keys.KeyDown('Y', {ssCtrl}));
    keys.KeyPress("x");
    EXPECT_EQ(Contents(source), "xabc");
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownMapping, ::testing::Values("", "NoSuchSet"));

TEST(KeyDispatcher, ModifierKeysAloneNeitherRunNorBreakASequence)
{
    TMemoSource source;
    Load(source, "abc");
    TKeyDispatcher keys(source);
    // The name is found although the set is listed as "Classic", so case does not matter.
    keys.SetKeyMapping("classic");
    EXPECT_TRUE(keys.KeyDown('Q', {ssCtrl}));
    // Pressing Ctrl again for the second key sends a stroke of its own. It is not taken, but the
    // dispatcher must go on waiting.
    EXPECT_FALSE(keys.KeyDown(vk::Control, {ssCtrl}));
    EXPECT_TRUE(keys.WaitsForSecondKey());
    EXPECT_TRUE(keys.KeyDown('D', {}));
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 3}));
}

TEST(KeyDispatcher, InsertKeyTogglesTheSharedMode)
{
    TMemoSource source;
    Load(source, "ab");
    TKeyDispatcher keys(source);
    keys.SetKeyMapping("Default");
    TMemoSource::SetInsertMode(true);
    EXPECT_TRUE(keys.KeyDown(vk::Insert, {}));
    EXPECT_FALSE(TMemoSource::InsertMode());
    // With insert mode off the typed character takes the place of the "a" instead of moving it.
    keys.KeyPress("x");
    EXPECT_EQ(Contents(source), "xb");
    // The second press also leaves the shared mode switched on for the tests that follow.
    EXPECT_TRUE(keys.KeyDown(vk::Insert, {}));
    EXPECT_TRUE(TMemoSource::InsertMode());
}

TEST(KeyMappings, ListsTheSetNames)
{
    EXPECT_THAT(TKeyMappings::Names(), ElementsAre("Default", "Classic"));
    for (const std::string& name : TKeyMappings::Names())
        EXPECT_FALSE(TKeyMappings::Get(name).Empty()) << name;
}

TEST(KeyMappings, NoSequenceIsBoundTwice)
{
    for (const std::string& name : TKeyMappings::Names()) {
        // Kept in a variable because the check below compares addresses, so the walk and the
        // lookup must use the same object.
        const TKeyList list = TKeyMappings::Get(name);
        for (const TKeyBinding& binding : list.Bindings()) {
            // Find returns one binding for a sequence. Were it bound twice, one of the two would
            // get the address of the other.
            EXPECT_EQ(list.Find(binding.Keys), &binding) << name << " key " << binding.Keys.front().Key;
            // A single key that also began a longer sequence would leave it open whether to run
            // its operation or to wait for the next key.
            if (binding.Keys.size() == 1) {
                EXPECT_FALSE(list.IsPrefix(binding.Keys)) << name << " key " << binding.Keys.front().Key;
            }
        }
    }
}

}  // namespace
