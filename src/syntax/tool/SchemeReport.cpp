/*
 * Reports on a scheme in two ways: Summary lists its blocks and styles as text, and Problems
 * collects messages about broken rules. Problems runs its checks one after another, each appending
 * to the same list, so a failed check does not stop the later ones, and an empty list means that
 * none of them found anything. Parent links and style references go by ID, while the parent walk
 * marks blocks by their position in the list.
 */
#include "SchemeReport.h"

#include "syntax/CommaText.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string colourName(TColor color)
{
    if (const auto name = IntToIdent(ColorIdents(), color)) return std::string(*name);
    return std::to_string(color);
}

std::string styleNames(TFontStyles styles)
{
    std::string names;
    for (const TIdentMapEntry& style : FontStyleIdents())
        if (styles & style.Value) names += (names.empty() ? "" : ", ") + std::string(style.Name);
    return "[" + names + "]";
}

std::string blockLine(const TSyntaxBlock& block)
{
    int keywords = 0;
    // A word that stands in two sets counts twice.
    for (const TKeywordSet& set : block.KeywordSets) keywords += static_cast<int>(SplitCommaText(set.Keywords).size());
    return "  block " + std::to_string(block.Index()) + ": ID " + std::to_string(block.ID) + ", parent " +
           std::to_string(block.ParentID) + ", " + quoted(block.Name) + ", text style " + std::to_string(block.FIText) +
           ", " + std::to_string(block.BlockDelimiters.Count()) + " delimiter pairs, " +
           std::to_string(block.KeywordSets.Count()) + " keyword sets with " + std::to_string(keywords) + " words\n";
}

std::string styleLine(const TAttrItem& style)
{
    return "  style " + std::to_string(style.FontID) + ": " + quoted(style.Font.Name) + " height " +
           std::to_string(style.Font.Height) + ", colour " + colourName(style.Font.Color) + ", " + styleNames(style.Font.Style) +
           ", background " + colourName(style.BackColor) + ", block " + std::to_string(style.BlockID) +
           (style.UseDefFont ? ", block font" : "") + (style.UseDefBack ? ", block background" : "") + "\n";
}

}  // namespace

std::string TSchemeReport::Summary() const
{
    std::string text = "scheme " + quoted(scheme_.Name) + ", version " + std::to_string(scheme_.SyntaxVersion) + "\n";
    text += "blocks " + std::to_string(scheme_.SyntaxBlocks.Count()) + "\n";
    for (const TSyntaxBlock& block : scheme_.SyntaxBlocks) text += blockLine(block);
    text += "styles " + std::to_string(scheme_.FontTable.Count()) + "\n";
    for (const TAttrItem& style : scheme_.FontTable) text += styleLine(style);
    return text;
}

std::vector<std::string> TSchemeReport::Problems() const
{
    std::vector<std::string> problems;
    // The checks below run on an empty list too; checkParents tests for it before reading the
    // first block.
    if (scheme_.SyntaxBlocks.Empty()) problems.push_back("the scheme has no block");
    checkBlockIDs(problems);
    checkParents(problems);
    checkStyleReferences(problems);
    // IDs 0 and 255 pass, -1 and 256 are reported.
    for (const TAttrItem& style : scheme_.FontTable)
        if (style.FontID < 0 || style.FontID > 255)
            problems.push_back("style " + std::to_string(style.Index()) + " has the ID " + std::to_string(style.FontID) +
                               " outside 0 to 255");
    return problems;
}

void TSchemeReport::checkBlockIDs(std::vector<std::string>& problems) const
{
    std::set<int32_t> seen;
    for (const TSyntaxBlock& block : scheme_.SyntaxBlocks) {
        // Blocks without an ID are kept out of seen, so two of them are not called repeats of -1.
        // For the IDs 3, 5, 3 only the third block is reported.
        if (block.ID == -1)
            problems.push_back("block " + quoted(block.Name) + " has no ID");
        else if (!seen.insert(block.ID).second)
            problems.push_back("block " + quoted(block.Name) + " repeats the ID " + std::to_string(block.ID));
    }
}

// Parent links name blocks of the scheme and end at the outermost block.
// Each block's chain is walked only up to a block seen before, so a missing
// parent is reported once, by the block naming it, and a cycle by the
// blocks on it, whatever hangs below them.
void TSchemeReport::checkParents(std::vector<std::string>& problems) const
{
    const TSyntaxBlockList& blocks = scheme_.SyntaxBlocks;
    if (!blocks.Empty() && blocks[0].ParentID != -1)
        problems.push_back("the outermost block " + quoted(blocks[0].Name) + " has a parent");
    std::unordered_map<int32_t, int> positionOfID;
    // emplace keeps the first block of a repeated ID, so links to that ID lead there. An entry for
    // -1 is not looked up, as the walk stops at a parent of -1 first.
    for (const TSyntaxBlock& block : blocks) positionOfID.emplace(block.ID, block.Index());

    // OnPath marks the blocks of the walk under way, Done those of finished walks. A block is
    // entered only while NotYet, so the walks end even on a cycle.
    enum class Walk : uint8_t { NotYet, OnPath, Done };
    std::vector<Walk> walk(static_cast<size_t>(blocks.Count()), Walk::NotYet);
    std::vector<bool> onCycle(walk.size(), false);
    std::vector<int> path;
    for (int start = 0; start < blocks.Count(); ++start) {
        path.clear();
        int cycleStart = -1;
        for (int at = start;;) {
            Walk& state = walk[static_cast<size_t>(at)];
            // Meeting a block of the present path closes a cycle; meeting a Done one just ends the
            // walk, as its chain has been checked already.
            if (state == Walk::OnPath) cycleStart = at;
            if (state != Walk::NotYet) break;
            state = Walk::OnPath;
            path.push_back(at);
            const TSyntaxBlock& block = blocks[at];
            if (block.ParentID == -1) break;
            const auto parent = positionOfID.find(block.ParentID);
            if (parent == positionOfID.end()) {
                problems.push_back("block " + quoted(block.Name) + " names the missing parent " +
                                   std::to_string(block.ParentID));
                break;
            }
            at = parent->second;
        }
        // Only the path from cycleStart on is the cycle. If 1 has the parent 2, 2 has 3 and 3 has
        // 2, the walk from 1 has the path 1, 2, 3 and meets 2 again: 2 and 3 are marked, 1 is not.
        if (cycleStart >= 0)
            for (auto member = std::find(path.begin(), path.end(), cycleStart); member != path.end(); ++member)
                onCycle[static_cast<size_t>(*member)] = true;
        // Without this step a later walk reaching one of these blocks would take it for a cycle of
        // its own.
        for (const int member : path) walk[static_cast<size_t>(member)] = Walk::Done;
    }
    for (const TSyntaxBlock& block : blocks)
        if (onCycle[static_cast<size_t>(block.Index())])
            problems.push_back("the parents of block " + quoted(block.Name) + " form a cycle");
}

void TSchemeReport::checkStyleReferences(std::vector<std::string>& problems) const
{
    for (const TSyntaxBlock& block : scheme_.SyntaxBlocks)
        ForEachStyleReference(block, [&](int32_t id, const char* where) {
            // An ID of -1 counts as no reference. A missing style is reported once for each
            // reference to it, not once for the scheme.
            if (id != -1 && !FindStyle(scheme_.FontTable, id))
                problems.push_back("block " + quoted(block.Name) + ": " + where + " uses the style " + std::to_string(id) +
                                   ", which the scheme lacks");
        });
}
