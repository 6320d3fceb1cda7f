#pragma once

#include "framework/InterfacePtr.h"
#include "framework/InterfacedObject.h"

#include <string>

// A notification about a document, broadcast through the host. It holds the
// document counted and answers both notification interfaces.
class TDocumentNotification : public TImplements<TInterfacedObject, IDocumentNotification, INotification> {
public:
    TDocumentNotification(int32_t code, IServerDocument* document);
    TDocumentNotification(int32_t code, const std::string& text, IServerDocument* document);

    int32_t GetCode() override { return code; }
    IServerDocument* GetDocument() override;  // counted
    const char* GetText() override { return text.c_str(); }

private:
    int32_t code;
    TInterfacePtr<IServerDocument> document;
    std::string text;
};

// Hands a new notification to the host's broadcast; nothing without a client.
void BroadcastDocumentNotification(int32_t code, const std::string& text, IServerDocument* document);
