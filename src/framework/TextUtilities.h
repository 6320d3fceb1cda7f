#pragma once

// Small text and number routines shared by the whole server. Text is 8-bit;
// case rules touch the ASCII letters only, so every other byte stays as is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The most characters a short text holds: a name, a word, a parameter, an
// item or value the host, the files and the dialogs pass. Longer ones are cut.
constexpr std::size_t ShortTextLength = 255;

// The text cut to ShortTextLength bytes. A UTF-8 character the cut would
// split in two is left out whole; other bytes are cut where they fall.
std::string_view ShortText(std::string_view text);

// Without the characters with codes 0 to 32 at either end.
std::string_view TrimmedView(std::string_view text);
std::string Trim(std::string_view text);
std::string UpperCaseASCII(std::string_view text);

bool TextEquals(std::string_view a, std::string_view b);
bool SameTrimmedText(std::string_view a, std::string_view b);

// Reads an optionally signed decimal integer after optional leading blanks;
// the empty text reads as 0. On failure answers false and sets `number` to
// the 1-based position of the first character that is not part of it.
bool TextToInteger(std::string_view text, int32_t& number);

// An optionally signed integer and nothing around it: decimal within the
// signed 32-bit range, or hexadecimal of up to 32 bits after "$", "x", "X",
// "0x" or "0X" (so system colours read back from "$80000008").
std::optional<int32_t> ParseIntegerText(std::string_view text);

// The same for a real number ("-1.5", "2e3"); on failure `number` is the
// 1-based position of the first character that is not part of it.
bool TextToReal(std::string_view text, double& number);

// Exactly two decimals, at least two characters wide; always a "." point.
std::string RealToText(double number);
std::string IntegerToText(int32_t number);

// Natural order: digit runs compare by value (up to 8 digits), blanks are
// ignored unless the texts differ only in them. -1, 0 or 1.
int NaturalCompare(std::string_view a, std::string_view b);
bool NaturalLess(std::string_view a, std::string_view b);
bool NaturalGreater(std::string_view a, std::string_view b);

// a * b / c rounded to the nearest, halves away from zero; 0 when c is 0.
// The product is exact in 64 bits; the caller keeps the quotient within 32
// bits (a larger one wraps), as the gradient's band arithmetic always does.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
