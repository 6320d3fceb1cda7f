/*
 * Keeps three states of one scheme: as read, prepared and tidied before any edit, and the working
 * copy that edits go to. Load comes before anything else, as it makes sure there is a block 0 for
 * EditedBlock to answer. Delimiter edits use per-category tables that map a flat grid row to an
 * entry in one of several lists, while keyword edits rewrite a set's comma text. Finish comes
 * last: it tidies the working copy as Load tidied the unedited one and merges the difference
 * between them into the scheme as read.
 */
#include "languages/dialogs/SchemeEditSession.h"

#include "framework/TextUtilities.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/KeywordOrder.h"
#include "languages/dialogs/SchemeEditMerge.h"
#include "syntax/CommaText.h"

#include <algorithm>
#include <span>

namespace {

// A kind of delimiter entry: its "Type" text and the block's list holding
// it, either of single delimiters or of pairs.
struct TKindList {
    const char* type;
    // Exactly one of the two list pointers is set. The helpers below test `singles` and use
    // `pairs` unchecked otherwise, so a table line with neither would dereference null.
    TLineTokenList TSyntaxBlock::*singles;
    TBlockTokenList TSyntaxBlock::*pairs;
};

constexpr TKindList commentKinds[] = {
    {"Single line", &TSyntaxBlock::SingleLineCommentDelimiters, nullptr},
    {"Multi line", nullptr, &TSyntaxBlock::MultiLineCommentDelimiters},
    {"Full line", &TSyntaxBlock::FullLineCommentDelimiters, nullptr},
};
constexpr TKindList stringKinds[] = {
    {"Single line", nullptr, &TSyntaxBlock::SingleLineStringDelimiters},
    {"Multi line", nullptr, &TSyntaxBlock::MultiLineStringDelimiters},
};
constexpr TKindList numberKinds[] = {
    {"Prefix", &TSyntaxBlock::NumPrefixes, nullptr},
    {"Suffix", &TSyntaxBlock::NumSuffixes, nullptr},
    {"Prefix and Suffix", nullptr, &TSyntaxBlock::NumPrefixesSuffixes},
};
// The position of "Prefix and Suffix" in numberKinds, which has to follow when that table is
// reordered: Rows uses it to leave the pairs out.
constexpr int numberPairKind = 2;

// The position in the table answered here is the `kind` number that rows, AddEntry and KindOfType
// exchange, so the order of a table also sets the order of the grid.
std::span<const TKindList> KindsOf(TDelimiterCategory category)
{
    switch (category) {
    case TDelimiterCategory::Comments: return commentKinds;
    case TDelimiterCategory::Strings: return stringKinds;
    case TDelimiterCategory::Numbers: break;
    }
    return numberKinds;
}

int EntryCount(TSyntaxBlock& block, const TKindList& kind)
{
    return kind.singles ? (block.*kind.singles).Count() : (block.*kind.pairs).Count();
}

// Pairs come back as their base type, so the caller reaches the right delimiter only through a
// cast, as Rows does.
TLineToken& EntryAt(TSyntaxBlock& block, const TKindList& kind, int index)
{
    if (kind.singles)
        return (block.*kind.singles)[index];
    return (block.*kind.pairs)[index];
}

// For a kind of single delimiters `right` is dropped. The style is left for the caller to set.
TLineToken& AddEntryTo(TSyntaxBlock& block, const TKindList& kind, const std::string& left,
                       const std::string& right)
{
    if (kind.singles) {
        TLineToken& entry = (block.*kind.singles).Add();
        entry.LeftDelimiter = left;
        return entry;
    }
    TBlockToken& entry = (block.*kind.pairs).Add();
    entry.LeftDelimiter = left;
    entry.RightDelimiter = right;
    return entry;
}

// `entry` has to live in the list of `kind`, since its Index() is its position in its own list.
void DeleteEntry(TSyntaxBlock& block, const TKindList& kind, const TLineToken& entry)
{
    if (kind.singles)
        (block.*kind.singles).Delete(entry.Index());
    else
        (block.*kind.pairs).Delete(entry.Index());
}

// The style of the first entry of the first non-empty list, -1 when none.
template <class... Lists>
int32_t FirstEntryStyle(const Lists&... lists)
{
    int32_t id = -1;
    // Kept apart from `id` because the first entry may itself hold -1, and that still ends the
    // search.
    bool found = false;
    const auto take = [&](const auto& list) {
        if (!found && !list.Empty()) {
            id = list[0].FontID;
            found = true;
        }
    };
    (take(lists), ...);
    return id;
}

// -1 stands for "no style", so {-1, 7, 3} gives 7.
int32_t FirstSet(std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        if (id != -1)
            return id;
    return -1;
}

std::unique_ptr<TSyntaxScheme> CopyOf(const TSyntaxScheme& scheme)
{
    auto copy = NewEmptyScheme();
    copy->Assign(scheme);
    return copy;
}

}  // namespace

TSchemeEditSession::TSchemeEditSession(TColor defaultForeground, TColor defaultBackground)
    : read_(NewEmptyScheme()),
      unedited_(NewEmptyScheme()),
      workScheme_(NewEmptyScheme()),
      defaultForeground_(defaultForeground), defaultBackground_(defaultBackground)
{
}

void TSchemeEditSession::Load(const TSyntaxScheme& scheme)
{
    // Taken before any preparation: Finish merges into this copy, and what is changed below must
    // not show up in it.
    read_ = CopyOf(scheme);
    workScheme_ = CopyOf(scheme);
    // Everything after this works on block 0, which an empty scheme lacks.
    if (workScheme_->SyntaxBlocks.Empty())
        workScheme_->SyntaxBlocks.Add().ID = 0;
    TSyntaxBlock& block = EditedBlock();
    block.FIText = -1;
    block.FISymbol = StyleOrNew(block.FISymbol);
    block.FIDirective = StyleOrNew(block.FIDirective);
    block.FIIdentifier = StyleOrNew(block.FIIdentifier);
    // The category's style is that of its first entry. With no single line delimiters and a first
    // multi line one in style 4, it is 4. Existing entries in other styles keep them; the ID is
    // given to entries added later.
    commentStyleID_ = StyleOrNew(FirstEntryStyle(block.SingleLineCommentDelimiters, block.MultiLineCommentDelimiters,
                                                 block.FullLineCommentDelimiters));
    stringStyleID_ = StyleOrNew(FirstEntryStyle(block.SingleLineStringDelimiters, block.MultiLineStringDelimiters));
    // The number kinds are asked before the affixes. With only FIFloatNum set, to 5, the number
    // style is 5 and the loop below gives 5 to the other two kinds as well.
    numberStyleID_ = StyleOrNew(FirstSet({block.FIIntNum, block.FIFloatNum, block.FIHexNum,
                                          FirstEntryStyle(block.NumPrefixes, block.NumSuffixes,
                                                          block.NumPrefixesSuffixes)}));
    for (int32_t* kind : {&block.FIIntNum, &block.FIFloatNum, &block.FIHexNum})
        if (*kind == -1)
            *kind = numberStyleID_;
    block.UseSingleLineComments = block.UseMultiLineComments = block.UseFullLineComments = true;
    block.UseSingleLineStrings = block.UseMultiLineStrings = true;
    block.UsePrefixedNumbers = block.UseSuffixedNumbers = block.UsePrefixedSuffixedNumbers = true;
    for (TKeywordSet& set : block.KeywordSets)
        set.FontID = StyleOrNew(set.FontID);
    // Copied after all preparation and tidied like the working copy in Finish, so that neither the
    // preparation nor the tidying counts as a change by the user.
    unedited_ = CopyOf(*workScheme_);
    CleanUpScheme(*unedited_);
}

// Tidying works on the working copy itself, so rows and entry pointers taken earlier should not be
// used after this call.
std::unique_ptr<TSyntaxScheme> TSchemeEditSession::Finish()
{
    CleanUpScheme(*workScheme_);
    return MergeSchemeEdits(*read_, *unedited_, *workScheme_);
}

TAttrItem& TSchemeEditSession::NewStyle()
{
    // Asked for before the new item joins the table, so that the item's own initial ID does not
    // count as taken.
    const int32_t id = workScheme_->FontTable.SmallestFreeID();
    TAttrItem& style = workScheme_->FontTable.Add();
    style.FontID = id;
    style.UseDefFont = true;
    style.UseDefBack = true;
    // BackgroundOf ignores this colour while UseDefBack is set; it is what the style starts from
    // once that is cleared.
    style.BackColor = defaultBackground_;
    style.Font.Color = defaultForeground_;
    return style;
}

TAttrItem& TSchemeEditSession::StyleOf(int32_t id)
{
    if (TAttrItem* style = FindStyle(workScheme_->FontTable, id))
        return *style;
    // A damaged scheme may name a style it does not hold: the category gets
    // one of that ID, so that what refers to it keeps its meaning.
    TAttrItem& style = NewStyle();
    // Replaces the free ID that NewStyle chose. This makes no duplicate, as the search above found
    // no style of this ID: with 9 missing and 3 the smallest free ID, the style becomes 9 and 3
    // stays free.
    style.FontID = id;
    return style;
}

// Gives an ID that surely names a style in the working table: -1 or 300 is replaced by a new
// style's ID, while 12 stays 12 even if its style has to be made first.
int32_t TSchemeEditSession::StyleOrNew(int32_t id)
{
    if (id < 0 || id > 255)
        return NewStyle().FontID;
    // Called for its side effect of making the style when the table lacks it.
    StyleOf(id);
    return id;
}

TColor TSchemeEditSession::BackgroundOf(const TAttrItem& style) const
{
    return style.UseDefBack ? defaultBackground_ : style.BackColor;
}

int32_t TSchemeEditSession::CategoryStyleID(TDelimiterCategory category) const
{
    switch (category) {
    case TDelimiterCategory::Comments: return commentStyleID_;
    case TDelimiterCategory::Strings: return stringStyleID_;
    case TDelimiterCategory::Numbers: break;
    }
    return numberStyleID_;
}

// The reference leads into the working block, so assigning to it is the edit.
bool& TSchemeEditSession::CategorySwitch(TDelimiterCategory category)
{
    switch (category) {
    case TDelimiterCategory::Comments: return EditedBlock().UseComments;
    case TDelimiterCategory::Strings: return EditedBlock().UseStrings;
    case TDelimiterCategory::Numbers: break;
    }
    return EditedBlock().UseNumbers;
}

// Numbers the entries of all the category's lists in one sequence, kind by kind in table order.
// With two single line, one multi line and one full line comment delimiters, row 2 is the multi
// line one and row 3 the full line one. Entry points into the working lists, so a result should be
// used before the lists change again.
std::vector<TDelimiterRow> TSchemeEditSession::Rows(TDelimiterCategory category)
{
    TSyntaxBlock& block = EditedBlock();
    std::vector<TDelimiterRow> rows;
    const auto kinds = KindsOf(category);
    for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
        // While UsePSNumComposition is on, the pairs stay in the block but have no rows, and later
        // row numbers are counted without them.
        if (category == TDelimiterCategory::Numbers && kind == numberPairKind && block.UsePSNumComposition)
            continue;
        for (int i = 0; i < EntryCount(block, kinds[kind]); ++i) {
            TLineToken& entry = EntryAt(block, kinds[kind], i);
            std::string name = entry.LeftDelimiter;
            if (const auto* pair = dynamic_cast<const TBlockToken*>(&entry))
                name += " and " + pair->RightDelimiter;
            rows.push_back({std::move(name), kinds[kind].type, kind, &entry});
        }
    }
    return rows;
}

int TSchemeEditSession::AddEntry(TDelimiterCategory category, int kind, const std::string& left,
                                 const std::string& right)
{
    const auto kinds = KindsOf(category);
    // A kind out of range is moved to the nearest valid one, so the -1 that KindOfType gives for
    // an unknown text means the first kind.
    const TKindList& list = kinds[static_cast<size_t>(std::clamp(kind, 0, static_cast<int>(kinds.size()) - 1))];
    TLineToken& entry = AddEntryTo(EditedBlock(), list, left, right);
    entry.FontID = CategoryStyleID(category);
    // The end of a kind's list is not the end of the grid: with two single line and one multi line
    // comment delimiters, a new single line one gets row 2. The row is therefore looked up by the
    // entry's address, and is -1 when the new entry is a hidden number pair.
    const auto rows = Rows(category);
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const TDelimiterRow& row) { return row.Entry == &entry; });
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// The new entry is made afresh in the category's style, so nothing of the old one carries over. As
// the removal comes first, `left` and `right` must not refer to the removed entry's own strings. A
// row out of range removes nothing, and the entry is still added.
int TSchemeEditSession::ReplaceEntry(TDelimiterCategory category, int row, const int kind, const std::string& left,
                                     const std::string& right)
{
    RemoveEntry(category, row);
    return AddEntry(category, kind, left, right);
}

void TSchemeEditSession::RemoveEntry(TDelimiterCategory category, int row)
{
    const auto rows = Rows(category);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // The row's Kind picks the list and its Entry the place in it, which spares converting the
    // flat row number.
    DeleteEntry(EditedBlock(), KindsOf(category)[static_cast<size_t>(rows[static_cast<size_t>(row)].Kind)],
                *rows[static_cast<size_t>(row)].Entry);
}

int TSchemeEditSession::KindOfType(TDelimiterCategory category, const std::string& type)
{
    const auto kinds = KindsOf(category);
    for (size_t kind = 0; kind < kinds.size(); ++kind)
        if (TextEquals(kinds[kind].type, type))
            return static_cast<int>(kind);
    return -1;
}

std::vector<std::string> TSchemeEditSession::Keywords(const TKeywordSet& set)
{
    return SortedKeywords(set.Keywords);
}

// Stores the keywords in the order given and without looking for duplicates; the callers here pass
// a sorted list.
void TSchemeEditSession::SetKeywords(TKeywordSet& set, const std::vector<std::string>& keywords)
{
    set.Keywords = JoinCommaText(keywords);
}

namespace {

// The row `keyword` takes in the sorted list, or -1 when it is blank or
// already there.
int PlaceFor(const std::vector<std::string>& keywords, const std::string& keyword)
{
    if (keyword.empty())
        return -1;
    // The binary search needs a list sorted by KeywordCompare, which is why callers get theirs
    // from Keywords. The same comparison decides what counts as already there.
    const auto at = std::lower_bound(keywords.begin(), keywords.end(), keyword, [](const std::string& a, const std::string& b) {
        return KeywordCompare(a, b) < 0;
    });
    if (at != keywords.end() && KeywordCompare(*at, keyword) == 0)
        return -1;
    return static_cast<int>(at - keywords.begin());
}

}  // namespace

int TSchemeEditSession::AddKeyword(TKeywordSet& set, const std::string& text)
{
    std::vector<std::string> keywords = Keywords(set);
    const std::string keyword = Trim(text);
    const int row = PlaceFor(keywords, keyword);
    if (row < 0)
        return -1;
    keywords.insert(keywords.begin() + row, keyword);
    SetKeywords(set, keywords);
    return row;
}

int TSchemeEditSession::ReplaceKeyword(TKeywordSet& set, int row, const std::string& text)
{
    std::vector<std::string> keywords = Keywords(set);
    const std::string keyword = Trim(text);
    // Tested while the old keyword is still in the list, so replacing a keyword with itself is
    // refused as no change.
    if (row < 0 || row >= static_cast<int>(keywords.size()) || PlaceFor(keywords, keyword) < 0)
        return -1;
    keywords.erase(keywords.begin() + row);
    // Looked up again because the erase moves later rows up. In the list a, c, e, replacing row 0
    // by d finds place 2 before the erase but 1 after it.
    const int place = PlaceFor(keywords, keyword);
    keywords.insert(keywords.begin() + place, keyword);
    SetKeywords(set, keywords);
    return place;
}

int TSchemeEditSession::RemoveKeyword(TKeywordSet& set, int row)
{
    std::vector<std::string> keywords = Keywords(set);
    if (row < 0 || row >= static_cast<int>(keywords.size()))
        return -1;
    keywords.erase(keywords.begin() + row);
    SetKeywords(set, keywords);
    // The next keyword moves into the freed row. Removing the last of three selects row 1, and
    // removing the only one gives -1.
    return std::min(row, static_cast<int>(keywords.size()) - 1);
}

TKeywordSet& TSchemeEditSession::AddKeywordSet(const std::string& name)
{
    TKeywordSet& set = EditedBlock().KeywordSets.Add();
    set.Name = name;
    // The set gets a style of its own, so changing its look leaves the other sets alone.
    set.FontID = NewStyle().FontID;
    return set;
}
