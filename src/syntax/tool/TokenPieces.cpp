/*
 * Joins a continuing span onto the line's last piece, which must exist.
 */
#include "TokenPieces.h"

void TTokenPieces::Piece(const TTokenSpan& span, bool continues)
{
    if (continues)
        pieces_.back().Length += span.Length;
    else
        pieces_.push_back({span.Kind, span.Start, span.Length, span.Attr});
}
