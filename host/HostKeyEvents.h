#pragma once

#include "HostKeys.h"

#include <optional>

class QKeyEvent;

// The chord of a Qt key press in Windows virtual-key codes, or nothing for
// a key the host cannot bind (a modifier alone, a key without a code).
std::optional<TKeyChord> KeyChordOf(const QKeyEvent& event);
