/*
 * Compiles an editable syntax scheme into per-block lookup tables that a tokenizer can read
 * without touching the scheme. TSyntaxTables::Build first resets the nesting contexts and gathers
 * the characters that carry meaning in any block, since the plain symbols are whatever remains and
 * are shared by all blocks. It then fills one table set per block: switches, style bytes,
 * delimiter lists, keywords and child openings, and last the character classes, which are derived
 * from those lists. Keyword lookup normally goes through an open-addressing hash, with a substring
 * search for schemes where commas can occur inside words.
 */
#include "syntax/SyntaxTables.h"

#include "platform/memo/Latin1Case.h"
#include "syntax/CommaText.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace {

// Reads the text as pairs of inclusive bounds, so "09AFaf" gives 0-9, A-F and a-f; an odd last
// character is ignored. The inner counter is wider than a byte, so a range ending at 255 still
// terminates.
TCharSet MakeSet(std::string_view ranges)
{
    TCharSet set;
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        for (unsigned c = static_cast<unsigned char>(ranges[i]); c <= static_cast<unsigned char>(ranges[i + 1]); ++c)
            set.set(c);
    return set;
}

// The static table lives as long as the program, so a keyword table can keep a plain pointer to
// it, and copying or moving that keyword table leaves the pointer valid.
const std::array<unsigned char, 256>& LowerTable()
{
    static const auto table = [] {
        std::array<unsigned char, 256> lower{};
        for (unsigned c = 0; c < 256; ++c)
            lower[c] = static_cast<unsigned char>(latin1::ToLower(static_cast<char>(c)));
        return lower;
    }();
    return table;
}

const std::array<unsigned char, 256>& IdentityTable()
{
    static const auto table = [] {
        std::array<unsigned char, 256> same{};
        for (unsigned c = 0; c < 256; ++c)
            same[c] = static_cast<unsigned char>(c);
        return same;
    }();
    return table;
}

// Upper and lower case ASCII letters lie 32 apart ('a' is 97, 'A' is 65). Other bytes, accented
// Latin-1 letters included, are their own partner.
unsigned char AsciiPartner(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    return c;
}

// The byte written for a style ID: its low 8 bits, with the block's plain
// text style standing in for -1.
uint8_t AttrByte(int32_t styleID, int32_t textStyleID)
{
    // Masking turns -1 into 255, which is why 255 is the value tested. Larger IDs wrap: 300 is
    // written as 44.
    const auto byte = static_cast<uint8_t>(styleID & 0xFF);
    return byte == 255 ? static_cast<uint8_t>(textStyleID & 0xFF) : byte;
}

void AddChars(TCharSet& set, std::string_view text)
{
    for (unsigned char c : text)
        set.set(c);
}

// The delimiters of the enabled entries of list, when its switch is on.
template <class List>
void AddEnabledDelimiters(TCharSet& used, bool on, const List& list)
{
    if (!on)
        return;
    for (const auto& entry : list)
        if (entry.UseToken) {
            AddChars(used, entry.LeftDelimiter);
            if constexpr (requires { entry.RightDelimiter; })
                AddChars(used, entry.RightDelimiter);
        }
}

// The characters a block's rules give a meaning, which therefore cannot be
// swallowed by a run of plain symbols.
void AddUsedChars(const TSyntaxBlock& block, TCharSet& used)
{
    // Identifier characters count whatever the block's switches say, and block delimiters have no
    // list switch, hence the constant true below. Keyword sets are skipped.
    used |= block.FirstIdentChars;
    used |= block.OtherIdentChars;
    if (block.UseMetaSymbol)
        used.set(static_cast<unsigned char>(block.MetaSymbol));
    AddEnabledDelimiters(used, true, block.BlockDelimiters);
    ForEachTokenList([&]<class Field>(const Field& list) {
        if constexpr (Field::Role != TTokenListRole::Keywords)
            AddEnabledDelimiters(used, list.InUse(block), block.*list.Member);
    });
    if (block.UseLineDirectives)
        AddChars(used, block.LineDirectivePrefix);
}

// Marks both letter cases whether or not the block ignores case, so a start bit only means that a
// match is possible and the full delimiter must still be compared. An empty text marks nothing,
// which also keeps front() and back() off an empty string.
void MarkStart(TBlockTables& tables, std::string_view text, bool atEnd, uint32_t bit)
{
    if (text.empty())
        return;
    const auto c = static_cast<unsigned char>(atEnd ? text.back() : text.front());
    tables.Classes[c] |= bit;
    tables.Classes[AsciiPartner(c)] |= bit;
}

template <class Entry>
std::vector<TActiveEntry> ActiveList(const TOwnedList<Entry>& list, int32_t textStyleID)
{
    std::vector<TActiveEntry> active;
    for (const Entry& entry : list) {
        if (!entry.UseToken)
            continue;
        // The position in the block's own list is stored because disabled entries are dropped
        // here, so an index into the active list can differ from it.
        TActiveEntry item{entry.LeftDelimiter, {}, entry.Index(), AttrByte(entry.FontID, textStyleID)};
        if constexpr (requires { entry.RightDelimiter; })
            item.Right = entry.RightDelimiter;
        active.push_back(std::move(item));
    }
    return active;
}

std::vector<TAffixPair> AllPairs(const TBlockTokenList& list)
{
    std::vector<TAffixPair> pairs;
    for (const TBlockToken& entry : list)
        pairs.push_back({entry.LeftDelimiter, entry.RightDelimiter});
    return pairs;
}

void SetKindAttrs(const TSyntaxBlock& block, TBlockTables& tables)
{
    const int32_t text = block.FIText;
    // A kind whose switch is off gets the block's text style, so the attribute can be looked up by
    // kind without testing the switch again.
    auto set = [&](TTokenKind kind, bool own, int32_t styleID) {
        tables.KindAttr[static_cast<size_t>(kind)] = AttrByte(own ? styleID : text, text);
    };
    set(TTokenKind::Text, true, text);
    set(TTokenKind::LineDirective, block.UseLineDirectives, block.FIDirective);
    set(TTokenKind::IntNumber, block.UseNumbers, block.FIIntNum);
    set(TTokenKind::FloatNumber, block.UseNumbers, block.FIFloatNum);
    set(TTokenKind::HexNumber, block.UseNumbers, block.FIHexNum);
    set(TTokenKind::Identifier, block.UseIdentifiers, block.FIIdentifier);
    set(TTokenKind::Symbol, block.UseSymbols, block.FISymbol);
}

// After the start bits: a first identifier character that starts nothing
// else the scan tries before identifiers, in this block's switches.
void MarkPlainWordStarts(TBlockTables& tables)
{
    // Numbers start with a digit, or with a prefix the number switches try.
    const bool numPairs = tables.UseNumbers && tables.UsePrefixedSuffixedNumbers && !tables.UsePSNumComposition;
    // Collects the bits that rule out a plain word. Blanks, plain symbols and digits always do;
    // the start bits of a list count only if this block's switches let that list be tried, so a
    // comment opener does not hold back a word while comments are off.
    uint32_t others = ccBlank | ccPlainSymbol | ccDigit;
    if (tables.UseNumbers && (tables.UsePrefixedNumbers || (tables.UsePrefixedSuffixedNumbers && tables.UsePSNumComposition)))
        others |= ccStartNumPrefix;
    if (tables.UseComments)
        others |= ccMayStartComment;
    if (tables.UseStrings)
        others |= ccMayStartString;
    if (tables.UseLineDirectives)
        others |= ccStartDirective;
    if (tables.UsePrefixedSuffixedIdentifiers)
        others |= ccStartIdentPrefixSuffix;
    if (tables.UsePrefixedIdentifiers)
        others |= ccStartIdentPrefix;
    // NumPairsStartingWith has 64 bits per byte value. With more pairs than that, a clear bit
    // would not prove that no pair starts there, so the conditional class is withheld from the
    // whole block.
    const bool pairsCounted = tables.NumPrefixesSuffixes.size() <= 64;
    const uint32_t anyStart = others | ccMayStartNumber | ccMayStartIdentifier;
    for (uint32_t& classes : tables.Classes) {
        // Tests more than the switched-on starts: bytes that may start a number or an identifier
        // are excluded even when those switches are off.
        if (!(classes & anyStart))
            classes |= ccLoneChar;
        if (!(classes & ccFirstIdent) || (classes & others))
            continue;
        // The two word classes exclude each other. If 'x' starts a number pair and such pairs are
        // tried, 'x' gets only the conditional class; if numbers are off, the same 'x' is a plain
        // word start.
        if (!numPairs || !(classes & ccStartNumPrefixSuffix))
            classes |= ccPlainWordStart;
        else if (pairsCounted)
            classes |= ccPlainWordUnlessNumPair;
    }
}

void MarkNumPairStarts(TBlockTables& tables)
{
    const auto& pairs = tables.NumPrefixesSuffixes;
    // The bound of 64 keeps the shift within the width of the mask. Bit i is the pair's index in
    // the complete list, so pair 3 starting with "x" sets the value 8 for both 'x' and 'X'.
    for (size_t i = 0; i < pairs.size() && i < 64; ++i) {
        if (pairs[i].Left.empty())
            continue;
        const auto c = static_cast<unsigned char>(pairs[i].Left.front());
        tables.NumPairsStartingWith[c] |= uint64_t{1} << i;
        tables.NumPairsStartingWith[AsciiPartner(c)] |= uint64_t{1} << i;
    }
}

// Needs the active lists, pairs, directive prefix and openings to be filled already. The first
// loop assigns each class word and so wipes earlier bits; everything after it only adds bits.
void SetClasses(const TSyntaxBlock& block, const TCharSet& plainSymbols, TBlockTables& tables)
{
    for (unsigned c = 0; c < 256; ++c) {
        uint32_t classes = 0;
        if (block.FirstIdentChars.test(c))
            classes |= ccFirstIdent;
        if (block.OtherIdentChars.test(c))
            classes |= ccOtherIdent;
        // Code 0 is deliberately outside the range and does not count as a blank.
        if (c >= 1 && c <= 32)
            classes |= ccBlank;
        if (plainSymbols.test(c))
            classes |= ccPlainSymbol;
        if (SymbolChars().test(c))
            classes |= ccSymbol;
        if (c >= '0' && c <= '9')
            classes |= ccDigit;
        if (HexDigitChars().test(c))
            classes |= ccHexDigit;
        tables.Classes[c] = classes;
    }
    // Indexed by TEntryKind, so the order must follow that enumeration and not the bit order of
    // TCharClass, where for example the multi-line comment comes before the single-line one.
    static constexpr std::array<uint32_t, EntryKindCount> startBits = {
        ccStartSingleLineComment, ccStartMultiLineComment, ccStartFullLineComment,
        ccStartSingleLineString,  ccStartMultiLineString,  ccStartNumPrefix,
        ccStartNumSuffix,         ccStartIdentPrefix,      ccStartIdentSuffix,
    };
    for (size_t kind = 0; kind < EntryKindCount; ++kind)
        for (const TActiveEntry& entry : tables.Active[kind])
            MarkStart(tables, entry.Left, false, startBits[kind]);
    for (const TAffixPair& pair : tables.NumPrefixesSuffixes)
        MarkStart(tables, pair.Left, false, ccStartNumPrefixSuffix);
    for (const TAffixPair& pair : tables.IdentPrefixesSuffixes)
        MarkStart(tables, pair.Left, false, ccStartIdentPrefixSuffix);
    MarkStart(tables, tables.LineDirectivePrefix, false, ccStartDirective);
    for (const TOpening& opening : tables.InnerOpenings)
        MarkStart(tables, opening.Delimiter, false, ccStartInnerOpening);
    for (const TOpening& opening : tables.OuterOpenings)
        MarkStart(tables, opening.Delimiter, true, ccEndOuterOpening);
    // The plain word step has to come last, because it draws its conclusions from the absence of
    // start bits; a start bit added after it would leave a byte wrongly classed as a plain word or
    // lone character.
    MarkNumPairStarts(tables);
    MarkPlainWordStarts(tables);
}

// Positions of the blocks naming each ID as their parent, in list order; built
// once per Prepare so that finding a block's children costs no scan.
using TChildrenByParent = std::unordered_map<int32_t, std::vector<int>>;

// Blocks are visited in list order, so each vector of positions is ascending, which lets
// BuildOpenings stop at the first position that is too large.
TChildrenByParent ChildrenByParent(const TSyntaxScheme& scheme)
{
    TChildrenByParent children;
    for (const TSyntaxBlock& block : scheme.SyntaxBlocks)
        children[block.ParentID].push_back(block.Index());
    return children;
}

// Openings of the children of the block at position parent. Codes carry
// eight bits of pair and of block position; pairs beyond that cannot be
// described by a line state and are left out.
void BuildOpenings(const TSyntaxScheme& scheme, int parent, const TChildrenByParent& childrenByParent,
                   TBlockTables& tables)
{
    const auto found = childrenByParent.find(scheme.SyntaxBlocks[parent].ID);
    if (found == childrenByParent.end())
        return;
    for (const int childPosition : found->second) {
        if (childPosition > 255)
            break;  // positions only grow
        const TSyntaxBlock& child = scheme.SyntaxBlocks[childPosition];
        for (const TDelimiters& pair : child.BlockDelimiters) {
            const int pairPosition = pair.Index();
            if (pairPosition > 255)
                break;
            if (!pair.UseToken)
                continue;
            // Pair 2 of the child at position 5 gives 2 + 5 * 256 = 1282, or 66818 if the child is
            // case sensitive. Both positions are below 256, so they cannot run into each other or
            // into the flags. The pair position counts disabled pairs too.
            uint32_t code = static_cast<uint32_t>(pairPosition) | static_cast<uint32_t>(childPosition) << 8;
            if (child.CaseSensitive)
                code |= ocChildCaseSensitive;
            if (pair.DelimitersArePartOfBlock)
                code |= ocPartOfBlock;
            auto& openings = pair.DelimitersArePartOfBlock ? tables.InnerOpenings : tables.OuterOpenings;
            openings.push_back({pair.LeftDelimiter, code});
        }
    }
}

// The entry lists, in table order, are the active lists in TEntryKind order;
// the two pair lists come number first, then identifier.
void FillLists(const TSyntaxBlock& block, TBlockTables& tables)
{
    // The counters advance only for lists of their own role, so the result depends on the order in
    // which ForEachTokenList visits the fields. Reordering that table without TEntryKind would
    // file entries under the wrong kind.
    size_t entryKind = 0;
    const std::array pairLists = {&tables.NumPrefixesSuffixes, &tables.IdentPrefixesSuffixes};
    size_t pairKind = 0;
    ForEachTokenList([&]<class Field>(const Field& list) {
        if constexpr (Field::Role == TTokenListRole::Entries)
            tables.Active[entryKind++] = ActiveList(block.*list.Member, block.FIText);
        else if constexpr (Field::Role == TTokenListRole::Pairs)
            *pairLists[pairKind++] = AllPairs(block.*list.Member);
    });
}

void BuildBlock(const TSyntaxScheme& scheme, int position, const TCharSet& plainSymbols,
                const TChildrenByParent& childrenByParent, TBlockTables& tables)
{
    const TSyntaxBlock& block = scheme.SyntaxBlocks[position];
    // Copies just the switches, the base part that the block and its tables share.
    static_cast<TBlockSwitches&>(tables) = block;
    tables.MetaSymbol = static_cast<unsigned char>(block.MetaSymbol);
    SetKindAttrs(block, tables);
    FillLists(block, tables);
    tables.LineDirectivePrefix = block.LineDirectivePrefix;
    tables.Keywords.Build(block);
    BuildOpenings(scheme, position, childrenByParent, tables);
    // Disabled pairs are kept here, unlike in the openings, so that the pair position taken from
    // an opening code indexes this list directly.
    for (const TDelimiters& pair : block.BlockDelimiters)
        tables.Closings.push_back({pair.RightDelimiter, pair.DelimitersArePartOfBlock});
    // A block other than the first can always be left again, so it has transitions even without
    // children of its own.
    tables.HasTransitions = position != 0 || !tables.InnerOpenings.empty() || !tables.OuterOpenings.empty();
    SetClasses(block, plainSymbols, tables);
}

// Tells whether a scanned word could contain a comma. Disabled affixes are counted as well, so the
// answer can be yes without need, which only costs the slower search.
bool MayHoldComma(const TSyntaxBlock& block)
{
    const auto hasComma = [](const std::string& text) { return text.find(',') != std::string::npos; };
    const auto inList = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& entry) {
            if constexpr (requires { entry.RightDelimiter; })
                return hasComma(entry.LeftDelimiter) || hasComma(entry.RightDelimiter);
            else
                return hasComma(entry.LeftDelimiter);
        });
    };
    return block.FirstIdentChars.test(',') || block.OtherIdentChars.test(',') || inList(block.IdentPrefixes) ||
           inList(block.IdentSuffixes) || inList(block.IdentPrefixesSuffixes);
}

}  // namespace

// The ranges are ! to /, : to @, [ to ^, the backquote alone, and { to code 127. The underscore,
// between ^ and the backquote, is left out.
const TCharSet& SymbolChars()
{
    static const TCharSet set = MakeSet("!/:@[^``{\x7F");
    return set;
}

const TCharSet& HexDigitChars()
{
    static const TCharSet set = MakeSet("09AFaf");
    return set;
}

// Expects a newly constructed table, since the vectors are appended to and not cleared;
// TSyntaxTables::Build ensures this by recreating the blocks. Sets are read first and words
// inserted afterwards, when the choice between hash and substring search is final for all sets.
void TKeywordTable::Build(const TSyntaxBlock& block)
{
    caseSensitive_ = block.CaseSensitive;
    fold_ = caseSensitive_ ? &IdentityTable() : &LowerTable();
    bySubstring_ = MayHoldComma(block);
    textAttr_ = AttrByte(block.FIText, block.FIText);
    std::vector<std::vector<std::string>> wordsOfSets;
    for (const TKeywordSet& set : block.KeywordSets) {
        // Stored before the UseToken test, so that AttrAt can index by position in KeywordSets;
        // sets_ and wordsOfSets hold the enabled sets only and run in parallel.
        attrByPosition_.push_back(AttrByte(set.FontID, block.FIText));
        if (!set.UseToken)
            continue;
        sets_.push_back({set.Index(), {}});
        auto& words = wordsOfSets.emplace_back(SplitCommaText(set.Keywords));
        // Hashing and the first-byte table read word[0], so empty words must be gone before
        // insertion. Lowering the rest lets Equal fold just the scanned word and compare it with
        // the stored bytes as they are.
        std::erase_if(words, [](const std::string& word) { return word.empty(); });
        if (!caseSensitive_)
            for (std::string& word : words)
                word = latin1::Lower(word);
        bySubstring_ = bySubstring_ || std::any_of(words.begin(), words.end(), [](const std::string& word) {
                           return word.find(',') != std::string::npos;
                       });
    }
    // Five words ask for 40 slots, rounded up to 64; an empty table still gets 16. The power of
    // two makes the mask in the probing loops valid, and the spare slots guarantee that a probe
    // meets an empty one and ends.
    size_t count = 0;
    for (const auto& words : wordsOfSets)
        count += words.size();
    // At most an eighth full: a word that is no keyword, as most are, mostly
    // meets an empty slot at once.
    slots_.assign(std::bit_ceil(std::max<size_t>(16, count * 8)), Slot{});
    for (size_t set = 0; set < wordsOfSets.size(); ++set)
        for (const std::string& word : wordsOfSets[set]) {
            Insert(word, static_cast<int32_t>(set));
            firstBytes_[static_cast<unsigned char>(word[0])] = true;
            longest_ = std::max(longest_, word.size());
            if (bySubstring_) {
                // Neighbouring words share a comma: "if" followed by "in" grows the text for 'i'
                // from ",if," to ",if,in,".
                std::string& text = sets_[set].Texts[static_cast<unsigned char>(word[0])];
                text += (text.empty() ? "," : "") + word + ",";
            }
        }
}

// Linear probing that wraps at the end of the slots. Sets are inserted in ascending order, so
// keeping the slot already there makes the first set win. The offset is taken before the word is
// appended, which makes it the word's start in words_.
void TKeywordTable::Insert(const std::string& word, int32_t set)
{
    const uint32_t hash = HashOf(word);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.Set < 0) {
            slot = {hash, static_cast<uint32_t>(words_.size()), static_cast<uint32_t>(word.size()), set};
            words_ += word;
            return;
        }
        if (slot.Hash == hash && Equal(slot, word))
            return;  // an earlier set holds it already
    }
}

// The commas on both sides allow whole words only, yet a word with a comma may span neighbours:
// "ab,ac" is found in ",ab,ac,". Find has already turned away empty words, so candidate[1] is the
// word's first byte, read after lowering to match how Texts is indexed.
int32_t TKeywordTable::FindBySubstring(std::string_view word) const
{
    std::string candidate = "," + std::string(word) + ",";
    if (!caseSensitive_)
        candidate = latin1::Lower(candidate);
    const auto first = static_cast<unsigned char>(candidate[1]);
    for (const Set& set : sets_)
        if (set.Texts[first].find(candidate) != std::string::npos)
            return set.Position;
    return -1;
}

void TSyntaxTables::Build(const TSyntaxScheme& scheme)
{
    // Contexts refer to blocks by position, so those of the previous scheme mean nothing once the
    // blocks are rebuilt.
    ResetContexts();
    TCharSet used;
    // Must finish for all blocks before any is built: a symbol that one block uses is a plain
    // symbol in none of them.
    for (const TSyntaxBlock& block : scheme.SyntaxBlocks)
        AddUsedChars(block, used);
    PlainSymbolChars = SymbolChars() & ~used;
    OutermostCaseSensitive = !scheme.SyntaxBlocks.Empty() && scheme.SyntaxBlocks[0].CaseSensitive;
    // Clearing before resizing gives each block default tables; resizing alone would keep old
    // keywords and openings, to which the build steps would append.
    Blocks.clear();
    Blocks.resize(static_cast<size_t>(scheme.SyntaxBlocks.Count()));
    const TChildrenByParent childrenByParent = ChildrenByParent(scheme);
    for (int position = 0; position < scheme.SyntaxBlocks.Count(); ++position)
        BuildBlock(scheme, position, PlainSymbolChars, childrenByParent, Blocks[static_cast<size_t>(position)]);
}
