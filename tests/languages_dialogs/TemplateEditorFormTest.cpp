/*
 * Runs the modal template editor with scripted clicks and then checks the template list the caller
 * passed in. RunEditor puts the step for the editor itself ahead of the steps for the dialogs it
 * opens, and returns the editor's result. Widget checks sit inside the steps, because the form is
 * gone once the call returns; checks on the list follow the call. Tests that need the record of
 * dialogs seen build their own TDialogScript instead.
 */
#include "languages/dialogs/CodeTemplateEditorForm.h"
#include "platform/vcl/Graphics.h"
#include "tests/languages_dialogs/DialogTestSupport.h"

#include "platform/memo/widget/DCMemo.h"

#include <QTableWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Derives description and body from the name, so "if" gets the body "body of if" and a test can
// tell from the body alone which template is shown. The given order is kept, even if unsorted.
TMemoCodeTemplates Named(std::initializer_list<const char*> names)
{
    TMemoCodeTemplates templates;
    for (const char* name : names)
        templates.Items().push_back({name, std::string("about ") + name, {std::string("body of ") + name}});
    return templates;
}

std::vector<std::string> Names(const TMemoCodeTemplates& templates)
{
    std::vector<std::string> names;
    for (const auto& item : templates.Items())
        names.push_back(item.Name);
    return names;
}

// The child is found by its object name and dereferenced unchecked, so renaming the widget in the
// form breaks each test that reads or writes a body.
TDCMemo& BodyEditor(const QDialog& form)
{
    return *Child<TDCMemo>(form, "TemplateView");
}

std::string Body(const QDialog& form)
{
    const MemoText& text = BodyEditor(form).MemoSource().Text();
    return text.TextBetween({0, 0}, text.EndPosition(), "\n");
}

// Changes only the memo's text, as typing would; it reaches the template list through the form's
// own handling of OK or a row change.
void SetBody(const QDialog& form, const std::string& text)
{
    MemoText& body = BodyEditor(form).MemoSource().Text();
    body.SetText(text);
}

int SelectedRow(const QDialog& form)
{
    return Child<QTableWidget>(form, "TemplateGrid")->currentRow();
}

// The step for the editor must come first, since steps are used up in the order the dialogs
// appear. It ends by clicking the close button, without which the modal call would not return. The
// result is true after "OK" and false after "Cancel".
bool RunEditor(TMemoCodeTemplates& templates, std::function<void(QDialog&)> inside,
               std::vector<TDialogScript::TStep> nested = {}, const char* close = "OK")
{
    nested.insert(nested.begin(), [inside, close](QDialog& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "VHDL Code Templates Editor");
        inside(form);
        Click(form, close);
    });
    TDialogScript script(std::move(nested));
    return ShowCodeTemplateEditor(clBlack, clWhite, templates, "VHDL", "");
}

TEST(TemplateEditorForm, AddedTemplatesGoInNaturalOrderWithAnEmptyBody)
{
    TMemoCodeTemplates templates = Named({"item2", "item10"});
    EXPECT_TRUE(RunEditor(templates, [](QDialog& form) {
        EXPECT_EQ(Body(form), "body of item2");
        Click(form, "Add");
        EXPECT_EQ(SelectedRow(form), 1);
        EXPECT_EQ(Body(form), "");
    }, {[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "New Code Template");
        Type(dialog, "LeftEdit", "item9");
        TypeOk("RightEdit", "ninth")(dialog);
    }}));
    // Comparing character by character would put "item10" before "item2"; natural order compares
    // 2, 9 and 10 as numbers, so the new entry lands at index 1.
    EXPECT_THAT(Names(templates), ElementsAre("item2", "item9", "item10"));
    EXPECT_TRUE(templates.Items()[1].Code.empty());
}

TEST(TemplateEditorForm, AddingANameInOtherCaseAsksAndReplacesOnYes)
{
    TMemoCodeTemplates templates = Named({"If", "while"});
    std::vector<std::string> seen;
    {
        const auto add = [](QDialog& dialog) {
            Type(dialog, "LeftEdit", "IF");
            TypeOk("RightEdit", "if block")(dialog);
        };
        // Five dialogs in order: the editor, the entry dialog, the question answered No, the entry
        // dialog again, the question answered Yes.
        TDialogScript script({[](QDialog& form) {
                                  Click(form, "Add");
                                  Click(form, "Add");
                                  Click(form, "OK");
                              },
                              add, Press("No"), add, Press("Yes")});
        EXPECT_TRUE(ShowCodeTemplateEditor(clBlack, clWhite, templates, "VHDL", ""));
        seen = script.Seen;
    }
    // Index 0 is the editor and 1 the first entry dialog, so 2 is the first overwrite question. It
    // quotes the name as typed, not the stored "If".
    EXPECT_EQ(seen[2], "Code template IF already exists, do you wish to overwrite it?");
    EXPECT_THAT(Names(templates), ElementsAre("IF", "while"));
    // Overwriting drops the old body "body of If" along with the old spelling.
    EXPECT_TRUE(templates.Items()[0].Code.empty());
}

TEST(TemplateEditorForm, RenamingInOtherCaseAsksNothingAndKeepsThePlace)
{
    TMemoCodeTemplates templates = Named({"b", "a"});
    TDialogScript script({[](QDialog& form) {
                              Click(form, "Edit");
                              EXPECT_EQ(Body(form), "body of b");
                              Click(form, "OK");
                          },
                          Expecting("LeftEdit", "b", TypeOk("LeftEdit", "B"))});
    EXPECT_TRUE(ShowCodeTemplateEditor(clBlack, clWhite, templates, "VHDL", ""));
    // Two dialogs, the editor and the entry dialog, mean that no overwrite question came up: a
    // template does not clash with itself. "B" also stays ahead of "a", so a rename does not sort.
    EXPECT_EQ(script.Seen.size(), 2u);
    EXPECT_THAT(Names(templates), ElementsAre("B", "a"));
}

TEST(TemplateEditorForm, RenamingOntoAnotherTemplateReplacesItOnYes)
{
    TMemoCodeTemplates templates = Named({"a", "b", "c"});
    EXPECT_TRUE(RunEditor(templates, [](QDialog& form) {
        Child<QTableWidget>(form, "TemplateGrid")->selectRow(2);
        Click(form, "Edit");
        // "A" clashes with "a" in row 0. Yes removes that row, so the renamed template moves up
        // from row 2 to 1 and keeps its own body.
        EXPECT_EQ(SelectedRow(form), 1);
        EXPECT_EQ(Body(form), "body of c");
    }, {TypeOk("LeftEdit", "A"), Press("Yes")}));
    EXPECT_THAT(Names(templates), ElementsAre("b", "A"));
}

TEST(TemplateEditorForm, TheEditedBodyIsStoredWhenOkIsPressed)
{
    TMemoCodeTemplates templates = Named({"for", "if"});
    EXPECT_TRUE(RunEditor(templates, [](QDialog& form) {
        SetBody(form, "for | loop\n  \nend loop;");
    }));
    // The line of two blanks must come back untrimmed, and the bar is stored as an ordinary
    // character.
    EXPECT_THAT(templates.Items()[0].Code, ElementsAre("for | loop", "  ", "end loop;"));
    EXPECT_THAT(templates.Items()[1].Code, ElementsAre("body of if"));
}

TEST(TemplateEditorForm, SwitchingRowsKeepsTheBodyTypedBefore)
{
    TMemoCodeTemplates templates = Named({"for", "if"});
    EXPECT_FALSE(RunEditor(templates, [](QDialog& form) {
        SetBody(form, "changed");
        Child<QTableWidget>(form, "TemplateGrid")->selectRow(1);
        EXPECT_EQ(Body(form), "body of if");
    }, {}, "Cancel"));
    // The body of the row that was left is in the caller's list even though the form was
    // cancelled.
    EXPECT_THAT(templates.Items()[0].Code, ElementsAre("changed"));
}

TEST(TemplateEditorForm, RemovingTheLastTemplateDisablesGridBodyEditAndRemove)
{
    TMemoCodeTemplates templates = Named({"a", "b"});
    EXPECT_TRUE(RunEditor(templates, [](QDialog& form) {
        Child<QTableWidget>(form, "TemplateGrid")->selectRow(1);
        Click(form, "Remove");
        // With the last row gone, the selection falls back to the row above, and the body follows
        // it.
        EXPECT_EQ(SelectedRow(form), 0);
        EXPECT_EQ(Body(form), "body of a");
        Click(form, "Remove");
        EXPECT_EQ(Body(form), "");
        for (const char* name : {"TemplateGrid", "TemplateView", "Edit", "Remove"})
            EXPECT_FALSE(Enabled(form, name)) << name;
        EXPECT_TRUE(Enabled(form, "Add"));
    }));
    EXPECT_EQ(templates.Count(), 0);
}

}  // namespace
