#pragma once

#include "TokenPieces.h"

#include <array>
#include <cstdint>
#include <string>

// Token pieces and their characters per kind, over a whole text.
class TTokenCount {
public:
    explicit TTokenCount(TSyntaxParser& parser) : pieces_(parser) {}

    void BeginLine(int32_t, const std::string&) { pieces_.BeginLine(); }
    void EndLine(int32_t line, const std::string& text, const std::string& attrs);

    std::string Report() const;

private:
    struct Total {
        uint64_t Tokens = 0;
        uint64_t Characters = 0;
    };

    TTokenPieces pieces_;
    std::array<Total, TokenKindNames.size()> totals_{};
    uint64_t lines_ = 0;
    uint64_t characters_ = 0;
};
