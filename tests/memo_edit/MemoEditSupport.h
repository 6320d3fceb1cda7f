/*
 * Gives the editing tests a common fixture, table rows and operations that can be combined. An
 * operation is a function on a source, so wrappers can add repetition or overwrite mode to any
 * other operation. For a row, the fixture loads text, options and caret, runs the operation, and
 * compares what it left. Insert mode is shared by all sources, so the fixture sets it before and
 * after each test to keep one test from affecting the next.
 */
#pragma once

#include "platform/memo/MemoSource.h"
#include "platform/memo/MemoryClipboard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Texts in tests are written with "\n" between lines.
inline std::string Contents(const TMemoSource& source)
{
    std::string text = source.Text().SaveToBytes();
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only a carriage return directly before a line feed is dropped; a lone one stays in the
        // result and makes a comparison fail.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        lines += text[at];
    }
    return lines;
}

// Lets a failed comparison print positions as readable pairs instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const TextPosition& position)
{
    return out << "(" << position.line << "," << position.column << ")";
}

using Operation = std::function<void(TMemoSource&)>;

// One row of an editing table: a text with the caret and options, an
// operation, and the text and caret it must leave.
struct EditCase {
    const char* name;
    const char* text;
    // Line and column both count from 0, and the column may lie behind the end of the line.
    TextPosition caret;
    TStringsOptions options;
    Operation operation;
    const char* expected;
    TextPosition expectedCaret;
};

inline std::ostream& operator<<(std::ostream& out, const EditCase& c)
{
    return out << c.name;
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores: "a-b" turns into "a_b". Names within one table must still differ after that.
inline std::string CaseName(const ::testing::TestParamInfo<EditCase>& info)
{
    std::string name = info.param.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // have.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// A source of its own with a clipboard of its own, in insert mode.
class MemoEditTest : public ::testing::Test {
protected:
    MemoEditTest()
    {
        TMemoSource::SetInsertMode(true);
        source.SetClipboard(clipboard);
        source.Viewport().SetSize(10, 40);
    }
    ~MemoEditTest() override { TMemoSource::SetInsertMode(true); }

    // Options are set first so that they are already in force when the text is loaded and the
    // caret placed. The caret comes last because its position refers to the new text.
    void Load(const std::string& text, TextPosition caret = {}, TStringsOptions options = {})
    {
        source.SetOptions(options);
        source.Text().LoadFromBytes(text);
        source.SetCaretPos(caret);
    }

    void Run(const EditCase& c)
    {
        Load(c.text, c.caret, c.options);
        c.operation(source);
        EXPECT_EQ(Contents(source), c.expected);
        EXPECT_EQ(source.CaretPos(), c.expectedCaret);
    }

    // A failed ASSERT returns from this helper only, which keeps the later checks from looking at
    // a missing selection; the calling test carries on. Start and end are given in text order,
    // whichever way the selection was made.
    void ExpectSelection(TextPosition start, TextPosition end, TSelectionType type = stStream)
    {
        ASSERT_TRUE(source.HasSelection());
        EXPECT_EQ(source.Selection().Type(), type);
        EXPECT_EQ(source.Selection().Start(), start);
        EXPECT_EQ(source.Selection().End(), end);
    }

    // Declared before the source, so it is constructed first and destroyed last, and exists for as
    // long as the source that was given it.
    MemoryClipboard clipboard;
    TMemoSource source;
};

class MemoEditTable : public MemoEditTest, public ::testing::WithParamInterface<EditCase> {};

inline Operation Move(TCaretMove move)
{
    return [move](TMemoSource& s) { s.MoveCaret(move); };
}

inline Operation Repeat(int times, Operation operation)
{
    return [times, operation](TMemoSource& s) {
        for (int i = 0; i < times; ++i)
            operation(s);
    };
}

// Switches the mode when the operation runs, after loading, and does not switch it back; the
// fixture's destructor does that.
inline Operation Overwriting(Operation operation)
{
    return [operation](TMemoSource& s) {
        TMemoSource::SetInsertMode(false);
        operation(s);
    };
}
