/*
 * Carries the edits of a scheme back into the scheme as it was read, so that parts the edits left
 * alone keep their stored values. It compares the unedited with the edited scheme and applies only
 * the differences to a copy of the read one, in its first block and its style table. One set of
 * changed style IDs, worked out at the start, steers all steps. The block is merged before the
 * styles, because which styles are added or dropped depends on what the merged blocks refer to.
 */
#include "languages/dialogs/SchemeEditMerge.h"

#include <bitset>
#include <vector>

namespace {

using TStyleSet = std::bitset<256>;

bool InRange(int32_t id)
{
    return id >= 0 && id <= 255;
}

// The range check comes first because bitset::test throws for a position beyond the set.
bool Contains(const TStyleSet& styles, int32_t id)
{
    return InRange(id) && styles.test(static_cast<size_t>(id));
}

// The switches of the first block that belong to no list (those of the
// lists go with their lists) and govern no other.
constexpr bool TBlockSwitches::*ownSwitches[] = {
    &TBlockSwitches::CaseSensitive, &TBlockSwitches::UseMetaSymbol, &TBlockSwitches::UseSymbols,
    &TBlockSwitches::UseLineDirectives, &TBlockSwitches::UseComments, &TBlockSwitches::UseStrings,
    &TBlockSwitches::UseNumbers, &TBlockSwitches::UseIdentifiers,
};

constexpr int32_t TSyntaxBlock::*styleFields[] = {
    &TSyntaxBlock::FIText,      &TSyntaxBlock::FIIntNum, &TSyntaxBlock::FIFloatNum,  &TSyntaxBlock::FIHexNum,
    &TSyntaxBlock::FIDirective, &TSyntaxBlock::FISymbol, &TSyntaxBlock::FIIdentifier,
};

bool SameStyle(const TAttrItem* a, const TAttrItem* b)
{
    // Two missing styles are equal, a missing and a present one are not; so a style made or
    // dropped counts as changed.
    if (!a || !b)
        return a == b;
    return a->FontID == b->FontID && a->GlobalAttrID == b->GlobalAttrID && a->BlockID == b->BlockID &&
           a->Font == b->Font && a->BackColor == b->BackColor && a->UseDefFont == b->UseDefFont &&
           a->UseDefBack == b->UseDefBack;
}

// The style IDs whose style the edits changed, made or dropped.
TStyleSet ChangedStyles(const TSyntaxScheme& unedited, const TSyntaxScheme& edited)
{
    TStyleSet changed;
    for (int32_t id = 0; id <= 255; ++id)
        if (!SameStyle(FindStyle(unedited.FontTable, id), FindStyle(edited.FontTable, id)))
            changed.set(static_cast<size_t>(id));
    return changed;
}

// Looks through all blocks, not only the merged first one, so a style that another block uses is
// not dropped.
TStyleSet ReferencedStyles(const TSyntaxScheme& scheme)
{
    TStyleSet used;
    for (const TSyntaxBlock& block : scheme.SyntaxBlocks)
        ForEachStyleReference(block, [&used](int32_t id, const char*) {
            if (InRange(id))
                used.set(static_cast<size_t>(id));
        });
    return used;
}

template <class Entry>
bool SameEntry(const Entry& a, const Entry& b)
{
    // Entry types differ in their fields, so each `requires` test compares a field only where the
    // type has it.
    bool same = a.FontID == b.FontID && a.UseToken == b.UseToken;
    if constexpr (requires { a.LeftDelimiter; })
        same = same && a.LeftDelimiter == b.LeftDelimiter;
    if constexpr (requires { a.RightDelimiter; })
        same = same && a.RightDelimiter == b.RightDelimiter;
    if constexpr (requires { a.Keywords; })
        same = same && a.Name == b.Name && a.Keywords == b.Keywords;
    return same;
}

// An entry added, removed or changed, or one whose style changed.
template <class List>
bool ListEdited(const List& unedited, const List& edited, const TStyleSet& changed)
{
    if (unedited.Count() != edited.Count())
        return true;
    // Entries are compared by position, so a mere change of order counts as an edit.
    for (int i = 0; i < edited.Count(); ++i)
        if (!SameEntry(unedited[i], edited[i]) || Contains(changed, edited[i].FontID))
            return true;
    return false;
}

// The edited list, where an entry the edits left as it was keeps the values
// it was read with (a keyword set read without a style keeps none).
template <class List>
void MergeList(List& stored, const List& unedited, const List& edited, const TStyleSet& changed)
{
    // Entry i of the stored list stands for entry i of the unedited list only while both have the
    // same length. Otherwise all entries come from the edited list.
    const bool readAsPrepared = stored.Count() == unedited.Count();
    std::vector<bool> matched(static_cast<size_t>(unedited.Count()));
    List merged;
    for (const auto& entry : edited) {
        const auto* source = &entry;
        for (int i = 0; readAsPrepared && !Contains(changed, entry.FontID) && i < unedited.Count(); ++i) {
            if (!matched[static_cast<size_t>(i)] && SameEntry(unedited[i], entry)) {
                // Each stored entry is used once, so two equal entries take two different stored
                // ones. With A, B, C edited to C, A, the result is stored entries 2 and 0.
                matched[static_cast<size_t>(i)] = true;
                source = &stored[i];
                break;
            }
        }
        merged.Add().Assign(*source);
    }
    // The stored list is replaced only now, since `source` may point into it during the loop.
    stored.Assign(merged);
}

// Answers whether the value was taken.
template <class Value, class Owner>
bool TakeIfEdited(TSyntaxBlock& stored, const TSyntaxBlock& unedited, const TSyntaxBlock& edited, Value Owner::*field)
{
    if (unedited.*field == edited.*field)
        return false;
    stored.*field = edited.*field;
    return true;
}

void MergeBlock(TSyntaxBlock& stored, const TSyntaxBlock& unedited, const TSyntaxBlock& edited,
                const TStyleSet& changed)
{
    for (bool TBlockSwitches::*field : ownSwitches)
        TakeIfEdited(stored, unedited, edited, field);
    // A value stored only while a switch is on brings that switch along.
    const auto takeWith = [&](auto field, bool TBlockSwitches::*governing) {
        // The switch may be equal before and after the edits and yet differ in the stored block,
        // where the new value would then not be saved.
        if (TakeIfEdited(stored, unedited, edited, field))
            stored.*governing = edited.*governing;
    };
    takeWith(&TSyntaxBlock::MetaSymbol, &TBlockSwitches::UseMetaSymbol);
    takeWith(&TBlockSwitches::UseMetaToWrapLines, &TBlockSwitches::UseMetaSymbol);
    takeWith(&TSyntaxBlock::LineDirectivePrefix, &TBlockSwitches::UseLineDirectives);
    takeWith(&TBlockSwitches::UseMultipleNumSuffixes, &TBlockSwitches::UseSuffixedNumbers);
    takeWith(&TBlockSwitches::UsePSNumComposition, &TBlockSwitches::UsePrefixedSuffixedNumbers);
    for (int32_t TSyntaxBlock::*field : styleFields)
        if (unedited.*field != edited.*field || Contains(changed, edited.*field))
            stored.*field = edited.*field;
    ForEachTokenList([&](const auto& list) {
        // A list and its switch are taken together or not at all.
        if (unedited.*list.Switch == edited.*list.Switch &&
            !ListEdited(unedited.*list.Member, edited.*list.Member, changed))
            return;
        stored.*list.Switch = edited.*list.Switch;
        MergeList(stored.*list.Member, unedited.*list.Member, edited.*list.Member, changed);
    });
}

// Changed styles are taken over, styles the stored scheme now refers to
// are added, and styles the edits left unused go unless still referred to.
void MergeStyles(TFontList& stored, const TSyntaxScheme& unedited, const TSyntaxScheme& edited,
                 const TStyleSet& changed, const TStyleSet& used)
{
    for (const TAttrItem& style : edited.FontTable) {
        // A style that is present but unchanged falls through both branches and keeps its stored
        // values.
        TAttrItem* own = FindStyle(stored, style.FontID);
        if (own && Contains(changed, style.FontID))
            own->Assign(style);
        else if (!own && Contains(used, style.FontID))
            stored.Add().Assign(style);
    }
    for (const TAttrItem& style : unedited.FontTable) {
        const int32_t id = style.FontID;
        // Only styles the edits removed reach the deletion; those found in the stored table alone
        // are never visited.
        if (FindStyle(edited.FontTable, id) || Contains(used, id))
            continue;
        if (TAttrItem* own = FindStyle(stored, id))
            stored.Delete(own->Index());
    }
}

}  // namespace

std::unique_ptr<TSyntaxScheme> MergeSchemeEdits(const TSyntaxScheme& read, const TSyntaxScheme& unedited,
                                                const TSyntaxScheme& edited)
{
    auto stored = std::make_unique<TSyntaxScheme>();
    stored->Assign(read);
    // A scheme read without blocks gets the unedited one as its base. The unedited and edited
    // schemes must each have a first block.
    if (stored->SyntaxBlocks.Empty())
        stored->SyntaxBlocks.Add().Assign(unedited.SyntaxBlocks[0]);
    const TStyleSet changed = ChangedStyles(unedited, edited);
    MergeBlock(stored->SyntaxBlocks[0], unedited.SyntaxBlocks[0], edited.SyntaxBlocks[0], changed);
    MergeStyles(stored->FontTable, unedited, edited, changed, ReferencedStyles(*stored));
    // Compares the text that would be saved; null tells the caller that the edits make no
    // difference to it.
    if (stored->SaveToText() == read.SaveToText())
        return nullptr;
    return stored;
}
