/*
 * Builds small syntax schemes in memory and colours lines with them, so that tests can state the
 * expected colours as short strings. A test fills block 0, may add child blocks and then hands the
 * scheme to a parser. ColourLines runs lines of text through that parser, and AttrLetters turns
 * the resulting attribute bytes into letters to compare.
 */
#include "SyntaxTestSchemes.h"

#include <map>

namespace {

// The new entry comes back by reference, so a caller can set RightDelimiter on it for a pair; line
// comments have no right part to set.
template <class List>
auto& AddEntry(List& list, const std::string& left, int32_t fontID)
{
    auto& entry = list.Add();
    entry.LeftDelimiter = left;
    entry.FontID = fontID;
    return entry;
}

}  // namespace

void SetUpCLikeBlock(TSyntaxBlock& block)
{
    block.FIText = style::Text;
    block.FIIntNum = style::Int;
    block.FIFloatNum = style::Float;
    block.FIHexNum = style::Hex;
    block.FIDirective = style::Directive;
    block.FISymbol = style::Symbol;
    block.FIIdentifier = style::Identifier;
    block.UseComments = block.UseMultiLineComments = block.UseSingleLineComments = true;
    AddEntry(block.MultiLineCommentDelimiters, "/*", style::MultiComment).RightDelimiter = "*/";
    AddEntry(block.SingleLineCommentDelimiters, "//", style::LineComment);
    block.UseStrings = block.UseSingleLineStrings = true;
    AddEntry(block.SingleLineStringDelimiters, "\"", style::String).RightDelimiter = "\"";
    block.UseMetaSymbol = true;
    block.MetaSymbol = '\\';
    block.UseNumbers = block.UseIdentifiers = block.UseSymbols = true;
    block.UseKeywords = true;
    TKeywordSet& keywords = block.KeywordSets.Add();
    keywords.FontID = style::Keyword;
    keywords.Keywords = "int,return";
}

TSyntaxBlock& AddChildBlock(TSyntaxScheme& scheme, const std::string& left, const std::string& right,
                            bool partOfBlock)
{
    TSyntaxBlock& child = scheme.SyntaxBlocks.Add();
    child.Name = "Child";
    // The child is already in the list when the free ID is sought, and its parent is whatever ID
    // block 0 has at this moment.
    child.ID = NextFreeBlockID(scheme);
    child.ParentID = scheme.SyntaxBlocks[0].ID;
    child.FIText = style::ChildText;
    child.FIIdentifier = style::ChildIdentifier;
    TDelimiters& pair = child.BlockDelimiters.Add();
    pair.LeftDelimiter = left;
    pair.RightDelimiter = right;
    pair.DelimitersArePartOfBlock = partOfBlock;
    return child;
}

std::string AttrLetters(const std::string& attrs)
{
    static const std::map<int, char> letters = {
        {style::Text, 't'},     {style::MultiComment, 'c'}, {style::LineComment, 'l'}, {style::String, 's'},
        {style::Int, 'i'},      {style::Float, 'f'},        {style::Hex, 'h'},         {style::Directive, 'd'},
        {style::Symbol, 'y'},   {style::Identifier, 'n'},   {style::Keyword, 'k'},     {style::FullComment, 'F'},
        {style::ChildText, 'A'}, {style::ChildIdentifier, 'B'}, {style::SecondChildText, 'D'},
    };
    std::string text;
    // Read as unsigned, so a style above 127 is looked up by its own number instead of a negative
    // one.
    for (unsigned char byte : attrs) {
        const auto found = letters.find(byte);
        text += found == letters.end() ? '?' : found->second;
    }
    return text;
}

std::vector<TColouredLine> ColourLines(TSyntaxParser& parser, const std::vector<std::string>& lines,
                                       uint32_t startState)
{
    std::vector<TColouredLine> coloured;
    uint32_t state = startState;
    for (const std::string& line : lines) {
        std::string attrs;
        parser.InitAttributes(0, line, attrs);
        state = parser.ParseLine(line, state, attrs);
        coloured.push_back({attrs, state});
    }
    return coloured;
}
