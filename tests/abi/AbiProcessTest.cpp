// The editing processes as a host runs them: each case puts the caret into a
// small text, runs processes, and compares the text, the caret and the
// selection (what "Copy" puts on the clipboard) with what a user expects.

#include "AbiDocumentFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Line and column count from zero, so {1, 0} is the start of the second line. The column counts
// characters, a tab as one: behind "ax\ty" the caret is at column 4. A caret may stand past the
// text of its line, as {0, 4} does on "ab", as long as the preferences do not forbid it.
struct TCaret {
    int32_t Line;
    int32_t Column;
};

// The tables below fill these fields by position, so the order of the members is part of each row.
// A new member belongs at the end with a default value, as Preferences has, or the existing rows
// no longer match.
struct TProcessCase {
    const char* Name;
    std::vector<std::string> Lines;
    TCaret Start;
    std::vector<std::string> Processes;
    std::vector<std::string> Expected;
    // May lie outside the expected text: ReturnInOverwriteModePassesTheLastLine ends at {1, 0}
    // although its text has one line.
    TCaret End;
    std::string Selected;  // as copied, CR LF between lines
    // SetUp puts this straight behind the section header, so a setting has to bring its own CR LF.
    // A row that leaves the field out runs on the default settings.
    std::string Preferences = {};  // INI lines of the preferences file
};

// The server starts with the case's preferences in its preferences file.
template <class Case>
class AbiEditing : public AbiDocument, public testing::WithParamInterface<Case> {
protected:
    // The file has to be written before AbiDocument::SetUp runs. In the other order a server
    // started there would come up without the settings of the case.
    void SetUp() override
    {
        // getenv gives null for an unset variable, and a path cannot be built from null, so the
        // environment of the test run must set XDG_CONFIG_HOME beforehand.
        const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorel";
        // Succeeds as well when the folder exists already, which is usual, since TearDown removes
        // the file and leaves the folder.
        fs::create_directories(folder);
        preferences = folder / "TextEditQuillon.INI";
        // The section header is written even when no settings follow it. GetParam needs this->
        // because it comes from a base class that depends on the template parameter, where the
        // compiler does not look for a bare name.
        testpaths::writeFile(preferences, "[Text Preferences]\r\n" + this->GetParam().Preferences);
        AbiDocument::SetUp();
    }

    // The server is unloaded first, so the file stays in place as long as the server runs. Without
    // the removal, one case's settings would stay on disk for fixtures that write no preferences
    // of their own, such as AbiEditor.
    void TearDown() override
    {
        session.unloadServers();
        fs::remove(preferences);
    }

    // Builds the text and then walks the caret to its place with the editor's own processes, so a
    // start position relies on these processes working. With CursorBeyondEOL=False a column past
    // the line end cannot be reached this way, because MoveCursorRight then wraps to the next
    // line.
    IServerDocument* openAt(const std::vector<std::string>& lines, TCaret caret)
    {
        std::string bytes;
        // The last line gets its break too: {"ab", "cd"} becomes "ab\ncd\n". That final break does
        // not count as a further empty line when the test compares the lines.
        for (const std::string& line : lines)
            bytes += line + "\n";
        IServerDocument* document = open("case.txt", bytes);
        // NewLineNumber counts from zero like TCaret::Line, so the value is passed on unchanged.
        run(document, "GotoLineNumber", "NewLineNumber=" + std::to_string(caret.Line));
        // Gives the steps to the right a known start at column 0, whatever column the jump to the
        // line left the caret in.
        run(document, "MoveCursorToBeginningOfLine");
        for (int32_t column = 0; column < caret.Column; ++column)
            run(document, "MoveCursorRight");
        return document;
    }

    // Reads the selection by copying it, which replaces what the clipboard held. A test that still
    // needs the clipboard must look at it before calling this.
    std::string selected(IServerDocument* document)
    {
        // Copying with nothing selected must show up as an empty string. Without the clearing, a
        // case that ran Copy itself, such as PasteWithoutOverwritingBlocks, could get back its
        // earlier "a" here.
        QGuiApplication::clipboard()->clear();
        run(document, "Copy");
        return QGuiApplication::clipboard()->text().toStdString();
    }

    // The answer comes as text, for example "LineNumber=1|Column=0", the form that CaretText
    // builds for the comparison.
    std::string caret(IServerDocument* document)
    {
        return run(document, "ExecuteSystemCommand", "Command=GetCurrentCursorPosition");
    }

    fs::path preferences;
};

// The three tables below are all instantiated on this fixture and share the one test body, so a
// new case is just a new row.
class AbiProcess : public AbiEditing<TProcessCase> {};

// Has to match the editor's answer to the letter, as the tests compare the two strings whole: {1,
// 0} gives "LineNumber=1|Column=0".
std::string CaretText(TCaret caret)
{
    return "LineNumber=" + std::to_string(caret.Line) + "|Column=" + std::to_string(caret.Column);
}

// Plays the steps of a row in order, then checks the text, the caret and the selection. The
// selection comes last because reading it runs Copy and overwrites the clipboard. The three checks
// do not stop the test, so a failing case reports each part that differs.
TEST_P(AbiProcess, GivesTheTextCaretAndSelectionExpected)
{
    const TProcessCase& test = GetParam();
    IServerDocument* document = openAt(test.Lines, test.Start);
    // Stops the case if the caret did not get to its start. Otherwise a row with an unreachable
    // start would fail further down and look like a fault in the process it tests.
    ASSERT_EQ(caret(document), CaretText(test.Start));
    // A step is a process name, then after a blank its parameter text.
    for (const std::string& step : test.Processes) {
        // Just the first blank separates. "InsertText  a | b " has it at index 10, so the name is
        // "InsertText" and the parameter text keeps its own leading blank: " a | b ".
        const std::size_t blank = step.find(' ');
        // A step without a blank needs the separate branch: npos + 1 wraps round to 0, and
        // substr(0) would hand the process its own name as parameters.
        run(document, step.substr(0, blank), blank == std::string::npos ? "" : step.substr(blank + 1));
    }
    EXPECT_EQ(linesOf(document), test.Expected);
    EXPECT_EQ(caret(document), CaretText(test.End));
    EXPECT_EQ(selected(document), test.Selected);
}

using Steps = std::vector<std::string>;

// Turns off the default that lets the caret stand past the line end. MoveCursorLeft at {1, 0}
// stays there by default, but goes to {0, 2} behind "ab" with this setting. The constant must stay
// above the tables, since objects in one file are initialised in the order they are defined.
const std::string noBeyondLineEnd = "CursorBeyondEOL=False\r\n";

// Rows that depend on the line end come with noBeyondLineEnd. Moving down with it keeps the wanted
// column in mind: from {0, 3} the caret stops at column 1 on the line "a", yet the next step down
// reaches column 3 again on "abcd". Blanks at the end of a line count as text, so the end of "ab
// " is column 4.
const TProcessCase caretMoves[] = {
    {"LeftAtColumnZeroStaysBeyondLineEnd", {"ab", "cd"}, {1, 0}, {"MoveCursorLeft"}, {"ab", "cd"}, {1, 0}, ""},
    {"LeftAtColumnZeroWraps", {"ab", "cd"}, {1, 0}, {"MoveCursorLeft"}, {"ab", "cd"}, {0, 2}, "", noBeyondLineEnd},
    {"LeftAtTheStartStays", {"ab"}, {0, 0}, {"MoveCursorLeft"}, {"ab"}, {0, 0}, "", noBeyondLineEnd},
    {"RightAtTheLineEndWraps", {"ab", "cd"}, {0, 2}, {"MoveCursorRight"}, {"ab", "cd"}, {1, 0}, "", noBeyondLineEnd},
    {"RightAtTheTextEndStays", {"ab", "cd"}, {1, 2}, {"MoveCursorRight"}, {"ab", "cd"}, {1, 2}, "", noBeyondLineEnd},
    {"WordLeftFromALineStart", {"ab", "cd"}, {1, 0}, {"MoveCursorLeftOneWord"}, {"ab", "cd"}, {0, 2}, ""},
    {"WordLeftToTheWordStart", {"ab cd"}, {0, 5}, {"MoveCursorLeftOneWord"}, {"ab cd"}, {0, 3}, ""},
    {"WordLeftOnTheFirstLine", {"  ab"}, {0, 2}, {"MoveCursorLeftOneWord"}, {"  ab"}, {0, 0}, ""},
    {"WordRightToTheNextWord", {"ab cd"}, {0, 0}, {"MoveCursorRightOneWord"}, {"ab cd"}, {0, 3}, ""},
    {"WordRightFromALineEnd", {"ab", "cd"}, {0, 2}, {"MoveCursorRightOneWord"}, {"ab", "cd"}, {1, 0}, ""},
    {"WordRightAtTheTextEndStays", {"ab", "cd"}, {1, 2}, {"MoveCursorRightOneWord"}, {"ab", "cd"}, {1, 2}, ""},
    {"EndOfLine", {"ab  ", "c"}, {0, 1}, {"MoveCursorToEndOfLine"}, {"ab  ", "c"}, {0, 4}, ""},
    {"BeginningOfLine", {"ab"}, {0, 2}, {"MoveCursorToBeginningOfLine"}, {"ab"}, {0, 0}, ""},
    {"BottomOfDocument", {"a", "bcd"}, {0, 0}, {"MoveCursorToBottomOfDocument"}, {"a", "bcd"}, {1, 3}, ""},
    {"LastPosition", {"a", "bcd"}, {0, 0}, {"MoveCursorToLastPosition"}, {"a", "bcd"}, {1, 3}, ""},
    {"TopOfDocument", {"a", "bcd"}, {1, 2}, {"MoveCursorToTopOfDocument"}, {"a", "bcd"}, {0, 0}, ""},
    {"DownKeepsTheColumn", {"abcd", "", "abcd"}, {0, 3}, {"MoveCursorDown", "MoveCursorDown"}, {"abcd", "", "abcd"},
     {2, 3}, ""},
    {"DownOverAShortLineKeepsTheColumn", {"abcd", "a", "abcd"}, {0, 3}, {"MoveCursorDown", "MoveCursorDown"},
     {"abcd", "a", "abcd"}, {2, 3}, "", noBeyondLineEnd},
    {"DownToAShortLineStopsAtItsEnd", {"abcd", "a"}, {0, 3}, {"MoveCursorDown"}, {"abcd", "a"}, {1, 1}, "",
     noBeyondLineEnd},
    {"UpKeepsTheColumn", {"abcd", "abcd"}, {1, 2}, {"MoveCursorUp"}, {"abcd", "abcd"}, {0, 2}, ""},
};
// The row's Name becomes the last part of the test name. GoogleTest accepts letters, digits and
// underscores there and wants the names within one table to differ.
INSTANTIATE_TEST_SUITE_P(CaretMoves, AbiProcess, testing::ValuesIn(caretMoves),
                         [](const auto& info) { return info.param.Name; });

// A block selection takes the same columns from each line and joins the pieces with CR LF: columns
// 1 to 2 of "abc" and "def" give "b\r\ne". A line that ends inside the block adds what it has, so
// columns 1 to 4 of "abc" and "defg" give "bc\r\nefg". SelectLine takes the line break along
// except on the last line, and leaves the caret at column 0.
const TProcessCase selections[] = {
    {"RightTwice", {"abcd"}, {0, 1}, {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter"},
     {"abcd"}, {0, 3}, "bc"},
    {"RightTwiceAndBack", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "ExtendSelectionLeftOneCharacter"},
     {"abcd"}, {0, 2}, "b"},
    {"LeftOverTheLineBreak", {"ab", "cd"}, {1, 0}, {"ExtendSelectionLeftOneCharacter"}, {"ab", "cd"}, {0, 2},
     "\r\n", noBeyondLineEnd},
    {"ToEndOfLine", {"abcd"}, {0, 1}, {"ExtendSelectionToEndOfLine"}, {"abcd"}, {0, 4}, "bcd"},
    {"ToBeginningOfLine", {"abcd"}, {0, 3}, {"ExtendSelectionToBeginningOfLine"}, {"abcd"}, {0, 0}, "abc"},
    {"ToBeginningOfFile", {"ab", "cd"}, {1, 1}, {"ExtendSelectionToBeginningOfFile"}, {"ab", "cd"}, {0, 0},
     "ab\r\nc"},
    {"ToEndOfFile", {"ab", "cd"}, {0, 1}, {"ExtendSelectionToEndOfFile"}, {"ab", "cd"}, {1, 2}, "b\r\ncd"},
    {"ToNextLine", {"ab", "cd"}, {0, 1}, {"ExtendSelectionToSameColumnOnNextLine"}, {"ab", "cd"}, {1, 1},
     "b\r\nc"},
    {"ToPreviousLine", {"ab", "cd"}, {1, 1}, {"ExtendSelectionToSameColumnOnPreviousLine"}, {"ab", "cd"}, {0, 1},
     "b\r\nc"},
    {"WordRight", {"ab cd"}, {0, 0}, {"ExtendSelectionRightOneWord"}, {"ab cd"}, {0, 3}, "ab "},
    {"WordLeft", {"ab cd"}, {0, 5}, {"ExtendSelectionLeftOneWord"}, {"ab cd"}, {0, 3}, "cd"},
    {"ColumnBlock", {"abc", "def"}, {0, 1}, {"ExtendSelectionOneColumnDown", "ExtendSelectionOneColumnRight"},
     {"abc", "def"}, {1, 2}, "b\r\ne"},
    {"ColumnBlockToLineEnd", {"abc", "defg"}, {0, 1}, {"ExtendSelectionOneColumnDown", "ExtendSelectionColumnToLineEnd"},
     {"abc", "defg"}, {1, 4}, "bc\r\nefg"},
    {"SelectAll", {"ab", "cd"}, {0, 1}, {"SelectAll"}, {"ab", "cd"}, {1, 2}, "ab\r\ncd"},
    {"SelectLineTakesItsBreak", {"ab", "cd"}, {0, 1}, {"SelectLine"}, {"ab", "cd"}, {0, 0}, "ab\r\n"},
    {"SelectTheLastLine", {"ab", "cd"}, {1, 1}, {"SelectLine"}, {"ab", "cd"}, {1, 0}, "cd"},
    {"SelectWord", {"ab cd;ef"}, {0, 4}, {"SelectWord"}, {"ab cd;ef"}, {0, 5}, "cd"},
    {"SelectWordJustBehindIt", {"ab=cd"}, {0, 2}, {"SelectWord"}, {"ab=cd"}, {0, 2}, "ab"},
    {"SelectWordAmongBlanks", {"ab    cd"}, {0, 4}, {"SelectWord"}, {"ab    cd"}, {0, 4}, ""},
    {"SelectWordOfControlCharacters", {"a\x01b"}, {0, 0}, {"SelectWord"}, {"a\x01b"}, {0, 1}, "a"},
};
// Being a table of its own, it can be run alone with a filter on the prefix Selections/.
INSTANTIATE_TEST_SUITE_P(Selections, AbiProcess, testing::ValuesIn(selections),
                         [](const auto& info) { return info.param.Name; });

// Rows with the same steps but different preferences show what a setting changes. Three deletions
// in "abcd" leave "d"; one Undo brings back "abcd", or just "cd" with GroupUndo=False. With "b"
// selected, DeleteCharacter removes the selection by default; with PersistentBlocks=True it
// removes the "c" at the caret and "b" stays selected. SetTextAt cuts its text at 255 characters,
// while InsertText takes 300 and the "|Text=y" behind them, which puts the caret at column 307.
// Rows that toggle the insert mode toggle it back at the end.
const TProcessCase edits[] = {
    {"ClearWithoutSelection", {"ab"}, {0, 1}, {"Clear"}, {"ab"}, {0, 1}, ""},
    {"ClearTheSelection", {"abcd"}, {0, 1}, {"ExtendSelectionRightOneCharacter", "Clear"}, {"acd"}, {0, 1}, ""},
    {"DeleteJoinsAtTheLineEnd", {"ab", "cd"}, {0, 2}, {"DeleteCharacter"}, {"abcd"}, {0, 2}, ""},
    {"DeleteTakesTheSelection", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "DeleteCharacter"}, {"ad"}, {0, 1}, ""},
    {"BackspaceJoinsAtColumnZero", {"ab", "cd"}, {1, 0}, {"DeleteCharacterToLeft"}, {"abcd"}, {0, 2}, ""},
    {"BackspaceBeyondTheLineEndMovesOnly", {"ab"}, {0, 4}, {"DeleteCharacterToLeft"}, {"ab"}, {0, 3}, ""},
    {"BackspaceUnindents", {"    x", "        y"}, {1, 8}, {"DeleteCharacterToLeft"}, {"    x", "    y"}, {1, 4}, ""},
    {"BackspaceDeletesLeft", {"abc"}, {0, 2}, {"DeleteCharacterToLeft"}, {"ac"}, {0, 1}, ""},
    {"DeleteLine", {"a", "bc", "d"}, {1, 1}, {"DeleteLine"}, {"a", "d"}, {1, 0}, ""},
    {"DeleteTheLastLine", {"a", "bc"}, {1, 1}, {"DeleteLine"}, {"a", ""}, {1, 0}, ""},
    {"DeleteToEndOfLine", {"abc", "d"}, {0, 1}, {"DeleteToEndOfLine"}, {"a", "d"}, {0, 1}, ""},
    {"DeleteToEndOfWord", {"ab cd"}, {0, 0}, {"DeleteToEndOfWord"}, {"cd"}, {0, 0}, ""},
    {"DeleteToBeginningOfWord", {"ab cd"}, {0, 5}, {"DeleteToBeginningOfWord"}, {"ab "}, {0, 3}, ""},
    {"UpperCaseTheSelection", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "SetSelectedToUpperCase"}, {"aBCd"},
     {0, 3}, "BC"},
    {"LowerCaseNeedsASelection", {"ABC"}, {0, 1}, {"SetSelectedToLowerCase"}, {"ABC"}, {0, 1}, ""},
    {"UpperCaseTheWord", {"ab cd ef"}, {0, 4}, {"SetWordToUpperCase"}, {"ab CD ef"}, {0, 4}, ""},
    {"LowerCaseTheWordKeepsTheSelection", {"AB CD"}, {0, 0}, {"ExtendSelectionRightOneCharacter", "SetWordToLowerCase"},
     {"ab CD"}, {0, 1}, "a"},
    {"IndentSkipsEmptyLines", {"a", "", "b"}, {0, 0}, {"ExtendSelectionToEndOfFile", "IndentTextBlock"},
     {" a", "", " b"}, {2, 2}, " a\r\n\r\n b"},
    {"Unindent", {"  a", " b", "c"}, {0, 0}, {"SelectAll", "UnindentTextBlock"}, {" a", "b", "c"}, {2, 1},
     " a\r\nb\r\nc"},
    {"InsertLineKeepsTheCaret", {"abcd"}, {0, 2}, {"InsertLine"}, {"ab", "cd"}, {0, 2}, ""},
    {"ReturnIndentsLikeTheLineAbove", {"  ab"}, {0, 4}, {"InsertReturn"}, {"  ab", "  "}, {1, 2}, ""},
    {"DuplicateSelected", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "DuplicateSelected"}, {"abcbcd"},
     {0, 5}, ""},
    {"QuoteSelected", {"a", "b"}, {0, 0}, {"SelectAll", "QuoteSelected"}, {">a", ">b"}, {1, 2}, ">a\r\n>b"},
    {"CutIsOneUndoStep", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "Cut", "Undo"}, {"abcd"}, {0, 3}, "bc"},
    {"CutAndPaste", {"abcd"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "Cut", "MoveCursorToEndOfLine", "Paste"}, {"acdb"}, {0, 4}, ""},
    {"ColumnBlockPastesAsABlock", {"abc", "def", "gh"}, {0, 0},
     {"ExtendSelectionOneColumnDown", "ExtendSelectionOneColumnRight", "Copy", "MoveCursorToEndOfLine", "Paste"},
     {"abc", "defa", "gh d"}, {2, 4}, ""},
    {"TabToTheNextStop", {"ab"}, {0, 1}, {"InsertTab"}, {"a   b"}, {0, 4}, ""},
    {"TabTakesASelectionWithinALine", {"abcd"}, {0, 1}, {"ExtendSelectionRightOneCharacter", "InsertTab"},
     {"a   cd"}, {0, 4}, ""},
    {"TabIndentsSelectedLines", {"a", "b", "c"}, {0, 0},
     {"ExtendSelectionToSameColumnOnNextLine", "ExtendSelectionToEndOfLine", "InsertTab"}, {"    a", "    b", "c"},
     {2, 0}, "    a\r\n    b\r\n"},
    {"ShiftTabMovesBackToTheStop", {"         ab"}, {0, 9}, {"InsertShiftTab"}, {"         ab"}, {0, 7}, ""},
    {"ShiftTabUnindentsSelectedLines", {"       a", "    b", "c"}, {0, 0},
     {"ExtendSelectionToSameColumnOnNextLine", "ExtendSelectionToEndOfLine", "InsertShiftTab"}, {"    a", "b", "c"},
     {2, 0}, "    a\r\nb\r\n"},
    {"InsertTextTurnsTabsIntoBlanks", {"ab"}, {0, 1}, {"InsertText x\ty\r\nz"}, {"ax    y", "zb"}, {1, 1}, ""},
    {"InsertTextKeepsBlanksAndBreaks", {""}, {0, 0}, {"InsertText  a | b \r\n\r\n"}, {" a | b ", "", ""}, {2, 0}, ""},
    {"ReturnBreaksTheLine", {"abcd"}, {0, 2}, {"InsertReturn"}, {"ab", "cd"}, {1, 0}, ""},
    {"ReturnInOverwriteModeOnlyMoves", {"ab", "  cd"}, {0, 1}, {"ToggleInsertMode", "InsertReturn", "ToggleInsertMode"},
     {"ab", "  cd"}, {1, 2}, ""},
    {"ReturnInOverwriteModePassesTheLastLine", {"ab"}, {0, 1}, {"ToggleInsertMode", "InsertReturn", "ToggleInsertMode"},
     {"ab"}, {1, 0}, ""},
    {"DuplicateAColumnBlock", {"abc", "def"}, {0, 0},
     {"ExtendSelectionOneColumnDown", "ExtendSelectionOneColumnRight", "DuplicateSelected"}, {"abc", "daef", " d"},
     {2, 2}, ""},
    {"PasteReplacesTheSelection", {"abcd"}, {0, 0},
     {"ExtendSelectionRightOneCharacter", "Copy", "MoveCursorToEndOfLine", "ExtendSelectionLeftOneCharacter", "Paste"},
     {"abca"}, {0, 4}, ""},
    {"JumpToAnUnsetMarkSelectsTheCaretLine", {"ab", "cd"}, {1, 1}, {"JumpLocationMark4"}, {"ab", "cd"}, {1, 0}, "cd"},
    {"JumpToAMarkSelectsItsLine", {"ab", "cd", "ef"}, {0, 1}, {"SetLocationMark2", "MoveCursorToBottomOfDocument", "JumpLocationMark2"},
     {"ab", "cd", "ef"}, {0, 0}, "ab\r\n"},
    {"ScrollingKeepsTheCaret", {"a", "b", "c"}, {1, 0}, {"ScrollDownOneLine", "ScrollUpOneLine"}, {"a", "b", "c"},
     {1, 0}, ""},
    {"InsertTextKeepsTabsForTabUsers", {"ab"}, {0, 1}, {"InsertText x\ty"}, {"ax\tyb"}, {0, 4}, "",
     "UseTabCharacter=True\r\n"},
    {"ReturnIndentsWithTabsForTabUsers", {"        ab"}, {0, 10}, {"InsertReturn"}, {"        ab", "\t\t "}, {1, 3}, "",
     "UseTabCharacter=True\r\n"},
    {"SmartTabGoesUnderTheNextWordAbove", {"ab   cd", ""}, {1, 0}, {"InsertTab"}, {"ab   cd", "     "}, {1, 5}, "",
     "SmartTab=True\r\n"},
    {"BackspaceWithoutUnindenting", {"    x", "        y"}, {1, 8}, {"DeleteCharacterToLeft"}, {"    x", "       y"},
     {1, 7}, "", "BackspaceUnindents=False\r\n"},
    {"DeleteKeepsAPersistentSelection", {"abcd"}, {0, 1}, {"ExtendSelectionRightOneCharacter", "DeleteCharacter"},
     {"abd"}, {0, 2}, "b", "PersistentBlocks=True\r\n"},
    {"DeleteWithoutOverwritingBlocks", {"abcd"}, {0, 1}, {"ExtendSelectionRightOneCharacter", "DeleteCharacter"},
     {"abd"}, {0, 2}, "", "OverwriteBlocks=False\r\n"},
    {"PasteWithoutOverwritingBlocks", {"abcd"}, {0, 0}, {"ExtendSelectionRightOneCharacter", "Copy", "Paste"},
     {"aabcd"}, {0, 2}, "", "OverwriteBlocks=False\r\n"},
    {"PasteKeepsAPersistentSelection", {"abcd"}, {0, 0},
     {"ExtendSelectionRightOneCharacter", "Copy", "MoveCursorToEndOfLine", "Paste"}, {"abcda"}, {0, 5}, "a",
     "PersistentBlocks=True\r\n"},
    {"UndoTakesAGroupOfLikeChanges", {"abcd"}, {0, 0}, {"DeleteCharacter", "DeleteCharacter", "DeleteCharacter", "Undo"},
     {"abcd"}, {0, 0}, ""},
    {"UndoTakesOneChangeWithoutGrouping", {"abcd"}, {0, 0},
     {"DeleteCharacter", "DeleteCharacter", "DeleteCharacter", "Undo"}, {"cd"}, {0, 0}, "", "GroupUndo=False\r\n"},
    {"ExtendingAwayFromASelectionStartsAnew", {"abcdef"}, {0, 1},
     {"ExtendSelectionRightOneCharacter", "ExtendSelectionRightOneCharacter", "MoveCursorToEndOfLine",
      "ExtendSelectionLeftOneCharacter"},
     {"abcdef"}, {0, 5}, "f", "PersistentBlocks=True\r\n"},
    {"DeleteToEndOfWordRestoresTheSelection", {"a bc de"}, {0, 0},
     {"ExtendSelectionRightOneCharacter", "MoveCursorRightOneWord", "DeleteToEndOfWord"}, {"a de"}, {0, 2}, "a",
     "PersistentBlocks=True\r\n"},
    {"DeleteToBeginningOfWordRestoresTheSelection", {"a bc de"}, {0, 0},
     {"ExtendSelectionRightOneCharacter", "MoveCursorToEndOfLine", "DeleteToBeginningOfWord"}, {"a bc "}, {0, 5}, "a",
     "PersistentBlocks=True\r\n"},
    {"SetTextAtIsOneUndoStep", {"abc", "d"}, {1, 1}, {"SetTextAt LineNumber=0|Text=x", "Undo"}, {"abc", "d"}, {1, 1},
     ""},
    {"SetTextAtTakesAtMost255Characters", {"a"}, {0, 0}, {"SetTextAt LineNumber=0|Text=" + std::string(300, 'x')},
     {std::string(255, 'x')}, {0, 0}, ""},
    {"InsertTextTakesTheWholeText", {""}, {0, 0}, {"InsertText " + std::string(300, 'x') + "|Text=y"},
     {std::string(300, 'x') + "|Text=y"}, {0, 307}, ""},
    {"InsertTextBreaksAtEveryKindOfBreak", {""}, {0, 0}, {"InsertText a\rb\nc\r\nd"}, {"a", "b", "c", "d"}, {3, 1}, ""},
    {"TabInOverwriteModeOnlyMoves", {"abcdef"}, {0, 1}, {"ToggleInsertMode", "InsertTab", "ToggleInsertMode"},
     {"abcdef"}, {0, 4}, ""},
    {"TabCharacterForTabUsers", {"ab"}, {0, 1}, {"InsertTab"}, {"a\tb"}, {0, 2}, "", "UseTabCharacter=True\r\n"},
    {"ReturnWithoutAutoIndent", {"  ab"}, {0, 4}, {"InsertReturn"}, {"  ab", ""}, {1, 0}, "", "AutoIndentMode=False\r\n"},
    {"IndentByTheBlockIndent", {"a", "b"}, {0, 0}, {"SelectAll", "IndentTextBlock"}, {"   a", "   b"}, {1, 4},
     "   a\r\n   b", "BlockIndent=3\r\n"},
    {"QuoteEveryLineTheSelectionTouches", {"ab", "cd", "ef"}, {0, 1},
     {"ExtendSelectionToSameColumnOnNextLine", "QuoteSelected"}, {">ab", ">cd", "ef"}, {2, 0}, ">ab\r\n>cd\r\n"},
    {"RedoAfterUndo", {"ab"}, {0, 0}, {"DeleteCharacter", "Undo", "Redo"}, {"b"}, {0, 0}, ""},
};
// ValuesIn copies the rows, so the reference a test gets from GetParam points into GoogleTest's
// copy and not into the table.
INSTANTIATE_TEST_SUITE_P(Edits, AbiProcess, testing::ValuesIn(edits),
                         [](const auto& info) { return info.param.Name; });

// The text server's state handlers write one flag and leave every other
// state value as the launcher presets it: enabled, unchecked, visible, empty.
struct TStateCase {
    const char* Name;
    // Steps run before the state is asked for. They are bare process names, as this test does not
    // split off parameters; "EmptyClipboard" is no process but a word the test handles itself.
    Steps Before;
    const char* Process;
    const char* Parameters;
    bool AnswersChecked;  // else the enabled flag
    // The value wanted for the flag that AnswersChecked picks; the test works out the other flag
    // on its own.
    bool Expected;
};

// Derives from AbiDocument directly, so no preferences file is written for these cases.
class AbiProcessState : public AbiDocument, public testing::WithParamInterface<TStateCase> {};

// Asks the launcher for a command's state with all outputs set to values it should overwrite. That
// way a value the launcher leaves alone fails the test just as a wrong one does.
TEST_P(AbiProcessState, WritesOnlyItsOwnFlag)
{
    const TStateCase& test = GetParam();
    IServerDocument* document = open("state.txt", "abc\ndef\n");
    // Gives Paste something to insert. PasteWithText relies on it, and the "EmptyClipboard" step
    // takes it away again.
    QGuiApplication::clipboard()->setText("clip");
    // The cast to void gives both branches of the conditional the same type, since clear() returns
    // nothing and run() returns a value.
    for (const std::string& step : test.Before)
        step == "EmptyClipboard" ? QGuiApplication::clipboard()->clear() : (void)run(document, step);
    // The module is held for the rest of the test because the launcher used below comes from it.
    const auto module = TInterfacePtr<IServerModule>::adopt(document->GetModule());
    ICommandLauncher* launcher = module->GetCommandLauncher();
    // Meant to differ from both answers a flag can have, so a flag that was not written still
    // reads 7 and fails its check.
    constexpr int32_t unset = 7;
    int32_t enabled = unset, checked = unset, visible = unset;
    // Filled beforehand, so that the empty strings expected below prove the call has cleared them.
    char text1[16] = "one", text2[16] = "two";
    // The view returned by viewOf is a temporary that lives until the end of this statement, which
    // covers the whole call.
    launcher->GetCommandState(test.Process, test.Parameters, viewOf(document, 1).get(), enabled, checked, visible,
                              text1, text2);
    EXPECT_EQ(test.AnswersChecked ? checked : enabled, ToHostBool(test.Expected));
    // The flag the handler does not own must keep its preset value. For WordWrap that is enabled,
    // so true is expected; for Copy it is checked, so false. In both cases this equals
    // AnswersChecked.
    EXPECT_EQ(test.AnswersChecked ? enabled : checked, ToHostBool(test.AnswersChecked));
    EXPECT_EQ(visible, HostTrue);
    EXPECT_STREQ(text1, "");
    EXPECT_STREQ(text2, "");
}

// The rows come in pairs with opposite answers, so a handler that gives a constant answer fails
// one of them. Undo and Redo depend on the history: after DeleteCharacter there is something to
// undo but nothing to redo until Undo has run.
INSTANTIATE_TEST_SUITE_P(States, AbiProcessState,
    testing::Values(
        TStateCase{"CopyWithoutSelection", {}, "Copy", "", false, false},
        TStateCase{"CopyWithSelection", {"SelectWord"}, "Copy", "", false, true},
        TStateCase{"CutWithoutSelection", {"MoveCursorDown"}, "Cut", "", false, false},
        TStateCase{"CutWithSelection", {"SelectLine"}, "Cut", "", false, true},
        TStateCase{"PasteWithText", {}, "Paste", "", false, true},
        TStateCase{"PasteAfterTheClipboardWasEmptied", {"SelectAll", "EmptyClipboard"}, "Paste", "", false, false},
        TStateCase{"UndoWithNothingDone", {}, "Undo", "", false, false},
        TStateCase{"UndoAfterAnEdit", {"DeleteCharacter"}, "Undo", "", false, true},
        TStateCase{"RedoWithNothingUndone", {"DeleteCharacter"}, "Redo", "", false, false},
        TStateCase{"RedoAfterUndo", {"DeleteCharacter", "Undo"}, "Redo", "", false, true},
        TStateCase{"WordWrapNoneAtFirst", {}, "WordWrap", "Limit=None", true, true},
        TStateCase{"WordWrapMarginAtFirst", {}, "WordWrap", "Limit=Margin", true, false},
        TStateCase{"WordWrapWithoutLimit", {}, "WordWrap", "", true, false}),
    [](const auto& info) { return info.param.Name; });

// For cases that do not fit a table row, because they check something halfway, answer a dialog or
// set the clipboard themselves.
class AbiEditor : public AbiDocument {};

// The block holds "a" and "d". The first Paste puts one piece in front of each line. The second
// gets the same characters, but the clipboard was set from outside the editor, so they go in as
// ordinary text with a line break: "a", then "d" in front of "aabc".
TEST_F(AbiEditor, ABlockPastesAsABlockOnlyWhileTheClipboardHoldsItsOwnCopy)
{
    IServerDocument* document = open("block.txt", "abc\ndef\n");
    for (const char* process : {"ExtendSelectionOneColumnDown", "ExtendSelectionOneColumnRight", "Copy",
                                "MoveCursorToTopOfDocument", "Paste"})
        run(document, process);
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"aabc", "ddef"}));
    const QString copied = QGuiApplication::clipboard()->text();
    // Setting the same text again changes who filled the clipboard and nothing else, so a
    // difference in the second Paste cannot come from the characters.
    QGuiApplication::clipboard()->setText(copied);  // the same text, from another program
    run(document, "MoveCursorToTopOfDocument");
    run(document, "Paste");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"a", "daabc", "ddef"}));
}

TEST_F(AbiEditor, ATemplateNamedByTheWordIsInsertedAtOnceOthersAreOffered)
{
    IServerDocument* document = open("t.c", "for\nif\ni\n");
    run(document, "MoveCursorToEndOfLine");
    run(document, "ShowCodeTemplates");
    // The caret goes to the place inside the template where typing goes on, here behind the four
    // blanks of the loop body.
    EXPECT_EQ(run(document, "ExecuteSystemCommand", "Command=GetCurrentCursorPosition"), "LineNumber=1|Column=4");
    run(document, "GotoLineNumber", "NewLineNumber=3");
    run(document, "MoveCursorToEndOfLine");
    run(document, "ShowCodeTemplates");
    {
        // Has to exist before the popup opens, since nobody is there to close it during a test
        // run, and is gone again at the end of this block.
        TDialogAnswerer closesThePopup;
        run(document, "GotoLineNumber", "NewLineNumber=4");
        run(document, "MoveCursorToEndOfLine");
        run(document, "ShowCodeTemplates");
        // Lets pending events run while the answerer is still alive.
        QApplication::processEvents();
    }
    EXPECT_EQ(linesOf(document),
              (std::vector<std::string>{"for (i = 0; i < n; i++) {", "    ", "}", "if () {", "", "}", "i"}));
}

// The edit is thrown away by the reload, which asks first and is answered with "Yes". Undo
// afterwards must change nothing: if the old history were still there, it would act on the freshly
// read text and mark the document as modified.
TEST_F(AbiEditor, AReloadForgetsWhatCouldBeUndone)
{
    IServerDocument* document = open("reload.txt", "one\n");
    run(document, "InsertText", "edit ");
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile");
    }
    run(document, "Undo");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"one"}));
    EXPECT_FALSE(FromHostBool(document->GetModified()));
}

// The steps leave, one after the other, "ne two", no change at the start of the text, then "two",
// then "three four" as first line, then an empty line. The last four find nothing more to remove
// there. The text set at the start must survive all of it.
TEST_F(AbiEditor, DeletingNeverTouchesTheClipboard)
{
    IServerDocument* document = open("delete.txt", "one two\nthree four\nfive\n");
    QGuiApplication::clipboard()->setText("kept");
    for (const char* process : {"DeleteCharacter", "DeleteCharacterToLeft", "DeleteToEndOfWord", "DeleteLine",
                                "DeleteToEndOfLine", "SelectWord", "Clear", "MoveCursorToEndOfLine",
                                "DeleteToBeginningOfWord"})
        run(document, process);
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"", "five"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kept");
}

// Moves by the window's rows: the expected caret line is Base + Rows times
// the number of rows the window shows, in a text of 100 lines.
struct TWindowCase {
    const char* Name;
    int32_t StartLine;
    Steps Processes;
    int32_t Base;
    int32_t Rows;
    std::string Preferences = {};
};

// Takes the preferences file, openAt and caret from the same base as AbiProcess, with a row type
// of its own.
class AbiWindowMoves : public AbiEditing<TWindowCase> {};

// The height of the window is not fixed here, so the test measures it first and works out the
// expected line from it. The caret starts in column 0 and is expected to stay there.
TEST_P(AbiWindowMoves, MoveTheCaretByTheRowsShown)
{
    const TWindowCase& test = GetParam();
    std::vector<std::string> lines;
    for (int line = 0; line < 100; ++line)
        lines.push_back("line " + std::to_string(line));
    IServerDocument* document = openAt(lines, {0, 0});
    run(document, "MoveCursorToBottomOfWindow");
    const std::string bottom = caret(document);
    // Reads the number behind the first equals sign; stoi stops at the bar.
    // "LineNumber=23|Column=0" gives 23, so the window shows 24 rows.
    const int32_t rows = std::stoi(bottom.substr(bottom.find('=') + 1)) + 1;
    ASSERT_GT(rows, 2);
    // The rows that move down two pages need twice the height to fit into the text: at most 2 * 49
    // = 98, which is below 100 lines.
    ASSERT_LT(rows, 50);

    run(document, "GotoLineNumber", "NewLineNumber=" + std::to_string(test.StartLine));
    for (const std::string& process : test.Processes)
        run(document, process);
    // The message adds the measured height, without which a wrong line number in a failure is hard
    // to judge.
    EXPECT_EQ(caret(document), CaretText({test.Base + test.Rows * rows, 0})) << rows << " rows";
}

const std::string noBeyondFileEnd = "CursorBeyondEOF=False\r\n";

INSTANTIATE_TEST_SUITE_P(Window, AbiWindowMoves,
    testing::Values(
        TWindowCase{"TopOfWindowAfterScrolling", 0, {"ScrollDownOneLine", "ScrollDownOneLine", "MoveCursorToTopOfWindow"},
                    2, 0},
        TWindowCase{"BottomOfWindowAfterScrolling", 0,
                    {"ScrollDownOneLine", "ScrollDownOneLine", "MoveCursorToBottomOfWindow"}, 1, 1},
        TWindowCase{"ScrollingKeepsTheCaret", 5, {"ScrollDownOneLine", "ScrollUpOneLine", "ScrollUpOneLine"}, 5, 0},
        TWindowCase{"PageDown", 0, {"PageDown"}, 0, 1},
        TWindowCase{"PageDownAndUp", 0, {"PageDown", "PageDown", "PageUp"}, 0, 1},
        TWindowCase{"ExtendingAPageDown", 0, {"ExtendSelectionOnePageDown", "ExtendSelectionColumnOnePageDown"}, 0, 2},
        TWindowCase{"ExtendingAPageUp", 0, {"PageDown", "ExtendSelectionToOnePageUp"}, 0, 0},
        TWindowCase{"ExtendingToTheWindowEdges", 0, {"ExtendSelectionToBottomOfWindow", "ExtendSelectionColumnToTopOfWindow"}, 0, 0},
        TWindowCase{"NoScrollingPastTheLastLine", 99, {"ScrollDownOneLine", "ScrollDownOneLine", "MoveCursorToTopOfWindow"},
                    100, -1, noBeyondFileEnd},
        TWindowCase{"BottomOfWindowOnTheLastLine", 99, {"ScrollDownOneLine", "MoveCursorToBottomOfWindow"}, 99, 0,
                    noBeyondFileEnd},
        TWindowCase{"PageDownStopsOnTheLastLine", 90, {"PageDown"}, 99, 0, noBeyondFileEnd}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
