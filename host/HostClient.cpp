/*
 * Keeps the loaded modules, their open documents and the current view, and routes prefixed process
 * names to a module's launcher or to the host's own commands. Process runs, document openings and
 * notices each hold a call scope, and actions that must not run beneath server code wait until the
 * last scope ends and the event loop comes round. Module lookups by name skip retired entries,
 * which stay listed until removed. Documents and views are let go while their module is still
 * referenced.
 */
#include "HostClient.h"

#include "HostPaths.h"
#include "framework/ParameterList.h"
#include "framework/TextUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view ClientPrefix = "Client";
// These are the spellings clientProcess returns. Each name also needs its own branch in
// runClientProcess, or it would be offered and then not run.
constexpr std::string_view ClientProcesses[] = {"RunCommonDialog", "RunHelpTopic"};

// Documents get their kind from the file's extension; servers that treat
// every kind alike only store it.
std::string documentKindOf(const std::string& file)
{
    const std::string extension = hostpaths::extensionOf(file);
    // The empty check has to come first, because substr(1) on an empty string throws. An extension
    // of ".txt" gives "TXT".
    return extension.empty() ? "TEXT" : UpperCaseASCII(extension.substr(1));
}

}  // namespace

std::pair<std::string, std::string> THostClient::splitProcessName(const std::string& name)
{
    // Later colons stay in the name: "A:B:C" gives "A" and "B:C".
    const auto colon = name.find(':');
    if (colon == std::string::npos)
        return {{}, name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

THostClient::THostClient(THostDialogs& dialogs) : dialogs_(dialogs), guiManager_(*this) {}

THostClient::~THostClient()
{
    // The view goes before the documents, and both before servers_, which is destroyed after this
    // body and holds the module references.
    currentView_.reset();
    documents_.clear();
}

void THostClient::addModule(IServerModule* module, const std::string& libraryFile)
{
    const char* name = module->GetModuleName();
    servers_.push_back({TInterfacePtr<IServerModule>::share(module), name ? name : "", libraryFile});
}

void THostClient::removeModule(IServerModule* module)
{
    // Documents go first, while the entry's reference still holds the module that has to destroy
    // them.
    releaseDocumentsOf(module);
    std::erase_if(servers_, [module](const TServerEntry& server) { return server.Module.get() == module; });
}

void THostClient::retireModule(IServerModule* module)
{
    // The entry keeps its module reference and its documents; only the flag changes, and
    // findServer passes over it.
    for (auto& server : servers_)
        if (server.Module.get() == module)
            server.Retired = true;
}

THostClient::TCallScope::TCallScope(THostClient& client) : client_(client)
{
    ++client_.callDepth_;
}

THostClient::TCallScope::~TCallScope()
{
    // Scopes nest: a process that opens a document takes the depth from 1 to 2 and back, and only
    // the fall to 0 posts the waiting actions.
    if (--client_.callDepth_ == 0)
        client_.postAfterCalls();
}

void THostClient::afterServerCalls(std::function<void()> action)
{
    afterCalls_.push_back(std::move(action));
    postAfterCalls();
}

void THostClient::postAfterCalls()
{
    // The exchange must stay last. It sets the flag, and the earlier tests keep that from
    // happening when nothing gets posted, which would block every later post.
    if (afterCalls_.empty() || inServerCall() || std::exchange(afterCallsPosted_, true))
        return;
    QMetaObject::invokeMethod(&postingContext_, [this] { runAfterCalls(); }, Qt::QueuedConnection);
}

void THostClient::runAfterCalls()
{
    // Cleared before anything else, so that the end of a running call, or an action run below, can
    // post again.
    afterCallsPosted_ = false;
    // An event loop run within a call: the call's end posts them again.
    if (inServerCall())
        return;
    // The list is taken out before it is walked: an action may call afterServerCalls, which then
    // appends to the fresh list and not to the one being iterated.
    for (const auto& action : std::exchange(afterCalls_, {}))
        action();
}

void THostClient::releaseDocumentsOf(IServerModule* module)
{
    const auto ownedByModule = [module](const TInterfacePtr<IServerDocument>& document) {
        // GetModule hands over a reference; adopting it releases it again after the comparison.
        return TInterfacePtr<IServerModule>::adopt(document->GetModule()).get() == module;
    };
    // The view is asked for its owner before any document is destroyed, and dropped first if the
    // module owns that document.
    if (currentView_) {
        const auto owner = TInterfacePtr<IServerDocument>::adopt(currentView_->GetOwnerDocument());
        if (owner && ownedByModule(owner))
            currentView_.reset();
    }
    // documents_ keeps its references until the whole round is done, as the erase below asks each
    // document for its module once more.
    for (const auto& document : documents_)
        if (ownedByModule(document))
            module->DestroyDocument(document.get());
    std::erase_if(documents_, ownedByModule);
}

const THostClient::TServerEntry* THostClient::findServer(const std::string& name) const
{
    const auto found = std::find_if(servers_.begin(), servers_.end(), [&name](const TServerEntry& server) {
        // With two modules of the same name the one loaded first answers. The returned pointer
        // leads into servers_ and holds only until that vector changes.
        return !server.Retired && TextEquals(server.Name, name);
    });
    return found == servers_.end() ? nullptr : &*found;
}

TInterfacePtr<IServerModule> THostClient::findModule(const std::string& name) const
{
    const TServerEntry* server = findServer(name);
    return server ? server->Module : nullptr;
}

std::string THostClient::editorName() const
{
    const auto found =
        std::find_if(servers_.begin(), servers_.end(), [](const TServerEntry& server) { return !server.Retired; });
    return found == servers_.end() ? std::string() : found->Name;
}

void THostClient::setCurrentView(IServerDocumentView* view)
{
    currentView_ = TInterfacePtr<IServerDocumentView>::share(view);
}

HRESULT THostClient::QueryInterface(const TGUID& iid, void** object)
{
    // Each interface has its own address within this object, so the cast must come before the
    // pointer is stored as void. IUnknown always gets the IClient address, since COM identity
    // compares that pointer.
    if (iid == IUnknown::IID || iid == IClient::IID)
        *object = static_cast<IClient*>(this);
    else if (iid == IProcessLauncher::IID)
        *object = static_cast<IProcessLauncher*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

void THostClient::BroadcastNotification(INotification* notification)
{
    const TCallScope call(*this);
    // A module may load or drop documents while it handles the notice.
    const std::vector<TServerEntry> receivers = servers_;
    for (const auto& server : receivers)
        if (!server.Retired)
            server.Module->ReceiveNotification(notification);
}

IServerDocumentView* THostClient::GetCurrentView()
{
    // The copy takes a reference of its own and detach passes it to the caller, who must release
    // it; currentView_ keeps its own.
    return TInterfacePtr<IServerDocumentView>(currentView_).detach();
}

IGUIManager* THostClient::GetGUIManager()
{
    return TInterfacePtr<IGUIManager>::share(&guiManager_).detach();
}

IServerDocument* THostClient::OpenDocument(const char* editor, const char* file)
{
    const TCallScope call(*this);
    const TServerEntry* server = findServer(editor ? editor : "");
    if (!server || !file || !*file)
        return nullptr;
    // A file already open in this module is reused without a second load, so the listener hears
    // Opened but not Loading.
    auto document = findOpenDocument(server->Module.get(), file);
    if (!document) {
        document = TInterfacePtr<IServerDocument>::adopt(server->Module->CreateDocument(documentKindOf(file).c_str(), file));
        if (!document)
            return nullptr;
        if (documentListener_)
            documentListener_(document.get(), TDocumentEvent::Loading);
        document->LoadFromFile();
        // Listed only after loading: during the Loading event and the load itself neither
        // openDocuments nor findOpenDocument shows this document.
        documents_.push_back(document);
    }
    if (documentListener_)
        documentListener_(document.get(), TDocumentEvent::Opened);
    // The caller receives one reference, apart from the one in documents_.
    return document.detach();
}

TInterfacePtr<IServerDocument> THostClient::findOpenDocument(IServerModule* module, const std::string& file) const
{
    for (const auto& document : documents_) {
        const char* name = document->GetFileName();
        // Both the file and the module must match, so two modules may each hold their own document
        // for one file.
        if (name && hostpaths::sameFile(name, file) && TInterfacePtr<IServerModule>::adopt(document->GetModule()).get() == module)
            return document;
    }
    return nullptr;
}

void THostClient::ShowDocument(IServerDocument* document)
{
    if (!document)
        return;
    // A listener takes over entirely; making a view current is then its task.
    if (documentListener_) {
        documentListener_(document, TDocumentEvent::Shown);
        return;
    }
    // The first view that is not a panel becomes current. If there are only panels, the current
    // view stays as it was.
    for (int32_t index = 0; index < document->GetViewCount(); ++index) {
        const auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(index));
        if (view && !FromHostBool(view->IsPanel())) {
            setCurrentView(view.get());
            return;
        }
    }
}

const char* THostClient::GetProcessServerFile(const char* process)
{
    const TServerEntry* server = findServer(splitProcessName(process ? process : "").first);
    // The text belongs to the entry, so the pointer holds only until servers_ changes.
    return server ? server->LibraryFile.c_str() : "";
}

int32_t THostClient::RunProcess(const char* name, char* parameters, int32_t capacity, IServerDocumentView* view)
{
    const TCallScope call(*this);
    const auto [prefix, process] = splitProcessName(name ? name : "");
    // Tested before the modules, so a module that is itself named "Client" cannot be reached
    // through RunProcess.
    if (TextEquals(prefix, ClientPrefix))
        return runClientProcess(process, parameters, capacity);
    const TServerEntry* server = findServer(prefix);
    if (!server || process.empty())
        return 0;
    // The entry may go while the process runs (a server can unload itself).
    const TServerEntry running = *server;
    return launch(running, process.c_str(), parameters, capacity, view);
}

int32_t THostClient::launch(const TServerEntry& server, const char* process, char* parameters, int32_t capacity,
                            IServerDocumentView* view)
{
    const TProcessBuffer buffer(parameters, capacity);
    ICommandLauncher* launcher = server.Module->GetCommandLauncher();
    if (!launcher)
        return 0;
    IProcessControl* control = server.Module->GetProcessControl();
    // The process control is optional, unlike the launcher. The depth raised here is lowered by
    // the same amount after the launch, through the module the caller's copied entry keeps
    // referenced.
    if (control)
        control->IncrementProcessDepth(static_cast<IClient*>(this), 1);
    const int32_t result = launcher->LaunchCommand(process, buffer.Data(), buffer.Capacity(), view);
    if (control)
        control->DecrementProcessDepth(static_cast<IClient*>(this), 1);
    return result;
}

bool THostClient::TCaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const
{
    // Comparing upper-case copies makes "save" and "Save" one key in hostCommands_; only ASCII
    // letters are folded.
    return UpperCaseASCII(a) < UpperCaseASCII(b);
}

std::optional<std::string> THostClient::clientProcess(const std::string& prefix, const std::string& bareName) const
{
    if (!TextEquals(prefix, ClientPrefix))
        return std::nullopt;
    // The host's spelling replaces the caller's: "client:runhelptopic" gives
    // "Client:RunHelpTopic". Built-in names come before registered ones, in the same order as
    // runClientProcess tries them.
    for (const std::string_view process : ClientProcesses)
        if (TextEquals(process, bareName))
            return std::string(ClientPrefix) + ":" + std::string(process);
    if (const auto command = hostCommands_.find(bareName); command != hostCommands_.end())
        return std::string(ClientPrefix) + ":" + command->first;
    return std::nullopt;
}

void THostClient::registerHostCommand(const std::string& bareName, std::function<void()> command,
                                      std::function<TCommandState()> state)
{
    // emplace leaves an existing key untouched, so without the erase the old command would stay.
    // Erasing also lets the new spelling of the name replace the old one.
    hostCommands_.erase(bareName);
    hostCommands_.emplace(bareName, THostCommand{std::move(command), std::move(state)});
}

THostClient::TCommandState THostClient::commandState(const std::string& process, const std::string& parameters)
{
    TCommandState state;
    const auto [prefix, bareName] = splitProcessName(process);
    if (TextEquals(prefix, ClientPrefix)) {
        const auto command = hostCommands_.find(bareName);
        // Built-in processes, commands without a state function and unknown client names all get
        // the default: enabled, unchecked, visible.
        return command != hostCommands_.end() && command->second.State ? command->second.State() : state;
    }
    // A server's commands act on a document's view: without one none applies.
    if (!currentView_)
        return {false, false, true};
    const TServerEntry* server = findServer(prefix);
    ICommandLauncher* launcher = server ? server->Module->GetCommandLauncher() : nullptr;
    if (!launcher)
        return state;
    // The values are set beforehand, so a launcher that leaves one untouched gets the ordinary
    // state: enabled, unchecked, visible.
    int32_t enabled = HostTrue, checked = HostFalse, visible = HostTrue;
    char text1[CommandStateTextCapacity] = {}, text2[CommandStateTextCapacity] = {};
    launcher->GetCommandState(bareName.c_str(), parameters.c_str(), currentView_.get(), enabled, checked, visible,
                              text1, text2);
    return {FromHostBool(enabled), FromHostBool(checked), FromHostBool(visible)};
}

void THostClient::closeDocument(IServerDocument* document)
{
    const auto found = std::find_if(documents_.begin(), documents_.end(),
                                    [document](const auto& open) { return open.get() == document; });
    if (found == documents_.end())
        return;
    // This reference keeps the document alive past the erase, until the module has been told to
    // destroy it. A document that is not listed is left alone.
    const TInterfacePtr<IServerDocument> closing = *found;
    if (currentView_ && TInterfacePtr<IServerDocument>::adopt(currentView_->GetOwnerDocument()).get() == document)
        currentView_.reset();
    documents_.erase(found);
    if (const auto module = TInterfacePtr<IServerModule>::adopt(closing->GetModule()))
        module->DestroyDocument(closing.get());
}

int32_t THostClient::runClientProcess(const std::string& process, char* parameters, int32_t capacity)
{
    // The request is read within the caller's buffer, terminated or not.
    const std::string request =
        parameters && capacity > 0 ? std::string(parameters, strnlen(parameters, static_cast<std::size_t>(capacity)))
                                   : std::string();
    // Built-in names are tried first, so a command registered under one of them does not run.
    if (TextEquals(process, "RunCommonDialog"))
        return runCommonDialog(request, parameters, capacity);
    if (TextEquals(process, "RunHelpTopic"))
        return runHelpTopic(request);
    const auto command = hostCommands_.find(process);
    if (command == hostCommands_.end())
        return 0;
    // The command may register or drop commands while it runs.
    const auto run = command->second.Run;
    run();
    return HostTrue;
}

int32_t THostClient::runHelpTopic(const std::string& requestText)
{
    std::string topic;
    GetParameter(requestText.c_str(), "Topic", topic);
    dialogs_.showHelpTopic(topic);
    return HostTrue;
}

int32_t THostClient::runCommonDialog(const std::string& requestText, char* parameters, int32_t capacity)
{
    TParameterList request;
    ParseParameters(request, requestText);
    // A missing parameter and an empty one look the same to the code below: both give empty text.
    const auto valueOf = [&request](std::string_view name) {
        const TParameter* parameter = request.Find(name);
        return parameter ? Trim(parameter->Value) : std::string();
    };
    const std::string dialog = valueOf("Dialog");
    if (TextEquals(dialog, "FileOpenSave")) {
        THostDialogs::TFileRequest fileRequest;
        // Only "1" asks for saving; a missing or different mode opens.
        fileRequest.Save = valueOf("Mode") == "1";
        fileRequest.Prompt = valueOf("Prompt");
        fileRequest.DocumentType = valueOf("DocumentType");
        // Numbering must have no gaps: with FileType1, FileType2 and FileType4 the loop stops at 3
        // and the last is not offered.
        for (int index = 1; request.Find("FileType" + std::to_string(index)); ++index)
            fileRequest.FileTypes.push_back(valueOf("FileType" + std::to_string(index)));
        const auto path = dialogs_.chooseFile(fileRequest);
        SetParameter(parameters, capacity, "Result", path ? "True" : "False");
        if (path)
            SetParameter(parameters, capacity, "Path", *path);
        // Cancelling still counts as having run. The caller learns of it from Result, and Path is
        // set only when Result is True.
        return HostTrue;
    }
    if (TextEquals(dialog, "Color")) {
        // Text without a leading number, or no Color at all, starts the dialog at 0, which is
        // black.
        const auto chosen = dialogs_.chooseColor(static_cast<uint32_t>(std::strtoul(valueOf("Color").c_str(), nullptr, 10)));
        SetParameter(parameters, capacity, "Result", chosen ? "True" : "False");
        if (chosen)
            SetParameter(parameters, capacity, "Color", std::to_string(*chosen));
        return HostTrue;
    }
    // An unknown dialog name reports that nothing ran, and the buffer stays as it came.
    return 0;
}
