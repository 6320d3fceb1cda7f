#pragma once

#include "framework/ServerDocument.h"
#include "framework/forms/AbstractServerView.h"

#include <string>

// A view of a document. It holds its document without a count (the document
// holds its views counted); when the document goes first, the view has no
// document any more and answers as one without.
class TServerDocumentView : public TAbstractServerView, public IDocumentBoundView {
public:
    TServerDocumentView(bool isPanel, const std::string& viewName, IServerDocument* ownerDocument, QWidget* form);

    HRESULT QueryInterface(const TGUID& iid, void** object) override { return answerQuery(iid, object); }
    int32_t AddRef() override { return addReference(); }
    int32_t Release() override { return releaseReference(); }

    const char* GetDocumentKind() override;
    IServerDocument* GetOwnerDocument() override;   // null once the document has gone
    void ViewNoOp() override {}
    void ForgetOwnerDocument(IServerDocument* document) override;

protected:
    void* findInterface(const TGUID& iid) override;

private:
    IServerDocument* ownerDocument;
};
