#pragma once

#include "syntax/SyntaxParser.h"

#include <cstdint>
#include <string>
#include <vector>

// Style IDs of the test scheme, one letter each in expected attribute
// strings (see AttrLetters).
namespace style {
constexpr int32_t Text = 1, MultiComment = 2, LineComment = 3, String = 4, Int = 5, Float = 6, Hex = 7,
                  Directive = 8, Symbol = 9, Identifier = 10, Keyword = 11, FullComment = 13, ChildText = 20,
                  ChildIdentifier = 21, SecondChildText = 30;
}

// A C-like outermost block: /* */ and // comments, "" strings with a
// backslash escape, numbers, identifiers, symbols and the keywords int and
// return, not case-sensitive.
void SetUpCLikeBlock(TSyntaxBlock& block);

// Adds a child of block 0 opened by left and closed by right; its plain text
// gets style::ChildText.
TSyntaxBlock& AddChildBlock(TSyntaxScheme& scheme, const std::string& left, const std::string& right,
                            bool partOfBlock);

// The attribute bytes as letters: t text, c multi-line comment, l line
// comment, s string, i int, f float, h hex, d directive, y symbol,
// n identifier, k keyword, F full-line comment, A child text, B child
// identifier, D second child text; any other byte as '?'.
std::string AttrLetters(const std::string& attrs);

struct TColouredLine {
    std::string Attrs;
    uint32_t EndState;
};

// Colours lines one after another, each starting with the end state of the
// line before it.
std::vector<TColouredLine> ColourLines(TSyntaxParser& parser, const std::vector<std::string>& lines,
                                       uint32_t startState = 0);
