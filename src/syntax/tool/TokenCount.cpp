/*
 * Formats the totals as tab-separated text: lines and characters first, then a heading and one row
 * per token kind, including kinds with no tokens.
 */
#include "TokenCount.h"

std::string TTokenCount::Report() const
{
    std::string report = "lines\t" + std::to_string(lines_) + "\ncharacters\t" + std::to_string(characters_) + "\n";
    report += "kind\ttokens\tcharacters\n";
    for (std::size_t kind = 0; kind < totals_.size(); ++kind)
        report += std::string(TokenKindNames[kind]) + "\t" + std::to_string(totals_[kind].Tokens) + "\t" +
                  std::to_string(totals_[kind].Characters) + "\n";
    return report;
}
