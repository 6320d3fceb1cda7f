/*
 * Checks that the event loop colours the text on to its end after a window has been painted,
 * starts again after an edit, and does nothing of the kind with the options cleared. The text is
 * far longer than a window, so painting alone cannot reach its end.
 */
#include "WidgetSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kLines = 20000;

// Lets the event loop run its idle work until the text is coloured to its
// end, for a bounded number of rounds.
bool IdleUntilColouredToEnd(TMemoSource& source)
{
    // The loop stops as soon as the end is reached. The state is asked once more after it, so
    // running out of rounds gives false.
    for (int round = 0; round < 100000 && !source.Colouring().ColouredToEnd(); ++round)
        QCoreApplication::processEvents();
    return source.Colouring().ColouredToEnd();
}

TEST(IdleColouring, TheTextIsColouredAheadAfterPaintingAndAgainAfterAnEdit)
{
    widgettest::Editor editor;
    const auto parser = widgettest::ShippedParser("VHDL");
    editor.source().SetSyntaxParser(parser.get());
    std::string text;
    for (int line = 0; line < kLines; ++line)
        text += "signal s" + std::to_string(line) + " : bit; -- spare\n";
    editor.setText(text);
    editor.grab();
    ColouringCache& colouring = editor.source().Colouring();
    // Painting must stop short of the end, or the wait below would prove nothing.
    EXPECT_FALSE(colouring.ColouredToEnd());
    ASSERT_TRUE(IdleUntilColouredToEnd(editor.source()));
    // The "--" comment on each line ends with that line, so no comment is open after the last one.
    EXPECT_EQ(TLineState::Unpack(colouring.EndState(kLines - 1)).ScanState, ssNone);

    // A comment opened near the top reaches every line below it.
    ASSERT_TRUE(editor.source().Text().InsertText({3, 0}, "/*"));
    editor.grab();
    EXPECT_FALSE(colouring.ColouredToEnd());
    ASSERT_TRUE(IdleUntilColouredToEnd(editor.source()));
    EXPECT_EQ(TLineState::Unpack(colouring.EndState(kLines - 1)).ScanState, ssMultiLineComment);
}

TEST(IdleColouring, NothingIsColouredAheadWithSyntaxColouringOff)
{
    widgettest::Editor editor;
    const auto parser = widgettest::ShippedParser("VHDL");
    editor.source().SetSyntaxParser(parser.get());
    editor.memo().SetOptions({});
    editor.setText(std::string(kLines, '\n'));
    editor.grab();
    // Work that must not happen cannot be waited for, so a fixed number of rounds gives it the
    // chance to.
    for (int round = 0; round < 1000; ++round)
        QCoreApplication::processEvents();
    EXPECT_FALSE(editor.source().Colouring().ColouredToEnd());
}

}  // namespace
