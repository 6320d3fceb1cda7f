/*
 * Builds notifications that keep their document alive and passes them to the client's broadcast.
 */
#include "framework/DocumentNotification.h"

#include "framework/ServerGlobals.h"

TDocumentNotification::TDocumentNotification(int32_t code, IServerDocument* document)
    : TDocumentNotification(code, std::string(), document)
{
}

TDocumentNotification::TDocumentNotification(int32_t code, const std::string& text, IServerDocument* document)
    : code(code), document(TInterfacePtr<IServerDocument>::share(document)), text(text)
{
}

IServerDocument* TDocumentNotification::GetDocument()
{
    // The copy adds a reference and detach hands it to the caller, who must release it.
    return TInterfacePtr<IServerDocument>(document).detach();
}

void BroadcastDocumentNotification(int32_t code, const std::string& text, IServerDocument* document)
{
    if (!CurrentClient)
        return;
    // Held here for the broadcast; afterwards only a receiver's own reference keeps it.
    auto notification = TInterfacePtr<INotification>::share(new TDocumentNotification(code, text, document));
    CurrentClient->BroadcastNotification(notification.get());
}
