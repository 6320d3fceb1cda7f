#pragma once

#include "platform/vcl/TextEncoding.h"

#include <cstdint>
#include <string>
#include <string_view>

// The characters of a line's bytes in a document's encoding; columns stay
// byte indexes. Latin-1: one byte is one character of one cell. UTF-8: a
// character is a code point with the zero-width marks after it (combining
// marks are drawn with their base), two cells for an East Asian wide one; a
// byte that is no part of well-formed UTF-8 is a character of its own.
// Every position beyond the text is a character of one cell. Tabs take the
// cells of the tab rack, not these.
class TCharacters {
public:
    explicit TCharacters(TTextEncoding encoding = TTextEncoding::Latin1) : encoding_(encoding) {}

    TTextEncoding Encoding() const { return encoding_; }
    bool IsUtf8() const { return encoding_ == TTextEncoding::Utf8; }

    // The column after the character at column.
    int32_t Next(std::string_view text, int32_t column) const
    {
        if (!IsUtf8() || !IsMultiByteAt(text, column))
            return column + 1;
        return NextUtf8(text, column);
    }
    // The start of the character before column (0 at 0).
    int32_t Previous(std::string_view text, int32_t column) const;
    // The start of the character that holds column.
    int32_t StartOf(std::string_view text, int32_t column) const;
    // The cells of the character at column.
    int32_t CellsAt(std::string_view text, int32_t column) const
    {
        if (!IsUtf8() || !IsMultiByteAt(text, column))
            return 1;
        return CellsOfUtf8(text, column);
    }
    // Walks a line a code point at a time, for loops that count cells: the
    // cells of the code point (or stray byte) at column, 0 for a mark drawn
    // with the one before, and column moved behind it. One test per byte on
    // ASCII.
    int32_t Step(std::string_view text, int32_t& column) const
    {
        if (!IsUtf8() || static_cast<unsigned char>(text[static_cast<std::size_t>(column)]) < 0x80) {
            ++column;
            return 1;
        }
        return StepUtf8(text, column);
    }
    // Whether the code point at column is a mark of the character before.
    bool JoinsAt(std::string_view text, int32_t column) const
    {
        return IsUtf8() && static_cast<std::size_t>(column) < text.size() &&
               static_cast<unsigned char>(text[static_cast<std::size_t>(column)]) >= 0x80 && JoinsAtUtf8(text, column);
    }
    // How many characters the columns before column hold.
    int32_t CountBefore(std::string_view text, int32_t column) const;

    // Upper or lower case of every character; other bytes stay.
    std::string CaseChanged(std::string_view text, bool upper) const;

private:
    // Whether the character at column may take more than its one byte: a
    // byte beyond ASCII, or a mark following.
    static bool IsMultiByteAt(std::string_view text, int32_t column)
    {
        const auto at = static_cast<std::size_t>(column);
        if (column < 0 || at >= text.size())
            return false;
        return static_cast<unsigned char>(text[at]) >= 0x80 ||
               (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80);
    }
    int32_t NextUtf8(std::string_view text, int32_t column) const;
    int32_t StepUtf8(std::string_view text, int32_t& column) const;
    bool JoinsAtUtf8(std::string_view text, int32_t column) const;
    int32_t CellsOfUtf8(std::string_view text, int32_t column) const;

    TTextEncoding encoding_;
};
