#include "framework/forms/ServerDocumentView.h"

TServerDocumentView::TServerDocumentView(bool isPanel, const std::string& viewName, IServerDocument* ownerDocument,
                                         QWidget* form)
    : TAbstractServerView(isPanel, viewName, form), ownerDocument(ownerDocument)
{
}

const char* TServerDocumentView::GetDocumentKind()
{
    return ownerDocument ? ownerDocument->GetKind() : "";
}

IServerDocument* TServerDocumentView::GetOwnerDocument()
{
    if (ownerDocument)
        ownerDocument->AddRef();
    return ownerDocument;
}

void* TServerDocumentView::findInterface(const TGUID& iid)
{
    if (iid == IServerDocumentView::IID)
        return static_cast<IServerDocumentView*>(this);
    return TAbstractServerView::findInterface(iid);
}
