/*
 * Runs the built syntaxtool as a separate process and checks its exit code, output and error text.
 * runTool builds a shell command whose two output streams land in files and returns their contents
 * as a RunResult. The tests go through the commands tokens, count, ansi, html, check and save. The
 * stored token list of the sample is compared with directly and also serves, split by piecesOf, to
 * work out what count and ansi must yield. Exit codes are 0 for success, 1 for input that cannot
 * be read and 2 for a scheme with problems.
 */
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

fs::path fixture(const std::string& name) { return testpaths::sourceDir() / "tests/syntaxtool" / name; }

// Runs the built tool with its output in files of the sandbox; input, when
// given, is piped to its standard input.
RunResult runTool(const std::vector<std::string>& args, const fs::path& input = {})
{
    const fs::path dir = testpaths::freshDir("run");
    std::string command = "'" + (testpaths::binDir() / "syntaxtool").string() + "'";
    // Quoted so that the shell takes a path with blanks as one argument.
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
    // The redirections sit with the tool, not with cat, and a pipeline's exit status is that of
    // its last command, so the result still describes the tool.
    if (!input.empty()) command = "cat '" + input.string() + "' | " + command;
    const int status = std::system(command.c_str());
    RunResult result;
    // system reports how the shell ended. A normal end yields the exit code; anything else becomes
    // -1, which cannot pass for a success.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = testpaths::readFile(dir / "out");
    result.err = testpaths::readFile(dir / "err");
    return result;
}

struct Piece {
    int line;
    int column;
    std::string kind;
    int attr;
    std::string text;
};

std::vector<Piece> piecesOf(const std::string& tokens)
{
    std::vector<Piece> pieces;
    std::istringstream lines(tokens);
    for (std::string line; std::getline(lines, line);) {
        Piece piece;
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, '\t');
        piece.line = std::stoi(field);
        std::getline(fields, field, '\t');
        piece.column = std::stoi(field);
        std::getline(fields, piece.kind, '\t');
        std::getline(fields, field, '\t');
        piece.attr = std::stoi(field);
        // Without a delimiter the rest of the line is taken, so a tab inside the text would not
        // cut it short.
        std::getline(fields, piece.text);
        pieces.push_back(piece);
    }
    return pieces;
}

TEST(SyntaxTool, TokensMatchTheReference)
{
    const RunResult result = runTool({"tokens", fixture("Sample.syn"), fixture("Sample.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Compared as a whole, so a change in order, position or style shows as well as one in the
    // text.
    EXPECT_EQ(result.out, testpaths::readFile(fixture("Sample.tokens")));
}

TEST(SyntaxTool, CountAgreesWithTheTokenPieces)
{
    const RunResult result = runTool({"count", fixture("Sample.syn"), fixture("Sample.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::map<std::string, std::pair<int, int>> expected;
    for (const Piece& piece : piecesOf(testpaths::readFile(fixture("Sample.tokens")))) {
        ++expected[piece.kind].first;
        std::string text = piece.text;
        // Token texts are stored with escapes, so each escaping backslash is dropped and the
        // character after it kept. The search goes on behind that character: in a\\b the first
        // backslash goes, the second counts, and 3 characters remain.
        for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) text.erase(at, 1);
        expected[piece.kind].second += static_cast<int>(text.size());
    }
    EXPECT_THAT(result.out, HasSubstr("lines\t7\n"));
    for (const auto& [kind, totals] : expected)
        EXPECT_THAT(result.out, HasSubstr("\n" + kind + "\t" + std::to_string(totals.first) + "\t" + std::to_string(totals.second) + "\n"));
    EXPECT_THAT(result.out, HasSubstr("\nIntNumber\t0\t0\n"));
}

// A pipe has no size to map: it is read, and counts as the file itself does.
TEST(SyntaxTool, CountGivesTheSameFromAPipe)
{
    const RunResult fromFile = runTool({"count", fixture("Sample.syn"), fixture("Sample.txt")});
    const RunResult fromPipe = runTool({"count", fixture("Sample.syn"), "/dev/stdin"}, fixture("Sample.txt"));
    ASSERT_EQ(fromPipe.exitCode, 0) << fromPipe.err;
    // A fixed row guards against both runs being wrong in the same way, for example both empty.
    EXPECT_THAT(fromPipe.out, HasSubstr("\nSingleLineComment\t1\t12\n"));
    EXPECT_EQ(fromPipe.out, fromFile.out);
}

TEST(SyntaxTool, CountOfAnEmptyFileIsAllZero)
{
    const fs::path empty = testpaths::freshDir("empty") / "empty.vhd";
    testpaths::writeFile(empty, "");
    const RunResult result = runTool({"count", fixture("Sample.syn"), empty});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, testing::StartsWith("lines\t0\ncharacters\t0\nkind\ttokens\tcharacters\nText\t0\t0\n"));
    // No tab may be followed by a digit from 1 to 9, so all count columns are zero without naming
    // each kind.
    EXPECT_THAT(result.out, testing::Not(testing::ContainsRegex("\t[1-9]")));
}

struct UnreadableText {
    const char* name;
    const char* message;
};

class SyntaxToolUnreadableText : public testing::TestWithParam<UnreadableText> {};

// A text that cannot be had fails instead of counting nothing.
TEST_P(SyntaxToolUnreadableText, FailsWithTheFileName)
{
    const fs::path dir = testpaths::freshDir("unreadable");
    // A directory exists under its name but has no text to read, which gives another message than
    // a missing file.
    fs::create_directory(dir / "folder");
    const fs::path text = dir / GetParam().name;
    const RunResult result = runTool({"count", fixture("Sample.syn"), text});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(std::string(GetParam().message) + " \"" + text.string() + "\""));
}

INSTANTIATE_TEST_SUITE_P(Texts, SyntaxToolUnreadableText,
                         testing::Values(UnreadableText{"missing.vhd", "Cannot open file"},
                                         UnreadableText{"folder", "Cannot read file"}),
                         [](const testing::TestParamInfo<UnreadableText>& info) {
                             // gtest forbids the dot of missing.vhd in a test name, hence names of
                             // their own.
                             return info.param.name == std::string("folder") ? "Folder" : "Missing";
                         });

// An escape sequence only where the look changes, plus the final reset;
// after the first it names only what changes. Every style of the sample
// looks different.
TEST(SyntaxTool, AnsiWritesAnEscapeOnlyWhereTheLookChanges)
{
    const RunResult result = runTool({"ansi", fixture("Sample.syn"), fixture("Sample.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    int changes = 0;
    // Starting from -1 makes the first piece count as a change; neighbours of one style share an
    // escape.
    int last = -1;
    for (const Piece& piece : piecesOf(testpaths::readFile(fixture("Sample.tokens")))) {
        if (piece.attr != last) ++changes;
        last = piece.attr;
    }
    int escapes = 0;
    for (std::size_t at = result.out.find("\x1b["); at != std::string::npos; at = result.out.find("\x1b[", at + 1)) ++escapes;
    // One more than the changes: the closing reset, which follows the last piece.
    EXPECT_EQ(escapes, changes + 1);
    // The first escape sets the whole look: 0 resets, 38;2 and 48;2 give text and back colour as
    // red, green and blue, and 1 is bold. The blank then needs only the new back colour and 22,
    // which ends bold; the text colour stays black and is not repeated.
    EXPECT_THAT(result.out, HasSubstr("\x1b[0;38;2;0;0;0;48;2;255;255;225;1mENTITY\x1b[48;2;255;255;255;22m \x1b[38;2;0;0;128mcounter"));
    EXPECT_THAT(result.out, HasSubstr("\x1b[38;2;0;128;0;3m-- a counter\n\x1b[38;2;0;0;0;23m  "));
    EXPECT_TRUE(result.out.ends_with("\x1b[0m"));
}

// Styles of their own that are drawn alike are one look: no escape between
// an identifier and the blanks around it once identifiers take the text's
// colour.
TEST(SyntaxTool, AnsiWritesNoEscapeBetweenStylesDrawnAlike)
{
    std::string scheme = testpaths::readFile(fixture("Sample.syn"));
    const std::size_t navy = scheme.find("clNavy");
    // replace would throw on npos, so the assertion shows the cause if the sample no longer has
    // this colour; 6 is the length of the name replaced.
    ASSERT_NE(navy, std::string::npos);
    scheme.replace(navy, 6, "clWindowText");
    const fs::path alike = testpaths::freshDir("alike") / "Alike.syn";
    testpaths::writeFile(alike, scheme);
    const RunResult result = runTool({"ansi", alike, fixture("Sample.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // " counter " holds blank, identifier and blank without an escape, while the back colour still
    // changes around it.
    EXPECT_THAT(result.out, HasSubstr("ENTITY\x1b[48;2;255;255;255;22m counter \x1b[48;2;255;255;225;1mIS"));
}

// Each look but the default one is a class of the page's style sheet; text
// in the default look stands in no span.
TEST(SyntaxTool, HtmlGivesEachLookAClass)
{
    const RunResult result = runTool({"html", fixture("Sample.syn"), fixture("Sample.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("pre{margin:0;color:#000000;background-color:#ffffff;font-family:'Courier New',monospace;"
                                      "font-size:10pt}\n"));
    const std::string keyword = "{color:#000000;background-color:#ffffe1;font-family:'Courier New',monospace;font-size:10pt;"
                                "font-weight:bold}\n";
    const std::size_t rule = result.out.find(keyword);
    ASSERT_NE(rule, std::string::npos);
    // The class name is not fixed by the test. It is read from between the last dot before the
    // rule and its brace, so ".x{" yields x.
    const std::string name = result.out.substr(result.out.rfind('.', rule) + 1, rule - result.out.rfind('.', rule) - 1);
    EXPECT_THAT(result.out, HasSubstr("<pre><span class=\"" + name + "\">ENTITY</span> <span"));
    // After the opening pre no inline style may occur; the looks come from the classes alone.
    EXPECT_EQ(result.out.find("style=", result.out.find("<pre>")), std::string::npos);
    // The span closes before the line break, and the empty line stands outside any span.
    EXPECT_THAT(result.out, HasSubstr(">/* open</span>\n\n<span"));
    EXPECT_THAT(result.out, HasSubstr("</pre>\n</body>\n</html>\n"));
}

TEST(SyntaxTool, CheckListsBlocksAndStyles)
{
    const RunResult result = runTool({"check", fixture("Sample.syn")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("blocks 1\n  block 0: ID 0, parent -1, \"Default\""));
    EXPECT_THAT(result.out, HasSubstr("1 keyword sets with 7 words"));
    EXPECT_THAT(result.out, HasSubstr("styles 7\n"));
    EXPECT_THAT(result.out, HasSubstr("problems 0\n"));
}

TEST(SyntaxTool, CheckReportsBrokenRules)
{
    const fs::path scheme = testpaths::freshDir("rules") / "Rules.syn";
    // Blocks A and B are each other's parent, D its own; C repeats B's ID and names no existing
    // parent; E lacks its parent 8. F hangs below E and G below A, so they are affected but make
    // no fault of their own. No style table is given, so styles 9 and 11 are missing.
    testpaths::writeFile(scheme,
                         "object TPersHolder\r\n"
                         "  P.SyntaxBlocks = <\r\n"
                         "    item\r\n      ID = 0\r\n      FIText = 9\r\n    end\r\n"
                         "    item\r\n      Name = 'A'\r\n      ID = 1\r\n      ParentID = 2\r\n"
                         "      UseNumbers = True\r\n      UsePrefixedNumbers = True\r\n"
                         "      NumPrefixes = <\r\n        item\r\n          FontID = 11\r\n"
                         "          LeftDelimiter = '$'\r\n        end>\r\n    end\r\n"
                         "    item\r\n      Name = 'B'\r\n      ID = 2\r\n      ParentID = 1\r\n    end\r\n"
                         "    item\r\n      Name = 'C'\r\n      ID = 2\r\n      ParentID = 7\r\n    end\r\n"
                         "    item\r\n      Name = 'D'\r\n      ID = 3\r\n      ParentID = 3\r\n    end\r\n"
                         "    item\r\n      Name = 'E'\r\n      ID = 4\r\n      ParentID = 8\r\n    end\r\n"
                         "    item\r\n      Name = 'F'\r\n      ID = 5\r\n      ParentID = 4\r\n    end\r\n"
                         "    item\r\n      Name = 'G'\r\n      ID = 6\r\n      ParentID = 1\r\n    end>\r\n"
                         "  P.SyntaxVersion = 3\r\n"
                         "end\r\n");
    const RunResult result = runTool({"check", scheme});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.out, HasSubstr("FIText uses the style 9, which the scheme lacks"));
    EXPECT_THAT(result.out, HasSubstr("block \"A\": NumPrefixes uses the style 11, which the scheme lacks"));
    EXPECT_THAT(result.out, HasSubstr("the parents of block \"A\" form a cycle"));
    EXPECT_THAT(result.out, HasSubstr("block \"C\" repeats the ID 2"));
    EXPECT_THAT(result.out, HasSubstr("block \"C\" names the missing parent 7"));
    EXPECT_THAT(result.out, HasSubstr("the parents of block \"D\" form a cycle"));
    // Each fault once, by the blocks that make it: not by F below E, nor by
    // G below the cycle of A and B.
    const auto count = [&](const std::string& text) {
        int found = 0;
        for (auto at = result.out.find(text); at != std::string::npos; at = result.out.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("block \"E\" names the missing parent 8"), 1);
    EXPECT_EQ(count("the parents of block \"G\""), 0);
    // The exact total catches surplus reports that the checks for single messages would let
    // through.
    EXPECT_THAT(result.out, HasSubstr("problems 8\n"));
}

TEST(SyntaxTool, UnreadableSchemeFailsWithTheErrorText)
{
    const fs::path scheme = testpaths::freshDir("broken") / "Broken.syn";
    testpaths::writeFile(scheme, "object TPersHolder\r\n  P.Name = 'open\r\nend\r\n");
    const RunResult broken = runTool({"check", scheme});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_THAT(broken.err, HasSubstr("Can't read syntax scheme from file \"" + scheme.string() + "\"."));
    EXPECT_THAT(broken.err, HasSubstr("Line 2: "));

    const RunResult missing = runTool({"tokens", (scheme.parent_path() / "none.syn").string(), fixture("Sample.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err, HasSubstr("none.syn"));
    EXPECT_EQ(missing.out, "");
}

TEST(SyntaxTool, SaveRewritesTheSchemeUnchanged)
{
    const fs::path saved = testpaths::freshDir("save") / "Saved.syn";
    const RunResult result = runTool({"save", fixture("Sample.syn"), saved});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Byte for byte, so order, indentation and line ends must survive loading and storing.
    EXPECT_EQ(testpaths::readFile(saved), testpaths::readFile(fixture("Sample.syn")));
}

// Every shipped scheme loads without problems and is stored as written.
TEST(SyntaxTool, ShippedSchemesPassTheCheckAndRewriteUnchanged)
{
    int schemes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(testpaths::sourceDir() / "host/install/System/Languages")) {
        if (entry.path().extension() != ".syn") continue;
        ++schemes;
        const RunResult checked = runTool({"check", entry.path()});
        // EXPECT lets the loop go on to the other schemes. ASSERT is used for save, since without
        // a written file there is nothing to compare.
        EXPECT_EQ(checked.exitCode, 0) << entry.path() << "\n" << checked.out << checked.err;
        const fs::path saved = testpaths::freshDir("shipped") / entry.path().filename();
        ASSERT_EQ(runTool({"save", entry.path(), saved}).exitCode, 0) << entry.path();
        EXPECT_EQ(testpaths::readFile(saved), testpaths::readFile(entry.path())) << entry.path();
    }
    // A folder without schemes would otherwise pass with nothing checked.
    EXPECT_GT(schemes, 0);
}

TEST(SyntaxTool, WrongUseShowsTheUsage)
{
    // colour is no command of the tool. Any failure code will do, as long as the usage goes to the
    // error stream.
    const RunResult result = runTool({"colour", "x"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.err, HasSubstr("usage: syntaxtool"));
}

}  // namespace
