#pragma once

#include "platform/vcl/Graphics.h"
#include "syntax/SyntaxCollection.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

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

// The twelve styled lists of a block, in file order: list type, member, the
// switch that turns it on, the switch of its group (its own switch when it has
// none) and what the tokenizer makes of it. Everything that walks the lists
// (declaration, copy, file table, tokenizer tables) is derived from here.
#define TE_SYNTAX_TOKEN_LISTS(X)                                                                           \
    X(TLineTokenList, SingleLineCommentDelimiters, UseSingleLineComments, UseComments, Entries)            \
    X(TBlockTokenList, MultiLineCommentDelimiters, UseMultiLineComments, UseComments, Entries)             \
    X(TLineTokenList, FullLineCommentDelimiters, UseFullLineComments, UseComments, Entries)                \
    X(TBlockTokenList, SingleLineStringDelimiters, UseSingleLineStrings, UseStrings, Entries)              \
    X(TBlockTokenList, MultiLineStringDelimiters, UseMultiLineStrings, UseStrings, Entries)                \
    X(TLineTokenList, NumPrefixes, UsePrefixedNumbers, UseNumbers, Entries)                                \
    X(TLineTokenList, NumSuffixes, UseSuffixedNumbers, UseNumbers, Entries)                                \
    X(TBlockTokenList, NumPrefixesSuffixes, UsePrefixedSuffixedNumbers, UseNumbers, Pairs)                 \
    X(TLineTokenList, IdentPrefixes, UsePrefixedIdentifiers, UsePrefixedIdentifiers, Entries)              \
    X(TLineTokenList, IdentSuffixes, UseSuffixedIdentifiers, UseSuffixedIdentifiers, Entries)              \
    X(TBlockTokenList, IdentPrefixesSuffixes, UsePrefixedSuffixedIdentifiers, UsePrefixedSuffixedIdentifiers, \
      Pairs)                                                                                               \
    X(TKeywordSetList, KeywordSets, UseKeywords, UseKeywords, Keywords)

// What the tokenizer makes of a list: entries it scans for one by one (those
// switched on), prefix and suffix pairs it uses whole, or keyword sets.
enum class TTokenListRole { Entries, Pairs, Keywords };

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
#define TE_DECLARE_TOKEN_LIST(List, name, ...) List name;
    TE_SYNTAX_TOKEN_LISTS(TE_DECLARE_TOKEN_LIST)
#undef TE_DECLARE_TOKEN_LIST

    TCharSet FirstIdentChars = DefaultFirstIdentChars();
    TCharSet OtherIdentChars = DefaultOtherIdentChars();

    void Assign(const TSyntaxBlock& source);

    // The seven style IDs FIText to FIIdentifier, in that order.
    std::array<int32_t, 7> StyleIDs() const;
};

using TSyntaxBlockList = TOwnedList<TSyntaxBlock>;

// One row of the list table, for a list of type List.
template <class List, TTokenListRole R>
struct TTokenListField {
    static constexpr TTokenListRole Role = R;
    const char* Name;
    List TSyntaxBlock::*Member;
    bool TBlockSwitches::*Switch;
    bool TBlockSwitches::*GroupSwitch;

    // Switched on, with its group: the tokenizer uses it.
    bool InUse(const TBlockSwitches& block) const { return block.*GroupSwitch && block.*Switch; }
};

// Calls visit(TTokenListField<List, Role>) for each of the twelve lists, in file order.
template <class Visit>
void ForEachTokenList(Visit visit)
{
#define TE_VISIT_TOKEN_LIST(List, name, on, group, role)                                                \
    visit(TTokenListField<List, TTokenListRole::role>{#name, &TSyntaxBlock::name, &TBlockSwitches::on, \
                                                      &TBlockSwitches::group});
    TE_SYNTAX_TOKEN_LISTS(TE_VISIT_TOKEN_LIST)
#undef TE_VISIT_TOKEN_LIST
}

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
    ForEachTokenList([&](const auto& list) {
        for (const auto& entry : block.*list.Member)
            visit(entry.FontID, list.Name);
    });
}

// What a scheme tells the object that colours with it (its parser); the
// scheme knows nothing else of it.
class TSchemeListener {
public:
    // The scheme's content was replaced: colouring starts over, with the
    // scheme prepared again.
    virtual void SchemeChanged() = 0;
    // The styles, or the default style they fall back to, changed: they are
    // to be resolved again.
    virtual void StylesChanged() = 0;
    // The style inherited fonts and backgrounds come from in the end.
    virtual const TAttrItem& DefaultStyle() const = 0;

protected:
    ~TSchemeListener() = default;
};

// The default style of a parser: a change of its font or background made
// through SetFont or SetBackColor tells the listener (writing the fields
// directly does not).
class TDefAttrItem : public TAttrItem {
public:
    explicit TDefAttrItem(TSchemeListener* listener = nullptr) : listener_(listener) {}

    void SetFont(const TFont& font);
    void SetBackColor(TColor color);

private:
    void Changed();
    TSchemeListener* listener_;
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
    bool UseGlobalOptions = false;  // the listening parser's switch, never stored

    // No name, version 1, no blocks, no styles; does not prepare.
    void Clear();
    // Copies version, name, styles and blocks, then SchemeChanged. The
    // listener and UseGlobalOptions stay. Throws EAssignError for itself.
    virtual void Assign(const TSyntaxScheme& source);
    // Tells the listener, or prepares without one.
    void SchemeChanged();
    // Converts a version 1 scheme (IDs, parents, style owners) to version 3.
    virtual void UpgradeVersion();
    // Compiles the tokenizer tables, then tells the listener its styles
    // changed.
    virtual void Prepare();
    // Resolves every style into a drawing font and background.
    void BuildAttributes();

    // The scheme file (component text form). Errors reach the caller as
    // exceptions; a load failure leaves the scheme unchanged.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromText(const std::string& text);
    std::string SaveToText() const;

    // The one listener, or nullptr; it must outlive the scheme or be unset.
    void SetListener(TSchemeListener* listener) { listener_ = listener; }
    TSchemeListener* Listener() const { return listener_; }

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
    TSchemeListener* listener_ = nullptr;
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
