#pragma once

#include <Qt>

#include <cstdint>

// Qt keys as the key codes that cross the plug-in boundary and drive the
// editor component (Windows virtual-key codes); 0 for a key that has none.
uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
