#pragma once

#include "platform/vcl/Graphics.h"

#include <QFont>

// Name, size in points and style; colour and charset are not font
// properties in Qt.
QFont ToQFont(const TFont& font);
// Takes name, size and style from `qfont`; pitch, colour and charset stay.
void AssignQFont(TFont& font, const QFont& qfont);
