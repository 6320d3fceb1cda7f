#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <cstdint>

// The host's client and the running module, process-wide. Both are plain
// pointers without a reference count: the host outlives the library, and the
// module clears its own entry when it is destroyed.
extern IClient* CurrentClient;
extern IServerModule* CurrentModule;

// Asks the host to run a prefixed process ("Client:RunCommonDialog").
// `parameters` is a writable buffer of `capacity` bytes (0: none) the host
// may reply into. False when there is no client or the host did not run it.
bool RunProcess(const char* processName, char* parameters, int32_t capacity, IServerDocumentView* view);

// The host's current document view, or empty when there is none or no client.
TInterfacePtr<IServerDocumentView> GetCurrentView();

// The host's main window, owner of every dialog; 0 when there is no client.
TWindowHandle GetMainWindowHandle();
