/*
 * Shuts down debugger links before a document goes and refreshes documents after a settings
 * change. Both jobs walk the module's document list by index, adopting each returned pointer so
 * that the smart pointer releases it.
 */
#include "server/AbstractTextModule.h"

#include "preferences/EditorPreferences.h"
#include "server/TextCommands.h"
#include "view/DebuggerLink.h"
#include "view/TextWindow.h"

// Runs here and not in the base class, so that closeLinksOf still happens for each document.
// Virtual calls in a destructor do not reach derived overrides.
TAbstractTextModule::~TAbstractTextModule()
{
    while (GetDocumentCount() > 0) {
        const auto document = TInterfacePtr<IServerDocument>::adopt(GetDocument(0));
        DestroyDocument(document.get());
    }
}

// Links are closed first, while the document is still in the list that ForEachTextWindow walks.
void TAbstractTextModule::DestroyDocument(IServerDocument* document)
{
    closeLinksOf(document);
    TServerModule::DestroyDocument(document);
}

void ForEachTextWindow(IServerModule& module, const std::function<void(IServerDocument&, TTextWindow&)>& visit)
{
    for (int32_t index = 0; index < module.GetDocumentCount(); ++index) {
        const auto document = TInterfacePtr<IServerDocument>::adopt(module.GetDocument(index));
        const auto commands = document.query<ITextCommands>();
        // Documents without ITextCommands or without a window are skipped.
        if (TTextWindow* window = commands ? commands->GetTextWindow() : nullptr)
            visit(*document.get(), *window);
    }
}

void TAbstractTextModule::closeLinksOf(IServerDocument* closing)
{
    ForEachTextWindow(*this, [closing](IServerDocument& document, TTextWindow& window) {
        TDebuggerLink& link = window.Link();
        if (&document == closing)
            link.SendShutDownNotice();
        else
            link.ForgetViewOf(closing);
    });
}

void TAbstractTextModule::ReceiveNotification(INotification* notification)
{
    TServerModule::ReceiveNotification(notification);
    const auto documentNotification =
        TInterfacePtr<INotification>::share(notification).query<IDocumentNotification>();
    if (!documentNotification || documentNotification->GetCode() != NotificationSettingsChanged)
        return;
    // Must precede the refresh, or the documents would apply the old values again.
    ReloadPreferencesOnChange(senderModuleName(documentNotification.get()), GetModuleName());
    refreshDocuments();
}

std::string TAbstractTextModule::senderModuleName(IDocumentNotification* notification)
{
    const auto document = TInterfacePtr<IServerDocument>::adopt(notification->GetDocument());
    const auto module = document ? TInterfacePtr<IServerModule>::adopt(document->GetModule()) : nullptr;
    // The name is copied into the returned string while the module is still held.
    const char* name = module ? module->GetModuleName() : nullptr;
    return name ? name : "";
}

void TAbstractTextModule::refreshDocuments()
{
    for (int32_t index = 0; index < GetDocumentCount(); ++index) {
        const auto document = TInterfacePtr<IServerDocument>::adopt(GetDocument(index));
        if (const auto textDocument = document.query<ITextDocument>())
            textDocument->RefreshSettings();
    }
}
