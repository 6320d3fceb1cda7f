// Brackets beside the caret: which pair is found, what the window shows of
// it and where the matching-bracket key takes the caret. Comments and
// strings are coloured by the shipped VHDL scheme.

#include "WidgetSupport.h"

#include "platform/memo/BracketMatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using widgettest::Editor;

// gtest prints positions in failure messages through this. It stands in the global namespace
// beside TextPosition, because lookup by argument type would not search the unnamed namespace
// below.
static std::ostream& operator<<(std::ostream& out, const TextPosition& position)
{
    return out << "(" << position.line << "," << position.column << ")";
}

namespace {

// The caret column n lies between characters n - 1 and n, so a bracket may stand on either side of
// it. In pair the first position is the bracket beside the caret and the second its partner,
// whichever of them comes first in the text.
struct TBracketCase {
    const char* name;
    const char* text;
    TextPosition caret;
    std::optional<TBracketPair> pair;
};

class Brackets : public testing::TestWithParam<TBracketCase> {
protected:
    void SetUp() override
    {
        editor_.setText(GetParam().text);
        editor_.source().SetSyntaxParser(parser_.get());
        editor_.source().SetCaretPos(GetParam().caret);
    }

    // Declared before editor_ and so destroyed after it, since the editor's source is given only a
    // bare pointer to the parser.
    const std::unique_ptr<TSyntaxParser> parser_ = widgettest::ShippedParser("VHDL");
    Editor editor_;
};

TEST_P(Brackets, PairWithTheirPartnerOfTheSameKindAndColouring)
{
    const std::optional<TBracketPair>& found = editor_.memo().MatchedBrackets();
    ASSERT_EQ(found.has_value(), GetParam().pair.has_value());
    if (!found)
        return;
    EXPECT_EQ(found->bracket, GetParam().pair->bracket);
    EXPECT_EQ(found->partner, GetParam().pair->partner);
}

// Both brackets of a pair show boxed; a bracket without partner does not.
TEST_P(Brackets, ShowBothBracketsOfAPair)
{
    const QColor frame(0, 120, 215);
    const TextPosition caret = GetParam().caret;
    // The characters right and left of the caret. At column 0 the left one would be -1, which the
    // loop leaves out.
    const TextPosition brackets[] = {{caret.line, caret.column}, {caret.line, caret.column - 1}};
    if (!GetParam().pair) {
        for (const TextPosition at : brackets)
            EXPECT_FALSE(at.column >= 0 && editor_.cellShows(at, frame)) << at;
        return;
    }
    EXPECT_TRUE(editor_.cellShows(GetParam().pair->bracket, frame));
    EXPECT_TRUE(editor_.cellShows(GetParam().pair->partner, frame));
}

// Ctrl+B and Ctrl+] go to the partner, on the same side of it as the caret
// was of its own bracket, and come back.
TEST_P(Brackets, TheKeyJumpsToThePartnerAndBack)
{
    const TextPosition caret = GetParam().caret;
    for (const int key : {Qt::Key_B, Qt::Key_BracketRight}) {
        // Each key starts from the case's own caret, because the key before it may have left the
        // caret at the partner.
        editor_.source().SetCaretPos(caret);
        editor_.key(key, Qt::ControlModifier);
        if (!GetParam().pair) {
            EXPECT_EQ(editor_.source().CaretPos(), caret);
            continue;
        }
        // 0 when the caret is before its bracket, 1 when after it. For "AfterAnOpener" caret 2 and
        // bracket 1 give 1, so with the partner at 3 the caret must land on 4.
        const int32_t side = caret.column - GetParam().pair->bracket.column;
        const TextPosition partner = GetParam().pair->partner;
        EXPECT_EQ(editor_.source().CaretPos(), (TextPosition{partner.line, partner.column + side})) << key;
        // Coming back is checked only from before a bracket. After one, the caret can land between
        // two: in "((a));" it goes from 5 to 1, with an opener on both sides.
        if (side == 0) {
            editor_.key(key, Qt::ControlModifier);
            EXPECT_EQ(editor_.source().CaretPos(), caret) << "back";
        }
    }
}

// A bracket pairs only with one of its own colouring. In "CommentedPairsAmongThemselves" the
// opener in the first comment skips the code pair at columns 5 and 7 and finds the closer in the
// second comment, at column 13.
INSTANTIATE_TEST_SUITE_P(
    Widget, Brackets,
    testing::Values(
        TBracketCase{"BeforeAnOpener", "f(a);", {0, 1}, TBracketPair{{0, 1}, {0, 3}}},
        TBracketCase{"AfterACloser", "f(a);", {0, 4}, TBracketPair{{0, 3}, {0, 1}}},
        TBracketCase{"AfterAnOpener", "f(a);", {0, 2}, TBracketPair{{0, 1}, {0, 3}}},
        TBracketCase{"NoBracketBeside", "f(a);", {0, 0}, std::nullopt},
        TBracketCase{"NestedOfOtherKinds", "x([a][b]);", {0, 1}, TBracketPair{{0, 1}, {0, 8}}},
        TBracketCase{"NestedOfTheSameKind", "((a));", {0, 5}, TBracketPair{{0, 4}, {0, 0}}},
        TBracketCase{"OverLines", "x := (a\n  + b);", {0, 5}, TBracketPair{{0, 5}, {1, 5}}},
        TBracketCase{"CommentedCloserIsSkipped", "x := (a -- )\n);", {0, 5}, TBracketPair{{0, 5}, {1, 0}}},
        TBracketCase{"CommentedPairsAmongThemselves", "-- ( here\nx := ( ); -- )", {0, 3},
                     TBracketPair{{0, 3}, {1, 13}}},
        TBracketCase{"QuotedCloserIsSkipped", "f(\")\");", {0, 1}, TBracketPair{{0, 1}, {0, 5}}},
        TBracketCase{"Unclosed", "f(a;", {0, 1}, std::nullopt},
        TBracketCase{"OtherKindDoesNotClose", "f(a];", {0, 1}, std::nullopt}),
    [](const testing::TestParamInfo<TBracketCase>& info) { return std::string(info.param.name); });

}  // namespace
