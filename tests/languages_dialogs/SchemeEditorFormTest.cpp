#include "../framework/FakeHostTest.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/SyntaxSchemeEditForm.h"
#include "platform/memo/widget/DCMemo.h"
#include "support/TestPaths.h"
#include "tests/languages_dialogs/DialogTestSupport.h"

#include <QListWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

std::vector<std::string> ListTexts(const QWidget& form, const char* name)
{
    std::vector<std::string> texts;
    const auto* list = Child<QListWidget>(form, name);
    for (int i = 0; list && i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

std::unique_ptr<TSyntaxScheme> KeywordScheme()
{
    auto scheme = NewEmptyScheme();
    scheme->Name = "Test";
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    block.UseKeywords = true;
    TKeywordSet& set = block.KeywordSets.Add();
    set.Name = "Reserved";
    set.Keywords = "BEGIN,end";
    return scheme;
}

// Runs the editor; `inside` works on the open form, then `close` is pressed.
bool RunEditor(TSyntaxScheme& scheme, std::function<void(QDialog&)> inside, const char* close,
               std::vector<TDialogScript::TStep> nested = {})
{
    nested.insert(nested.begin(), [inside, close](QDialog& form) {
        inside(form);
        Click(form, close);
    });
    TDialogScript script(std::move(nested));
    return ShowSyntaxSchemeEditor(clBlack, clWhite, scheme);
}

TEST(SchemeEditorForm, NoCommentDelimitersOpenTickedWithAnEmptyDisabledGridAndCloseSwitchedOff)
{
    auto scheme = NewEmptyScheme();
    scheme->SyntaxBlocks[0].UseComments = true;
    EXPECT_TRUE(RunEditor(*scheme, [](QDialog& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "Syntax Editor");
        const QWidget* page = Child<QWidget>(form, "CommentsPage");
        EXPECT_TRUE(Child<QAbstractButton>(*page, "HighlightComments")->isChecked());
        EXPECT_FALSE(Enabled(*page, "CommentGrid"));
        EXPECT_TRUE(Enabled(*page, "Add"));
        EXPECT_TRUE(Enabled(*page, "Style"));
        EXPECT_FALSE(Enabled(*page, "Edit"));
        EXPECT_FALSE(Enabled(*page, "Remove"));
    }, "OK"));
    EXPECT_FALSE(scheme->SyntaxBlocks[0].UseComments);
}

TEST(SchemeEditorForm, AddedCommentsReachTheSchemeOnOkAndEditingMovesThemBetweenKinds)
{
    auto scheme = NewEmptyScheme();
    EXPECT_TRUE(RunEditor(
        *scheme,
        [](QDialog& form) {
            const QWidget* page = Child<QWidget>(form, "CommentsPage");
            Click(*page, "HighlightComments");
            Click(*page, "Add");
            Click(*page, "Edit");
            auto* grid = Child<QTableWidget>(*page, "CommentGrid");
            EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "(* and *)");
            EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "Multi line");
        },
        "OK",
        {TypeOk("LeftEdit", "--"),
         Expecting("LeftEdit", "--", [](QDialog& dialog) {
             Click(dialog, "Kind1");
             Type(dialog, "LeftEdit", "(*");
             TypeOk("RightEdit", "*)")(dialog);
         })}));
    const TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    EXPECT_TRUE(block.UseComments && block.UseMultiLineComments);
    EXPECT_FALSE(block.UseSingleLineComments);
    ASSERT_EQ(block.MultiLineCommentDelimiters.Count(), 1);
    EXPECT_EQ(block.MultiLineCommentDelimiters[0].RightDelimiter, "*)");
    EXPECT_NE(FindStyle(scheme->FontTable, block.MultiLineCommentDelimiters[0].FontID), nullptr);
}

TEST(SchemeEditorForm, CancelAfterEditsLeavesTheSchemeExactlyAsItWas)
{
    auto scheme = KeywordScheme();
    scheme->SyntaxBlocks[0].UseComments = true;
    const std::string before = scheme->SaveToText();
    EXPECT_FALSE(RunEditor(
        *scheme,
        [](QDialog& form) {
            Click(form, "CaseSensitive");
            Click(*Child<QWidget>(form, "CommentsPage"), "Add");
            Click(*Child<QWidget>(form, "KeywordsPage"), "AddKeyword");
            Click(*Child<QWidget>(form, "KeywordsPage"), "RemoveSet");
        },
        "Cancel", {TypeOk("LeftEdit", "#"), TypeOk("Edit", "while")}));
    EXPECT_EQ(scheme->SaveToText(), before);
}

TEST(SchemeEditorForm, AKeywordWithBlanksMatchingAnotherInCapitalsAddsNothing)
{
    auto scheme = KeywordScheme();
    EXPECT_TRUE(RunEditor(
        *scheme,
        [](QDialog& form) {
            const QWidget* page = Child<QWidget>(form, "KeywordsPage");
            Click(*page, "AddKeyword");
            Click(*page, "AddKeyword");
            EXPECT_THAT(ListTexts(*page, "Keywords"), ElementsAre("BEGIN", "end", "if"));
            EXPECT_EQ(Child<QListWidget>(*page, "Keywords")->currentRow(), 2);
            const MemoText& preview = Child<TDCMemo>(form, "Preview")->MemoSource().Text();
            EXPECT_EQ(preview.Line(0), "BEGIN end if");
        },
        "OK", {TypeOk("Edit", " begin "), TypeOk("Edit", "if ")}));
    EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "BEGIN,end,if");
}

TEST(SchemeEditorForm, CompositionHidesPairsInTheGridOnly)
{
    auto scheme = NewEmptyScheme();
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    block.UseNumbers = true;
    block.NumPrefixes.Add().LeftDelimiter = "$";
    TBlockToken& pair = block.NumPrefixesSuffixes.Add();
    pair.LeftDelimiter = "16#";
    pair.RightDelimiter = "#";
    EXPECT_TRUE(RunEditor(*scheme, [](QDialog& form) {
        const QWidget* page = Child<QWidget>(form, "NumbersPage");
        auto* grid = Child<QTableWidget>(*page, "NumberGrid");
        EXPECT_EQ(grid->rowCount(), 2);
        Click(*page, "UseComposition");
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "$");
    }, "OK"));
    EXPECT_TRUE(scheme->SyntaxBlocks[0].UsePSNumComposition);
    EXPECT_EQ(scheme->SyntaxBlocks[0].NumPrefixesSuffixes.Count(), 1);
}

using KeywordFileTest = FakeHostTest;

TEST_F(KeywordFileTest, LoadingAFileOfThreeLinesGivesItsSortedDistinctWords)
{
    const auto path = testpaths::freshDir("keywords") / "words.txt";
    testpaths::writeFile(path, "if\nthen, else\nif\n");
    replyWith("Result=True|Path=" + path.string());
    auto scheme = KeywordScheme();
    EXPECT_TRUE(RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "LoadKeywords"); },
                          "OK"));
    ASSERT_EQ(client->runs.size(), 1u);
    EXPECT_EQ(client->runs[0].name, "Client:RunCommonDialog");
    EXPECT_EQ(client->runs[0].parameters,
              "Dialog=FileOpenSave|Mode=0|Prompt=Load Keyword Text File|DocumentType=All|FileType1=Text File "
              "(*.txt)|FileType2=All Files (*.*)");
    EXPECT_EQ(client->runs[0].capacity, 257);
    EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "else,if,then");
}

TEST_F(KeywordFileTest, SavingWritesOneKeywordPerLineAndACancelledDialogChangesNothing)
{
    const auto path = testpaths::freshDir("saved") / "words.txt";
    replyWith("Result=true|Path=" + path.string());
    auto scheme = KeywordScheme();
    RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "SaveKeywords"); }, "OK");
    EXPECT_EQ(testpaths::readFile(path), "BEGIN\nend\n");
    EXPECT_THAT(client->runs[0].parameters, ::testing::HasSubstr("Mode=1|Prompt=Save Keyword Text File"));

    replyWith("Result=False|Path=" + path.string());
    RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "LoadKeywords"); }, "OK");
    EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "BEGIN,end");
}

}  // namespace
