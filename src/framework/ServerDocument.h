#pragma once

#include "framework/InterfacePtr.h"
#include "framework/InterfacedObject.h"

#include <string>
#include <utility>
#include <vector>

// A document of a module: it holds the module and its views counted. Make
// one with NewServerDocument, which builds its views once it is complete.
class TServerDocument : public TImplements<TInterfacedObject, IServerDocument> {
public:
    TServerDocument(IServerModule* module, const std::string& kind, const std::string& fileName);

    void AddView(IServerDocumentView* view) override;
    void SetModified(int32_t modified) override;
    void SetPrimaryTag(int32_t tag) override { primaryTag = tag; }
    void SetSecondaryTag(int32_t tag) override { secondaryTag = tag; }
    void DocumentNoOp() override {}
    int32_t LoadFromFile() override { return HostFalse; }
    int32_t SaveToFile(const char* format) override { return HostFalse; }
    int32_t IsUnmodified() override { return HostTrue; }
    int32_t GetViewCount() override { return static_cast<int32_t>(views.size()); }
    const char* GetFileName() override { return fileName.c_str(); }
    // Broadcasts code 4 with the previous name unless either name has the
    // extension ".$$$". The previous name stays readable until the next call.
    const char* SetFileName(const char* newName) override;
    const char* GetKind() override { return kind.c_str(); }
    int32_t GetModified() override { return modified; }
    int32_t GetPrimaryTag() override { return primaryTag; }
    int32_t GetSecondaryTag() override { return secondaryTag; }
    IServerModule* GetModule() override;
    IServerDocumentView* GetView(int32_t index) override;
    IServerDocumentView* FindView(const char* name) override;   // without regard to case
    void NotifyViews(INotification* notification) override;

protected:
    // Builds the forms, wraps each in a view and adds it with AddView.
    virtual void CreateViews() = 0;

private:
    template <class Document, class... Args>
    friend Document* NewServerDocument(Args&&... args);

    void buildViews() { CreateViews(); }

    std::string fileName;
    std::string kind;
    int32_t modified = HostFalse;
    TInterfacePtr<IServerModule> module;
    int32_t primaryTag = 0;
    int32_t secondaryTag = 0;
    std::vector<TInterfacePtr<IServerDocumentView>> views;
    std::string previousFileName;
};

// Constructs a document and then lets it build its views; no reference is
// taken yet.
template <class Document, class... Args>
Document* NewServerDocument(Args&&... args)
{
    auto* document = new Document(std::forward<Args>(args)...);
    try {
        static_cast<TServerDocument*>(document)->buildViews();
    } catch (...) {
        delete document;
        throw;
    }
    return document;
}
