#include "server/AbstractTextModule.h"

#include "preferences/EditorPreferences.h"
#include "server/TextCommands.h"

void TAbstractTextModule::ReceiveNotification(INotification* notification)
{
    TServerModule::ReceiveNotification(notification);
    const auto documentNotification =
        TInterfacePtr<INotification>::share(notification).query<IDocumentNotification>();
    if (!documentNotification || documentNotification->GetCode() != NotificationSettingsChanged)
        return;
    ReloadPreferencesOnChange(senderModuleName(documentNotification.get()), GetModuleName());
    refreshDocuments();
}

std::string TAbstractTextModule::senderModuleName(IDocumentNotification* notification)
{
    const auto document = TInterfacePtr<IServerDocument>::adopt(notification->GetDocument());
    const auto module = document ? TInterfacePtr<IServerModule>::adopt(document->GetModule()) : nullptr;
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
