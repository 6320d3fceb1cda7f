#pragma once

#include "framework/InterfacedObject.h"
#include "framework/Interfaces.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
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
    const char* GetProcessServerFile(const char* process) override;

    int32_t RunProcess(const char* name, char* parameters, int32_t capacity, IServerDocumentView* view) override;

    void RunPendingShortcut() override { ++shortcutsRun; }
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override
    {
        offeredKeys.push_back({key, alt, shift, ctrl});
        return takesKeys;
    }
    void SetStatusText(int32_t panel, const char* text) override { statusTexts.emplace_back(panel, text); }

    std::vector<Broadcast> broadcasts;
    std::vector<ProcessRun> runs;
    // Writes the host's reply into the parameter buffer; answers the run.
    std::function<int32_t(char* parameters, int32_t capacity)> reply;
    IServerDocumentView* currentView = nullptr;
    std::vector<std::pair<int32_t, std::string>> statusTexts;
    // Keys offered with IsShortcut: code, Alt, Shift, Ctrl.
    std::vector<std::array<int32_t, 4>> offeredKeys;
    int32_t takesKeys = HostFalse;
    int shortcutsRun = 0;
    // The module file that serves a process, by process name.
    std::map<std::string, std::string> processServerFiles;
    TWindowHandle mainWindow = 0;
};
