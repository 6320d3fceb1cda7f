#pragma once

#include "syntax/SyntaxParser.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Hooks the parser's span event for its own lifetime and tells the sink each
// span with whether it continues the token piece before it: what the
// tokenizer scanned in several steps for one token (a string with an escaped
// quote, a comment start and its text) is one piece; a token open across
// lines gives one piece per line. The sink offers Piece(span, continues).
template <class Sink>
class TPieceListener {
public:
    TPieceListener(TSyntaxParser& parser, Sink& sink) : parser_(parser), sink_(sink)
    {
        parser_.OnTokenSpans = [this](std::span<const TTokenSpan> spans) {
            for (const TTokenSpan& span : spans)
                Scanned(span);
        };
    }
    ~TPieceListener() { parser_.OnTokenSpans = nullptr; }
    TPieceListener(const TPieceListener&) = delete;
    TPieceListener& operator=(const TPieceListener&) = delete;

    // Pieces never go on over a line end.
    void BeginLine() { open_ = false; }

private:
    void Scanned(const TTokenSpan& span)
    {
        const bool continues = open_ && lastKind_ == span.Kind && lastAttr_ == span.Attr && lastEnd_ == span.Start;
        open_ = span.GoesOn;
        lastKind_ = span.Kind;
        lastAttr_ = span.Attr;
        lastEnd_ = span.Start + span.Length;
        sink_.Piece(span, continues);
    }

    TSyntaxParser& parser_;
    Sink& sink_;
    TTokenKind lastKind_ = TTokenKind::Text;
    uint8_t lastAttr_ = 0;
    std::size_t lastEnd_ = 0;
    bool open_ = false;  // the last span's token is still being scanned
};
