#pragma once

#include "platform/vcl/TextEncoding.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Every 8-bit text crosses into Qt here. The program's own texts (names,
// captions, paths, settings) are Latin-1, so that every byte comes back
// unchanged; a document's text and what the user types for it are in the
// document's encoding.
QString ToQString(std::string_view text, TTextEncoding encoding = TTextEncoding::Latin1);
// Characters the encoding cannot hold become "?".
std::string FromQString(const QString& text, TTextEncoding encoding = TTextEncoding::Latin1);
// nullopt when the encoding cannot hold a character of text.
std::optional<std::string> EncodedText(const QString& text, TTextEncoding encoding);
