#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kind of a token, as told to OnGetToken and used to pick its style.
enum class TTokenKind : uint8_t {
    Text,
    SingleLineComment,
    MultiLineComment,
    LineDirective,
    FullLineComment,
    SingleLineString,
    MultiLineString,
    IntNumber,
    FloatNumber,
    HexNumber,
    Identifier,
    Keyword,
    Symbol,
};

inline constexpr std::array<std::string_view, 13> TokenKindNames = {
    "Text",         "SingleLineComment", "MultiLineComment", "LineDirective", "FullLineComment",
    "SingleLineString", "MultiLineString", "IntNumber",     "FloatNumber",   "HexNumber",
    "Identifier",   "Keyword",           "Symbol",
};

constexpr std::string_view TokenKindName(TTokenKind kind) { return TokenKindNames[static_cast<size_t>(kind)]; }

// What is open at a point of a line.
enum TScanState : uint8_t {
    ssNone = 0,
    ssMultiLineComment = 1,
    ssSingleLineString = 2,
    ssMultiLineString = 3,
    ssLineDirective = 4,
};
