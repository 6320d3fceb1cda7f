#pragma once

#include <cstdint>

using TColor = int32_t;  // the Windows colour encoding of platform/vcl/Graphics.h

// Runs the host's colour dialog ("Client:RunCommonDialog" with "Dialog =
// Color") starting at `color`. True when the user chose one, which is then
// in `color`; otherwise `color` is left as it was.
bool ChooseColor(TColor& color);
