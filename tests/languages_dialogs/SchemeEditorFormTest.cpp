/*
 * Drives the scheme editor dialog through its widgets and checks what reaches the scheme passed
 * in. RunEditor opens the form, lets a test click about in it, and answers the dialogs that open
 * on top from a prepared list of steps. Tests then look at its result and at the scheme, which is
 * expected to change only when OK follows an edit. The keyword file tests replace the host's file
 * dialog by a fake client that records requests and gives a set reply. At the end, shipped scheme
 * files go through the same editor.
 */
#include "../framework/FakeHostTest.h"
#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/SyntaxSchemeEditForm.h"
#include "platform/memo/widget/DCMemo.h"
#include "support/TestPaths.h"
#include "syntax/CommaText.h"
#include "tests/languages_dialogs/DialogTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>

namespace {

using ::testing::ElementsAre;

// A null list gives an empty result, so the comparison in the test fails instead of the program
// crashing.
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
    // The step for the form itself goes in front because it is the first dialog to open; the
    // nested ones follow in the order their dialogs appear. `inside` and `close` are copied into
    // the step, which runs later, while the form is open.
    nested.insert(nested.begin(), [inside, close](QDialog& form) {
        inside(form);
        Click(form, close);
    });
    TDialogScript script(std::move(nested));
    return ShowSyntaxSchemeEditor(clBlack, clWhite, scheme);
}

TEST(SchemeEditorForm, NoCommentDelimitersOpenTickedWithAnEmptyDisabledGridAndOkWithoutEditsChangesNothing)
{
    auto scheme = NewEmptyScheme();
    scheme->SyntaxBlocks[0].UseComments = true;
    const std::string before = scheme->SaveToText();
    // The result is false although OK was pressed. The session switches comments off on Finish
    // when there are no delimiters, but that alone is no edit, so the scheme keeps UseComments.
    EXPECT_FALSE(RunEditor(*scheme, [](QDialog& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "Syntax Editor");
        const QWidget* page = Child<QWidget>(form, "CommentsPage");
        EXPECT_TRUE(Child<QAbstractButton>(*page, "HighlightComments")->isChecked());
        EXPECT_FALSE(Enabled(*page, "CommentGrid"));
        EXPECT_TRUE(Enabled(*page, "Add"));
        EXPECT_TRUE(Enabled(*page, "Style"));
        EXPECT_FALSE(Enabled(*page, "Edit"));
        EXPECT_FALSE(Enabled(*page, "Remove"));
    }, "OK"));
    EXPECT_EQ(scheme->SaveToText(), before);
}

TEST(SchemeEditorForm, AddedCommentsReachTheSchemeOnOkAndEditingMovesThemBetweenKinds)
{
    auto scheme = NewEmptyScheme();
    EXPECT_TRUE(RunEditor(
        *scheme,
        [](QDialog& form) {
            const QWidget* page = Child<QWidget>(form, "CommentsPage");
            Click(*page, "HighlightComments");
            // Each click returns once its nested dialog is done. Add leaves the new row current,
            // which is why Edit can follow at once and is expected to open with "--".
            Click(*page, "Add");
            Click(*page, "Edit");
            auto* grid = Child<QTableWidget>(*page, "CommentGrid");
            EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "(* and *)");
            EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "Multi line");
        },
        "OK",
        {TypeOk("LeftEdit", "--"),
         Expecting("LeftEdit", "--", [](QDialog& dialog) {
             // Kind1 turns the single line entry into a multi line one, which has a right
             // delimiter as well. TypeOk returns a step, so it is called here with the dialog to
             // type and press OK within this same step.
             Click(dialog, "Kind1");
             Type(dialog, "LeftEdit", "(*");
             TypeOk("RightEdit", "*)")(dialog);
         })}));
    const TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    EXPECT_TRUE(block.UseComments && block.UseMultiLineComments);
    // The only entry has moved to the multi line list, so the switch of the emptied single line
    // list ends up off.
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
            // The script answers the two dialogs in the order of the clicks that open them: "#"
            // for the comment, then "while" for the keyword. None of the edits may reach the
            // scheme before OK, or Cancel would leave traces.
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
            // The first try types " begin ", which equals "BEGIN" once trimmed and compared
            // without case, so no row appears. The second types "if ", kept as "if" in row 2,
            // which becomes the current row.
            Click(*page, "AddKeyword");
            Click(*page, "AddKeyword");
            EXPECT_THAT(ListTexts(*page, "Keywords"), ElementsAre("BEGIN", "end", "if"));
            EXPECT_EQ(Child<QListWidget>(*page, "Keywords")->currentRow(), 2);
            const MemoText& preview = Child<TDCMemo>(form, "Preview")->MemoSource().Text();
            // The preview follows the keyword list while the form is still open.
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
        // Ticking the box refills the grid at once: the pair of 16# and # disappears from view and
        // "$" is left in row 0. The pair itself stays in the scheme, as the count after OK shows.
        Click(*page, "UseComposition");
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "$");
    }, "OK"));
    EXPECT_TRUE(scheme->SyntaxBlocks[0].UsePSNumComposition);
    EXPECT_EQ(scheme->SyntaxBlocks[0].NumPrefixesSuffixes.Count(), 1);
}

// Every text of the grids and of the keyword list shows whole: the column or
// list is at least as wide as its widest text.
TEST(SchemeEditorForm, ColumnsAndListsFitTheirTexts)
{
    auto scheme = KeywordScheme();
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    // With the 40 added below the list has 42 words and needs a vertical scroll bar, which takes
    // width from the viewport. The two long words must still fit beside it.
    std::vector<std::string> words{"assume_guarantee", "restrict_guarantee"};
    for (int i = 0; i < 40; ++i)  // more than the list shows, so it scrolls
        words.push_back("w" + std::to_string(i));
    block.KeywordSets[0].Keywords = JoinCommaText(words);
    block.UseNumbers = true;
    TBlockToken& pair = block.NumPrefixesSuffixes.Add();
    pair.LeftDelimiter = "16#";
    pair.RightDelimiter = "#";
    TAttrItem& bold = scheme->FontTable.Add();
    // Bold text runs wider than plain, which makes the fit harder for texts shown in the number
    // style.
    bold.Font.Style = fsBold;
    block.FIIntNum = bold.FontID;
    const auto showPage = [](QDialog& form, const char* name) {
        QWidget* page = Child<QWidget>(form, name);
        // A tab page gets its final size once it is shown, so the page is brought to the front and
        // pending layout events are handled before widths are read.
        Child<QTabWidget>(form, "PageControl")->setCurrentWidget(page);
        QApplication::processEvents();
        return page;
    };
    RunEditor(*scheme, [&](QDialog& form) {
        auto* grid = Child<QTableWidget>(*showPage(form, "NumbersPage"), "NumberGrid");
        EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "Prefix and Suffix");
        // QTableView makes sizeHintForColumn protected while its base class declares it public,
        // hence the cast. The next check keeps both columns inside the viewport, so fitting the
        // text does not cost a horizontal scroll bar.
        EXPECT_GE(grid->columnWidth(1), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(1));
        EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
        auto* keywords = Child<QListWidget>(*showPage(form, "KeywordsPage"), "Keywords");
        EXPECT_GE(keywords->viewport()->width(), keywords->sizeHintForColumn(0));
    }, "Cancel");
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
    // Room for the longest path the host answers, beside the request.
    EXPECT_GE(client->runs[0].capacity, static_cast<int32_t>(client->runs[0].parameters.size()) + HostTextBufferSize);
    // The words of the file replace BEGIN and end instead of joining them, and "if" from two lines
    // is kept once.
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

    // Only Result tells that the user cancelled; the answer still carries a path.
    replyWith("Result=False|Path=" + path.string());
    RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "LoadKeywords"); }, "OK");
    EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "BEGIN,end");
}

// The host answers as it does: Result and Path set into the request's buffer.
void AnswerPath(TFakeClient& client, const std::string& path)
{
    // The path is captured by value because the reply runs later, when the editor asks the host.
    // `capacity` is the room in the request's buffer and bounds what SetParameter may write.
    client.reply = [path](char* parameters, int32_t capacity) {
        SetParameter(parameters, capacity, "Result", "True");
        SetParameter(parameters, capacity, "Path", path);
        return HostTrue;
    };
}

std::filesystem::path LongPath(const std::string& name)
{
    std::filesystem::path folder = testpaths::freshDir("long");
    // Four folder names of 60 letters with their separators make 244 characters and "/words.txt"
    // brings that to 254, so the path of the test folder carries it over 255. Each name by itself
    // stays below the usual limit of 255 for a single file name.
    for (int i = 0; i < 4; ++i)
        folder /= std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    return folder / name;
}

TEST_F(KeywordFileTest, ALongPathIsTakenWholeForLoadingAndSaving)
{
    const auto path = LongPath("words.txt");
    ASSERT_GT(path.string().size(), 255u);
    testpaths::writeFile(path, "then\nif\n");
    AnswerPath(*client.get(), path.string());
    auto scheme = KeywordScheme();
    EXPECT_TRUE(RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "LoadKeywords"); },
                          "OK"));
    EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "if,then");

    const auto saved = LongPath("saved.txt");
    AnswerPath(*client.get(), saved.string());
    // Saves the words loaded above, since the same scheme is passed on.
    RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "SaveKeywords"); }, "OK");
    EXPECT_EQ(testpaths::readFile(saved), "if\nthen\n");
}

TEST_F(KeywordFileTest, AnAnswerCutOrWithoutAPathOrAFileThatCannotBeReadIsShownAndChangesNothing)
{
    const struct {
        // What the host does with the request, paired with the text then shown. A path of three
        // buffer sizes does not arrive whole; no reply and an empty Path are reported alike; the
        // last path arrives whole but names no file that can be read.
        std::function<void(TFakeClient&)> answer;
        std::string message;
    } cases[] = {
        {[](TFakeClient& host) { AnswerPath(host, "/" + std::string(3 * HostTextBufferSize, 'x')); },
         "The file name the file dialog gave is too long."},
        {[](TFakeClient& host) { host.reply = {}; }, "The file dialog gave no file name."},
        {[](TFakeClient& host) { AnswerPath(host, ""); }, "The file dialog gave no file name."},
        {[](TFakeClient& host) { AnswerPath(host, "/nonexistent/words.txt"); },
         "Can't read keywords from file \"/nonexistent/words.txt\"."},
    };
    for (const auto& c : cases) {
        c.answer(*client.get());
        auto scheme = KeywordScheme();
        std::vector<std::string> shown;
        EXPECT_FALSE(RunEditor(
            *scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "LoadKeywords"); }, "OK",
            {[&shown](QDialog& box) {
                // The cast to a reference throws if some other kind of dialog opens here, so the
                // step also checks which box it got. `shown` is read after RunEditor has returned,
                // when the step has already run.
                shown.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
                Click(box, "OK");
            }}));
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(scheme->SyntaxBlocks[0].KeywordSets[0].Keywords, "BEGIN,end");
    }
}

TEST_F(KeywordFileTest, AFileThatCannotBeWrittenIsShown)
{
    AnswerPath(*client.get(), "/nonexistent/words.txt");
    auto scheme = KeywordScheme();
    std::vector<std::string> shown;
    RunEditor(*scheme, [](QDialog& form) { Click(*Child<QWidget>(form, "KeywordsPage"), "SaveKeywords"); }, "OK",
              {[&shown](QDialog& box) {
                  shown.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
                  Click(box, "OK");
              }});
    EXPECT_EQ(shown, std::vector<std::string>{"Can't write keywords to file \"/nonexistent/words.txt\"."});
}

// Every shipped scheme: OK without an edit answers that nothing is to be
// written, and one edit stores the scheme as read with only that edit.
class ShippedSchemeTest : public testing::TestWithParam<std::string> {};

TEST_P(ShippedSchemeTest, OkStoresOnlyWhatWasEdited)
{
    const auto path = testpaths::sourceDir() / "host/install/System/Languages" / (GetParam() + ".syn");
    const std::string file = testpaths::readFile(path);
    auto scheme = NewEmptyScheme();
    scheme->LoadFromFile(path.string());
    // Reading and writing must reproduce the file exactly before the editor is tried; otherwise a
    // later difference could come from either.
    ASSERT_EQ(scheme->SaveToText(), file);

    EXPECT_FALSE(RunEditor(*scheme, [](QDialog&) {}, "OK"));
    EXPECT_EQ(scheme->SaveToText(), file);

    auto expected = NewEmptyScheme();
    expected->Assign(*scheme);
    // The copy is made before the editor changes the scheme in place. The value is flipped, not
    // set, because a click toggles the box and a scheme may start with either value.
    expected->SyntaxBlocks[0].CaseSensitive = !expected->SyntaxBlocks[0].CaseSensitive;
    EXPECT_TRUE(RunEditor(*scheme, [](QDialog& form) { Click(form, "CaseSensitive"); }, "OK"));
    EXPECT_EQ(scheme->SaveToText(), expected->SaveToText());
}

INSTANTIATE_TEST_SUITE_P(SchemeEditorForm, ShippedSchemeTest,
                         testing::Values("Basic", "C++", "C", "CUPL", "EDIF", "Netlist", "Pascal", "Plain Text",
                                         "SPICE Circuit", "SPICE Model", "VHDL", "Verilog"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so other characters become '_': "C++" gives "C__", which stays
                             // distinct from "C". The cast is needed because isalnum is undefined
                             // for negative char values.
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
