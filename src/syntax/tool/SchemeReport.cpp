#include "SchemeReport.h"

#include "syntax/CommaText.h"

#include <set>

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
    if (scheme_.SyntaxBlocks.Empty()) problems.push_back("the scheme has no block");
    checkBlockIDs(problems);
    checkParents(problems);
    checkStyleReferences(problems);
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
        if (block.ID == -1)
            problems.push_back("block " + quoted(block.Name) + " has no ID");
        else if (!seen.insert(block.ID).second)
            problems.push_back("block " + quoted(block.Name) + " repeats the ID " + std::to_string(block.ID));
    }
}

// Parent links name blocks of the scheme and end at the outermost block.
void TSchemeReport::checkParents(std::vector<std::string>& problems) const
{
    if (!scheme_.SyntaxBlocks.Empty() && scheme_.SyntaxBlocks[0].ParentID != -1)
        problems.push_back("the outermost block " + quoted(scheme_.SyntaxBlocks[0].Name) + " has a parent");
    for (const TSyntaxBlock& block : scheme_.SyntaxBlocks) {
        const TSyntaxBlock* at = &block;
        for (int steps = 0; at && at->ParentID != -1; ++steps) {
            const TSyntaxBlock* parent = FindBlock(scheme_, at->ParentID);
            if (!parent) {
                problems.push_back("block " + quoted(at->Name) + " names the missing parent " + std::to_string(at->ParentID));
                break;
            }
            if (parent == &block || steps > scheme_.SyntaxBlocks.Count()) {
                problems.push_back("the parents of block " + quoted(block.Name) + " form a cycle");
                break;
            }
            at = parent;
        }
    }
}

void TSchemeReport::checkStyleReferences(std::vector<std::string>& problems) const
{
    for (const TSyntaxBlock& block : scheme_.SyntaxBlocks)
        ForEachStyleReference(block, [&](int32_t id, const char* where) {
            if (id != -1 && !FindStyle(scheme_.FontTable, id))
                problems.push_back("block " + quoted(block.Name) + ": " + where + " uses the style " + std::to_string(id) +
                                   ", which the scheme lacks");
        });
}
