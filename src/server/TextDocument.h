#pragma once

#include "framework/ServerDocument.h"
#include "model/TextModel.h"
#include "platform/vcl/TextEncoding.h"
#include "server/TextCommands.h"
#include "server/TextDocumentCommands.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TTextPanel;
class TTextWindow;

// The server document of one text file: its model (the text, its file,
// marks and found instances), and its search panel and text window, wrapped
// in the views "PanelViewName" (view 0) and "EditorViewName" (view 1). Every
// text process ends at one of the operations of its ITextCommands, a
// command object of its own.
//
// The views own the forms, and a host that embeds them may delete them
// with its own window: once the window has gone, every operation does
// nothing and answers as for an empty, unmodified text.
class TTextDocument : public TImplements<TServerDocument, ITextDocument, ITextPrintToFile> {
public:
    TTextDocument(IServerModule* module, const std::string& kind, const std::string& fileName);
    // A panel the host keeps runs nothing once its document has gone.
    ~TTextDocument() override;

    // Reading a file that exists but cannot be read, or saving that fails,
    // shows why and answers false; the text (the file) stays as it was.
    int32_t LoadFromFile() override;
    int32_t SaveToFile(const char* format) override;
    int32_t IsUnmodified() override { return ToHostBool(!FromHostBool(GetModified())); }
    int32_t GetModified() override;
    void SetModified(int32_t modified) override;

    // ITextDocument
    int32_t GetLineCount() override;
    void GetLine(int32_t index, char* buffer, int32_t capacity) override;
    void SetLine(int32_t index, const char* text) override;
    void SaveToNamedFile(const char* fileName) override;
    void SaveToIStream(IStream* stream) override;
    void LoadFromIStream(IStream* stream) override;
    void RefreshSettings() override;
    void BroadcastSettingsChanged() override;

    // ITextPrintToFile
    int32_t PrintToPdfFile(const char* fileName, ITextPrintProgress* progress) override;

    // Null once the window has gone.
    TTextWindow* GetTextWindow() const { return window; }

protected:
    void* findInterface(const TGUID& iid) override;
    void CreateViews() override;
    virtual void CreateWindow();
    virtual std::string EditorViewName() const = 0;
    virtual std::string PanelViewName() const = 0;

private:
    friend class TTextDocumentCommands;

    void takeViewPreferences();
    int32_t loadFile(std::optional<TTextEncoding> encoding);
    // False when another program changed the document's file since it was
    // read or saved, unnoticed so far, and the user keeps those changes.
    bool mayReplaceChangesOnDisk();
    void buildForms();
    std::vector<TTextWindow*> moduleWindows();
    void bringToFront(TTextWindow& shown);

    // Shared with the window, which a host may keep past the document.
    std::shared_ptr<TTextModel> model_ = std::make_shared<TTextModel>();
    QPointer<TTextPanel> panel;
    QPointer<TTextWindow> window;
    TTextDocumentCommands commands_{*this};
};
