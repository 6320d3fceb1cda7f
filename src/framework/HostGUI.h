#pragma once

#include <cstdint>
#include <string>

// The host's user-interface manager, as the server's forms use it.

// Sets a text of the host's status bar (panel -1: the help line).
void SetHostStatusText(int32_t panel, const std::string& text);

// Offers a key press (a virtual-key code and whether Alt, Shift and Ctrl are
// down) to the host; when the host takes it, it runs the key's process.
// True when the host took the key.
bool ForwardKeyToHost(int32_t keyCode, bool alt, bool shift, bool ctrl);
