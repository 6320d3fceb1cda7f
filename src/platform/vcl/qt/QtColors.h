#pragma once

#include "platform/vcl/Graphics.h"

#include <QColor>

// A colour in the Windows encoding as Qt paints it: a system colour takes
// its value from the application's palette, a plain one is its RGB value.
QColor ToQColor(TColor color);

// The plain RGB value of a colour, system colours resolved.
TColor ColorToRGB(TColor color);
