/*
 * Checks the marks a text view keeps on its lines (break points, the execution point and the error
 * line) through the view's own calls. Each test starts with a fresh view on 200 numbered lines,
 * changes states and then looks at whether a state is set, which line style is shown or where
 * caret and window went. A line can hold several states at once but shows one style, so removing
 * one state has to bring back the style of the other.
 */
#include "TextViewFixture.h"

namespace {

class LineStateTest : public TextViewFixture {
protected:
    // The base fixture is set up before the view is made. Lines are numbered from 0 to 199, so 200
    // is the first that does not exist.
    void SetUp() override
    {
        TextViewFixture::SetUp();
        view_ = makeView();
        std::string text;
        for (int line = 0; line < 200; ++line)
            text += "line " + std::to_string(line) + "\n";
        view_->MemoSource().Text().LoadFromBytes(text);
    }

    // The name of the line style a line shows, empty for none.
    std::string styleOf(int32_t line) const
    {
        // The line's state gives the number of a style, which is looked up in the view's style
        // table; a null pointer from there means no style.
        const TTextStyle* style = view_->TextStyles().At(view_->MemoSource().Text().GetLineStates().Style(line));
        return style ? style->Name : std::string();
    }
    int32_t caretLine() const { return view_->MemoSource().CaretLine(); }
    int32_t topLine() const { return view_->MemoSource().Viewport().TopLine(); }

    std::unique_ptr<TTextView> view_;
};

TEST_F(LineStateTest, TogglingABreakPointTwiceLeavesNoMarkAndNoColour)
{
    view_->ToggleBreakPoint(4);
    EXPECT_TRUE(view_->HasBreakPoint(4));
    EXPECT_EQ(styleOf(4), "BreakPoint");
    view_->ToggleBreakPoint(4);
    EXPECT_FALSE(view_->HasBreakPoint(4));
    EXPECT_EQ(styleOf(4), "");
}

TEST_F(LineStateTest, RemovingABreakPointBringsBackTheOtherState)
{
    view_->HighlightExecutionPoint(10);
    view_->AddBreakPoint(10);
    EXPECT_EQ(styleOf(10), "BreakPoint");
    view_->MemoSource().SetCaretPos({30, 2});
    view_->RemoveBreakPoint(10);
    EXPECT_TRUE(view_->HasExecutionPoint(10));
    EXPECT_EQ(styleOf(10), "ExecutionPoint");
    EXPECT_EQ(caretLine(), 10);

    view_->HighlightErrorLine(20);
    view_->AddBreakPoint(20);
    view_->RemoveBreakPoint(20);
    EXPECT_EQ(styleOf(20), "Error line");
    // Removing also clears a disabled break point.
    view_->SetLineState(TTextView::DisabledBreakPoint, 30);
    view_->RemoveBreakPoint(30);
    EXPECT_FALSE(view_->HasLineState(TTextView::DisabledBreakPoint, 30));
}

TEST_F(LineStateTest, RemovingAllBreakPointsEndsOnTheExecutionPoint)
{
    for (int32_t line : {2, 10, 150})
        view_->AddBreakPoint(line);
    view_->HighlightExecutionPoint(10);
    view_->MemoSource().SetCaretPos({100, 0});
    view_->RemoveAllBreakPoints();
    for (int32_t line : {2, 10, 150})
        EXPECT_FALSE(view_->HasBreakPoint(line));
    EXPECT_EQ(caretLine(), 10);
    EXPECT_EQ(styleOf(10), "ExecutionPoint");
    EXPECT_EQ(styleOf(150), "");
}

TEST_F(LineStateTest, TheExecutionPointAndTheErrorMarkMoveFromLineToLine)
{
    view_->AddBreakPoint(3);
    view_->HighlightExecutionPoint(3);
    view_->HighlightExecutionPoint(50);
    EXPECT_FALSE(view_->HasExecutionPoint(3));
    EXPECT_EQ(styleOf(3), "BreakPoint");
    EXPECT_TRUE(view_->HasExecutionPoint(50));
    EXPECT_EQ(caretLine(), 50);

    view_->HighlightErrorLine(60);
    view_->HighlightErrorLine(70);
    EXPECT_FALSE(view_->HasErrorLine(60));
    EXPECT_EQ(styleOf(60), "");
    view_->ClearErrorLine();
    EXPECT_FALSE(view_->HasErrorLine(70));
    view_->ClearExecutionPoint();
    EXPECT_FALSE(view_->HasExecutionPoint(50));
    EXPECT_EQ(styleOf(50), "");
}

TEST_F(LineStateTest, HighlightingScrollsTheLineIntoTheMiddle)
{
    const int32_t shown = view_->MemoSource().Viewport().LinesShown();
    ASSERT_GT(shown, 4);
    // Just below the last row still counts as inside: only the caret's own
    // scrolling moves the window, by one line.
    view_->HighlightExecutionPoint(shown);
    EXPECT_EQ(topLine(), 1);
    view_->HighlightExecutionPoint(120);
    EXPECT_EQ(topLine(), 120 - shown / 2);
    // The error line always goes to the middle, the text's start at the top.
    view_->HighlightErrorLine(125);
    EXPECT_EQ(topLine(), 125 - shown / 2);
    view_->HighlightErrorLine(1);
    EXPECT_EQ(topLine(), 0);
}

TEST_F(LineStateTest, InvalidLinesAndUnknownNamesSetNoState)
{
    view_->MemoSource().SetCaretPos({5, 1});
    // -1 lies before the text, 200 just behind its last line. Neither call may set a mark or move
    // the caret from {5, 1}.
    for (int32_t line : {-1, 200, 5000}) {
        view_->AddBreakPoint(line);
        view_->ToggleBreakPoint(line);
        EXPECT_FALSE(view_->HasBreakPoint(line));
    }
    view_->SetLineState("Bookmark1", 7);  // a picture without a line style
    view_->SetLineState("No such state", 7);
    EXPECT_EQ(styleOf(7), "");
    EXPECT_EQ(view_->MemoSource().Text().GetLineStates().Marks(7), 0u);
    EXPECT_FALSE(view_->HasLineState("No such state", 7));
    EXPECT_EQ(view_->MemoSource().CaretPos(), (TextPosition{5, 1}));
}

TEST_F(LineStateTest, HighlightingALineThatDoesNotExistStillClearsTheOldMarkAndMovesTheCaret)
{
    view_->HighlightExecutionPoint(10);
    view_->HighlightErrorLine(20);
    view_->MemoSource().SetCaretPos({5, 1});
    view_->HighlightExecutionPoint(5000);
    EXPECT_GE(caretLine(), view_->MemoSource().Text().LineCount() - 1);
    EXPECT_EQ(view_->MemoSource().CaretColumn(), 0);
    view_->HighlightErrorLine(-1);
    EXPECT_EQ(caretLine(), 0);
    for (int32_t line : {10, 20}) {
        EXPECT_FALSE(view_->HasExecutionPoint(line));
        EXPECT_FALSE(view_->HasErrorLine(line));
        EXPECT_EQ(styleOf(line), "");
    }
}

TEST_F(LineStateTest, StatesMoveWithTheirLines)
{
    view_->AddBreakPoint(10);
    view_->MemoSource().Text().InsertText({2, 0}, "new\nlines\n");
    EXPECT_TRUE(view_->HasBreakPoint(12));
    EXPECT_FALSE(view_->HasBreakPoint(10));
    view_->MemoSource().Text().DeleteLines(12, 1);
    EXPECT_FALSE(view_->HasBreakPoint(12));
}

}  // namespace
