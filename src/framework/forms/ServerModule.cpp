/*
 * Keeps the documents and items of one module in counted lists and hands them to the host.
 * Construction publishes the module and its client in globals before building the helpers, and
 * destruction takes the parts down in a fixed order. Pointers to documents, items and the client
 * go out with a reference that the caller must release.
 */
#include "framework/forms/ServerModule.h"

#include "framework/ServerGlobals.h"

#include <QCoreApplication>
#include <QEvent>

#include <dlfcn.h>

#include <algorithm>

namespace {

// Made on first use: the library's load steps install the factory before
// the static objects of this file would be initialised.
TRecentExpressionsFactory& recentExpressionsFactory()
{
    static TRecentExpressionsFactory factory;
    return factory;
}

template <class Interface>
Interface* countedItem(const std::vector<TInterfacePtr<Interface>>& list, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    // The copy adds a reference and detach() passes it to the caller, while the list keeps its
    // own.
    return TInterfacePtr<Interface>(list[static_cast<size_t>(index)]).detach();
}

}  // namespace

void SetRecentExpressionsFactory(TRecentExpressionsFactory factory)
{
    recentExpressionsFactory() = std::move(factory);
}

TServerModule::TServerModule(IClient* client, const std::string& moduleName)
{
    CurrentClient = client;
    CurrentModule = this;
    this->client = client;
    commandLauncher = std::make_unique<TCommandLauncher>();
    processControl = std::make_unique<TProcessControl>();
    this->moduleName = moduleName;
    // Without an installed factory the module simply has no history.
    if (recentExpressionsFactory())
        recentExpressions = recentExpressionsFactory()(moduleName);
}

TServerModule::~TServerModule()
{
    // Explicit resets fix the order, which differs from the reverse member order the compiler
    // would use. Process control outlasts the documents.
    recentExpressions.reset();
    moduleItems.clear();
    commandLauncher.reset();
    documents.clear();
    processControl.reset();
    // A newer module may have taken the global over; it must not be cleared then.
    if (CurrentModule == this)
        CurrentModule = nullptr;
}

void TServerModule::ApplicationIdle()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents();
    // Qt holds deferred deletions back from the plain call above, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

IServerDocument* TServerModule::CreateDocument(const char* kind, const char* fileName)
{
    TServerDocument* created = NewDocument(kind ? kind : "", fileName ? fileName : "");
    if (!created)
        return nullptr;
    // One reference stays in the list and one goes to the caller, so the document outlives
    // DestroyDocument until the caller releases it.
    auto document = TInterfacePtr<IServerDocument>::share(created);
    documents.push_back(document);
    return document.detach();
}

void TServerModule::DestroyDocument(IServerDocument* document)
{
    // Compared by address; a document that is not in the list is ignored.
    const auto found = std::find_if(documents.begin(), documents.end(),
                                    [document](const auto& held) { return held.get() == document; });
    if (found != documents.end())
        documents.erase(found);
}

IClient* TServerModule::GetClient()
{
    return TInterfacePtr<IClient>::share(client).detach();
}

IServerDocument* TServerModule::GetDocument(int32_t index)
{
    return countedItem(documents, index);
}

uintptr_t TServerModule::GetInstanceHandle()
{
    Dl_info library{};
    // The address of a function in this library leads dladdr to the library's load base; 0 means
    // the lookup failed.
    if (dladdr(reinterpret_cast<const void*>(&SetRecentExpressionsFactory), &library) == 0)
        return 0;
    return reinterpret_cast<uintptr_t>(library.dli_fbase);
}

IUnknown* TServerModule::GetModuleItem(int32_t index)
{
    return countedItem(moduleItems, index);
}

void TServerModule::AddModuleItem(IUnknown* item)
{
    moduleItems.push_back(TInterfacePtr<IUnknown>::share(item));
}
