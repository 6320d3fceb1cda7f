/*
 * Ties a view to its document through a plain pointer that the document's side clears by calling
 * ForgetOwnerDocument; from then on the kind is empty and the owner null.
 */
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
    // The caller receives a counted reference and has to release it.
    if (ownerDocument)
        ownerDocument->AddRef();
    return ownerDocument;
}

void TServerDocumentView::ForgetOwnerDocument(IServerDocument* document)
{
    if (document == ownerDocument)
        ownerDocument = nullptr;
}

void* TServerDocumentView::findInterface(const TGUID& iid)
{
    // The casts matter: each base lies at its own address in the object, and the result travels as
    // a void pointer.
    if (iid == IServerDocumentView::IID)
        return static_cast<IServerDocumentView*>(this);
    if (iid == IDocumentBoundView::IID)
        return static_cast<IDocumentBoundView*>(this);
    return TAbstractServerView::findInterface(iid);
}
