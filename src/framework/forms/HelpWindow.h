#pragma once

#include "platform/win/WinHelp.h"

// Shows help requests: a topic in the help window (one for the process,
// raised again for the next topic), a popup as a what's-this bubble at the
// mouse. A topic that cannot be found says so instead.
void ShowHelpRequest(const THelpRequest& request);

// The help window as the help display, from library load to unload.
void InstallHelpWindow();
void RemoveHelpWindow();
