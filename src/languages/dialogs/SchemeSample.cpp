/*
 * Builds sample text from a block's own delimiters and keywords, in a fixed order from the
 * directive to the full line comments. Apart from the directive it reads the lists and not the
 * switches, so the tokens of a category that is switched off stay in the text.
 */
#include "languages/dialogs/SchemeSample.h"

#include "languages/dialogs/KeywordOrder.h"
#include "syntax/SyntaxScheme.h"

#include <algorithm>

namespace {

constexpr size_t KeywordsPerSet = 6;

void AddLine(std::string& text, const std::string& line)
{
    text += line;
    text += '\n';
}

}  // namespace

std::string SchemeSampleText(const TSyntaxBlock& block)
{
    std::string text;
    if (block.UseLineDirectives && !block.LineDirectivePrefix.empty())
        AddLine(text, block.LineDirectivePrefix + "directive");
    for (const TKeywordSet& set : block.KeywordSets) {
        const auto keywords = SortedKeywords(set.Keywords);
        std::string line;
        // Takes the first keywords in sorted order: a set of nine shows six, and an empty set
        // leaves `line` empty and adds no blank line.
        for (size_t i = 0; i < std::min(keywords.size(), KeywordsPerSet); ++i)
            line += (i ? " " : "") + keywords[i];
        if (!line.empty())
            AddLine(text, line);
    }
    // Added for every block, so the sample is never empty.
    AddLine(text, "name_1 = (count + 42) * 3.5;");
    std::string numbers;
    // All affixes share one line: prefix "0x" gives "0x1F" and suffix "h" gives "1Fh".
    for (const TLineToken& prefix : block.NumPrefixes)
        numbers += prefix.LeftDelimiter + "1F ";
    for (const TLineToken& suffix : block.NumSuffixes)
        numbers += "1F" + suffix.LeftDelimiter + " ";
    for (const TBlockToken& pair : block.NumPrefixesSuffixes)
        numbers += pair.LeftDelimiter + "1F" + pair.RightDelimiter + " ";
    if (!numbers.empty())
        AddLine(text, numbers);
    for (const TBlockTokenList* strings : {&block.SingleLineStringDelimiters, &block.MultiLineStringDelimiters})
        for (const TBlockToken& string : *strings)
            AddLine(text, "text = " + string.LeftDelimiter + "a string" + string.RightDelimiter);
    for (const TLineToken& comment : block.SingleLineCommentDelimiters)
        AddLine(text, "value " + comment.LeftDelimiter + " a comment");
    // The word after the right delimiter shows where the comment ends.
    for (const TBlockToken& comment : block.MultiLineCommentDelimiters)
        AddLine(text, comment.LeftDelimiter + " a comment " + comment.RightDelimiter + " value");
    for (const TLineToken& comment : block.FullLineCommentDelimiters)
        AddLine(text, comment.LeftDelimiter + " a comment line");
    return text;
}
