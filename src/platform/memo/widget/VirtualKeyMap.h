#pragma once

#include "platform/memo/KeyBindings.h"

#include <Qt>

#include <cstdint>

// Qt keys as the component's key codes (Windows virtual-key codes); 0 for
// a key that has none.
uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
