/*
 * Creates a blank scheme and tidies an edited one so that its font table holds just the styles in
 * use. The tidying first reduces the first block's switches to those with something behind them,
 * then collects the style IDs still referenced by all blocks into a bit set, and finally deletes
 * the table entries outside that set. Each step reads what the one before it settled, so the order
 * matters.
 */
#include "languages/SchemeRoutines.h"

#include <bitset>

namespace {

using TUsedStyles = std::bitset<256>;

// The range test lets -1, the mark for no style, pass without effect, and keeps bitset::set from
// throwing on an ID above 255.
void MarkUsed(TUsedStyles& used, int32_t id)
{
    if (id >= 0 && id <= 255)
        used.set(static_cast<size_t>(id));
}

template <class List>
bool KeepSwitch(bool on, const List& list)
{
    return on && !list.Empty();
}

// The style IDs of a list's entries count while the list is switched on;
// otherwise the entries lose them when `clearWhenOff`.
template <class List>
void CollectEntryStyles(TUsedStyles& used, List& list, bool on, bool clearWhenOff)
{
    // An entry that is switched off does not keep its style alive, so its ID is reset to -1 rather
    // than left pointing at a style that may be deleted.
    for (auto& entry : list) {
        if (on)
            MarkUsed(used, entry.FontID);
        else if (clearWhenOff)
            entry.FontID = -1;
    }
}

// Only the switch of each single list counts here. With UseComments off but UseSingleLineComments
// on, the single-line delimiters still keep their styles.
void CollectBlockStyles(TUsedStyles& used, TSyntaxBlock& block, bool clearWhenOff)
{
    for (int32_t id : block.StyleIDs())
        MarkUsed(used, id);
    CollectEntryStyles(used, block.SingleLineCommentDelimiters, block.UseSingleLineComments, clearWhenOff);
    CollectEntryStyles(used, block.MultiLineCommentDelimiters, block.UseMultiLineComments, clearWhenOff);
    CollectEntryStyles(used, block.FullLineCommentDelimiters, block.UseFullLineComments, clearWhenOff);
    CollectEntryStyles(used, block.SingleLineStringDelimiters, block.UseSingleLineStrings, clearWhenOff);
    CollectEntryStyles(used, block.MultiLineStringDelimiters, block.UseMultiLineStrings, clearWhenOff);
    CollectEntryStyles(used, block.NumPrefixes, block.UsePrefixedNumbers, clearWhenOff);
    CollectEntryStyles(used, block.NumSuffixes, block.UseSuffixedNumbers, clearWhenOff);
    CollectEntryStyles(used, block.NumPrefixesSuffixes, block.UsePrefixedSuffixedNumbers, clearWhenOff);
    CollectEntryStyles(used, block.KeywordSets, block.UseKeywords, clearWhenOff);
}

// Turns off switches whose list, symbol or prefix is empty; it never turns one on.
void TidySwitches(TSyntaxBlock& block)
{
    block.UseMetaSymbol = block.UseMetaSymbol && block.MetaSymbol != '\0';
    block.UseLineDirectives = block.UseLineDirectives && !block.LineDirectivePrefix.empty();

    block.UseSingleLineComments = KeepSwitch(block.UseSingleLineComments, block.SingleLineCommentDelimiters);
    block.UseMultiLineComments = KeepSwitch(block.UseMultiLineComments, block.MultiLineCommentDelimiters);
    block.UseFullLineComments = KeepSwitch(block.UseFullLineComments, block.FullLineCommentDelimiters);
    block.UseSingleLineStrings = KeepSwitch(block.UseSingleLineStrings, block.SingleLineStringDelimiters);
    block.UseMultiLineStrings = KeepSwitch(block.UseMultiLineStrings, block.MultiLineStringDelimiters);
    block.UsePrefixedNumbers = KeepSwitch(block.UsePrefixedNumbers, block.NumPrefixes);
    block.UseSuffixedNumbers = KeepSwitch(block.UseSuffixedNumbers, block.NumSuffixes);
    block.UsePrefixedIdentifiers = KeepSwitch(block.UsePrefixedIdentifiers, block.IdentPrefixes);
    block.UseSuffixedIdentifiers = KeepSwitch(block.UseSuffixedIdentifiers, block.IdentSuffixes);
    block.UsePrefixedSuffixedIdentifiers =
        KeepSwitch(block.UsePrefixedSuffixedIdentifiers, block.IdentPrefixesSuffixes);
    block.UseKeywords = KeepSwitch(block.UseKeywords, block.KeywordSets);
    // Composition can work without entries in the list, so an empty list alone does not turn this
    // switch off.
    block.UsePrefixedSuffixedNumbers =
        block.UsePrefixedSuffixedNumbers && (block.UsePSNumComposition || !block.NumPrefixesSuffixes.Empty());

    // The group switches come after their members, because they must see the reduced values: if
    // the only comment kind switched on has an empty list, UseComments goes off too.
    block.UseComments =
        block.UseComments && (block.UseSingleLineComments || block.UseMultiLineComments || block.UseFullLineComments);
    block.UseStrings = block.UseStrings && (block.UseSingleLineStrings || block.UseMultiLineStrings);
}

void ClearUnusedStyleIDs(TSyntaxBlock& block)
{
    if (!block.UseIdentifiers)
        block.FIIdentifier = -1;
    if (!block.UseSymbols)
        block.FISymbol = -1;
    if (!block.UseLineDirectives)
        block.FIDirective = -1;
    if (!block.UseNumbers)
        block.FIIntNum = block.FIFloatNum = block.FIHexNum = -1;
}

// Keeps the first style of every used ID and drops the rest.
void RemoveUnusedStyles(TFontList& styles, TUsedStyles used)
{
    // The index moves on only when a style is kept, as a deletion shifts the next one into its
    // place. Resetting the bit makes a later duplicate count as unused. With IDs 3, 7, 3 and only
    // 3 in use, the first 3 stays, then 7 and the second 3 are both deleted at index 1.
    for (int index = 0; index < styles.Count();) {
        const int32_t id = styles[index].FontID;
        if (id >= 0 && id <= 255 && used.test(static_cast<size_t>(id))) {
            used.reset(static_cast<size_t>(id));
            ++index;
        } else {
            styles.Delete(index);
        }
    }
}

}  // namespace

std::unique_ptr<TSyntaxScheme> NewEmptyScheme()
{
    auto scheme = std::make_unique<TSyntaxScheme>();
    scheme->SyntaxBlocks[0].Name.clear();  // its style IDs are all -1 already
    return scheme;
}

void CleanUpScheme(TSyntaxScheme& scheme)
{
    if (scheme.SyntaxBlocks.Empty())
        return;
    TSyntaxBlock& edited = scheme.SyntaxBlocks[0];
    // Must precede the two steps below: a switch turned off here decides which IDs are cleared and
    // which entries still count as using a style.
    TidySwitches(edited);
    ClearUnusedStyleIDs(edited);

    TUsedStyles used;
    CollectBlockStyles(used, edited, true);
    // The editor changes only the first block; the styles of the blocks
    // nested in it must survive the tidying.
    for (int index = 1; index < scheme.SyntaxBlocks.Count(); ++index)
        CollectBlockStyles(used, scheme.SyntaxBlocks[index], false);
    RemoveUnusedStyles(scheme.FontTable, used);
}
