/*
 * Checks the tokenizer with random texts, edits and schemes rather than fixed examples alone. One
 * test keeps a line cache as an editor would, edits it at random and demands the same colours and
 * end states as colouring the whole text. Others feed random schemes and bytes to the parser,
 * compare its own class with a derived one, and push nesting and delimiter pairs to their limits.
 * The random generators are seeded with constants and give one stream per test, so adding or
 * reordering a draw changes the later cases.
 */
#include "SyntaxTestSchemes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// What an editor keeps per line to colour only what an edit changed.
struct TLineCache {
    // The five lists run in parallel by line index, so an insertion or removal must touch all of
    // them at the same place.
    std::vector<std::string> Lines;
    std::vector<std::string> Attrs;
    std::vector<uint32_t> StartStates;
    std::vector<uint32_t> EndStates;
    std::vector<bool> Parsed;

    // Only the edited line is marked; Update finds the affected lines below through their changed
    // start state.
    void Invalidate(size_t line) { Parsed.at(line) = false; }
    // The new line counts as not parsed, so Update computes its states before reading them; the
    // zeros carry no meaning.
    void InsertLine(size_t at, const std::string& text)
    {
        Lines.insert(Lines.begin() + at, text);
        Attrs.insert(Attrs.begin() + at, "");
        StartStates.insert(StartStates.begin() + at, 0);
        EndStates.insert(EndStates.begin() + at, 0);
        Parsed.insert(Parsed.begin() + at, false);
    }
    void EraseLine(size_t at)
    {
        Lines.erase(Lines.begin() + at);
        Attrs.erase(Attrs.begin() + at);
        StartStates.erase(StartStates.begin() + at);
        EndStates.erase(EndStates.begin() + at);
        Parsed.erase(Parsed.begin() + at);
    }

    // The editor's rule: a parsed line whose start state is unchanged keeps
    // its colours and end state.
    void Update(TSyntaxParser& parser)
    {
        for (size_t i = 0; i < Lines.size(); ++i) {
            const uint32_t start = i == 0 ? 0 : EndStates[i - 1];
            if (Parsed[i] && StartStates[i] == start)
                continue;
            parser.InitAttributes(static_cast<int32_t>(i), Lines[i], Attrs[i]);
            StartStates[i] = start;
            parser.SetLineIndex(static_cast<int32_t>(i));
            EndStates[i] = parser.ParseLine(Lines[i], start, Attrs[i]);
            Parsed[i] = true;
        }
    }
};

// Pieces that open, close or break comments, strings, child blocks and directives, so that a small
// edit can change the state of the lines below.
const std::vector<std::string> kFragments = {
    "/*", "*/", "//", "\"", "\\", "<%", "%>", "int", "x", " ", "12", "3.5e", "#", "++", "end", "\t", "#x /*", "*/ x",
};

std::string RandomText(std::mt19937& random, size_t pieces)
{
    std::string text;
    std::uniform_int_distribution<size_t> pick(0, kFragments.size() - 1);
    for (size_t i = 0; i < pieces; ++i)
        text += kFragments[pick(random)];
    return text;
}

// Adds directives and a child whose strings may span lines, so that end states differ by context
// as well as by open token.
TSyntaxScheme& EditorScheme(TSyntaxScheme& scheme)
{
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    scheme.SyntaxBlocks[0].UseLineDirectives = true;
    scheme.SyntaxBlocks[0].LineDirectivePrefix = "#";
    TSyntaxBlock& child = AddChildBlock(scheme, "<%", "%>", true);
    child.UseStrings = child.UseMultiLineStrings = true;
    TBlockToken& quote = child.MultiLineStringDelimiters.Add();
    quote.LeftDelimiter = quote.RightDelimiter = "\"";
    quote.FontID = style::String;
    return scheme;
}

// Makes one edit and marks what it touched, leaving the colouring to Update. The cache must hold
// at least one line, and no edit removes the last one, since a join needs a line below.
void RandomEdit(std::mt19937& random, TLineCache& cache)
{
    std::uniform_int_distribution<size_t> lineOf(0, cache.Lines.size() - 1);
    const size_t line = lineOf(random);
    std::string& text = cache.Lines[line];
    // The upper bound is included, so text can be typed or split at the very end of a line.
    std::uniform_int_distribution<size_t> column(0, text.size());
    switch (random() % 4) {
    case 0:  // type
        text.insert(column(random), RandomText(random, 1 + random() % 3));
        cache.Invalidate(line);
        break;
    case 1:  // delete within the line
        if (!text.empty()) {
            // The column may equal the length, hence the modulo; erase itself cuts the count off
            // at the end of the line.
            const size_t from = column(random) % text.size();
            text.erase(from, 1 + random() % 4);
        }
        cache.Invalidate(line);
        break;
    case 2: {  // split the line
        const size_t at = column(random);
        // The tail is copied out first, and text is not used after InsertLine, which may move the
        // strings it refers to.
        const std::string rest = text.substr(at);
        text.erase(at);
        cache.Invalidate(line);
        cache.InsertLine(line + 1, rest);
        break;
    }
    default:  // join with the next line
        if (line + 1 < cache.Lines.size()) {
            // Appended before the line below is erased, or its text would be lost; erasing a later
            // element leaves this reference valid.
            text += cache.Lines[line + 1];
            cache.EraseLine(line + 1);
            cache.Invalidate(line);
        }
        break;
    }
}

TEST(TokenizerProperties, RecolouringFromAnEditEqualsColouringEverything)
{
    TSyntaxScheme scheme;
    TSyntaxParser parser;
    parser.SetSyntaxScheme(EditorScheme(scheme));
    TSyntaxParser freshParser;
    // Holds the same scheme but never sees the cache's partial updates, so a result that depends
    // on the first parser's past calls shows up as a difference.
    freshParser.SetSyntaxScheme(parser.SyntaxScheme());
    std::mt19937 random(20261220);
    for (int round = 0; round < 40; ++round) {
    TLineCache cache;
    for (size_t i = 0; i < 30; ++i)
        cache.InsertLine(i, RandomText(random, random() % 6));
    for (int edit = 0; edit < 30; ++edit) {
        RandomEdit(random, cache);
        cache.Update(parser);
        const auto whole = ColourLines(parser, cache.Lines);
        const auto fresh = ColourLines(freshParser, cache.Lines);
        for (size_t i = 0; i < cache.Lines.size(); ++i) {
            ASSERT_EQ(cache.Attrs[i], whole[i].Attrs) << "edit " << edit << ", line " << i << ": " << cache.Lines[i];
            ASSERT_EQ(cache.EndStates[i], whole[i].EndState) << "edit " << edit << ", line " << i;
            ASSERT_EQ(cache.Attrs[i], fresh[i].Attrs) << "edit " << edit << ", line " << i;
        }
        // A line's colours depend on its start state alone, not on the line
        // coloured before it.
        for (size_t i = cache.Lines.size(); i-- > 0;) {
            std::string attrs(cache.Lines[i].size(), '\0');
            const uint32_t end = parser.ParseLine(cache.Lines[i], i == 0 ? 0 : whole[i - 1].EndState, attrs);
            ASSERT_EQ(attrs, whole[i].Attrs) << "edit " << edit << ", line " << i << " alone";
            ASSERT_EQ(end, whole[i].EndState) << "edit " << edit << ", line " << i << " alone";
        }
    }
    }
}

// ---- schemes outside the invariants

const std::vector<std::string> kDelimiters = {
    "", "a", "(", ")", "/*", "*/", "\"", "#", "--", "x", "end", "<", ">", ",", "\\", "$", "0x", "h", "E",
};

std::string RandomDelimiter(std::mt19937& random) { return kDelimiters[random() % kDelimiters.size()]; }

bool Coin(std::mt19937& random) { return random() % 2 == 0; }

template <class List>
void FillEntries(std::mt19937& random, List& list)
{
    for (int n = static_cast<int>(random() % 4); n > 0; --n) {
        auto& entry = list.Add();
        entry.LeftDelimiter = RandomDelimiter(random);
        // Runs from -2 to 297, so it also covers IDs below zero and beyond what one attribute byte
        // holds.
        entry.FontID = static_cast<int32_t>(random() % 300) - 2;
        entry.UseToken = random() % 4 != 0;
        // Lists with only a left delimiter share this template, so the right one is filled in just
        // where the entry type has it.
        if constexpr (requires { entry.RightDelimiter; })
            entry.RightDelimiter = RandomDelimiter(random);
    }
}

void RandomBlock(std::mt19937& random, TSyntaxBlock& block, int blocks)
{
    // With 3 blocks the values run from -1 to 2, so repeated IDs, missing parents and cycles among
    // parents can all come up.
    block.ID = static_cast<int32_t>(random() % (blocks + 1)) - 1;
    block.ParentID = static_cast<int32_t>(random() % (blocks + 1)) - 1;
    for (bool* flag : {&block.CaseSensitive, &block.UseMetaSymbol, &block.UseMetaToWrapLines, &block.UseSymbols,
                       &block.UseLineDirectives, &block.UseComments, &block.UseSingleLineComments,
                       &block.UseMultiLineComments, &block.UseFullLineComments, &block.UseStrings,
                       &block.UseSingleLineStrings, &block.UseMultiLineStrings, &block.UseNumbers,
                       &block.UsePrefixedNumbers, &block.UseSuffixedNumbers, &block.UseMultipleNumSuffixes,
                       &block.UsePrefixedSuffixedNumbers, &block.UsePSNumComposition, &block.UseIdentifiers,
                       &block.UsePrefixedIdentifiers, &block.UseSuffixedIdentifiers,
                       &block.UsePrefixedSuffixedIdentifiers, &block.UseKeywords})
        *flag = Coin(random);
    block.MetaSymbol = static_cast<char>(random() % 256);
    block.FIText = static_cast<int32_t>(random() % 260) - 1;
    block.LineDirectivePrefix = RandomDelimiter(random);
    if (Coin(random))
        block.OtherIdentChars.set(static_cast<unsigned char>(random() % 256));
    for (int n = static_cast<int>(random() % 3); n > 0; --n) {
        TDelimiters& pair = block.BlockDelimiters.Add();
        pair.LeftDelimiter = RandomDelimiter(random);
        pair.RightDelimiter = RandomDelimiter(random);
        pair.DelimitersArePartOfBlock = Coin(random);
    }
    // Keyword sets are left out because their entries carry a word list instead of delimiters; one
    // is added by hand below.
    ForEachTokenList([&]<class Field>(const Field& list) {
        if constexpr (Field::Role != TTokenListRole::Keywords)
            FillEntries(random, block.*list.Member);
    });
    TKeywordSet& keywords = block.KeywordSets.Add();
    keywords.Keywords = "a,x,\"a,x\",end,,E";
    keywords.FontID = static_cast<int32_t>(random() % 300);
}

std::string RandomLine(std::mt19937& random)
{
    std::string line;
    for (int n = static_cast<int>(random() % 12); n > 0; --n)
        line += random() % 5 == 0 ? std::string(1, static_cast<char>(random() % 256)) : RandomDelimiter(random);
    return line;
}

void RandomScheme(std::mt19937& random, int blocks, TSyntaxScheme& scheme)
{
    scheme.SyntaxVersion = 3;
    RandomBlock(random, scheme.SyntaxBlocks[0], blocks);
    for (int b = 1; b < blocks; ++b)
        RandomBlock(random, scheme.SyntaxBlocks.Add(), blocks);
    for (int n = static_cast<int>(random() % 5); n > 0; --n) {
        TAttrItem& style = scheme.FontTable.Add();
        style.FontID = static_cast<int32_t>(random() % 300) - 20;
        style.BlockID = static_cast<int32_t>(random() % (blocks + 1)) - 1;
        style.UseDefFont = Coin(random);
        style.UseDefBack = Coin(random);
    }
}

TEST(TokenizerRobustness, RandomSchemesNeverHangOrOverrunAndAlwaysHaveStyles)
{
    std::mt19937 random(4242);
    for (int round = 0; round < 300; ++round) {
        TSyntaxScheme scheme;
        RandomScheme(random, 1 + static_cast<int>(random() % 6), scheme);
        TSyntaxParser parser;
        parser.SetSyntaxScheme(scheme);
        // One step past the byte range at both ends: a font and a back colour must come back even
        // for -1 and 256.
        for (int attr = -1; attr <= 256; ++attr) {
            TColor back = 0;
            ASSERT_NE(parser.GetAttrFont(attr), nullptr);
            ASSERT_TRUE(parser.GetAttrBackColor(attr, back));
        }
        // Every third round starts from 32 random bits, a state the parser need not have produced
        // itself; the others start at 0.
        uint32_t state = round % 3 == 0 ? static_cast<uint32_t>(random()) : 0;
        for (int line = 0; line < 60; ++line) {
            const std::string text = RandomLine(random);
            std::string attrs(text.size(), '\0');
            // The state alone, as the editor asks for lines off screen.
            const uint32_t alone = parser.ParseLineState(line, text, state);
            state = parser.ParseLine(text, state, attrs);
            ASSERT_EQ(alone, state);
            ASSERT_EQ(attrs.size(), text.size());
            ASSERT_LE(parser.SyntaxScheme().Tables().BlockContexts.size(), TSyntaxTables::MaxContexts);
        }
    }
}

// Overrides nothing, but is asked through its virtual scanners one token at
// a time: the general path, without the shortcuts of the parser's own class.
class TDerivedParser : public TSyntaxParser {};

// Both parsers get the same scheme and state and must agree on attributes and end state. The trace
// names round and line, since a failing scheme exists only as a step of the random stream.
TEST(TokenizerProperties, OwnShortcutsColourLikeTheScannersAskedOneByOne)
{
    std::mt19937 random(977);
    for (int round = 0; round < 400; ++round) {
        TSyntaxScheme scheme;
        // Mostly one block: only a block without transitions takes the runs.
        RandomScheme(random, round % 4 == 0 ? 2 + static_cast<int>(random() % 3) : 1, scheme);
        TSyntaxParser own;
        own.SetSyntaxScheme(scheme);
        TDerivedParser general;
        general.SetSyntaxScheme(scheme);
        uint32_t state = round % 3 == 0 ? static_cast<uint32_t>(random()) : 0;
        for (int line = 0; line < 40; ++line) {
            std::string text = RandomLine(random) + " " + RandomLine(random);
            SCOPED_TRACE("round " + std::to_string(round) + ", line " + std::to_string(line) + ": " + text);
            std::string ownAttrs(text.size(), '\0'), generalAttrs(text.size(), '\0');
            const uint32_t ownState = own.ParseLine(text, state, ownAttrs);
            ASSERT_EQ(general.ParseLine(text, state, generalAttrs), ownState);
            ASSERT_EQ(ownAttrs, generalAttrs);
            ASSERT_EQ(own.ParseLineState(line, text, state), ownState);
            state = ownState;
        }
    }
}

TEST(TokenizerRobustness, EndlessNestingStopsAtTheContextsAStateCanName)
{
    TSyntaxScheme scheme;
    scheme.SyntaxVersion = 3;
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    // A is a child of block 0; B, which shares block 0's ID, is A's child,
    // so A is B's child as well and every "(" nests once more.
    TSyntaxBlock& a = AddChildBlock(scheme, "(", ")", true);
    TSyntaxBlock& b = AddChildBlock(scheme, "(", ")", false);
    // NextFreeBlockID gave b an ID of its own; taking block 0's instead closes the loop of
    // parents.
    b.ID = 0;
    b.ParentID = a.ID;
    TSyntaxParser parser;
    parser.SetSyntaxScheme(scheme);
    // Three lines ask for 6000 levels in all, each line going on from the nesting of the last.
    const std::string line(2000, '(');
    uint32_t state = 0;
    for (int i = 0; i < 3; ++i) {
        std::string attrs(line.size(), '\0');
        state = parser.ParseLine(line, state, attrs);
        EXPECT_EQ(attrs.find('\0'), std::string::npos);
    }
    const auto& contexts = parser.SyntaxScheme().Tables().BlockContexts;
    EXPECT_EQ(contexts.size(), TSyntaxTables::MaxContexts);
    EXPECT_LT(TLineState::Unpack(state).ContextIndex, contexts.size());
}

}  // namespace

namespace {

TEST(TokenizerRobustness, PairsBeyondSixBitsCloseByTheirOwnDelimiter)
{
    TSyntaxScheme scheme;
    scheme.SyntaxVersion = 3;
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    TSyntaxBlock& child = AddChildBlock(scheme, "<0", "0>", true);
    child.UseIdentifiers = true;
    // Together with the pair from AddChildBlock this gives 300 pairs, and i is the index of the
    // pair it adds.
    for (int i = 1; i < 300; ++i) {
        TDelimiters& pair = child.BlockDelimiters.Add();
        pair.LeftDelimiter = "<" + std::to_string(i) + "!";
        pair.RightDelimiter = "!" + std::to_string(i) + ">";
        pair.DelimitersArePartOfBlock = true;
    }
    TSyntaxParser parser;
    parser.SetSyntaxScheme(scheme);
    // Pair 65 shares its low six bits with pair 1; pairs past 255 cannot open.
    const auto coloured = ColourLines(parser, {"a <65! b", "c !1> d !65> e", "<299! f"});
    EXPECT_EQ(AttrLetters(coloured[0].Attrs), "ntAAAAAB");
    // "!1>" closes pair 1 only, so here it stays child text: 65 is 64 + 1, and with six bits both
    // would look alike. "!65>" then closes the child, and the rest is block 0 again.
    EXPECT_EQ(AttrLetters(coloured[1].Attrs), "BAAAAABAAAAAtn");
    EXPECT_EQ(TLineState::Unpack(coloured[1].EndState).ContextIndex, 0);
    // Pair 299 does not open, so its left delimiter falls apart into symbol, number and symbol.
    EXPECT_EQ(AttrLetters(coloured[2].Attrs), "yiiiytn");
}

}  // namespace
