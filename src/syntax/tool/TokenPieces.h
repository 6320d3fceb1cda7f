#pragma once

#include "PieceListener.h"

#include <cstddef>
#include <vector>

// One token piece of a line (see TPieceListener).
struct TTokenPiece {
    TTokenKind Kind;
    std::size_t Start;
    std::size_t Length;
    uint8_t Attr;
};

// The token pieces of the line being coloured.
class TTokenPieces {
public:
    explicit TTokenPieces(TSyntaxParser& parser) : listener_(parser, *this) {}

    void BeginLine()
    {
        pieces_.clear();
        listener_.BeginLine();
    }
    const std::vector<TTokenPiece>& Line() const { return pieces_; }

    void Piece(const TTokenSpan& span, bool continues);

private:
    TPieceListener<TTokenPieces> listener_;
    std::vector<TTokenPiece> pieces_;
};
