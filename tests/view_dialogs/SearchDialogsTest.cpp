/*
 * Drives the find, replace and go-to-line dialogs with scripted input and checks what reaches the
 * search options, the selection and the text. Where a dialog runs modally, a TScriptedDriver is
 * set up before the call that opens it, because that call returns only once the dialog has closed;
 * its lambdas serve the dialogs in opening order. The fixture ties a search object to one text and
 * one options object, and tests either go through that object or build a dialog directly on the
 * same options. The last test uses a whole text window and the shared options instead.
 */
#include "platform/memo/MemoFindReplace.h"
#include "platform/memo/MemoSource.h"
#include "support/DialogDriver.h"
#include "support/TestPaths.h"
#include "view/dialogs/RadioGroup.h"
#include "view/dialogs/ReplaceDialog.h"
#include "view/dialogs/SearchDialog.h"
#include "view/TextWindow.h"
#include "view/dialogs/ServerSearchDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class SearchDialogsTest : public testing::Test {
protected:
    SearchDialogsTest()
    {
        source.Text().LoadFromBytes("alpha beta\ngamma beta\nbeta delta\n");
        search.SetDialogFactory(&dialogs);
    }

    TSearchOptions options;
    TMemoSource source;
    // Members are constructed in declaration order, so source and options must stay above the
    // search object that is built from them. Tests read the results of a search from this same
    // options object.
    TMemoFindReplace search{source, options};
    TServerSearchDialogs dialogs;
};

TEST_F(SearchDialogsTest, FindRunsWithTheDialogAndItReopensEmptyWithTheLastDirectionAndScope)
{
    source.Select({0, 0}, {2, 10});
    TScriptedDriver driver({
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), " Find Text");
            Type(dialog, "SearText", "beta");
            Find<QRadioButton>(dialog, "dirBackward").setChecked(true);
            Find<TRadioGroup>(dialog, "ScopeGroup").SetItemIndex(1);
            Find<TRadioGroup>(dialog, "OriginGroup").SetItemIndex(0);
            Press(dialog, "OkButton");
        },
        [](QDialog& dialog) {
            // The first run left "beta" in the options, yet the field starts empty, while
            // direction and scope come back as last confirmed.
            EXPECT_EQ(Find<QLineEdit>(dialog, "SearText").text(), "");
            EXPECT_TRUE(Focused(dialog, "SearText"));
            EXPECT_TRUE(Find<QRadioButton>(dialog, "dirBackward").isChecked());
            EXPECT_FALSE(Find<QRadioButton>(dialog, "dirForward").isChecked());
            EXPECT_EQ(Find<TRadioGroup>(dialog, "ScopeGroup").ItemIndex(), 1);
            Press(dialog, "CancelButton");
        },
    });
    ASSERT_TRUE(search.Find());
    EXPECT_EQ(source.Selection().Start(), (TextPosition{2, 0}));
    EXPECT_EQ(options.TextToFind, "beta");

    // Cancelling makes Find return false and must leave the options of the first run intact,
    // including the text that the reopened dialog did not show.
    EXPECT_FALSE(search.Find());
    EXPECT_EQ(driver.Runs(), 2u);
    EXPECT_EQ(options.TextToFind, "beta");
    EXPECT_EQ(options.Direction, sdBackward);
    EXPECT_EQ(options.Scope, ssSelectedText);
}

TEST_F(SearchDialogsTest, OkReadsEveryControlIntoTheOptions)
{
    TScriptedDriver driver({[](QDialog& dialog) {
        Type(dialog, "SearText", "x+");
        Find<QCheckBox>(dialog, "CaseSens").setChecked(true);
        Find<QCheckBox>(dialog, "WholeWord").setChecked(true);
        Find<QCheckBox>(dialog, "RegExpr").setChecked(true);
        Find<TRadioGroup>(dialog, "ScopeGroup").SetItemIndex(1);
        Find<TRadioGroup>(dialog, "OriginGroup").SetItemIndex(1);
        Press(dialog, "OkButton");
    }});
    TSearchDialog dialog(options);
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    // Starting from default options means that a field the dialog changes without being asked,
    // such as the direction, also fails the comparison.
    TSearchOptions expected;
    expected.TextToFind = "x+";
    expected.Encoding = TTextEncoding::Utf8;  // what the user typed, as typed
    expected.CaseSensitive = expected.WholeWordsOnly = expected.RegularExpr = true;
    expected.Scope = ssSelectedText;
    expected.Origin = soEntireScope;
    EXPECT_EQ(options, expected);
}

struct TSearchTextCase {
    const char* name;
    const char* text;
    // Decides the modal result, whether the dialog is still open after OK, and whether the options
    // take the new text.
    bool accepted;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class SearchTextTest : public SearchDialogsTest, public testing::WithParamInterface<TSearchTextCase> {};

// An empty search text keeps either dialog open without touching the
// options; a blank is a search text.
TEST_P(SearchTextTest, OnlyAnEmptySearchTextKeepsTheDialogsOpen)
{
    for (bool replace : {false, true}) {
        // The dialogs write into the fixture's options, so without this reset the values accepted
        // in the find pass would carry over into the replace pass.
        options = TSearchOptions();
        options.TextToFind = "before";
        bool stayedOpen = false;
        TScriptedDriver driver({[&](QDialog& dialog) {
            Type(dialog, "SearText", GetParam().text);
            Press(dialog, "OkButton");
            // Sampled right after the press, while the script still runs: an accepted dialog is
            // already hidden here, a refused one is still visible. The refused case is then
            // expected to end as mrCancel.
            stayedOpen = dialog.isVisible();
            if (stayedOpen) {
                EXPECT_TRUE(Focused(dialog, "SearText"));
            }
        }});
        const int32_t result = replace ? TReplaceDialog(options).ShowModal() : TSearchDialog(options).ShowModal();
        EXPECT_EQ(result, GetParam().accepted ? mrOk : mrCancel) << replace;
        EXPECT_EQ(stayedOpen, !GetParam().accepted);
        EXPECT_EQ(options.TextToFind, GetParam().accepted ? GetParam().text : "before");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchTextTest,
                         testing::Values(TSearchTextCase{"Empty", "", false}, TSearchTextCase{"Blank", " ", true},
                                         TSearchTextCase{"Word", "beta", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TReplaceButtonCase {
    const char* button;
    bool replaceAll;
    const char* textAfter;
};

class ReplaceButtonTest : public SearchDialogsTest, public testing::WithParamInterface<TReplaceButtonCase> {};

TEST_P(ReplaceButtonTest, BothButtonsConfirmAndReplaceAllAsksForEveryMatch)
{
    // Starts at the opposite of the expected value, so the check passes only if the button itself
    // writes the flag.
    options.ReplaceAll = !GetParam().replaceAll;
    TScriptedDriver driver({[](QDialog& dialog) {
        Type(dialog, "SearText", "beta");
        Type(dialog, "ReplText", "B");
        Find<QCheckBox>(dialog, "PromptRepl").setChecked(false);
        // GetParam is a static member, so this lambda can call it without capturing anything.
        Press(dialog, GetParam().button);
    }});
    search.FindAndReplace();
    EXPECT_EQ(options.ReplaceAll, GetParam().replaceAll);
    EXPECT_EQ(options.ReplaceWith, "B");
    EXPECT_FALSE(options.PromptOnReplace);
    EXPECT_EQ(source.Text().Line(0), "alpha B");
    EXPECT_EQ(source.Text().Line(2), GetParam().textAfter);
}

// The button string serves as both object name and test name suffix, so it must be unique and
// contain only characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Buttons, ReplaceButtonTest,
                         testing::Values(TReplaceButtonCase{"OkButton", false, "beta delta"},
                                         TReplaceButtonCase{"ReplaceAllButton", true, "B delta"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(SearchDialogsTest, ReplaceOpensOnTheOptionsWithAnEmptySearchTextAndCancelKeepsThem)
{
    options.TextToFind = "old";
    options.ReplaceWith = "new";
    options.PromptOnReplace = false;
    options.RegularExpr = true;
    options.Origin = soEntireScope;
    // A full copy, so that the final comparison covers each compared field, including "old", which
    // the dialog never displays.
    const TSearchOptions before = options;
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " Replace Text");
        EXPECT_EQ(Find<QLineEdit>(dialog, "SearText").text(), "");
        EXPECT_EQ(Find<QLineEdit>(dialog, "ReplText").text(), "new");
        EXPECT_FALSE(Find<QCheckBox>(dialog, "PromptRepl").isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "RegExpr").isChecked());
        EXPECT_EQ(Find<TRadioGroup>(dialog, "OriginGroup").ItemIndex(), 1);
        Type(dialog, "SearText", "changed");
        Press(dialog, "CancelButton");
    }});
    EXPECT_EQ(search.FindAndReplace(), 0);
    EXPECT_EQ(options, before);
}

TEST_F(SearchDialogsTest, AReadOnlyTextGetsNoReplaceDialog)
{
    source.SetReadOnly(true);
    // An empty script list: no dialog is expected, and the run count of zero confirms it.
    TScriptedDriver driver({});
    EXPECT_EQ(search.FindAndReplace(), 0);
    EXPECT_EQ(driver.Runs(), 0u);
}

// Tab walks the controls in the order of the form.
TEST_F(SearchDialogsTest, TabOrderFollowsTheForm)
{
    TSearchDialog dialog(options);
    std::vector<std::string> order;
    QWidget* widget = &Find<QLineEdit>(dialog, "SearText");
    // The focus chain is circular, so the walk ends when it returns to SearText. The test has to
    // come after the step, since the starting widget already equals the end point.
    do {
        // The chain also holds widgets that Tab skips and unnamed ones; neither belongs in the
        // compared list.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty())
            order.push_back(widget->objectName().toStdString());
        widget = widget->nextInFocusChain();
    } while (widget != &Find<QLineEdit>(dialog, "SearText"));
    const std::vector<std::string> expected{"SearText", "CaseSens", "WholeWord", "RegExpr", "dirForward",
                                            "dirBackward", "OkButton", "CancelButton"};
    EXPECT_EQ(order, expected);
}

// Every control of a group sits inside the group's frame, below its caption.
TEST_F(SearchDialogsTest, GroupsHoldTheirControlsWithinTheirFrames)
{
    TSearchDialog find(options);
    TReplaceDialog replace(options);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&find, &replace}) {
        dialog->show();   // radio groups arrange their items once shown
        const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
        // Fails outright on a wrong count; with an empty list the loop below would pass without
        // checking anything.
        ASSERT_EQ(groups.size(), 4);
        for (QGroupBox* group : groups) {
            // QGroupBox keeps its own initStyleOption protected, so the option is filled by hand.
            // The title matters because the style reserves room for the caption when it works out
            // the contents rectangle.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect contents = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                  QStyle::SC_GroupBoxContents, group);
            // A widget's geometry is relative to its parent, so only direct children share the
            // coordinates of the contents rectangle; deeper ones would be compared in the wrong
            // system.
            for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(contents.contains(control->geometry()))
                    << dialog->objectName().toStdString() << " " << control->objectName().toStdString() << " at "
                    << control->y() << " in " << contents.top();
        }
    }
}

// The text window's processes run with these dialogs.
TEST(TextWindowSearch, FindAndGotoLineRunThroughTheServerDialogs)
{
    testpaths::installBesideExecutable();  // the window reads its gutter pictures from there
    // These options are shared across the process, so they are reset to keep values from earlier
    // use out of this test.
    TSearchOptions::Shared() = TSearchOptions();
    TTextWindow window(nullptr, nullptr);
    window.Source().Text().LoadFromBytes("alpha\nbeta\ngamma beta\n");
    TScriptedDriver driver({
        [](QDialog& dialog) {
            EXPECT_NE(dynamic_cast<TSearchDialog*>(&dialog), nullptr);
            Type(dialog, "SearText", "beta");
            Press(dialog, "OkButton");
        },
        [](QDialog& dialog) {
            // The dialog counts lines from one: the caret is on index 2 after the second match and
            // shows as 3, and entering 1 leads to index 0.
            EXPECT_EQ(Find<QLineEdit>(dialog, "LineNumberEdit").text().toStdString(), "3");  // the caret's line
            Type(dialog, "LineNumberEdit", "1");
            Press(dialog, "OK");
        },
    });
    window.Find();
    EXPECT_EQ(window.Source().Selection().Start(), (TextPosition{1, 0}));
    window.FindNext();
    EXPECT_EQ(window.Source().Selection().Start(), (TextPosition{2, 6}));
    window.GotoLineNumber(nullptr);
    EXPECT_EQ(window.Source().CaretLine(), 0);
    EXPECT_EQ(driver.Runs(), 2u);
}

}  // namespace
