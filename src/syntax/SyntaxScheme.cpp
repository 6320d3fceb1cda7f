/*
 * Holds a syntax scheme in memory: it copies blocks and styles, hands out their IDs and turns
 * character sets into text and back. New content arrives through Assign, which ends in
 * SchemeChanged; a listener then takes over, and without one Prepare runs directly. Prepare
 * upgrades an old scheme, builds the tokenizer tables from the result and then reports changed
 * styles, in that order. Blocks and styles refer to each other by integer ID, and where an ID
 * occurs twice the lookups find the first item in list order. The style table keeps a count per
 * ID, updated by writes to FontID.
 */
#include "syntax/SyntaxScheme.h"

#include "syntax/SyntaxTables.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <unordered_map>

namespace {

TCharSet CharRange(TCharSet set, unsigned char first, unsigned char last)
{
    // The counter is wider than a byte, so a range ending at 255 still stops; as an unsigned char
    // it would wrap to 0.
    for (unsigned c = first; c <= last; ++c)
        set.set(c);
    return set;
}

TCharSet MakeFirstIdentChars()
{
    return CharRange(CharRange(CharRange({}, 'A', 'Z'), 'a', 'z'), '_', '_');
}

template <class Item, class Field>
const Item* FirstWith(const TOwnedList<Item>& list, Field Item::*field, int32_t value)
{
    for (const Item& item : list)
        if (item.*field == value)
            return &item;
    return nullptr;
}

using TUsedIDs = std::bitset<256>;

// The smallest ID 0..255 neither taken already nor carried by an item of the
// list; one pass over the list, which ends as soon as every ID is seen.
template <class Item>
std::optional<int32_t> SmallestFreeID(const TOwnedList<Item>& list, int32_t Item::*field, TUsedIDs used = {})
{
    for (const Item& item : list) {
        const int32_t id = item.*field;
        if (id < 0 || id > 255 || used.test(static_cast<size_t>(id)))
            continue;
        used.set(static_cast<size_t>(id));
        if (used.all())
            return std::nullopt;
    }
    for (int32_t id = 0; id < 256; ++id)
        if (!used.test(static_cast<size_t>(id)))
            return id;
    return std::nullopt;
}

// Gives every block without an ID the smallest ID 0..255 no block carries at
// that moment (0 once all are taken), in list order. The free IDs only
// shrink, so one pass with a rising cursor does it.
void GiveMissingBlockIDs(TSyntaxBlockList& blocks)
{
    TUsedIDs used;
    for (const TSyntaxBlock& block : blocks)
        if (block.ID >= 0 && block.ID <= 255)
            used.set(static_cast<size_t>(block.ID));
    size_t smallestFree = 0;
    for (TSyntaxBlock& block : blocks) {
        // Only -1 counts as missing. Blocks with the IDs -1, 0, -1, 2 end up as 1, 0, 3, 2: the
        // cursor passes 0, stops at 1, then passes 1 and 2.
        if (block.ID != -1)
            continue;
        while (smallestFree < used.size() && used.test(smallestFree))
            ++smallestFree;
        const bool allTaken = smallestFree == used.size();
        block.ID = allTaken ? 0 : static_cast<int32_t>(smallestFree);
        if (!allTaken)
            used.set(smallestFree);
    }
}

// The first style of the table with each ID, as FindStyle finds it.
std::unordered_map<int32_t, TAttrItem*> FirstStyleByID(TFontList& fontTable)
{
    std::unordered_map<int32_t, TAttrItem*> styles;
    for (TAttrItem& style : fontTable)
        styles.emplace(style.FontID, &style);
    return styles;
}

}  // namespace

const TCharSet& DefaultFirstIdentChars()
{
    static const TCharSet set = MakeFirstIdentChars();
    return set;
}

const TCharSet& DefaultOtherIdentChars()
{
    static const TCharSet set = CharRange(MakeFirstIdentChars(), '0', '9');
    return set;
}

std::string EncodeCharSet(const TCharSet& set)
{
    std::string text;
    unsigned code = 0;
    while (code < 256) {
        if (!set.test(code)) {
            ++code;
            continue;
        }
        // Only the start of a run needs escaping. Its end follows a minus sign, and DecodeCharSet
        // takes that character as it stands, even a backslash. The digits and 'A' give "0-9A".
        if (code == '\\' || code == '-')
            text += '\\';
        text += static_cast<char>(code);
        unsigned last = code;
        while (last < 255 && set.test(last + 1))
            ++last;
        if (last > code) {
            text += '-';
            text += static_cast<char>(last);
        }
        code = last + 1;
    }
    return text;
}

TCharSet DecodeCharSet(const std::string& text)
{
    TCharSet set;
    // The start of a range that a minus sign may complete; at 0 it makes a leading "-5" cover code
    // 0 up to '5'.
    unsigned char last = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // At the very end the backslash escapes code 0, as a minus sign there does.
            last = i + 1 < text.size() ? static_cast<unsigned char>(text[++i]) : 0;
            set.set(last);
        } else if (c == '-') {
            const unsigned upTo = i + 1 < text.size() ? static_cast<unsigned char>(text[++i]) : 0u;
            // A range whose end lies below its start adds nothing, so "z-a" sets z alone.
            for (unsigned code = last; code <= upTo; ++code)
                set.set(code);
        } else {
            set.set(c);
            last = c;
        }
    }
    return set;
}

void TLineToken::Assign(const TLineToken& source)
{
    FontID = source.FontID;
    UseToken = source.UseToken;
    LeftDelimiter = source.LeftDelimiter;
}

void TBlockToken::Assign(const TBlockToken& source)
{
    TLineToken::Assign(source);
    RightDelimiter = source.RightDelimiter;
}

void TKeywordSet::Assign(const TKeywordSet& source)
{
    FontID = source.FontID;
    UseToken = source.UseToken;
    Name = source.Name;
    Keywords = source.Keywords;
}

void TDelimiters::Assign(const TDelimiters& source)
{
    UseToken = source.UseToken;
    LeftDelimiter = source.LeftDelimiter;
    RightDelimiter = source.RightDelimiter;
    DelimitersArePartOfBlock = source.DelimitersArePartOfBlock;
}

TFont DefaultStyleFont()
{
    TFont font;
    font.Name = "MS Sans Serif";
    font.SetSize(8);
    return font;
}

void TAttrItem::Assign(const TAttrItem& source)
{
    // In a table this write also moves the style from its old ID's count to the new one.
    // ResolvedFont and ResolvedBack are not copied, as BuildAttributes fills them.
    FontID = source.FontID;
    GlobalAttrID = source.GlobalAttrID;
    BlockID = source.BlockID;
    BackColor = source.BackColor;
    Font = source.Font;
    UseDefFont = source.UseDefFont;
    UseDefBack = source.UseDefBack;
}

TStyleID& TStyleID::operator=(int32_t value)
{
    // The table must hear of the change while value_ still holds the old ID, since that is the
    // count to lower.
    if (table_)
        table_->IDChanged(value_, value);
    value_ = value;
    return *this;
}

void TFontList::IDChanged(int32_t from, int32_t to)
{
    const auto inRange = [](int32_t id) { return id >= 0 && id <= 255; };
    // IDs outside 0..255, such as -1, have no counter, so giving a style its first ID just raises
    // a count and dropping it just lowers one.
    if (inRange(from))
        --stylesWithID_[static_cast<size_t>(from)];
    if (inRange(to))
        ++stylesWithID_[static_cast<size_t>(to)];
}

int32_t TFontList::SmallestFreeID() const
{
    const auto free = std::find(stylesWithID_.begin(), stylesWithID_.end(), 0);
    return free == stylesWithID_.end() ? -1 : static_cast<int32_t>(free - stylesWithID_.begin());
}

// The new style counts with the ID 0 it starts with, so 0 is never chosen.
void TFontList::ItemAdded(TAttrItem& item)
{
    // The link comes first so that the two writes below are counted. In an empty table, 0 is
    // counted, 1 is found free, and the move to 1 frees 0 again.
    item.FontID.table_ = this;
    item.FontID = 0;
    item.FontID = SmallestFreeID();
}

void TFontList::ItemRemoving(TAttrItem& item)
{
    // The ID is given up while the table is still linked; unlinking first would leave its count
    // raised and the ID taken.
    item.FontID = -1;
    item.FontID.table_ = nullptr;
}

void TSyntaxBlock::Assign(const TSyntaxBlock& source)
{
    Name = source.Name;
    ID = source.ID;
    ParentID = source.ParentID;
    static_cast<TBlockSwitches&>(*this) = source;
    MetaSymbol = source.MetaSymbol;
    FirstIdentChars = source.FirstIdentChars;
    OtherIdentChars = source.OtherIdentChars;
    FIText = source.FIText;
    FIIntNum = source.FIIntNum;
    FIFloatNum = source.FIFloatNum;
    FIHexNum = source.FIHexNum;
    FIDirective = source.FIDirective;
    FISymbol = source.FISymbol;
    FIIdentifier = source.FIIdentifier;
    LineDirectivePrefix = source.LineDirectivePrefix;
    BlockDelimiters.Assign(source.BlockDelimiters);
    ForEachTokenList([&](const auto& list) { (this->*list.Member).Assign(source.*list.Member); });
}

std::array<int32_t, 7> TSyntaxBlock::StyleIDs() const
{
    // ForEachStyleReference pairs these by position with its own name table, so the two orders
    // must match.
    return {FIText, FIIntNum, FIFloatNum, FIHexNum, FIDirective, FISymbol, FIIdentifier};
}

void TDefAttrItem::SetFont(const TFont& font)
{
    if (Font == font)
        return;
    Font = font;
    Changed();
}

void TDefAttrItem::SetBackColor(TColor color)
{
    if (BackColor == color)
        return;
    BackColor = color;
    Changed();
}

void TDefAttrItem::Changed()
{
    if (listener_)
        listener_->StylesChanged();
}

TSyntaxScheme::TSyntaxScheme() : tables_(std::make_unique<TSyntaxTables>())
{
    TSyntaxBlock& block = SyntaxBlocks.Add();
    block.Name = "Default";
    block.ID = 0;
    linkStyle_.FontID = 12;
    linkStyle_.GlobalAttrID = "Url";
    fallbackStyle_.GlobalAttrID = "Whitespace";
    for (TAttrItem* style : {&linkStyle_, &fallbackStyle_})
        style->UseDefFont = style->UseDefBack = false;
}

// Defined here, where TSyntaxTables is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TSyntaxScheme::~TSyntaxScheme() = default;

void TSyntaxScheme::Clear()
{
    Name.clear();
    SyntaxVersion = 1;
    SyntaxBlocks.Clear();
    FontTable.Clear();
}

void TSyntaxScheme::Assign(const TSyntaxScheme& source)
{
    // Without this check, clearing the font table below would empty the source as well.
    if (&source == this)
        throw EAssignError("Cannot assign a TSyntaxScheme to itself");
    SyntaxVersion = source.SyntaxVersion;
    Name = source.Name;
    FontTable.Clear();
    // Each added style first gets a provisional ID, which Assign overwrites with the source's,
    // duplicates and -1 included.
    for (const TAttrItem& style : source.FontTable)
        FontTable.Add().Assign(style);
    SyntaxBlocks.Assign(source.SyntaxBlocks);
    SchemeChanged();
}

void TSyntaxScheme::SchemeChanged()
{
    if (listener_)
        listener_->SchemeChanged();
    else
        Prepare();
}

void TSyntaxScheme::UpgradeVersion()
{
    // Version 2 schemes, and those without blocks, just get the new version number.
    if (SyntaxVersion < 2 && !SyntaxBlocks.Empty()) {
        GiveMissingBlockIDs(SyntaxBlocks);
        const int32_t outermostID = SyntaxBlocks[0].ID;
        for (TSyntaxBlock& block : SyntaxBlocks)
            block.ParentID = block.Index() == 0 ? -1 : outermostID;
        // Only BlockID changes below, so the styles found by ID stay the same.
        const auto firstStyleByID = FirstStyleByID(FontTable);
        for (const TSyntaxBlock& block : SyntaxBlocks)
            ForEachStyleReference(block, [&](int32_t id, const char*) {
                // -1 means no style, even if some style carries that ID. Blocks are visited in
                // order, so when blocks 0 and 1 both use style 5, its BlockID ends as 1.
                const auto found = id == -1 ? firstStyleByID.end() : firstStyleByID.find(id);
                if (found != firstStyleByID.end())
                    found->second->BlockID = block.ID;
            });
    }
    SyntaxVersion = CurrentVersion;
}

const TAttrItem* FindStyle(const TFontList& fontTable, int32_t id)
{
    return FirstWith(fontTable, &TAttrItem::FontID, id);
}

TAttrItem* FindStyle(TFontList& fontTable, int32_t id)
{
    // Casting const away is valid because the table came in as non-const.
    return const_cast<TAttrItem*>(FindStyle(std::as_const(fontTable), id));
}

const TSyntaxBlock* FindBlock(const TSyntaxScheme& scheme, int32_t id)
{
    return FirstWith(scheme.SyntaxBlocks, &TSyntaxBlock::ID, id);
}

TSyntaxBlock* FindBlock(TSyntaxScheme& scheme, int32_t id)
{
    return const_cast<TSyntaxBlock*>(FindBlock(std::as_const(scheme), id));
}

int32_t NextFreeFontID(const TFontList& list) { return list.SmallestFreeID(); }

int32_t NextFreeBlockID(const TSyntaxScheme& scheme)
{
    return SmallestFreeID(scheme.SyntaxBlocks, &TSyntaxBlock::ID).value_or(0);
}

void TSyntaxScheme::Prepare()
{
    UpgradeVersion();
    tables_->Build(*this);
    if (listener_)
        listener_->StylesChanged();
}
