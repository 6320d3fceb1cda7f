#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How a document's bytes stand for characters. The bytes themselves are
// kept as read either way; the encoding only decides how they are shown,
// typed and searched.
enum class TTextEncoding { Latin1, Utf8 };

// The encoding a text is read in: UTF-8 when its bytes are valid UTF-8
// (plain ASCII included), Latin-1 otherwise, since every byte is a
// Latin-1 character.
TTextEncoding EncodingOf(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// "UTF-8" and "Latin-1", as settings and the status bar name them.
std::string_view EncodingName(TTextEncoding encoding);
// The encoding of a name (case ignored); nullopt for any other name.
std::optional<TTextEncoding> EncodingNamed(std::string_view name);

// A code point read from UTF-8 bytes, and how many bytes it took; length 0
// when the bytes at that place are no well-formed UTF-8.
struct TCodePoint {
    char32_t value = 0;
    int length = 0;
};
TCodePoint DecodeUtf8(std::string_view bytes, std::size_t at);
void AppendUtf8(std::string& text, char32_t value);

// The text in another encoding; nullopt when a character cannot be held
// there (beyond Latin-1, or bytes that are not UTF-8).
std::optional<std::string> Recoded(std::string_view text, TTextEncoding from, TTextEncoding to);
