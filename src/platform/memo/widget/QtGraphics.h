#pragma once

#include "platform/vcl/Graphics.h"

#include <QColor>
#include <QFont>

// Colours and fonts of the component as Qt draws them. System colours take
// the application palette's colour of the same role.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
