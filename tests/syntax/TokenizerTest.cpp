/*
 * Checks the tokenizer against a table of small cases, each with lines of text and the colours and
 * end states expected of them. A case starts from the C-like scheme, and its SetUp changes that
 * scheme before the parser receives it. The lines are then coloured in order, so a state left open
 * by one reaches the next. Attributes are compared as letters, and where a case gives them, the
 * context index and the pieces of the first line as well.
 */
#include "SyntaxTestSchemes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TSetUp = std::function<void(TSyntaxScheme&)>;

// For cases that run on the C-like scheme as it is; SetUp is called without a check, so it may not
// be left empty.
void NoChange(TSyntaxScheme&) {}

void NumbersOff(TSyntaxScheme& scheme) { scheme.SyntaxBlocks[0].UseNumbers = false; }

// "$12" then counts as an integer, "$FF" and "$12AB" as hex numbers, and a lone "$" stays a
// symbol.
void DollarPrefix(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.UsePrefixedNumbers = true;
    block.NumPrefixes.Add().LeftDelimiter = "$";
}

// A pair opened by a byte that no other rule knows, closed by a quote.
void SectionQuotedHexNumbers(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.UsePrefixedSuffixedNumbers = true;
    TBlockToken& pair = block.NumPrefixesSuffixes.Add();
    pair.LeftDelimiter = "\xA7";
    pair.RightDelimiter = "'";
}

void WordComments(TSyntaxScheme& scheme)
{
    TBlockToken& pair = scheme.SyntaxBlocks[0].MultiLineCommentDelimiters[0];
    pair.LeftDelimiter = "comment";
    pair.RightDelimiter = "end";
}

void StarFullLineComments(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.UseFullLineComments = true;
    TLineToken& star = block.FullLineCommentDelimiters.Add();
    star.LeftDelimiter = "*";
    star.FontID = style::FullComment;
}

void HashDirectives(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    block.UseLineDirectives = true;
    block.LineDirectivePrefix = "#";
}

void CaseSensitive(TSyntaxScheme& scheme) { scheme.SyntaxBlocks[0].CaseSensitive = true; }

// A second set also holds int, and a disabled third one holds bar.
void MoreKeywordSets(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    TKeywordSet& second = block.KeywordSets.Add();
    // foo must be found despite the blank before it, and INT still takes the colour of the first
    // set: "INT foo bar" gives kkktFFFtnnn.
    second.Keywords = "Int, foo";
    second.FontID = style::FullComment;
    TKeywordSet& disabled = block.KeywordSets.Add();
    disabled.Keywords = "bar";
    disabled.FontID = style::FullComment;
    disabled.UseToken = false;
}

// With commas inside words, keywords are found as in the comma-joined list
// of the words with the same first letter.
void CommaWords(TSyntaxScheme& scheme)
{
    TSyntaxBlock& block = scheme.SyntaxBlocks[0];
    // The comma becomes a word character, so "ab,ac" is scanned as one word. It matches inside the
    // joined list "ab,ac" and is coloured k, while "ab,b" does not, because b starts with another
    // letter and stands in another list.
    block.OtherIdentChars.set(',');
    block.KeywordSets[0].Keywords = "ab,ac,b";
}

// The flag decides who colours the delimiters: "a<%b%>c" gives nAABAAn when they belong to the
// child and nyyByyn when they belong to the parent.
TSetUp PercentChild(bool partOfBlock)
{
    return [partOfBlock](TSyntaxScheme& scheme) {
        AddChildBlock(scheme, "<%", "%>", partOfBlock).UseIdentifiers = true;
    };
}

// Word delimiters must stand alone: "beginning" stays one identifier and does not open the child.
void WordChild(TSyntaxScheme& scheme) { AddChildBlock(scheme, "begin", "end", true).UseIdentifiers = true; }

// A case-sensitive child closed by END outside itself: the closing follows
// the case rule of the outermost block.
TSetUp UpperEndChild(bool outermostCaseSensitive)
{
    // The lambda keeps a copy of the flag, as it runs after this function has returned.
    return [outermostCaseSensitive](TSyntaxScheme& scheme) {
        scheme.SyntaxBlocks[0].CaseSensitive = outermostCaseSensitive;
        TSyntaxBlock& child = AddChildBlock(scheme, "<", "END", false);
        child.UseIdentifiers = true;
        child.CaseSensitive = true;
    };
}

void AngleChild(TSyntaxScheme& scheme) { AddChildBlock(scheme, "<", ">", false).UseIdentifiers = true; }

// An outer-kind child opened by "<" and closed by ">", and an inner-kind one
// opened by "a" or ">>": the inner openings are tried also after an outer one
// was entered, at the same position.
void OuterThenInnerChild(TSyntaxScheme& scheme)
{
    AddChildBlock(scheme, "<", ">", false);
    TSyntaxBlock& inner = AddChildBlock(scheme, "a", ";", true);
    inner.FIText = style::SecondChildText;
    TDelimiters& pair = inner.BlockDelimiters.Add();
    pair.LeftDelimiter = ">>";
    pair.RightDelimiter = ";";
    pair.DelimitersArePartOfBlock = true;
}

struct TEdgeCase {
    const char* Name;
    TSetUp SetUp;
    std::vector<std::string> Lines;
    std::vector<std::string> Attrs;     // letters of AttrLetters
    // In this table 1 means that a multi-line comment is open, 2 that a string wrapped by a
    // trailing backslash goes on, and 0 neither.
    std::vector<int> ScanStates;        // at the end of each line
    // Left empty, the check is skipped; 0 stands for the outermost block and 1 or 2 for an entered
    // child.
    std::vector<int> Contexts = {};     // context index at the end of each line, when given
    std::string FirstLineTokens = "";  // "Kind:text" of every piece of line 1, when given
};

// gtest finds this by its name and argument types and prints the case name instead of raw bytes.
void PrintTo(const TEdgeCase& edge, std::ostream* out) { *out << edge.Name; }

// Lines and letters match byte for byte, so each attribute string must be as long as its line.
// Literals with "\xA7" are split because a hex escape takes in all hex digits that follow, and 1F
// would become part of it.
const std::vector<TEdgeCase> kEdgeCases = {
    {"CommentOpenAcrossLines", NoChange, {"/*a", "b*/ x"}, {"ccc", "ccctn"}, {1, 0}},
    {"EmptyLineKeepsCommentOpen", NoChange, {"/*a", "", "b*/ x"}, {"ccc", "", "ccctn"}, {1, 1, 0}},
    {"EscapedQuoteDoesNotEndString", NoChange, {R"("a\"b" x)"}, {"sssssstn"}, {0},
     {}, "SingleLineString:\" SingleLineString:a\\\" SingleLineString:b\" Text:  Identifier:x"},
    {"EscapedBackslashEndsString", NoChange, {R"("a\\" x)"}, {"ssssstn"}, {0}},
    {"UnclosedStringEndsWithLine", NoChange, {R"("abc)", "x"}, {"ssss", "n"}, {0, 0}},
    {"BackslashWrapsStringToNextLine", NoChange, {R"("ab\)", R"(c" x)"}, {"ssss", "sstn"}, {2, 0}},
    {"KeywordsIgnoreCaseButNotLength", NoChange, {"RETURN returned int"}, {"kkkkkktnnnnnnnntkkk"}, {0}},
    {"CaseSensitiveKeywords", CaseSensitive, {"int Int"}, {"kkktnnn"}, {0}},
    {"FirstEnabledSetHoldingTheWordWins", MoreKeywordSets, {"INT foo bar"}, {"kkktFFFtnnn"}, {0}},
    {"WordsWithCommasMatchAdjacentKeywords", CommaWords, {"ab,ac ab,b"}, {"kkkkktnnnn"}, {0}},
    {"FloatsAndTheirEnds", NoChange, {"12.5e3 12.e 7 3e+"}, {"fffffftfffntitiny"}, {0},
     {}, "FloatNumber:12.5e3 Text:  FloatNumber:12. Identifier:e Text:  IntNumber:7 Text:  IntNumber:3 "
         "Identifier:e Symbol:+"},
    {"DigitsWithoutNumbersAreText", NumbersOff, {"x 7"}, {"ntt"}, {0}},
    {"UnusedSymbolsFormOneRun", NoChange, {"a++=b"}, {"nyyyn"}, {0},
     {}, "Identifier:a Symbol:++= Identifier:b"},
    {"DollarPrefixedNumbers", DollarPrefix, {"$FF $12 $ $12AB"}, {"hhhtiiitythhhhh"}, {0},
     {}, "HexNumber:$FF Text:  IntNumber:$12 Text:  Symbol:$ Text:  HexNumber:$12AB"},
    {"PrefixSuffixPairWithoutRightPartLeavesText", SectionQuotedHexNumbers, {"\xA7" "1F' \xA7" "1F x"},
     {"hhhhttintn"}, {0}, {}, "HexNumber:\xA7" "1F' Text:  Text:\xA7 IntNumber:1 Identifier:F Text:  Identifier:x"},
    {"WordCommentEndInsideWordDoesNotClose", WordComments, {"comment ending end", "end x"},
     {"cccccccccccccccccc", "ccctn"}, {1, 0}},
    {"FullLineCommentOnlyAfterBlanks", StarFullLineComments, {"  * word", "x * y"}, {"ttFFFFFF", "ntytn"}, {0, 0}},
    {"DirectiveAtStartAndAfterComment", HashDirectives, {"#include <x>", "/* c */#if a", "x #include"},
     {"dddddddddddd", "cccccccddddd", "ntynnnnnnn"}, {0, 0, 0}},
    {"CommentInDirectiveEndsOnNextLine", HashDirectives, {"#x /*", "*/ x"}, {"dddcc", "cctn"}, {1, 0}},
    {"DirectiveEndsAtComment", HashDirectives, {"#define a // b"}, {"ddddddddddllll"}, {0}},
    {"ChildOpeningWordNeedsAWordBoundary", WordChild, {"beginning begin x end y"}, {"nnnnnnnnntBBBBBABABBBtn"}, {0}},
    {"OutsideClosingUsesTheOutermostCaseRule", UpperEndChild(false), {"<a end b"}, {"yBAnnntn"}, {0}, {0}},
    {"OutsideClosingKeepsCaseInACaseSensitiveScheme", UpperEndChild(true), {"<a end b"}, {"yBABBBAB"}, {0}, {1}},
    {"EmptyChildClosesAtOnce", AngleChild, {"a<>b<c"}, {"nyynyB"}, {0}, {1}},
    {"InnerOpeningInsideTheOuterChildJustEntered", OuterThenInnerChild, {"<a"}, {"yD"}, {0}, {2}},
    {"InnerOpeningAfterAnOuterChildClosedAtOnce", OuterThenInnerChild, {"<>>x"}, {"yDDD"}, {0}, {2}},
    {"ChildDelimitersPartOfChild", PercentChild(true), {"a<%b%>c", "a<%b", "c%>d"},
     {"nAABAAn", "nAAB", "BAAn"}, {0, 0, 0}, {0, 1, 0}},
    {"ChildDelimitersPartOfParent", PercentChild(false), {"a<%b%>c", "a<%b", "c%>d"},
     {"nyyByyn", "nyyB", "Byyn"}, {0, 0, 0}, {0, 1, 0}},
};

// "Kind:text" of every piece the tokenizer scans in line, space separated.
std::string PiecesOf(TSyntaxParser& parser, const std::string& line)
{
    std::string pieces;
    parser.OnTokenSpans = [&](std::span<const TTokenSpan> spans) {
        for (const TTokenSpan& span : spans)
            pieces += (pieces.empty() ? "" : " ") + std::string(TokenKindName(span.Kind)) + ":" +
                      line.substr(span.Start, span.Length);
    };
    std::string attrs(line.size(), '\0');
    parser.ParseLine(line, 0, attrs);
    // The callback refers to locals of this function, so it must be cleared before returning; a
    // later ParseLine would otherwise write to a dead string.
    parser.OnTokenSpans = nullptr;
    return pieces;
}

class TokenizerEdgeCases : public testing::TestWithParam<TEdgeCase> {};

TEST_P(TokenizerEdgeCases, ColoursAndEndStates)
{
    const TEdgeCase& edge = GetParam();
    TSyntaxScheme scheme;
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    // Must come before SetSyntaxScheme, so that the parser gets the changed scheme.
    edge.SetUp(scheme);
    TSyntaxParser parser;
    parser.SetSyntaxScheme(scheme);
    if (!edge.FirstLineTokens.empty()) {
        EXPECT_EQ(PiecesOf(parser, edge.Lines[0]), edge.FirstLineTokens);
    }
    const auto coloured = ColourLines(parser, edge.Lines);
    uint32_t start = 0;
    for (size_t i = 0; i < edge.Lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + ": " + edge.Lines[i]);
        EXPECT_EQ(AttrLetters(coloured[i].Attrs), edge.Attrs[i]);
        const TLineState end = TLineState::Unpack(coloured[i].EndState);
        EXPECT_EQ(end.ScanState, edge.ScanStates[i]);
        if (!edge.Contexts.empty()) {
            EXPECT_EQ(end.ContextIndex, edge.Contexts[i]);
        }
        // An empty line has nothing to scan and must pass its start state on unchanged, or an open
        // comment would end there.
        if (edge.Lines[i].empty()) {
            EXPECT_EQ(coloured[i].EndState, start);
        }
        start = coloured[i].EndState;
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TokenizerEdgeCases, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
