/*
 * Checks when a text reports state changes as bit masks, and how long a clipboard remembers that
 * its text is a column block. The fixture's handler collects each mask in order, so the event
 * tests compare the whole sequence of reports and would notice one too many. The clipboard test
 * needs no fixture.
 */
#include "platform/memo/MemoText.h"
#include "platform/memo/MemoryClipboard.h"
#include "platform/memo/StateEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StateEventsTest : public testing::Test {
protected:
    void SetUp() override
    {
        text.Events().SetHandler([this](uint32_t state) { raised.push_back(state); });
    }

    MemoText text;
    std::vector<uint32_t> raised;
};

TEST_F(StateEventsTest, BitsOfOneOperationAreRaisedOnceAtItsEnd)
{
    {
        StateEvents::Operation outer(text.Events());
        text.Events().Raise(msCaretMoved);
        {
            StateEvents::Operation inner(text.Events());
            text.Events().Raise(msInsertModeChanged);
        }
        EXPECT_TRUE(raised.empty());
        // Changes the modified flag inside the outer operation, so its bit joins the waiting mask.
        // The caret bit is raised twice but appears once, as the bits are combined with or.
        ASSERT_TRUE(text.InsertText({0, 0}, "x"));
        text.Events().Raise(msCaretMoved);
    }
    EXPECT_EQ(raised, (std::vector<uint32_t>{msCaretMoved | msInsertModeChanged | msModifiedChanged}));
}

TEST_F(StateEventsTest, TheModifiedBitComesOnlyWhenTheFlagChanges)
{
    ASSERT_TRUE(text.InsertText({0, 0}, "a"));
    ASSERT_TRUE(text.InsertText({0, 0}, "b"));
    ASSERT_TRUE(text.ReplaceLine(0, "multi\nline"));
    EXPECT_EQ(raised, (std::vector<uint32_t>{msModifiedChanged}));
    raised.clear();
    text.SetModified(false);
    ASSERT_TRUE(text.InsertText({0, 0}, "c"));
    ASSERT_TRUE(text.Undo());
    // One report each for SetModified clearing the flag, the insert setting it, and the undo
    // returning to the state that was marked unmodified.
    EXPECT_EQ(raised, (std::vector<uint32_t>{msModifiedChanged, msModifiedChanged, msModifiedChanged}));
    EXPECT_FALSE(text.Modified());
}

TEST(MemoryClipboardTest, AColumnBlockLastsOnlyWhileItsCopyIsThere)
{
    MemoryClipboard clipboard;
    EXPECT_FALSE(clipboard.HasText());
    clipboard.SetContent({"ab\r\ncd", true});
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_TRUE(clipboard.Content().columnBlock);
    EXPECT_EQ(clipboard.Content().text, "ab\r\ncd");
    clipboard.SetForeignText("ab\r\ncd");
    EXPECT_FALSE(clipboard.Content().columnBlock);
    clipboard.Empty();
    EXPECT_FALSE(clipboard.HasText());
    EXPECT_TRUE(clipboard.Content().text.empty());
}

}  // namespace
