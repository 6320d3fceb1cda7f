/*
 * Builds a text document's search panel and window, wraps them in two views, and passes the host's
 * calls on to the model or the window. CreateViews has to run first: loading, saving, line access,
 * streams and printing test the window pointer and do nothing while it is null. That test also
 * covers a host that deletes the window while the document lives on. File errors met while loading
 * or saving end here as a message and a false answer.
 */
#include "server/TextDocument.h"

#include "framework/DocumentNotification.h"
#include "framework/IStreamAdapter.h"
#include "framework/ParameterList.h"
#include "framework/forms/ServerDocumentView.h"
#include "framework/ServerGlobals.h"
#include "framework/forms/ClientMessageBox.h"
#include "preferences/SettingsConfirmation.h"
#include "server/AbstractTextModule.h"
#include "view/TextPanel.h"
#include "view/TextView.h"
#include "view/TextWindow.h"

#include <cstring>

TTextDocument::TTextDocument(IServerModule* module, const std::string& kind, const std::string& fileName)
    : TImplements(module, kind, fileName)
{
}

TTextDocument::~TTextDocument()
{
    // The QPointer reads null if the panel was deleted first, and then nothing is left to detach.
    if (panel)
        panel->SetEditorView(nullptr);
}

void TTextDocument::CreateViews()
{
    // The forms come first, because both view constructors take their pointers.
    buildForms();
    auto* editorView = new TServerDocumentView(false, EditorViewName(), this, window);
    auto* panelView = new TServerDocumentView(true, PanelViewName(), this, panel);
    // The views hold the document without a count, the document holds them.
    const auto editor = TInterfacePtr<IServerDocumentView>::share(editorView);
    // The two holders keep the new views alive until AddView has taken them.
    const auto panelHolder = TInterfacePtr<IServerDocumentView>::share(panelView);
    panel->SetEditorView(editorView);
    // The order of these two calls sets the view numbers: the panel becomes 0, the editor 1.
    AddView(panelView);
    AddView(editorView);
}

// Until the views own them, the forms are the document's to free: a part
// that cannot be built leaves nothing behind.
void TTextDocument::buildForms()
{
    // Made before CreateWindow, which hands the panel to the window's constructor.
    panel = new TTextPanel;
    panel->setWindowTitle("Search");
    try {
        CreateWindow();
    } catch (...) {
        // This works however far CreateWindow came: data() is null for a form that was not made,
        // and deleting null does nothing.
        delete window.data();
        delete panel.data();
        throw;
    }
}

// An override must set window, since CreateViews passes that pointer to the editor view.
void TTextDocument::CreateWindow()
{
    window = new TTextWindow(nullptr, panel, model_);
    window->SetPeers({[this] { return moduleWindows(); }, [this](TTextWindow& shown) { bringToFront(shown); }});
    window->OpenDocument(GetFileName());
}

std::vector<TTextWindow*> TTextDocument::moduleWindows()
{
    std::vector<TTextWindow*> windows;
    // GetModule's reference is adopted, so it is released when this statement ends. Without a
    // module the list stays empty.
    if (const auto module = TInterfacePtr<IServerModule>::adopt(GetModule()))
        ForEachTextWindow(*module.get(), [&windows](IServerDocument&, TTextWindow& found) { windows.push_back(&found); });
    return windows;
}

// The client shows documents, not windows, so the module is walked again to find the document
// whose window has this address.
void TTextDocument::bringToFront(TTextWindow& shown)
{
    const auto module = TInterfacePtr<IServerModule>::adopt(GetModule());
    if (!module || !CurrentClient)
        return;
    ForEachTextWindow(*module.get(), [&shown](IServerDocument& document, TTextWindow& found) {
        if (&found == &shown)
            CurrentClient->ShowDocument(&document);
    });
}

void* TTextDocument::findInterface(const TGUID& iid)
{
    // The command object is a member, not a base class, so this one interface is answered here and
    // the others by TImplements.
    if (iid == ITextCommands::IID)
        return static_cast<ITextCommands*>(&commands_);
    return TImplements::findInterface(iid);
}

// --- loading and saving ---

int32_t TTextDocument::LoadFromFile()
{
    return loadFile(std::nullopt);
}

// Serves both LoadFromFile, which names no encoding, and the reload command, which may name one.
int32_t TTextDocument::loadFile(std::optional<TTextEncoding> encoding)
{
    if (!window)
        return HostFalse;
    try {
        return ToHostBool(window->LoadDocument(GetFileName(), encoding));
    } catch (const ETextFileError& error) {
        ShowErrorMessage(error.what());
        return HostFalse;
    }
}

int32_t TTextDocument::SaveToFile(const char* format)
{
    if (!window)
        return HostFalse;
    try {
        // Asked before anything is written, so a refusal leaves the file alone.
        if (!mayReplaceChangesOnDisk())
            return HostFalse;
        return ToHostBool(window->SaveDocument(format ? format : "", GetFileName()));
    } catch (const ETextFileError& error) {
        ShowErrorMessage(error.what());
        return HostFalse;
    }
}

bool TTextDocument::mayReplaceChangesOnDisk()
{
    // The focus check tells of changes made while the window was away; one
    // made while the user typed is seen here, before it would be lost.
    const std::string fileName = GetFileName();
    // The model knows only the file it is tied to. If the document now has another name, its
    // answer says nothing about the new target, and saving goes ahead without a question.
    if (fileName != model_->FileName() || !model_->ChangedOnDisk())
        return true;
    return ConfirmMessage("The file \"" + fileName +
                          "\" has changed on disk since it was read. Saving will replace those changes. Continue?");
}

int32_t TTextDocument::GetModified()
{
    return ToHostBool(window && model_->Modified());
}

void TTextDocument::SetModified(int32_t modified)
{
    if (window)
        model_->SetModified(FromHostBool(modified));
}

// --- ITextDocument ---

int32_t TTextDocument::GetLineCount()
{
    return window ? model_->LineCount() : 0;
}

void TTextDocument::GetLine(int32_t index, char* buffer, int32_t capacity)
{
    // For three lines the indexes 0 to 2 pass. Once the window has gone the count is 0, so no
    // index passes. A refused call leaves the buffer unwritten.
    if (buffer && capacity > 0 && index >= 0 && index < GetLineCount())
        CopyToBuffer(model_->GetLine(index), buffer, capacity);
}

void TTextDocument::SetLine(int32_t index, const char* text)
{
    if (window)
        model_->SetLine(index, text ? text : "");
}

void TTextDocument::SaveToNamedFile(const char* fileName)
{
    if (!fileName || !*fileName || !window)
        return;
    // Zero means success; another value is an error number that strerror puts into words.
    if (const int failure = model_->SaveCopyTo(fileName))
        ShowErrorMessage("Could not save file \"" + std::string(fileName) + "\": " + std::strerror(failure) + ".");
}

namespace {

template <typename Transfer>
void TransferThrough(IStream* stream, Transfer transfer)
{
    if (!stream)
        return;
    TIStreamAdapter adapter(stream);
    try {
        transfer(adapter);
    } catch (const EStreamError&) {
        // The caller's stream refused; it sees how far it got.
    }
}

}  // namespace

void TTextDocument::SaveToIStream(IStream* stream)
{
    if (window)
        TransferThrough(stream, [this](TStream& adapter) { model_->SaveToStream(adapter); });
}

void TTextDocument::LoadFromIStream(IStream* stream)
{
    if (window)
        TransferThrough(stream, [this](TStream& adapter) { window->LoadFromStream(adapter); });
}

void TTextDocument::RefreshSettings()
{
    if (window)
        window->ApplyPreferences();
}

void TTextDocument::BroadcastSettingsChanged()
{
    // The settings commands call this after changing the global preferences, so a listener that
    // reads them finds the new values.
    BroadcastDocumentNotification(NotificationSettingsChanged, "", this);
}

// --- ITextPrintToFile ---

int32_t TTextDocument::PrintToPdfFile(const char* fileName, ITextPrintProgress* progress)
{
    if (!fileName || !*fileName || !window)
        return 0;
    // Stays empty when the caller wants no reports.
    TPrintProgress pageDone;
    if (progress)
        pageDone = [progress](int pages, int32_t line, int32_t lineCount) {
            return FromHostBool(progress->PageDone(pages, line, lineCount));
        };
    // The leading :: picks the free function; without it the name would find this member and the
    // call would not compile.
    return ::PrintToPdfFile(window->View(), model_->PrintTitle(), fileName, pageDone);
}

// The view's confirmed preferences become everyone's.
void TTextDocument::takeViewPreferences()
{
    ConfirmEditedPreferences(window->View().Preferences(), this);
}
