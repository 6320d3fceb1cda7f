#pragma once

#include "framework/InterfacedObject.h"
#include "framework/Interfaces.h"

#include <functional>
#include <string>
#include <vector>

// A host as small as the framework needs: it records broadcasts and process
// runs and answers a run with a scripted reply.
class TFakeClient : public TImplements<TInterfacedObject, IClient, IProcessLauncher, IGUIManager> {
public:
    struct Broadcast {
        int32_t code;
        std::string text;
        IServerDocument* document;
    };
    struct ProcessRun {
        std::string name;
        std::string parameters;
        int32_t capacity;
    };

    void BroadcastNotification(INotification* notification) override;
    TWindowHandle GetHelpOwnerWindow() override { return mainWindow; }
    IServerDocumentView* GetCurrentView() override;
    TWindowHandle GetMainWindowHandle() override { return mainWindow; }
    IGUIManager* GetGUIManager() override;
    IServerDocument* OpenDocument(const char* editor, const char* file) override { return nullptr; }
    void ShowDocument(IServerDocument* document) override {}
    const char* GetProcessServerFile(const char* process) override { return ""; }

    int32_t RunProcess(const char* name, char* parameters, int32_t capacity, IServerDocumentView* view) override;

    void RunPendingShortcut() override {}
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override { return HostFalse; }
    void SetStatusText(int32_t panel, const char* text) override {}

    std::vector<Broadcast> broadcasts;
    std::vector<ProcessRun> runs;
    // Writes the host's reply into the parameter buffer; answers the run.
    std::function<int32_t(char* parameters, int32_t capacity)> reply;
    IServerDocumentView* currentView = nullptr;
    TWindowHandle mainWindow = 0;
};
