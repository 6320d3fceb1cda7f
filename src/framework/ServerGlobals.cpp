/*
 * Holds the process-wide host pointers and wraps the host calls that need them, each with a
 * fallback answer while no client is set.
 */
#include "framework/ServerGlobals.h"

IClient* CurrentClient = nullptr;
IServerModule* CurrentModule = nullptr;

bool RunProcess(const char* processName, char* parameters, int32_t capacity, IServerDocumentView* view)
{
    if (!CurrentClient)
        return false;
    auto launcher = TInterfacePtr<IClient>::share(CurrentClient).query<IProcessLauncher>();
    if (!launcher)
        return false;
    // Without a buffer the host must not be told of room to write into.
    if (!parameters)
        capacity = 0;
    return launcher->RunProcess(processName, parameters, capacity, view) != 0;
}

TInterfacePtr<IServerDocumentView> GetCurrentView()
{
    if (!CurrentClient)
        return {};
    // The call's result already carries its reference, so it is adopted, not counted again.
    return TInterfacePtr<IServerDocumentView>::adopt(CurrentClient->GetCurrentView());
}

TWindowHandle GetMainWindowHandle()
{
    return CurrentClient ? CurrentClient->GetMainWindowHandle() : 0;
}
