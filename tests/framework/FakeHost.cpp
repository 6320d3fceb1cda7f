/*
 * Logs what the server asks of its host and answers from fields the test fills in beforehand.
 */
#include "FakeHost.h"

#include "framework/InterfacePtr.h"

void TFakeClient::BroadcastNotification(INotification* notification)
{
    // The record keeps only a bare pointer without a reference, so compare it rather than call
    // through it.
    auto document = TInterfacePtr<IServerDocument>::adopt(notification->GetDocument());
    broadcasts.push_back({notification->GetCode(), notification->GetText(), document.get()});
}

IServerDocumentView* TFakeClient::GetCurrentView()
{
    return TInterfacePtr<IServerDocumentView>::share(currentView).detach();
}

IGUIManager* TFakeClient::GetGUIManager()
{
    AddRef();
    return this;
}

int32_t TFakeClient::RunProcess(const char* name, char* parameters, int32_t capacity, IServerDocumentView* view)
{
    // Logged first, because the scripted reply may overwrite parameters.
    runs.push_back({name, parameters ? parameters : "", capacity});
    return reply ? reply(parameters, capacity) : HostFalse;
}

const char* TFakeClient::GetProcessServerFile(const char* process)
{
    const auto found = processServerFiles.find(process);
    return found == processServerFiles.end() ? "" : found->second.c_str();
}
