#pragma once

#include "syntax/SyntaxParser.h"

#include <cstddef>
#include <functional>
#include <vector>

// The token pieces of one line: what the tokenizer scanned in several steps
// for one token (a string with an escaped quote, a comment start and its
// text) is one piece; a token open across lines gives one piece per line.
struct TTokenPiece {
    TTokenKind Kind;
    std::size_t Start;
    std::size_t Length;
    uint8_t Attr;
};

class TTokenPieces {
public:
    // Hooks itself into the parser's token events for its own lifetime.
    explicit TTokenPieces(TSyntaxParser& parser);
    ~TTokenPieces();
    TTokenPieces(const TTokenPieces&) = delete;
    TTokenPieces& operator=(const TTokenPieces&) = delete;

    void BeginLine() { pieces_.clear(); open_ = false; }
    const std::vector<TTokenPiece>& Line() const { return pieces_; }

private:
    void Scanned(const TTokenSpan& span);

    TSyntaxParser& parser_;
    std::vector<TTokenPiece> pieces_;
    bool open_ = false;  // the last piece's token is still being scanned
};
