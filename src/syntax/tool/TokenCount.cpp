#include "TokenCount.h"

void TTokenCount::EndLine(int32_t, const std::string& text, const std::string&)
{
    ++lines_;
    characters_ += text.size();
    for (const TTokenPiece& piece : pieces_.Line()) {
        Total& total = totals_[static_cast<std::size_t>(piece.Kind)];
        ++total.Tokens;
        total.Characters += piece.Length;
    }
}

std::string TTokenCount::Report() const
{
    std::string report = "lines\t" + std::to_string(lines_) + "\ncharacters\t" + std::to_string(characters_) + "\n";
    report += "kind\ttokens\tcharacters\n";
    for (std::size_t kind = 0; kind < totals_.size(); ++kind)
        report += std::string(TokenKindNames[kind]) + "\t" + std::to_string(totals_[kind].Tokens) + "\t" +
                  std::to_string(totals_[kind].Characters) + "\n";
    return report;
}
