#pragma once

#include "framework/forms/ServerModule.h"

#include <functional>
#include <string>

class TTextWindow;

// Visits the text window of every text document of the module, in the
// order the documents were made.
void ForEachTextWindow(IServerModule& module, const std::function<void(IServerDocument&, TTextWindow&)>& visit);

// A module of text documents. It keeps its documents in step with the shared
// editor preferences: when any document announces a settings change (code 5),
// every document of this module re-applies GlobalPreferences, after reloading
// the preferences file when the change came from another module.
//
// A linked window's shut-down notice goes out when its document closes,
// while every view still stands, and no window keeps a closed document's
// view for its link.
class TAbstractTextModule : public TServerModule {
public:
    using TServerModule::TServerModule;
    ~TAbstractTextModule() override;

    void ReceiveNotification(INotification* notification) override;
    void DestroyDocument(IServerDocument* document) override;

private:
    void closeLinksOf(IServerDocument* closing);
    // The name of the module whose document sent the notice; empty when it
    // names no document or module, which counts as another module.
    static std::string senderModuleName(IDocumentNotification* notification);
    void refreshDocuments();
};
