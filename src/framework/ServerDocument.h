#pragma once

#include "framework/InterfacePtr.h"
#include "framework/InterfacedObject.h"

#include <string>
#include <utility>
#include <vector>

// A view that holds its document without a count. A host may keep the view
// longer than the document lives: the document tells the view when it goes.
struct IDocumentBoundView : IUnknown {
    static constexpr TGUID IID = {0x3E0B7C2D, 0x5A41, 0x4F9E, {0x9C, 0x17, 0x62, 0xD8, 0x0A, 0x4B, 0xE5, 0x91}};

    // From now on the view has no document, when `document` was its own.
    virtual void ForgetOwnerDocument(IServerDocument* document) = 0;

protected:
    ~IDocumentBoundView() = default;
};

// A document of a module: it holds the module and its views counted. Make
// one with NewServerDocument, which builds its views once it is complete.
class TServerDocument : public TImplements<TInterfacedObject, IServerDocument> {
public:
    TServerDocument(IServerModule* module, const std::string& kind, const std::string& fileName);
    // Its views forget it before it lets them go.
    ~TServerDocument() override;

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
