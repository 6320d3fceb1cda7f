#pragma once

#include "PieceListener.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Token pieces and their characters per kind, over a whole text; counted as
// they are scanned, so nothing is kept per line.
class TTokenCount {
public:
    explicit TTokenCount(TSyntaxParser& parser) : listener_(parser, *this) {}
    static constexpr bool UsesAttrs = false;

    void BeginLine(int32_t, std::string_view) { listener_.BeginLine(); }
    void EndLine(int32_t, std::string_view text, std::string_view)
    {
        ++lines_;
        characters_ += text.size();
    }
    void Piece(const TTokenSpan& span, bool continues)
    {
        Total& total = totals_[static_cast<std::size_t>(span.Kind)];
        total.Tokens += continues ? 0 : 1;
        total.Characters += span.Length;
    }

    std::string Report() const;

private:
    struct Total {
        uint64_t Tokens = 0;
        uint64_t Characters = 0;
    };

    TPieceListener<TTokenCount> listener_;
    std::array<Total, TokenKindNames.size()> totals_{};
    uint64_t lines_ = 0;
    uint64_t characters_ = 0;
};
