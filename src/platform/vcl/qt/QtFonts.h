#pragma once

#include "platform/vcl/Graphics.h"

#include <QFont>

#include <string>

// Name, size in points and style; colour and charset are not font
// properties in Qt.
QFont ToQFont(const TFont& font);
// Takes name, size and style from `qfont`; pitch, colour and charset stay.
void AssignQFont(TFont& font, const QFont& qfont);

// The name of the font that is drawn for `font`: its own name when the
// system has it or a stand-in for it (as Liberation Mono stands in for
// Courier New), otherwise the name of the family drawn instead.
std::string DrawnFontName(const TFont& font);
