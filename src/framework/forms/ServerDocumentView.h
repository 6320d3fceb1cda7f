#pragma once

#include "framework/forms/AbstractServerView.h"

#include <string>

// A view of a document. It holds its document without a count (the document
// holds its views counted), so the document must outlive it.
class TServerDocumentView : public TAbstractServerView {
public:
    TServerDocumentView(bool isPanel, const std::string& viewName, IServerDocument* ownerDocument, QWidget* form);

    const char* GetDocumentKind() override;
    IServerDocument* GetOwnerDocument() override;
    void ViewNoOp() override {}

protected:
    void* findInterface(const TGUID& iid) override;

private:
    IServerDocument* ownerDocument;
};
