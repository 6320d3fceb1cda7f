/*
 * Drives find, replace and the search for one hit per line on real text objects, with the dialogs
 * and messages scripted. Search stores a function that edits the options; Find or FindAndReplace
 * then asks the factory for a dialog, whose Execute runs that function, and the command works with
 * the options as edited. FindNext goes on from what the last command left in the options, the text
 * and the caret, so the order of calls in a test matters. Positions of carets and selections count
 * lines and columns from zero.
 */
#include "SearchSupport.h"

#include "platform/memo/InstanceSearch.h"
#include "platform/memo/MemoFindReplace.h"

#include <deque>
#include <functional>
#include <vector>

namespace {

using ::testing::_;
using ::testing::Return;

// A dialog that edits the options like a user pressing OK, or cancels.
class ScriptedDialog : public TSearchOptionsDialog {
public:
    // The list of shown texts belongs to the factory and is held by reference, so a test can still
    // read it after the dialog has been destroyed.
    ScriptedDialog(std::function<void(TSearchOptions&)> edit, bool ok, std::vector<std::string>& shownTexts)
        : edit_(std::move(edit)), ok_(ok), shownTexts_(shownTexts)
    {
    }
    bool Execute(TSearchOptions& options) override
    {
        // Noted before the script runs, so the list holds the text the command offered and not the
        // one the script puts in.
        shownTexts_.push_back(options.TextToFind);
        if (ok_)
            edit_(options);
        return ok_;
    }

private:
    std::function<void(TSearchOptions&)> edit_;
    bool ok_;
    std::vector<std::string>& shownTexts_;
};

// Hands out the same scripted dialog for finding and replacing. Each dialog copies edit and ok
// when it is made, so a change to either counts from the next dialog on.
class ScriptedDialogs : public TSearchDialogFactory {
public:
    // Does nothing by default but must not be empty, because calling an empty std::function
    // throws.
    std::function<void(TSearchOptions&)> edit = [](TSearchOptions&) {};
    bool ok = true;
    // Lets a test tell that no dialog was even asked for.
    int created = 0;
    std::vector<std::string> shownTexts;

    std::unique_ptr<TSearchOptionsDialog> CreateFindDialog() override { return Make(); }
    std::unique_ptr<TSearchOptionsDialog> CreateReplaceDialog() override { return Make(); }

private:
    std::unique_ptr<TSearchOptionsDialog> Make()
    {
        ++created;
        return std::make_unique<ScriptedDialog>(edit, ok, shownTexts);
    }
};

class MockFeedback : public TSearchFeedback {
public:
    MOCK_METHOD(void, ShowNotFound, (const std::string&), (override));
    MOCK_METHOD(void, ShowSearchError, (const std::string&), (override));
    MOCK_METHOD(TReplaceAnswer, AskReplace, (const TSearchMatch&), (override));
};

// Joins a text, its own search options, the commands and their scripted surroundings. A test loads
// the text, calls Search to script the dialog and then runs a command.
class FindReplaceFixture : public ::testing::Test {
protected:
    FindReplaceFixture()
    {
        source.SetDelimeters("{}+-/*():=,;><$.#[]^@&~|%'\"");
        commands.SetDialogFactory(&dialogs);
        commands.SetFeedback(&feedback);
    }

    // Text and extra edits are captured by value, because the script runs later, inside the
    // command, when the arguments are gone. The extra edits come after the text and may be left
    // out.
    void Search(const std::string& text, std::function<void(TSearchOptions&)> more = {})
    {
        dialogs.edit = [text, more](TSearchOptions& o) {
            o.TextToFind = text;
            if (more)
                more(o);
        };
    }

    std::string Selected() const { return source.SelectedText(); }

    TMemoSource source;
    // The fixture's own options keep these tests away from the object that TSearchOptions::Shared
    // returns.
    TSearchOptions options;
    // Built from source and options, so both must be declared before it.
    TMemoFindReplace commands{source, options};
    ScriptedDialogs dialogs;
    ::testing::NiceMock<MockFeedback> feedback;
};

TEST_F(FindReplaceFixture, FindMarksTheMatchAndFindNextGoesOn)
{
    Load(source, "one two\ntwo three two");
    Search("two");
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(source.Selection().Start(), (TextPosition{0, 4}));
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 7}));
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 0}));
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 10}));
    // The expectation must stand before the call it describes. After the last match the search
    // does not wrap round to the top: FindNext returns 0 and reports the text.
    EXPECT_CALL(feedback, ShowNotFound("Search string 'two' not found"));
    EXPECT_EQ(commands.FindNext(), 0);
}

TEST_F(FindReplaceFixture, FindBackwardGoesUpFromTheCaret)
{
    Load(source, "ab\nab ab\nab");
    // Column 4 lies inside the second "ab", which covers 3 to 5. Going backward, a match must end
    // at or before the caret, so the first one on the line is found.
    source.SetCaretPos({1, 4});
    Search("ab", [](TSearchOptions& o) { o.Direction = sdBackward; });
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 0}));
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{0, 0}));
}

TEST_F(FindReplaceFixture, WordAtCaretPrimesTheDialogWithFindTextAtCursor)
{
    Load(source, "alpha beta");
    source.SetCaretPos({0, 7});
    source.SetOptions({soFindTextAtCursor});
    // The old text shows that the word at the caret replaces what the options held. The dialog is
    // cancelled, so Find returns false, but the word stays in the options.
    options.TextToFind = "old";
    dialogs.ok = false;
    EXPECT_FALSE(commands.Find());
    EXPECT_EQ(dialogs.shownTexts, std::vector<std::string>{"beta"});

    source.SetOptions({});
    commands.Find();
    EXPECT_EQ(dialogs.shownTexts.back(), "beta");  // what the last call left
    // Without soFindTextAtCursor the dialog starts with what the options hold, although the caret
    // still touches "beta".
    options.TextToFind = "old";
    commands.Find();
    EXPECT_EQ(dialogs.shownTexts.back(), "old");
}

// Beyond the line's end no word touches the caret: the dialog keeps its text.
TEST_F(FindReplaceFixture, FindTextAtCursorBeyondTheLinesEndTakesNoWord)
{
    Load(source, "abc");
    source.SetOptions({soFindTextAtCursor});
    for (const int32_t column : {4, 9}) {
        source.SetCaretPos({0, column});
        // Makes sure the caret really stays beyond the end. If it were pulled back to column 3, it
        // would touch the word again.
        ASSERT_EQ(source.CaretPos().column, column);
        options.TextToFind = "old";
        dialogs.ok = false;
        EXPECT_FALSE(commands.Find());
        EXPECT_EQ(dialogs.shownTexts.back(), "old");
    }
    // Column 3 is right behind the "c", which still counts as touching the word.
    source.SetCaretPos({0, 3});
    commands.Find();
    EXPECT_EQ(dialogs.shownTexts.back(), "abc");
}

TEST_F(FindReplaceFixture, SelectionMakesTheScopeAndFindNextStaysInIt)
{
    Load(source, "ab ab\nab ab\nab ab");
    // The selection runs from the second "ab" of the first line to the end of the second line and
    // so holds three matches.
    source.Select({0, 3}, {1, 5});
    Search("ab", [](TSearchOptions& o) { o.Origin = soFromCursor; });
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(options.Scope, ssSelectedText);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{0, 3}));
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 0}));
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 3}));
    // Each hit has replaced the selection by then, yet the scope of the first search still holds:
    // the two matches on the last line lie outside it.
    EXPECT_EQ(commands.FindNext(), 0);
}

TEST_F(FindReplaceFixture, FindNextWithoutSelectionSearchesTheWholeText)
{
    Load(source, "ab x\nab");
    options.TextToFind = "ab";
    // Poses as a search that began in a selection which is now gone. FindNext falls back to the
    // whole text and changes Scope to say so; from column 1 the next match is on the second line.
    options.Scope = ssSelectedText;
    options.FirstSearch = false;
    source.SetCaretPos({0, 1});
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(options.Scope, ssGlobal);
    EXPECT_EQ(source.Selection().Start(), (TextPosition{1, 0}));
}

TEST_F(FindReplaceFixture, InvalidPatternIsReportedAndNothingMoves)
{
    // As plain text "[" occurs at column 1, so a command that fell back to a plain search would
    // move the caret and be noticed.
    Load(source, "a[b");
    Search("[", [](TSearchOptions& o) { o.RegularExpr = true; });
    EXPECT_CALL(feedback, ShowSearchError(::testing::HasSubstr("Invalid regular expression")));
    EXPECT_FALSE(commands.Find());
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
}

TEST_F(FindReplaceFixture, NotFoundStaysQuietWhenTheOptionsSaySo)
{
    Load(source, "abc");
    Search("zzz", [](TSearchOptions& o) { o.ShowNotFound = false; });
    // The nice mock accepts unexpected calls in silence, so the absence of the message has to be
    // demanded.
    EXPECT_CALL(feedback, ShowNotFound(_)).Times(0);
    EXPECT_FALSE(commands.Find());
}

TEST_F(FindReplaceFixture, ReadOnlyTextGetsNoReplaceDialog)
{
    Load(source, "abc");
    source.SetReadOnly(true);
    Search("a", [](TSearchOptions& o) { o.ReplaceWith = "x"; });
    EXPECT_EQ(commands.FindAndReplace(), 0);
    // The read-only state is checked before a dialog is made, not after the user has filled it in.
    EXPECT_EQ(dialogs.created, 0);
    EXPECT_EQ(Contents(source), "abc");
}

TEST_F(FindReplaceFixture, ReplaceAllIsOneUndoStepAndCountsTheReplacements)
{
    Load(source, "a b a\na\nb a");
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "xyz";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
        o.Origin = soEntireScope;
    });
    // The caret is on the last line, but soEntireScope starts at the top, so the matches above it
    // are replaced as well.
    source.SetCaretPos({2, 0});
    EXPECT_EQ(commands.FindAndReplace(), 4);
    EXPECT_EQ(Contents(source), "xyz b xyz\nxyz\nb xyz");
    const TextPosition afterReplacing = source.CaretPos();
    // The four replacements go back in one step, together with the caret from before the command.
    // Redo must return to the place the command left, which is why that was kept.
    source.Undo();
    EXPECT_EQ(Contents(source), "a b a\na\nb a");
    EXPECT_EQ(source.CaretPos(), (TextPosition{2, 0}));
    EXPECT_FALSE(source.HasSelection());
    EXPECT_FALSE(source.CanUndo());
    source.Redo();
    EXPECT_EQ(source.CaretPos(), afterReplacing);
}

TEST_F(FindReplaceFixture, ReplaceAllInsideAStreamSelectionFollowsItsMovingEnd)
{
    Load(source, "aa aa aa");
    // Columns 0 to 5 hold four matches. Each replacement adds two characters, so the end must move
    // from 5 to 13; with a fixed end the search would stop after the first two.
    source.Select({0, 0}, {0, 5});
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "bbb";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 4);
    EXPECT_EQ(Contents(source), "bbbbbb bbbbbb aa");
}

TEST_F(FindReplaceFixture, ReplaceAllInsideAColumnBlockKeepsToEachLinesColumns)
{
    Load(source, "a.aa.a\na.aa.a");
    // The block covers columns 2 to 4 on both lines. On the first line its right edge grows to 6
    // with the replacements, but the second line must start from 4 again, or its last "a" at
    // column 5 would be taken too.
    source.Select({0, 2}, {1, 4}, stColumn);
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "bb";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 4);
    EXPECT_EQ(Contents(source), "a.bbbb.a\na.bbbb.a");
}

TEST_F(FindReplaceFixture, ReplaceAllInSelectedWholeLinesLeavesTheNextLineAlone)
{
    Load(source, "a\nb\nc\nd");
    // Two whole lines are selected, so the end is at column 0 of the line "d". The pattern matches
    // there too, right on the border, and that match must not count.
    source.Select({1, 0}, {3, 0});
    Search("^", [](TSearchOptions& o) {
        o.RegularExpr = true;
        o.ReplaceWith = "> ";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 2);
    EXPECT_EQ(Contents(source), "a\n> b\n> c\nd");
}

TEST_F(FindReplaceFixture, EmptyMatchAtTheStartOfTheSelectionIsFound)
{
    Load(source, "ab\ncd");
    // An empty match at the first position of the selection lies on its border and still belongs
    // to it.
    source.Select({1, 0}, {1, 2});
    Search("^", [](TSearchOptions& o) { o.RegularExpr = true; });
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 0}));
}

TEST_F(FindReplaceFixture, EmptyMatchAtTheCaretIsFoundThenFindNextMovesOn)
{
    Load(source, "ab\ncd");
    source.SetCaretPos({0, 0});
    Search("^", [](TSearchOptions& o) { o.RegularExpr = true; });
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
    // The match has no length, so searching again from the caret would find the same place for
    // ever. FindNext has to step past it and reaches the next line.
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 0}));
    EXPECT_CALL(feedback, ShowNotFound(_));
    EXPECT_EQ(commands.FindNext(), 0);
}

TEST_F(FindReplaceFixture, EmptyMatchAtTheCaretIsReplaced)
{
    for (const bool all : {false, true}) {
        // Loading again gives each round the same text, whatever the round before replaced.
        Load(source, "ab\ncd");
        source.SetCaretPos({0, 0});
        Search("^", [all](TSearchOptions& o) {
            o.RegularExpr = true;
            o.ReplaceWith = "> ";
            o.ReplaceAll = all;
            o.PromptOnReplace = false;
        });
        EXPECT_EQ(commands.FindAndReplace(), all ? 2 : 1) << all;
        EXPECT_EQ(Contents(source), all ? "> ab\n> cd" : "> ab\ncd") << all;
    }
}

TEST_F(FindReplaceFixture, RegularExpressionReplacementUsesGroups)
{
    Load(source, "x=1; y=22;");
    // Both notations, $2 and \1, name a group. For "x=1" the groups are "x" and "1", which gives
    // "1:=x"; the semicolons and the blank lie outside the matches and stay.
    Search("(\\w)=(\\d+)", [](TSearchOptions& o) {
        o.RegularExpr = true;
        o.ReplaceWith = "$2:=\\1";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 2);
    EXPECT_EQ(Contents(source), "1:=x; 22:=y;");
}

TEST_F(FindReplaceFixture, EmptyMatchesAreReplacedOnceEach)
{
    Load(source, "ab\n\nc");
    // The pattern matches once on each line, the empty one included. After a replacement the
    // search must go on behind the inserted text, or the first line would match without end.
    Search("^", [](TSearchOptions& o) {
        o.RegularExpr = true;
        o.ReplaceWith = "> ";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
        o.Origin = soEntireScope;
    });
    EXPECT_EQ(commands.FindAndReplace(), 3);
    EXPECT_EQ(Contents(source), "> ab\n> \n> c");
}

TEST_F(FindReplaceFixture, ReplacementHoldingTheTextDoesNotReplaceItAgain)
{
    Load(source, "a a");
    Search("a", [](TSearchOptions& o) {
        // The new text contains the searched one. The search goes on behind it, so "a a" takes two
        // replacements and not an endless row of them.
        o.ReplaceWith = "aa";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 2);
    EXPECT_EQ(Contents(source), "aa aa");
}

TEST_F(FindReplaceFixture, BackwardReplaceAllWorksUpwards)
{
    Load(source, "a a\na a");
    // Column 2 is just before the second "a" of the last line. That one lies behind the caret in
    // this direction and stays, while the three above and before it are replaced.
    source.SetCaretPos({1, 2});
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "bc";
        o.ReplaceAll = true;
        o.PromptOnReplace = false;
        o.Direction = sdBackward;
    });
    EXPECT_EQ(commands.FindAndReplace(), 3);
    EXPECT_EQ(Contents(source), "bc bc\nbc a");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 0}));
}

// One row of the prompt table: the answers given in turn, whether ReplaceAll is set, and the text
// and count that must result. The count is that of replacements, not of questions.
struct PromptCase {
    const char* name;
    std::vector<TReplaceAnswer> answers;
    bool replaceAll;
    const char* expected;
    int count;
};

// Lets GoogleTest print the name of a failing row instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const PromptCase& c)
{
    return out << c.name;
}

class PromptTable : public FindReplaceFixture, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTable, AnswersDecideEachMatch)
{
    const PromptCase& c = GetParam();
    Load(source, "a1 a2 a3 a4");
    Search("a", [&c](TSearchOptions& o) {
        o.ReplaceWith = "X";
        o.ReplaceAll = c.replaceAll;
        o.PromptOnReplace = true;
        o.Origin = soEntireScope;
    });
    // A copy that can be used up, because the row itself is constant.
    std::deque<TReplaceAnswer> answers(c.answers.begin(), c.answers.end());
    std::vector<std::string> asked;
    // There must be exactly as many questions as answers, so a command that kept asking after
    // raReplaceAll or raCancel would fail.
    EXPECT_CALL(feedback, AskReplace(_)).Times(static_cast<int>(c.answers.size())).WillRepeatedly([&](const TSearchMatch&) {
        // Read while the question is open, since the selection moves on with the next match.
        asked.push_back(source.SelectedText());
        const TReplaceAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    });
    EXPECT_EQ(commands.FindAndReplace(), c.count);
    EXPECT_EQ(Contents(source), c.expected);
    EXPECT_EQ(asked, std::vector<std::string>(c.answers.size(), "a"));  // each match was shown selected
    source.Undo();
    // With a count of 0 nothing was replaced, so there is no replacement whose undoing could be
    // checked.
    if (c.count > 0) {
        EXPECT_EQ(Contents(source), "a1 a2 a3 a4");
    }
}

// In single mode a skip moves on to the next match until one is replaced, and raReplaceAll still
// replaces the rest. After a skip, raReplaceAll takes its own match and those that follow, so "a1"
// stays and the count is 3.
INSTANTIATE_TEST_SUITE_P(Answers, PromptTable, ::testing::Values(
    PromptCase{"replace skip replace all", {raReplace, raSkip, raReplace, raReplace}, true, "X1 a2 X3 X4", 3},
    PromptCase{"replace all after skip", {raSkip, raReplaceAll}, true, "a1 X2 X3 X4", 3},
    PromptCase{"cancel at once", {raCancel}, true, "a1 a2 a3 a4", 0},
    PromptCase{"cancel after one", {raReplace, raCancel}, true, "X1 a2 a3 a4", 1},
    PromptCase{"single replace after skips", {raSkip, raSkip, raReplace}, false, "a1 a2 X3 a4", 1},
    PromptCase{"single mode replace all", {raReplaceAll}, false, "X1 X2 X3 X4", 4}),
    CaseName<PromptCase>);

TEST_F(FindReplaceFixture, FindNextAfterAReplaceReplacesTheNextMatch)
{
    Load(source, "a a\na");
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "b";
        o.ReplaceAll = false;
        o.PromptOnReplace = false;
        o.Origin = soEntireScope;
    });
    source.SetCaretPos({1, 1});
    EXPECT_EQ(commands.FindAndReplace(), 1);
    EXPECT_EQ(Contents(source), "b a\na");
    // After a replace command FindNext repeats the replacing, one match for each call, until there
    // is none left.
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(Contents(source), "b b\na");
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(Contents(source), "b b\nb");
    EXPECT_CALL(feedback, ShowNotFound(_));
    EXPECT_EQ(commands.FindNext(), 0);
}

TEST_F(FindReplaceFixture, FindNextAfterAFindSearchesEvenAfterAReplaceBefore)
{
    Load(source, "a a a");
    Search("a", [](TSearchOptions& o) {
        o.ReplaceWith = "b";
        o.PromptOnReplace = false;
    });
    EXPECT_EQ(commands.FindAndReplace(), 1);
    // Find turns FindNext back into a plain search, although ReplaceWith is still set. The first
    // replacement gives "b a a", Find stops at column 2 and FindNext at column 4, and the text
    // stays as it is.
    ASSERT_TRUE(commands.Find());
    EXPECT_EQ(commands.FindNext(), 1);
    EXPECT_EQ(Contents(source), "b a a");
    EXPECT_EQ(source.Selection().Start(), (TextPosition{0, 4}));
}

TEST_F(FindReplaceFixture, SharedOptionsAreOneObjectForEveryEditor)
{
    TMemoSource other;
    // Without options of their own both commands use the shared object. The addresses are
    // compared, because two equal copies would let the editors drift apart.
    TMemoFindReplace first(source);
    TMemoFindReplace second(other);
    EXPECT_EQ(&first.Options(), &second.Options());
    EXPECT_EQ(&first.Options(), &TSearchOptions::Shared());
}

// --- the found-instance search: one hit per line ---

TEST(InstanceSearch, GivesOneHitPerMatchingLine)
{
    TMemoSource source;
    Load(source, "a\nb\nend end x\nc\n" + std::string(35, '\n') + "the end");
    TInstanceSearch search;
    std::vector<int32_t> lines;
    std::vector<int32_t> columns;
    // The flags stand for case, regular expression and whole words, in this order. The result is a
    // line number counted from one, or -1 when there are no more hits.
    for (int32_t line = search.FindFirstInstance(source, "end", false, false, false); line != -1;
         line = search.FindNextInstance(source)) {
        lines.push_back(line);
        // FoundPosition counts columns from one but lines from zero: "end" in "the end" starts at
        // index 4 and is reported as column 5.
        columns.push_back(search.FoundPosition().column);
        EXPECT_EQ(search.FoundPosition().line, line - 1);
    }
    EXPECT_EQ(lines, (std::vector<int32_t>{3, 40}));
    EXPECT_EQ(columns, (std::vector<int32_t>{1, 5}));
}

TEST(InstanceSearch, StartsAtTheFirstColumnOfLineZeroWhateverTheCaret)
{
    TMemoSource source;
    Load(source, "end\nx");
    source.SetCaretPos({1, 1});
    TInstanceSearch search;
    EXPECT_EQ(search.FindFirstInstance(source, "END", false, false, false), 1);
    EXPECT_EQ(search.FoundPosition().column, 1);
    // With case respected, "END" no longer matches "end". Neither search has moved the caret.
    EXPECT_EQ(search.FindFirstInstance(source, "END", true, false, false), -1);
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 1}));
}

TEST(InstanceSearch, EveryLineOfAnEmptyMatchingPatternIsListed)
{
    TMemoSource source;
    Load(source, "a\n\nb");
    TInstanceSearch search;
    std::vector<int32_t> lines;
    // The search resumes on the line after a hit, so an empty match cannot hold it in place.
    for (int32_t line = search.FindFirstInstance(source, "^", false, true, false); line != -1;
         line = search.FindNextInstance(source))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<int32_t>{1, 2, 3}));
}

TEST(InstanceSearch, WholeWordsUseTheTextsDelimiters)
{
    TMemoSource source;
    // The dot is the one delimiter set here, so "_" and "-" count as parts of a word and the last
    // two lines hold no whole word "end".
    source.SetDelimeters(".");
    Load(source, "x.end\nx_end\nx-end");
    TInstanceSearch search;
    EXPECT_EQ(search.FindFirstInstance(source, "end", false, false, true), 1);
    EXPECT_EQ(search.FindNextInstance(source), -1);
}

}  // namespace
