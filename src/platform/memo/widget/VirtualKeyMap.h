#pragma once

#include "platform/memo/KeyBindings.h"
#include "platform/vcl/qt/QtKeys.h"

#include <Qt>

#include <cstdint>

// The modifiers held, as the component's key bindings name them.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
