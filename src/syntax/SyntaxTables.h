#pragma once

#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTokenKind.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Character classes of one block, one bit set per byte value. The start bits
// say that some entry of a list may begin with the byte (letters in both
// cases), so scanners reject a position with one table lookup.
enum TCharClass : uint32_t {
    ccFirstIdent = 1u << 0,
    ccOtherIdent = 1u << 1,
    ccBlank = 1u << 2,  // codes 1 to 32
    ccPlainSymbol = 1u << 3,
    ccSymbol = 1u << 4,
    ccDigit = 1u << 5,
    ccHexDigit = 1u << 6,
    ccStartMultiLineComment = 1u << 7,
    ccStartFullLineComment = 1u << 8,
    ccStartSingleLineComment = 1u << 9,
    ccStartMultiLineString = 1u << 10,
    ccStartSingleLineString = 1u << 11,
    ccStartNumPrefix = 1u << 12,
    ccStartNumSuffix = 1u << 13,
    ccStartNumPrefixSuffix = 1u << 14,
    ccStartIdentPrefix = 1u << 15,
    ccStartIdentSuffix = 1u << 16,
    ccStartIdentPrefixSuffix = 1u << 17,
    ccStartDirective = 1u << 18,
    ccStartInnerOpening = 1u << 19,
    ccEndOuterOpening = 1u << 20,  // last byte of an outer opening
    // Outside comments and strings nothing but a plain word (an identifier
    // or keyword without prefix) can start with the byte.
    ccPlainWordStart = 1u << 21,
    // The same, except that an entry of NumPrefixesSuffixes starts with the
    // byte: a plain word unless one of those matches there.
    ccPlainWordUnlessNumPair = 1u << 22,
    // Outside comments and strings the byte is a token of its own: no
    // scanner can start with it, nor is it a blank or a plain symbol.
    ccLoneChar = 1u << 23,

    // What a scanner needs at the scan position to find anything (or to
    // leave any trace when it fails).
    ccMayStartComment = ccStartMultiLineComment | ccStartFullLineComment | ccStartSingleLineComment,
    ccMayStartString = ccStartMultiLineString | ccStartSingleLineString,
    ccMayStartNumber = ccDigit | ccStartNumPrefix | ccStartNumPrefixSuffix,
    ccMayStartIdentifier = ccFirstIdent | ccStartIdentPrefix | ccStartIdentSuffix | ccStartIdentPrefixSuffix,
};

// The nine kinds of entries that have an active list.
enum TEntryKind : uint8_t {
    ekSingleLineComment,
    ekMultiLineComment,
    ekFullLineComment,
    ekSingleLineString,
    ekMultiLineString,
    ekNumPrefix,
    ekNumSuffix,
    ekIdentPrefix,
    ekIdentSuffix,
    EntryKindCount,
};

// An enabled entry, in list order.
struct TActiveEntry {
    std::string Left;
    std::string Right;     // comments and strings only
    int32_t Position = 0;  // in the block's list
    uint8_t Attr = 0;      // attribute byte of the element it opens
};

// A prefix and suffix pair; these lists are used whole, enabled or not.
struct TAffixPair {
    std::string Left;
    std::string Right;
};

// Opening code: pair position + child block position * 256, plus the two
// flags below.
constexpr uint32_t ocChildCaseSensitive = 65536;
constexpr uint32_t ocPartOfBlock = 131072;

struct TOpening {
    std::string Delimiter;
    uint32_t Code = 0;
};

struct TClosing {
    std::string Right;
    bool PartOfBlock = false;
};

// The keywords of a block: a hash of every word of the enabled sets (the
// first set holding a word wins), and, for words or identifiers that can
// hold a comma, the per-character texts ",kw1,kw2," searched as substrings.
class TKeywordTable {
public:
    void Build(const TSyntaxBlock& block);
    // The position in KeywordSets of the first enabled set holding word, or
    // -1. word is taken as it stands in the line; it is lowered here when
    // the block ignores case.
    int32_t Find(std::string_view word) const;
    // Attribute byte of the keyword set at position (the text style for an
    // unknown position).
    uint8_t AttrAt(int32_t position) const;

private:
    struct Set {
        int32_t Position;
        std::array<std::string, 256> Texts;  // only when searched as substrings
    };
    struct Slot {
        uint32_t Hash = 0;
        uint32_t Offset = 0;
        uint32_t Length = 0;
        int32_t Set = -1;  // index into sets_; -1: empty slot
    };

    uint32_t HashOf(std::string_view word) const;
    bool Equal(const Slot& slot, std::string_view word) const;
    void Insert(const std::string& word, int32_t set);
    int32_t FindBySubstring(std::string_view word) const;

    bool caseSensitive_ = false;
    bool bySubstring_ = false;
    // Quick refusals before hashing: no keyword starts with that byte or is
    // that long.
    std::array<bool, 256> firstBytes_{};
    size_t longest_ = 0;
    const std::array<unsigned char, 256>* fold_ = nullptr;  // identity or lower case
    uint8_t textAttr_ = 0;
    std::vector<uint8_t> attrByPosition_;
    std::vector<Set> sets_;
    std::vector<Slot> slots_;  // power-of-two size, open addressing
    std::string words_;
};

// Asked for every word the tokenizer scans, hence inline here. The hash is
// the length and three folded bytes: cheap for the many words that are not
// keywords; Equal settles the rest.
inline uint32_t TKeywordTable::HashOf(std::string_view word) const
{
    const auto& fold = *fold_;
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(fold[static_cast<unsigned char>(word[at])]); };
    const size_t size = word.size();
    return (static_cast<uint32_t>(size) * 0x9E3779B1u) ^ (byte(0) * 0x85EBCA77u) ^ (byte(size - 1) * 0xC2B2AE3Du) ^
           (byte(size / 2) * 0x27D4EB2Fu);
}

inline bool TKeywordTable::Equal(const Slot& slot, std::string_view word) const
{
    if (slot.Length != word.size())
        return false;
    const char* stored = words_.data() + slot.Offset;
    const auto& fold = *fold_;
    for (size_t i = 0; i < word.size(); ++i)
        if (fold[static_cast<unsigned char>(word[i])] != static_cast<unsigned char>(stored[i]))
            return false;
    return true;
}

inline int32_t TKeywordTable::Find(std::string_view word) const
{
    if (sets_.empty() || word.empty())
        return -1;
    if (bySubstring_)
        return FindBySubstring(word);
    if (word.size() > longest_ || !firstBytes_[(*fold_)[static_cast<unsigned char>(word[0])]])
        return -1;
    const uint32_t hash = HashOf(word);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.Set < 0)
            return -1;
        if (slot.Hash == hash && Equal(slot, word))
            return sets_[static_cast<size_t>(slot.Set)].Position;
    }
}

inline uint8_t TKeywordTable::AttrAt(int32_t position) const
{
    return position >= 0 && static_cast<size_t>(position) < attrByPosition_.size()
               ? attrByPosition_[static_cast<size_t>(position)]
               : textAttr_;
}

// Everything the tokenizer needs of one block, copied out of the scheme so
// that colouring never reads the (editable) scheme itself.
struct TBlockTables : TBlockSwitches {
    unsigned char MetaSymbol = 0;

    // Attribute byte of each token kind whose style is the block's own;
    // the other kinds take theirs from their entry.
    std::array<uint8_t, 13> KindAttr{};

    std::array<uint32_t, 256> Classes{};
    std::array<std::vector<TActiveEntry>, EntryKindCount> Active;
    std::vector<TAffixPair> NumPrefixesSuffixes;
    // Bit i for byte c: entry i of NumPrefixesSuffixes may start with c (the
    // first 64 entries only; see ccPlainWordUnlessNumPair), so that a scan
    // tries only the pairs that may stand there.
    std::array<uint64_t, 256> NumPairsStartingWith{};
    std::vector<TAffixPair> IdentPrefixesSuffixes;
    std::string LineDirectivePrefix;
    TKeywordTable Keywords;

    std::vector<TOpening> InnerOpenings;
    std::vector<TOpening> OuterOpenings;
    std::vector<TClosing> Closings;  // by position in BlockDelimiters
    // False for the outermost block without children: no transitions.
    bool HasTransitions = false;

    bool Is(unsigned char c, uint32_t classes) const { return (Classes[c] & classes) != 0; }
};

// One nesting context: the record of its innermost block and the index of
// the enclosing context. Contexts are kept distinct, so two chains are equal
// exactly when their records and enclosing indices are.
struct TBlockInfo {
    int32_t BlockPosition = 0;
    int32_t DelimiterIndex = -1;
    int32_t Enclosing = -1;
};

struct TSyntaxTables {
    // A line state holds eight bits of context index.
    static constexpr size_t MaxContexts = 256;

    TSyntaxTables() { ResetContexts(); }

    // Compiles the scheme's blocks; the contexts start over.
    void Build(const TSyntaxScheme& scheme);
    void ResetContexts() { BlockContexts.assign(1, TBlockInfo{}); }

    std::vector<TBlockTables> Blocks;  // by block position
    std::vector<TBlockInfo> BlockContexts;
    TCharSet PlainSymbolChars;
    bool OutermostCaseSensitive = false;
};

const TCharSet& SymbolChars();
const TCharSet& HexDigitChars();
