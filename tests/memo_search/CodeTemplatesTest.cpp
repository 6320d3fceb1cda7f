/*
 * Checks that code templates can be read, written and looked up, and that the inserter puts them
 * into the text at the caret. The storage tests send a template list through text or a file and
 * compare bytes or whole objects. The insertion tests share a fixture whose inserter works on the
 * fixture's own text and list: a test loads text, places the caret, perhaps changes the list or
 * the choice, and then calls ShowCodeTemplates. A callback plays the user's part, noting the names
 * it is offered and returning the index set in choice.
 */
#include "SearchSupport.h"

#include "platform/memo/CodeTemplateInserter.h"
#include "platform/memo/MemoCodeTemplates.h"
#include "platform/vcl/TextFormReader.h"
#include "support/TestPaths.h"

#include <cstring>
#include <vector>

namespace {

using ::testing::ElementsAre;

class ShippedTemplateFile : public ::testing::TestWithParam<const char*> {};

// Reads a template file, saves it to a fresh directory and compares the two files as raw bytes, so
// quoting, line ends and indentation must all come out as they went in.
TEST_P(ShippedTemplateFile, LoadsAndSavesByteForByte)
{
    const auto path = testpaths::sourceDir() / "host/install/System/Languages" / GetParam();
    const std::string original = testpaths::readFile(path);
    // Two empty files would compare equal and prove nothing, so an empty original ends the test
    // here.
    ASSERT_FALSE(original.empty());
    TMemoCodeTemplates templates;
    templates.LoadFromFile(path.string());
    EXPECT_GT(templates.Count(), 1);
    const auto saved = testpaths::freshDir("templates") / "out.tpl";
    templates.SaveToFile(saved.string());
    EXPECT_EQ(testpaths::readFile(saved), original);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTemplateFile, ::testing::Values("C.tpl", "VHDL.tpl", "Verilog.tpl"));

TEST(MemoCodeTemplates, KeepsNamesDescriptionsAndLinesWithQuotesAndLatin1)
{
    TMemoCodeTemplates templates;
    // The apostrophes must be escaped in the text form, the byte E9 lies outside ASCII, and the
    // second code line is empty. Each of these could get lost on the way out and back.
    templates.Items().push_back({"if", "if 'quoted' \xE9", {"if (a) {", "", "  x = 'c';", "}"}});
    templates.Items().push_back({"empty", "no code", {}});
    const std::string text = templates.SaveToText();
    // The 34 characters are 20 for the first line with its CR LF, 9 for the second, and the four
    // blanks and the "i" that begin the first item.
    EXPECT_EQ(text.substr(0, 34), "object TPersHolder\r\n  P = <\r\n    i");
    // The search starts at the item named "empty", because the item before it does have a
    // Code.Strings entry. A template without lines writes no such entry at all.
    EXPECT_EQ(text.find("Code.Strings", text.find("empty")), std::string::npos);
    TMemoCodeTemplates loaded;
    loaded.LoadFromText(text);
    EXPECT_EQ(loaded, templates);
    EXPECT_EQ(loaded.SaveToText(), text);
}

TEST(MemoCodeTemplates, BadTextLeavesTheTemplatesAsTheyWere)
{
    TMemoCodeTemplates templates;
    templates.Items().push_back({"a", "b", {"c"}});
    // The text breaks off inside an item whose name has already been read, so a loader that filled
    // the list while reading would show up in the checks below.
    EXPECT_THROW(templates.LoadFromText("object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'x'\r\n"),
                 ETextFormError);
    // Here the syntax is complete, but P holds a number where a list of items is needed.
    EXPECT_THROW(templates.LoadFromText("object TPersHolder\r\n  P = 5\r\nend\r\n"), ETextFormError);
    EXPECT_THROW(templates.LoadFromFile((testpaths::sandbox() / "missing.tpl").string()), std::runtime_error);
    ASSERT_EQ(templates.Count(), 1);
    EXPECT_EQ(templates.Items()[0].Name, "a");
}

TEST(MemoCodeTemplates, FindsNamesWithoutRegardToCase)
{
    TMemoCodeTemplates templates;
    templates.Items() = {{"While", "", {}}, {"if", "", {}}};
    EXPECT_EQ(templates.IndexOf("IF"), 1);
    EXPECT_EQ(templates.IndexOf("while"), 0);
    EXPECT_EQ(templates.IndexOf("for"), -1);
}

// --- insertion ---

class TemplateInsertion : public ::testing::Test {
protected:
    TemplateInsertion()
    {
        // "i" begins two of the names, which gives the chooser something to choose from, and
        // "while" has no marker, which leaves the caret at the end of its code.
        templates.Items() = {
            {"if", "if", {"if (|) {", "", "}"}},
            {"ifelse", "if else", {"if () {", "} else {", "}"}},
            {"while", "while", {"while (x)"}},
        };
        // These characters bound a word, so in "while;" the word to be replaced stops before the
        // semicolon.
        source.SetDelimeters("(){};");
        inserter.SetChooser([this](const std::vector<const TMemoCodeTemplate*>& offered) {
            for (const auto* code : offered)
                offeredNames.push_back(code->Name);
            return choice;
        });
    }

    TMemoSource source;
    TMemoCodeTemplates templates;
    TCodeTemplateInserter inserter{source, templates};
    std::vector<std::string> offeredNames;
    // Index into the offered templates. -1 means that the user declines, so a test that wants a
    // template from the list must set it first.
    int choice = -1;
};

TEST_F(TemplateInsertion, ExactNameGoesInAtOnceIndentedWithTheCaretAtTheMarker)
{
    // The word starts at column 2, so the code's later lines get two blanks in front, even the
    // empty one. The marker is taken out and the caret goes to its place: 2 for the indentation
    // plus 4 for "if (" gives column 6.
    Load(source, "  x;\n  if");
    source.SetCaretPos({1, 4});
    EXPECT_TRUE(inserter.ShowCodeTemplates());
    EXPECT_TRUE(offeredNames.empty());
    EXPECT_EQ(Contents(source), "  x;\n  if () {\n  \n  }");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 6}));
    // One Undo brings back both text and caret and leaves nothing more to undo, so the removal of
    // the word and the insertion form a single step.
    source.Undo();
    EXPECT_EQ(Contents(source), "  x;\n  if");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 4}));
    EXPECT_FALSE(source.CanUndo());
    source.Redo();
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 6}));
}

// Only a name spelt like the word goes in at once; one that differs in case
// is offered with the others the word begins.
TEST_F(TemplateInsertion, ANameInOtherCaseIsOfferedNotInserted)
{
    // Put in front of "while", so the list holds two names that differ only in case. "While"
    // equals neither, and both are offered in list order; choice is still -1, so the text stays.
    templates.Items().insert(templates.Items().begin(), {"WHILE", "loud", {"LOOP"}});
    struct Case {
        const char* word;
        std::vector<std::string> offered;
        const char* inserted;  // at once, or nullptr
    };
    const Case cases[] = {
        {"while", {}, "while (x)"},
        {"WHILE", {}, "LOOP"},
        {"While", {"WHILE", "while"}, nullptr},
        {"IF", {"if", "ifelse"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        offeredNames.clear();
        Load(source, c.word);
        source.SetCaretPos({0, static_cast<int32_t>(std::strlen(c.word))});
        EXPECT_EQ(inserter.ShowCodeTemplates(), c.inserted != nullptr);
        EXPECT_EQ(offeredNames, c.offered);
        EXPECT_EQ(Contents(source), c.inserted ? c.inserted : c.word);
    }
}

// A code line may hold a line break of its own ('one'#13#10'tw|o' in a file).
TEST_F(TemplateInsertion, TheCaretFindsTheMarkerBehindALineBreakInsideACodeLine)
{
    // The fixture's inserter is tied to the fixture's list, so a separate list needs an inserter
    // of its own.
    TMemoCodeTemplates own;
    own.Items().push_back({"two", "", {"one\r\ntw|o"}});
    TCodeTemplateInserter plain{source, own};
    Load(source, "two");
    source.SetCaretPos({0, 3});
    EXPECT_TRUE(plain.ShowCodeTemplates());
    EXPECT_EQ(Contents(source), "one\ntwo");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 2}));
}

TEST_F(TemplateInsertion, CodeWithoutMarkerLeavesTheCaretAtItsEnd)
{
    Load(source, "\twhile;");
    // The caret stands inside the word, which covers columns 1 to 6, and the whole word is
    // replaced. The nine characters of "while (x)" then end at column 10.
    source.SetCaretPos({0, 3});
    EXPECT_TRUE(inserter.ShowCodeTemplates());
    EXPECT_EQ(Contents(source), "\twhile (x);");
    EXPECT_EQ(source.CaretPos(), (TextPosition{0, 10}));
}

TEST_F(TemplateInsertion, CodeUsingTheMarkerCharacterItselfGoesInUnchanged)
{
    TMemoCodeTemplates own;
    // The code holds three bars and none of them is taken out. The caret goes to the end of the
    // last line, column 9.
    own.Items().push_back({"either", "", {"if (a || b)", "  x |= 1;"}});
    TCodeTemplateInserter plain{source, own};
    Load(source, "either");
    source.SetCaretPos({0, 6});
    EXPECT_TRUE(plain.ShowCodeTemplates());
    EXPECT_EQ(Contents(source), "if (a || b)\n  x |= 1;");
    EXPECT_EQ(source.CaretPos(), (TextPosition{1, 9}));
}

TEST_F(TemplateInsertion, SeveralMatchesAreOfferedAndTheChoiceReplacesTheWord)
{
    Load(source, "i");
    source.SetCaretPos({0, 1});
    choice = 1;
    EXPECT_TRUE(inserter.ShowCodeTemplates());
    EXPECT_THAT(offeredNames, ElementsAre("if", "ifelse"));
    EXPECT_EQ(Contents(source), "if () {\n} else {\n}");
}

TEST_F(TemplateInsertion, DecliningTheListChangesNothing)
{
    Load(source, "i");
    source.SetCaretPos({0, 1});
    EXPECT_FALSE(inserter.ShowCodeTemplates());
    EXPECT_EQ(Contents(source), "i");
    EXPECT_FALSE(source.CanUndo());
}

TEST_F(TemplateInsertion, NoMatchingTemplateOffersNothing)
{
    Load(source, "zz");
    source.SetCaretPos({0, 2});
    // A choice of 0 would accept the first template, so the false result below means that there
    // was none to accept.
    choice = 0;
    EXPECT_FALSE(inserter.ShowCodeTemplates());
    EXPECT_TRUE(offeredNames.empty());
    EXPECT_EQ(Contents(source), "zz");
}

TEST_F(TemplateInsertion, PersistentBlocksOfferEveryTemplateAtTheCaret)
{
    // No word touches the caret behind the blank. With soPersistentBlocks the whole list is
    // offered there, and the chosen code goes in at column 3 without replacing anything.
    Load(source, "if ");
    source.SetCaretPos({0, 3});
    source.SetOptions({soPersistentBlocks});
    choice = 2;
    EXPECT_TRUE(inserter.ShowCodeTemplates());
    EXPECT_THAT(offeredNames, ElementsAre("if", "ifelse", "while"));
    EXPECT_EQ(Contents(source), "if while (x)");
}

TEST_F(TemplateInsertion, ReadOnlyTextTakesNoTemplate)
{
    Load(source, "if");
    source.SetCaretPos({0, 2});
    // The word matches a name exactly and would otherwise be replaced at once, so only the
    // read-only state can hold it back.
    source.SetReadOnly(true);
    EXPECT_FALSE(inserter.ShowCodeTemplates());
    EXPECT_EQ(Contents(source), "if");
}

}  // namespace
