/*
 * Drives the item dialogs, the style dialog and the item grid through their widgets and checks
 * what they hand back. Most tests build a form without showing it, click buttons by object name
 * and read the form's accessors. The required-field cases are a table of form factories run by one
 * parameterised test. The last test calls the Edit routines instead, which open their dialogs
 * modally, so a TDialogScript has to be alive to answer them.
 */
#include "languages/dialogs/DelimiterForm.h"
#include "languages/dialogs/DualLineForm.h"
#include "languages/dialogs/ItemGrid.h"
#include "languages/dialogs/NumbersForm.h"
#include "languages/dialogs/SingleLineForm.h"
#include "languages/dialogs/SyntaxStyleForm.h"
#include "syntax/SyntaxScheme.h"
#include "tests/languages_dialogs/DialogTestSupport.h"
#include "platform/vcl/Graphics.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <memory>

namespace {

struct TRequiredCase {
    const char* what;
    // A factory and not a finished form: the table is filled while tests are registered, but Qt
    // needs a QApplication before any widget, and that is made only when the test environment is
    // set up.
    std::function<std::unique_ptr<QDialog>()> make;
    const char* blankEdit;  // nullptr: OK is taken
};

class RequiredFieldTest : public ::testing::TestWithParam<TRequiredCase> {};

TEST_P(RequiredFieldTest, OkFocusesTheFirstBlankRequiredEditOrCloses)
{
    const auto form = GetParam().make();
    Click(*form, "OK");
    if (GetParam().blankEdit) {
        // A new QDialog already has the result Rejected, so this shows just that OK did not
        // accept. The focus checks tell which edit held it back; focusWidget() works on a form
        // that is not shown.
        EXPECT_EQ(form->result(), QDialog::Rejected);
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_EQ(form->focusWidget()->objectName().toStdString(), GetParam().blankEdit);
    } else {
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
}

template <class Form, class... Args>
std::function<std::unique_ptr<QDialog>()> Making(Args... args)
{
    // Copies the arguments, as the closure runs after Making has returned. String literals arrive
    // as pointers that stay valid for the whole run.
    return [=] { return std::make_unique<Form>(args...); };
}

// `what` ends up in the test name, so it must be unique and free of blanks and punctuation.
// TCommentForm wants the right edit for kind 1 but not for 0 or 2; TStringForm wants it for kind 0
// too.
INSTANTIATE_TEST_SUITE_P(
    ItemDialogs, RequiredFieldTest,
    ::testing::Values(
        TRequiredCase{"OnlyBlanks", Making<TSingleLineForm>("c", "l", " \t "), "Edit"},
        TRequiredCase{"LeadingBlanks", Making<TSingleLineForm>("c", "l", "  x"), nullptr},
        TRequiredCase{"DualLeftBlank", Making<TDualLineForm>("c", "a", "b", " ", " "), "LeftEdit"},
        TRequiredCase{"DualRightBlank", Making<TDualLineForm>("c", "a", "b", "x", " "), "RightEdit"},
        TRequiredCase{"MultiLineCommentNeedsRight", Making<TCommentForm>("/*", "", 1), "RightEdit"},
        TRequiredCase{"SingleLineCommentDoesNot", Making<TCommentForm>("//", "", 0), nullptr},
        TRequiredCase{"FullLineCommentDoesNot", Making<TCommentForm>("*", "", 2), nullptr},
        TRequiredCase{"CommentLeftFirst", Making<TCommentForm>("", "", 1), "LeftEdit"},
        TRequiredCase{"SingleLineStringNeedsRight", Making<TStringForm>("\"", "", 0), "RightEdit"},
        TRequiredCase{"StringComplete", Making<TStringForm>("'", "'", 1), nullptr},
        TRequiredCase{"PrefixNeedsLeft", Making<TNumbersForm>(true, " ", 0, ""), "Left"},
        TRequiredCase{"SuffixAlone", Making<TNumbersForm>(true, "h", 1, ""), nullptr},
        TRequiredCase{"PairNeedsRight", Making<TNumbersForm>(true, "0x", 2, ""), "Right"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ItemDialogs, TextsComeBackAsTypedAndCutTo255Characters)
{
    TSingleLineForm form("c", "l", "");
    Type(form, "Edit", "  padded ");
    EXPECT_EQ(form.Value(), "  padded ");
    Type(form, "Edit", std::string(300, 'k'));
    EXPECT_EQ(form.Value(), std::string(255, 'k'));
    // Type reads the bytes as Latin-1 and Value gives Latin-1 back: three characters in three
    // bytes, where UTF-8 would take five.
    Type(form, "Edit", "\xE9t\xE9");
    EXPECT_EQ(form.Value(), "\xE9t\xE9");
}

TEST(ItemDialogs, CommentRightEditFollowsTheKindButKeepsItsText)
{
    TCommentForm form("(*", "*)", 1);
    auto* right = Child<QLineEdit>(form, "RightEdit");
    EXPECT_TRUE(right->isEnabled());
    // Leaving kind 1 disables the right edit without clearing it, so "*)" still comes back after
    // OK.
    Click(form, "Kind0");
    EXPECT_FALSE(right->isEnabled());
    EXPECT_FALSE(Child<QLabel>(form, "RightLabel")->isEnabled());
    Click(form, "OK");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Kind(), 0);
    EXPECT_EQ(form.Right(), "*)");
}

TEST(ItemDialogs, StringEditsAreAlwaysEnabled)
{
    TStringForm form("\"", "\"", 1);
    Click(form, "Kind0");
    EXPECT_TRUE(Child<QLineEdit>(form, "RightEdit")->isEnabled());
    EXPECT_EQ(form.windowTitle(), " Edit String");
}

TEST(ItemDialogs, PrefixAndSuffixIsOfferedWhenAllowedOrAlreadyChosen)
{
    // The button is enabled when allowed or when the kind is already nkPrefixAndSuffix: {nkPrefix,
    // false} disables it, {nkPrefixAndSuffix, false} does not.
    struct {
        int kind;
        bool allow;
        bool offered;
    } const cases[] = {{nkPrefix, false, false}, {nkPrefix, true, true}, {nkSuffix, false, false},
                       {nkPrefixAndSuffix, false, true}, {nkPrefixAndSuffix, true, true}};
    for (const auto& c : cases) {
        TNumbersForm form(c.allow, "x", c.kind, "y");
        EXPECT_EQ(Child<QAbstractButton>(form, "PrefixAndSuffix")->isEnabled(), c.offered)
            << c.kind << " " << c.allow;
    }
}

TEST(ItemDialogs, NumberLabelsAndRightEditFollowTheKind)
{
    struct {
        const char* radio;
        const char* left;
        const char* right;
        bool rightShown;
        int kind;
    } const cases[] = {{"Prefix", "Prefix :", "", false, nkPrefix},
                       {"Suffix", "Suffix :", "", false, nkSuffix},
                       {"PrefixAndSuffix", "Prefix :", "Suffix :", true, nkPrefixAndSuffix}};
    TNumbersForm form(true, "0x", nkPrefix, "h");
    for (const auto& c : cases) {
        Click(form, c.radio);
        EXPECT_EQ(Child<QLabel>(form, "LeftLabel")->text().toStdString(), c.left);
        EXPECT_EQ(Child<QLabel>(form, "RightLabel")->text().toStdString(), c.right);
        // isVisible() would be false for every child of a form that is not shown; isHidden() tells
        // whether the edit itself was hidden.
        EXPECT_EQ(!Child<QLineEdit>(form, "Right")->isHidden(), c.rightShown);
        EXPECT_EQ(form.Kind(), c.kind);
    }
}

TEST(ItemDialogs, StyleFormStoresColoursFontStyleAndDefaultBackgroundOnly)
{
    TAttrItem style;
    style.FontID = 7;
    style.UseDefFont = false;
    style.Font.Color = clRed;
    style.Font.Style = fsItalic;
    style.BackColor = clYellow;
    style.UseDefBack = false;
    TSyntaxStyleForm form(style);
    // The buttons toggle: italic plus Bold minus Italic leaves fsBold alone, and the default
    // background goes from false to true.
    Click(form, "Bold");
    Click(form, "Italic");
    Click(form, "UseDefaultBackground");
    TAttrItem stored;
    // Differs from the 7 above, so a Store that copied FontID would show. UseDefFont likewise must
    // not take the false given to the form.
    stored.FontID = 3;
    form.Store(stored);
    EXPECT_EQ(stored.Font.Color, clRed);
    EXPECT_EQ(stored.BackColor, clYellow);
    EXPECT_EQ(stored.Font.Style, fsBold);
    EXPECT_TRUE(stored.UseDefBack);
    EXPECT_EQ(stored.FontID, 3);
    EXPECT_TRUE(stored.UseDefFont);
}

}  // namespace

namespace {

TEST(ItemGrid, ASelectedRowOutsideTheViewBecomesTheLastVisibleOrTheTopShowsFromZero)
{
    TItemGrid grid("Grid", ShareColumnRule(70), nullptr);
    std::vector<std::pair<std::string, std::string>> rows(100, {"name", "type"});
    grid.Fill(rows);
    grid.resize(200, 200);
    grid.show();
    const int visible = grid.VisibleRows();
    ASSERT_GT(visible, 2);
    // Each row starts from the top the one before left. With 10 visible rows, 50 gives top 41; 41
    // is in view and moves nothing; 9 lies above and becomes the last visible row, top 0; 99 gives
    // top 90.
    struct {
        int row;
        int top;
    } const cases[] = {{50, 50 - visible + 1}, {50 - visible + 1, 50 - visible + 1}, {visible - 1, 0}, {99, 100 - visible}};
    for (const auto& c : cases) {
        grid.SelectRow(c.row);
        EXPECT_EQ(grid.TopRow(), c.top) << c.row;
        EXPECT_EQ(grid.SelectedRow(), c.row);
    }
}

TEST(ItemRoutines, CancelLeavesEveryArgumentAndOkReturnsTheFields)
{
    std::string value = "old";
    {
        // The block ends the script before the checks below, and its destructor reports a step
        // whose dialog did not open.
        TDialogScript script({[](QDialog& dialog) {
            Type(dialog, "Edit", "new");
            Click(dialog, "Cancel");
        }});
        EXPECT_FALSE(EditSingleLine("c", "l", value));
    }
    EXPECT_EQ(value, "old");

    std::string left = "(*", right = "*)";
    int kind = 1;
    {
        // The step TypeOk builds is called at once on the same dialog, so choosing the kind,
        // typing and OK make up one step.
        TDialogScript script({[](QDialog& dialog) {
            Click(dialog, "Kind2");
            TypeOk("LeftEdit", "*")(dialog);
        }});
        EXPECT_TRUE(EditComment(left, right, kind));
    }
    EXPECT_EQ(left, "*");
    EXPECT_EQ(right, "*)");
    EXPECT_EQ(kind, 2);

    TAttrItem style;
    style.Font.Style = fsItalic;
    style.UseDefBack = false;
    {
        TDialogScript script({[](QDialog& dialog) {
            Click(dialog, "Bold");
            Click(dialog, "UseDefaultBackground");
            Click(dialog, "Cancel");
        }});
        EXPECT_FALSE(EditStyle(style));
    }
    EXPECT_EQ(style.Font.Style, fsItalic);
    EXPECT_FALSE(style.UseDefBack);
}

}  // namespace
