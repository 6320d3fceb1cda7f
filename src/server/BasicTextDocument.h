#pragma once

#include "server/TextDocument.h"

// The text document the module makes for every kind of document.
class TBasicTextDocument : public TTextDocument {
public:
    using TTextDocument::TTextDocument;

protected:
    std::string EditorViewName() const override { return "BasicTextEditor"; }
    std::string PanelViewName() const override { return "BasicTextSearchPanel"; }
};
