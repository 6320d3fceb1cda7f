// Every sample file of the shipped languages (examples/ and reference/) is
// coloured with the scheme its extension names, four ways that must agree:
// by the tool ("syntaxtool tokens", against the stored reference), whole in
// one pass, line by line from the stored start states, and through the
// colouring cache while seeded edits change the text.
//
// A missing or differing reference is written beside it as NAME.tokens.new;
// scripts/accept-tokens.sh makes the new ones the references.

#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"
#include "platform/win/ProfileFile.h"
#include "support/TestPaths.h"
#include "syntax/SyntaxParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path LanguageFolder() { return testpaths::sourceDir() / "host/install/System/Languages"; }
fs::path ReferenceFolder() { return testpaths::sourceDir() / "tests/languages/reference"; }

// Extension (lower case, no dot) to language, from the shipped index file.
std::map<std::string, std::string> Associations()
{
    // Read from the source tree, not from the build's copy, so an edit to the index takes effect
    // without an install step.
    const TProfileFile index((LanguageFolder() / "Languages.ini").string());
    std::map<std::string, std::string> languages;
    for (const std::string& extension : index.ReadKeyNames("FileAssociations"))
        languages[extension] = index.ReadString("FileAssociations", extension, "");
    return languages;
}

struct TSample {
    fs::path File;
    std::string Language;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing parameter as
// its file name.
void PrintTo(const TSample& sample, std::ostream* out) { *out << sample.File.filename().string(); }

std::vector<TSample> Samples()
{
    const auto languages = Associations();
    std::vector<TSample> samples;
    for (const fs::path& folder : {testpaths::sourceDir() / "examples", ReferenceFolder()})
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The extension comes with its dot: "adder.vhd" gives ".vhd" and is looked up as
            // "vhd". For "adder.vhd.tokens" it is ".tokens", so stored references drop out as long
            // as the index has no such key.
            const std::string extension = entry.path().extension().string();
            // A name without an extension must not reach substr(1), which throws std::out_of_range
            // on an empty string. The lookup compares case exactly.
            const auto language = extension.empty() ? languages.end() : languages.find(extension.substr(1));
            if (language != languages.end())
                samples.push_back({entry.path(), language->second});
        }
    // directory_iterator promises no order; sorting keeps the order of the tests the same from run
    // to run.
    std::sort(samples.begin(), samples.end(), [](const TSample& a, const TSample& b) { return a.File < b.File; });
    return samples;
}

// Gathers the tool's standard output through a shell. The exit status is dropped, and a pipe that
// can't be opened gives an empty string, which the caller sees as a difference from any non-empty
// reference.
std::string RunTokens(const fs::path& scheme, const fs::path& file)
{
    const std::string command =
        "'" + (testpaths::binDir() / "syntaxtool").string() + "' tokens '" + scheme.string() + "' '" + file.string() + "'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
            out.append(chunk, got);
        pclose(pipe);
    }
    return out;
}

// Lines as the editor reads them: CR LF, CR or LF end a line; a break at the
// very end opens none.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        // min turns npos into the text size, so a last line without a break is taken whole.
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // With "a\r\nb\n" the first break is at 1 and start moves to 3; the second is at 4 and
        // start becomes 5, the size, which ends the loop with two lines. At the end of the text
        // compare sees an empty rest, and start passes the size by one.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// One attribute byte per character and the parser state after the line. The defaulted comparison
// covers both, so two results with the same colours but different states count as different.
struct TColoured {
    std::string Attrs;
    uint32_t EndState = 0;
    bool operator==(const TColoured&) const = default;
};

std::vector<TColoured> ColourWhole(TSyntaxParser& parser, const std::vector<std::string>& lines)
{
    std::vector<TColoured> coloured;
    // State 0 is the start of a text; from then on each line starts in the state the line before
    // it ended in.
    uint32_t state = 0;
    for (const std::string& line : lines) {
        TColoured result{std::string(line.size(), '\0'), 0};
        state = result.EndState = parser.ParseLine(line, state, result.Attrs);
        coloured.push_back(std::move(result));
    }
    return coloured;
}

// The attribute bytes the tool's pieces give each line.
std::vector<std::string> AttrsOfTokens(const std::string& tokens, const std::vector<std::string>& lines)
{
    std::vector<std::string> attrs;
    // 0xFF marks characters that no row of the tool has covered, so a gap shows up as a difference
    // in the comparison with the parser's bytes.
    for (const std::string& line : lines)
        attrs.emplace_back(line.size(), '\xFF');
    std::istringstream in(tokens);
    std::string row;
    while (std::getline(in, row)) {
        std::istringstream fields(row);
        size_t line = 0, column = 0;
        std::string kind;
        int attr = 0;
        // A row is line, column, kind, attribute and text, separated by tabs, with line and column
        // counted from 0. The kind is read just to get past it.
        fields >> line >> column >> kind >> attr;
        size_t textStart = 0;
        for (int field = 0; field < 4; ++field)
            textStart = row.find('\t', textStart) + 1;
        size_t length = 0;  // of the text unescaped
        // A backslash and the character after it count as one: the four bytes a\tb of a row stand
        // for three characters of the line.
        for (size_t at = textStart; at < row.size(); ++at, ++length)
            at += row[at] == '\\' ? 1 : 0;
        // A row that reaches outside its line is passed over; the 0xFF bytes it leaves then fail
        // the comparison.
        if (line < attrs.size() && column + length <= attrs[line].size())
            std::fill_n(attrs[line].begin() + static_cast<std::ptrdiff_t>(column), length, static_cast<char>(attr));
    }
    return attrs;
}

// Inserts a piece of the file's own text (line breaks included) or deletes
// a few characters, somewhere in the text.
void RandomEdit(std::mt19937& random, MemoText& text, const std::string& source)
{
    // The text must have at least one line, as the count is a divisor. The column may equal the
    // line length, so edits also happen at the end of a line.
    const int32_t line = static_cast<int32_t>(random() % static_cast<uint32_t>(text.LineCount()));
    const int32_t column = static_cast<int32_t>(random() % (static_cast<uint32_t>(text.LineLength(line)) + 1));
    // About one edit in three deletes. The end is on the same or the next line, at a column from 0
    // to 5, so it can lie before the start or past the end of its line.
    if (random() % 3 == 0) {
        const int32_t toLine = std::min(text.LineCount() - 1, line + static_cast<int32_t>(random() % 2));
        text.DeleteText({line, column}, {toLine, static_cast<int32_t>(random() % 6)});
        return;
    }
    // The source must not be empty, as its size is a divisor; the test asserts that first. The
    // piece is 1 to 40 bytes long, and substr cuts it short at the end of the source.
    const size_t from = random() % source.size();
    text.InsertText({line, column}, source.substr(from, 1 + random() % 40));
}

// Takes the memo's own lines instead of splitting its text again, so the expected results can be
// indexed by the memo's line numbers.
std::vector<std::string> LinesOf(const MemoText& text)
{
    std::vector<std::string> lines;
    for (int32_t line = 0; line < text.LineCount(); ++line)
        lines.emplace_back(text.Line(line));
    return lines;
}

class ReferenceColouring : public testing::TestWithParam<TSample> {};

TEST(ReferenceSamples, EveryShippedLanguageHasOne)
{
    std::set<std::string> covered;
    for (const TSample& sample : Samples())
        covered.insert(sample.Language);
    for (const auto& entry : fs::directory_iterator(LanguageFolder())) {
        if (entry.path().extension() == ".syn") {
            EXPECT_TRUE(covered.count(entry.path().stem().string())) << entry.path().stem();
        }
    }
}

TEST_P(ReferenceColouring, AllFourWaysAgree)
{
    const TSample& sample = GetParam();
    const fs::path scheme = LanguageFolder() / (sample.Language + ".syn");
    const std::string text = testpaths::readFile(sample.File);
    ASSERT_FALSE(text.empty());

    const std::string tokens = RunTokens(scheme, sample.File);
    const fs::path reference = ReferenceFolder() / (sample.File.filename().string() + ".tokens");
    const fs::path proposed = fs::path(reference.string() + ".new");
    if (!fs::exists(reference) || testpaths::readFile(reference) != tokens) {
        testpaths::writeFile(proposed, tokens);
        // Not fatal, so the parser and cache checks below still run when the reference is out of
        // date.
        ADD_FAILURE() << "the colours differ from " << reference << "; see " << proposed
                      << ", and accept it with scripts/accept-tokens.sh";
    } else {
        // Clears away a proposal left by an earlier failing run; removing a file that isn't there
        // is no error.
        fs::remove(proposed);
    }

    TSyntaxParser parser;
    parser.SyntaxScheme().LoadFromFile(scheme.string());
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<TColoured> whole = ColourWhole(parser, lines);
    const std::vector<std::string> toolAttrs = AttrsOfTokens(tokens, lines);
    // Goes backwards so that the parser has just handled the following line, not the preceding
    // one. A result that leaned on anything but the start state passed in would differ here.
    for (size_t line = lines.size(); line-- > 0;) {
        ASSERT_EQ(whole[line].Attrs, toolAttrs[line]) << "tool, line " << line;
        TColoured alone{std::string(lines[line].size(), '\0'), 0};
        alone.EndState = parser.ParseLine(lines[line], line == 0 ? 0 : whole[line - 1].EndState, alone.Attrs);
        ASSERT_EQ(alone, whole[line]) << "line " << line << " alone";
    }

    MemoText memo;
    memo.LoadFromBytes(text);
    ColouringCache cache(memo);
    cache.SetParser(&parser);
    // Seeded from the file name, so a failing edit comes back on the next run of the same build.
    std::mt19937 random(static_cast<uint32_t>(std::hash<std::string>{}(sample.File.filename().string())));
    // Round 0 checks the unedited text; the 25 edits after it add up in the same memo and the same
    // cache.
    for (int edit = 0; edit <= 25; ++edit) {
        if (edit > 0)
            RandomEdit(random, memo, text);
        cache.Update(0, memo.LineCount() - 1);
        // A new parser takes over nothing from the cache's one. End states of the two are compared
        // below, so a state number must mean the same in both, whatever each has parsed before.
        TSyntaxParser fresh;
        fresh.SyntaxScheme().LoadFromFile(scheme.string());
        const std::vector<TColoured> expected = ColourWhole(fresh, LinesOf(memo));
        for (int32_t line = 0; line < memo.LineCount(); ++line) {
            const TColoured cached{cache.Attributes(line), cache.EndState(line)};
            ASSERT_EQ(cached, expected[static_cast<size_t>(line)]) << "edit " << edit << ", line " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReferenceColouring, testing::ValuesIn(Samples()),
                         [](const testing::TestParamInfo<TSample>& info) {
                             std::string name = info.param.File.filename().string();
                             // GoogleTest allows just letters, digits and underscores here, so
                             // "adder.vhd" becomes "adder_vhd". The results must be unique: the
                             // same file name in both sample folders would clash.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
