#pragma once

#include "platform/vcl/Graphics.h"
#include "syntax/SyntaxCollection.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class TSyntaxParser;
struct TSyntaxTables;

// A set of the 256 byte values (identifier characters, symbol characters).
using TCharSet = std::bitset<256>;

const TCharSet& DefaultFirstIdentChars();  // "A-Z_a-z"
const TCharSet& DefaultOtherIdentChars();  // "0-9A-Z_a-z"

// The text form of a character set: runs written "first-last", a backslash
// or minus sign escaped with a backslash ("$0-9A-Z_a-z").
std::string EncodeCharSet(const TCharSet& set);
TCharSet DecodeCharSet(const std::string& text);

// Raised when an object cannot take the values of the given source (a scheme
// assigned to itself).
class EAssignError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of delimiter entries and keyword sets.
class TToken : public TCollectionItem {
public:
    int32_t FontID = -1;  // -1: the block's FIText applies
    bool UseToken = true;
};

class TLineToken : public TToken {
public:
    std::string LeftDelimiter;

    void Assign(const TLineToken& source);
};

class TBlockToken : public TLineToken {
public:
    std::string RightDelimiter;

    void Assign(const TBlockToken& source);
};

class TKeywordSet : public TToken {
public:
    std::string Name;
    std::string Keywords;  // comma text (syntax/CommaText.h)

    void Assign(const TKeywordSet& source);
};

// A pair that opens and closes the block owning it, inside its parent.
class TDelimiters : public TCollectionItem {
public:
    std::string LeftDelimiter;
    std::string RightDelimiter;  // empty: the block never closes
    bool DelimitersArePartOfBlock = false;
    bool UseToken = true;

    void Assign(const TDelimiters& source);
};

using TLineTokenList = TOwnedList<TLineToken>;
using TBlockTokenList = TOwnedList<TBlockToken>;
using TKeywordSetList = TOwnedList<TKeywordSet>;
using TDelimitersList = TOwnedList<TDelimiters>;

// The font a style gets when nothing else is said.
TFont DefaultStyleFont();

class TFontList;

// A style's ID, read and written as an integer. While its style is in a style
// table every write keeps the table's count of styles per ID up to date, so
// that a new style finds the smallest free ID without a pass over the table.
// A copy is a plain value, tied to no table.
class TStyleID {
public:
    TStyleID() = default;
    TStyleID(const TStyleID& other) : value_(other.value_) {}
    TStyleID& operator=(const TStyleID& other) { return *this = other.value_; }
    TStyleID& operator=(int32_t value);
    operator int32_t() const { return value_; }

private:
    friend class TFontList;
    TFontList* table_ = nullptr;
    int32_t value_ = -1;
};

// One style: its ID is the attribute byte the tokenizer writes.
class TAttrItem : public TCollectionItem {
public:
    TStyleID FontID;
    std::string GlobalAttrID;
    int32_t BlockID = 0;  // block whose plain-text style lends font and background
    TFont Font = DefaultStyleFont();
    TColor BackColor = clWindow;
    bool UseDefFont = true;
    bool UseDefBack = true;

    // Run-time values for drawing, filled by BuildAttributes; never stored.
    TFont ResolvedFont;
    TColor ResolvedBack = clWindow;

    void Assign(const TAttrItem& source);
};

// The style table. A style added here takes the smallest free ID (counting
// its own initial 0, so the first one gets 1), or -1 when all are taken.
class TFontList : public TOwnedList<TAttrItem> {
public:
    // The smallest ID 0..255 no style of the table carries, or -1.
    int32_t SmallestFreeID() const;

protected:
    void ItemAdded(TAttrItem& item) override;
    void ItemRemoving(TAttrItem& item) override;

private:
    friend class TStyleID;
    void IDChanged(int32_t from, int32_t to);

    std::array<int32_t, 256> stylesWithID_{};
};

// The switches of a block's rules, kept apart so that the tokenizer tables
// copy them in one step.
struct TBlockSwitches {
    bool CaseSensitive = false;
    bool UseMetaSymbol = false;
    bool UseMetaToWrapLines = true;
    bool UseSymbols = false;
    bool UseLineDirectives = false;
    bool UseComments = false;
    bool UseSingleLineComments = false;
    bool UseMultiLineComments = false;
    bool UseFullLineComments = false;
    bool UseStrings = false;
    bool UseSingleLineStrings = false;
    bool UseMultiLineStrings = false;
    bool UseNumbers = false;
    bool UsePrefixedNumbers = false;
    bool UseSuffixedNumbers = false;
    bool UseMultipleNumSuffixes = false;
    bool UsePrefixedSuffixedNumbers = false;
    bool UsePSNumComposition = false;
    bool UseIdentifiers = false;
    bool UsePrefixedIdentifiers = false;
    bool UseSuffixedIdentifiers = false;
    bool UsePrefixedSuffixedIdentifiers = false;
    bool UseKeywords = false;
};

class TSyntaxBlock : public TCollectionItem, public TBlockSwitches {
public:
    std::string Name;
    int32_t ID = -1;
    int32_t ParentID = -1;  // -1 for the outermost block
    char MetaSymbol = '\0';

    int32_t FIText = -1;
    int32_t FIIntNum = -1;
    int32_t FIFloatNum = -1;
    int32_t FIHexNum = -1;
    int32_t FIDirective = -1;
    int32_t FISymbol = -1;
    int32_t FIIdentifier = -1;

    TDelimitersList BlockDelimiters;
    std::string LineDirectivePrefix;
    TLineTokenList SingleLineCommentDelimiters;
    TBlockTokenList MultiLineCommentDelimiters;
    TLineTokenList FullLineCommentDelimiters;
    TBlockTokenList SingleLineStringDelimiters;
    TBlockTokenList MultiLineStringDelimiters;
    TLineTokenList NumPrefixes;
    TLineTokenList NumSuffixes;
    TBlockTokenList NumPrefixesSuffixes;
    TLineTokenList IdentPrefixes;
    TLineTokenList IdentSuffixes;
    TBlockTokenList IdentPrefixesSuffixes;
    TKeywordSetList KeywordSets;

    TCharSet FirstIdentChars = DefaultFirstIdentChars();
    TCharSet OtherIdentChars = DefaultOtherIdentChars();

    void Assign(const TSyntaxBlock& source);

    // The seven style IDs FIText to FIIdentifier, in that order.
    std::array<int32_t, 7> StyleIDs() const;
};

using TSyntaxBlockList = TOwnedList<TSyntaxBlock>;

// Calls visit(id, name) with every style ID a block refers to and the name of
// the field or list holding it: the seven style IDs, then the entries of the
// twelve styled lists (block delimiters carry none).
template <class Visit>
void ForEachStyleReference(const TSyntaxBlock& block, Visit visit)
{
    static constexpr const char* styleNames[] = {"FIText",      "FIIntNum", "FIFloatNum",  "FIHexNum",
                                                 "FIDirective", "FISymbol", "FIIdentifier"};
    const auto ids = block.StyleIDs();
    for (size_t i = 0; i < ids.size(); ++i)
        visit(ids[i], styleNames[i]);
    const auto visitList = [&](const auto& list, const char* name) {
        for (const auto& entry : list)
            visit(entry.FontID, name);
    };
    visitList(block.SingleLineCommentDelimiters, "SingleLineCommentDelimiters");
    visitList(block.MultiLineCommentDelimiters, "MultiLineCommentDelimiters");
    visitList(block.FullLineCommentDelimiters, "FullLineCommentDelimiters");
    visitList(block.SingleLineStringDelimiters, "SingleLineStringDelimiters");
    visitList(block.MultiLineStringDelimiters, "MultiLineStringDelimiters");
    visitList(block.NumPrefixes, "NumPrefixes");
    visitList(block.NumSuffixes, "NumSuffixes");
    visitList(block.NumPrefixesSuffixes, "NumPrefixesSuffixes");
    visitList(block.IdentPrefixes, "IdentPrefixes");
    visitList(block.IdentSuffixes, "IdentSuffixes");
    visitList(block.IdentPrefixesSuffixes, "IdentPrefixesSuffixes");
    visitList(block.KeywordSets, "KeywordSets");
}

// The default style of a parser: a change of its font or background made
// through SetFont or SetBackColor makes the parser rebuild its attributes
// (writing the fields directly does not).
class TDefAttrItem : public TAttrItem {
public:
    explicit TDefAttrItem(TSyntaxParser* parser = nullptr) : parser_(parser) {}

    void SetFont(const TFont& font);
    void SetBackColor(TColor color);

private:
    void Changed();
    TSyntaxParser* parser_;
};

class TSyntaxScheme {
public:
    static constexpr int32_t CurrentVersion = 3;

    // One block "Default" with ID 0, no styles, version 1.
    TSyntaxScheme();
    TSyntaxScheme(const TSyntaxScheme&) = delete;
    TSyntaxScheme& operator=(const TSyntaxScheme&) = delete;
    virtual ~TSyntaxScheme();

    std::string Name;
    TSyntaxBlockList SyntaxBlocks;  // position 0 is the outermost block
    TFontList FontTable;
    int32_t SyntaxVersion = 1;  // 1: blocks without IDs; 3: current
    bool UseGlobalOptions = false;  // the owning parser's switch, never stored

    // No name, version 1, no blocks, no styles; does not prepare.
    void Clear();
    // Copies version, name, styles and blocks, then SchemeChanged. The owning
    // parser and UseGlobalOptions stay. Throws EAssignError for itself.
    virtual void Assign(const TSyntaxScheme& source);
    // The owning parser's Reset, or Prepare without one.
    void SchemeChanged();
    // Converts a version 1 scheme (IDs, parents, style owners) to version 3.
    virtual void UpgradeVersion();
    // Compiles the tokenizer tables (and with a parser, its fonts).
    virtual void Prepare();
    // Resolves every style into a drawing font and background.
    void BuildAttributes();

    // The scheme file (component text form). Errors reach the caller as
    // exceptions; a load failure leaves the scheme unchanged.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromText(const std::string& text);
    std::string SaveToText() const;

    TSyntaxParser* OwningParser() const { return parser_; }

    // Filled by BuildAttributes: the style drawn for each attribute byte
    // (nullptr: none), and the two built-in styles.
    const std::array<const TAttrItem*, 256>& AttrTable() const { return attrTable_; }
    const TAttrItem& LinkStyle() const { return linkStyle_; }
    const TAttrItem& FallbackStyle() const { return fallbackStyle_; }

    // Tokenizer tables built by Prepare; the nesting contexts grow while text
    // is coloured.
    TSyntaxTables& Tables() { return *tables_; }
    const TSyntaxTables& Tables() const { return *tables_; }

private:
    friend class TSyntaxParser;
    TSyntaxParser* parser_ = nullptr;
    std::unique_ptr<TSyntaxTables> tables_;
    std::array<const TAttrItem*, 256> attrTable_{};
    TAttrItem linkStyle_;
    TAttrItem fallbackStyle_;
};

const TAttrItem* FindStyle(const TFontList& fontTable, int32_t id);
TAttrItem* FindStyle(TFontList& fontTable, int32_t id);
const TSyntaxBlock* FindBlock(const TSyntaxScheme& scheme, int32_t id);
TSyntaxBlock* FindBlock(TSyntaxScheme& scheme, int32_t id);
// The smallest style ID 0..255 no style of the list uses, or -1.
int32_t NextFreeFontID(const TFontList& list);
// The smallest block ID 0..255 no block uses, or 0 when all are taken.
int32_t NextFreeBlockID(const TSyntaxScheme& scheme);
