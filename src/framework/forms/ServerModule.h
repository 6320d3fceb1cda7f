#pragma once

#include "framework/CommandLauncher.h"
#include "framework/InterfacePtr.h"
#include "framework/InterfacedObject.h"
#include "framework/ProcessControl.h"
#include "framework/ServerDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The search panel's process-wide history of recent expressions belongs to a
// higher layer. When that layer has installed its factory, the module
// creates the history at construction and frees it first when it goes.
class TModuleRecentExpressions {
public:
    virtual ~TModuleRecentExpressions() = default;
};
using TRecentExpressionsFactory = std::function<std::unique_ptr<TModuleRecentExpressions>(const std::string& moduleName)>;
void SetRecentExpressionsFactory(TRecentExpressionsFactory factory);

// The module the host asks for documents. Construction makes it the
// CurrentModule and the client the CurrentClient; a subclass registers its
// processes with CommandLauncher() in its own constructor.
class TServerModule : public TImplements<TInterfacedObject, IServerModule> {
public:
    TServerModule(IClient* client, const std::string& moduleName);
    ~TServerModule() override;

    // Lets pending posted events and deferred deletions run once: host and
    // server share one Qt event loop, so nothing needs waking.
    void ApplicationIdle() override;
    void ReceiveNotification(INotification* notification) override {}
    IServerDocument* CreateDocument(const char* kind, const char* fileName) override;
    // Drops the module's reference; the document goes with its last one.
    void DestroyDocument(IServerDocument* document) override;
    IClient* GetClient() override;
    ICommandLauncher* GetCommandLauncher() override { return commandLauncher.get(); }
    int32_t GetDocumentCount() override { return static_cast<int32_t>(documents.size()); }
    IServerDocument* GetDocument(int32_t index) override;
    // The load address of the library that holds the module.
    uintptr_t GetInstanceHandle() override;
    const char* GetModuleName() override { return moduleName.c_str(); }
    IProcessControl* GetProcessControl() override { return processControl.get(); }
    int32_t GetModuleItemCount() override { return static_cast<int32_t>(moduleItems.size()); }
    IUnknown* GetModuleItem(int32_t index) override;
    int32_t ModuleQuery() override { return 0; }

    TCommandLauncher& CommandLauncher() { return *commandLauncher; }

protected:
    // The document for a host request (see NewServerDocument), or null.
    virtual TServerDocument* NewDocument(const char* kind, const char* fileName) = 0;

    void AddModuleItem(IUnknown* item);

private:
    IClient* client;
    std::vector<TInterfacePtr<IServerDocument>> documents;
    std::string moduleName;
    std::vector<TInterfacePtr<IUnknown>> moduleItems;
    std::unique_ptr<TCommandLauncher> commandLauncher;
    std::unique_ptr<TProcessControl> processControl;
    std::unique_ptr<TModuleRecentExpressions> recentExpressions;
};
