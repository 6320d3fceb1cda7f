#pragma once

// Clock texts, key states and cursors, as the desktop offers them.

#include <string>

// Today's date in the system's short date format; the time in its long one.
std::string TodayText();
std::string NowTimeText();

// Whether the key is down at this moment (false without a GUI application).
bool CtrlDown();
bool ShiftDown();
bool AltDown();

// The hourglass over the whole application, and back to every window's own.
void ShowWaitCursor();
void ShowArrowCursor();
