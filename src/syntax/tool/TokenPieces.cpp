#include "TokenPieces.h"

TTokenPieces::TTokenPieces(TSyntaxParser& parser) : parser_(parser)
{
    parser_.OnTokenSpan = [this](const TTokenSpan& span) { Scanned(span); };
    parser_.OnGetToken = [this](TSyntaxParser&, TTokenKind, const std::string&) { open_ = false; };
}

TTokenPieces::~TTokenPieces()
{
    parser_.OnTokenSpan = nullptr;
    parser_.OnGetToken = nullptr;
}

// A finished token is told through OnGetToken right after its last span, so
// a span that follows an unfinished one continues the same token.
void TTokenPieces::Scanned(const TTokenSpan& span)
{
    if (open_ && !pieces_.empty()) {
        TTokenPiece& last = pieces_.back();
        if (last.Kind == span.Kind && last.Attr == span.Attr && last.Start + last.Length == span.Start) {
            last.Length += span.Length;
            return;
        }
    }
    pieces_.push_back({span.Kind, span.Start, span.Length, span.Attr});
    open_ = true;
}
