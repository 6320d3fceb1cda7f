/*
 * Lets the host tests see a module from the host's side. One object answers as module, launcher
 * and process control, so whichever of them the host asks for, its calls end in the same public
 * fields. Requests are appended in the order they arrive, and a test compares them afterwards.
 * Pointers are kept bare, with no reference taken.
 */
#pragma once

#include "framework/InterfacedObject.h"
#include "framework/Interfaces.h"
#include "framework/ParameterList.h"

#include <string>
#include <vector>

// A server module as the host sees it, recording what the host asks of it.
// Its launcher knows the processes "Reply" (answers "Answer=42") and "Quiet".
class TFakeServerModule final
    : public TImplements<TInterfacedObjectNoRef, IServerModule, ICommandLauncher, IProcessControl> {
public:
    // Process and Parameters are copies, because the reply may overwrite the caller's buffer; View
    // is only there to be compared.
    struct TLaunch {
        std::string Process;
        std::string Parameters;
        int32_t Capacity;
        IServerDocumentView* View;
        // Taken on entry to LaunchCommand, so it shows whether the host had raised the depth
        // before the call.
        int32_t DepthDuringCall;
    };

    explicit TFakeServerModule(std::string name) : name(std::move(name)) {}

    std::string name;
    std::vector<TLaunch> launches;
    std::vector<INotification*> notifications;
    int32_t depth = 0;
    // What CreateDocument answers (with a reference), and what it was asked.
    IServerDocument* nextDocument = nullptr;
    std::vector<std::pair<std::string, std::string>> created;
    std::vector<IServerDocument*> destroyed;

    void ApplicationIdle() override {}
    void ReceiveNotification(INotification* notification) override { notifications.push_back(notification); }
    // The added reference belongs to the caller, so the test keeps its own. The request is
    // recorded even when the answer is null.
    IServerDocument* CreateDocument(const char* kind, const char* fileName) override
    {
        created.emplace_back(kind, fileName);
        if (nextDocument)
            nextDocument->AddRef();
        return nextDocument;
    }
    void DestroyDocument(IServerDocument* document) override { destroyed.push_back(document); }
    IClient* GetClient() override { return nullptr; }
    ICommandLauncher* GetCommandLauncher() override { return this; }
    int32_t GetDocumentCount() override { return 0; }
    IServerDocument* GetDocument(int32_t) override { return nullptr; }
    uintptr_t GetInstanceHandle() override { return 0; }
    const char* GetModuleName() override { return name.c_str(); }
    IProcessControl* GetProcessControl() override { return this; }
    int32_t GetModuleItemCount() override { return 0; }
    IUnknown* GetModuleItem(int32_t) override { return nullptr; }
    int32_t ModuleQuery() override { return 0; }

    int32_t LaunchCommand(const char* process, char* parameters, int32_t capacity, IServerDocumentView* view) override
    {
        // Recorded before any reply, since "Reply" writes over the parameters. Neither text may be
        // null here, as both become strings.
        launches.push_back({process, parameters, capacity, view, depth});
        const std::string name = process;
        if (name == "Reply")
            CopyToBuffer("Answer=42", parameters, capacity);
        // Other names are recorded too, but answer 0.
        return name == "Reply" || name == "Quiet" ? HostTrue : 0;
    }
    void GetCommandState(const char*, const char*, IServerDocumentView*, int32_t&, int32_t&, int32_t&, char*,
                         char*) override
    {
    }

    int32_t GetProcessDepth() override { return depth; }
    void DecrementProcessDepth(IUnknown*, int32_t) override { --depth; }
    void IncrementProcessDepth(IUnknown*, int32_t) override { ++depth; }
    void SetProcessDepth(int32_t value) override { depth = value; }
};
