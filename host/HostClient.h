#pragma once

#include "HostDialogs.h"
#include "HostGUIManager.h"
#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The buffer the host gives the processes it starts itself (keys, menus,
// batch runs).
constexpr int32_t HostParameterCapacity = 4096;

// The host side of the plug-in contract: the IClient every server is given,
// and the IProcessLauncher that runs prefixed processes. A process
// "Prefix:Name" goes to the loaded module named Prefix (case ignored) as
// LaunchCommand(Name); "Client:..." processes are the host's own. The host
// owns this object; reference counts do not govern its life.
class THostClient final : public IClient, public IProcessLauncher {
public:
    explicit THostClient(THostDialogs& dialogs);

    // Who answers the dialogs the host and its servers ask for.
    THostDialogs& dialogs() { return dialogs_; }
    THostClient(const THostClient&) = delete;
    THostClient& operator=(const THostClient&) = delete;
    ~THostClient();

    // A module the host loaded from `libraryFile`; the host holds it.
    void addModule(IServerModule* module, const std::string& libraryFile);
    // Releases the module; its documents go with it.
    void removeModule(IServerModule* module);
    // The module is about to go: it answers no new process, document or
    // notice from the client, though calls already running go on.
    void retireModule(IServerModule* module);
    TInterfacePtr<IServerModule> findModule(const std::string& name) const;
    // The module serving files: the first one loaded, or empty.
    std::string editorName() const;

    // Beneath a call through the client (a process, a notice, a document
    // opened) a server's code may be on the stack, even below the outermost
    // call, as when a server offers the host a key.
    bool inServerCall() const { return callDepth_ > 0; }
    // Runs `action` from the event loop once no call through the client is
    // running, so that no server's code is beneath it.
    void afterServerCalls(std::function<void()> action);

    void setCurrentView(IServerDocumentView* view);
    // Told of a document OpenDocument makes before it loads (Loading), of
    // every document OpenDocument gives (Opened) and of every ShowDocument
    // (Shown). Without a listener ShowDocument only makes the document's main
    // view current.
    enum class TDocumentEvent { Loading, Opened, Shown };
    using TDocumentListener = std::function<void(IServerDocument* document, TDocumentEvent event)>;
    void setDocumentListener(TDocumentListener listener) { documentListener_ = std::move(listener); }
    void setMainWindowHandle(TWindowHandle handle) { mainWindow_ = handle; }
    THostGUIManager& guiManager() { return guiManager_; }
    const std::vector<TInterfacePtr<IServerDocument>>& openDocuments() const { return documents_; }

    // "Prefix:Name" split at its first colon; without a colon the prefix is empty.
    static std::pair<std::string, std::string> splitProcessName(const std::string& name);
    // The host's own processes ("Client:RunCommonDialog", "Client:RunHelpTopic"
    // and the registered host commands): the full name as the host spells
    // it, or nothing.
    std::optional<std::string> clientProcess(const std::string& prefix, const std::string& bareName) const;
    // A command of the host's own window, run as "Client:" + name from its
    // menus, tool bar and keys like any process. A later registration of the
    // same name (case ignored) replaces the earlier one.
    struct TCommandState {
        bool Enabled = true;
        bool Checked = false;
        bool Visible = true;
    };
    // `state`, when given, answers the command's state.
    void registerHostCommand(const std::string& bareName, std::function<void()> command,
                             std::function<TCommandState()> state = {});

    // What a menu entry shows for a prefixed process on the current view: a
    // server's launcher answers for its processes, a host command for itself.
    TCommandState commandState(const std::string& process, const std::string& parameters);
    // Lets go of an open document: the module destroys it, the current view
    // goes if it was one of its views. The caller has detached its views.
    void closeDocument(IServerDocument* document);

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override { return ++references_; }
    int32_t Release() override { return --references_; }

    void BroadcastNotification(INotification* notification) override;
    TWindowHandle GetHelpOwnerWindow() override { return mainWindow_; }
    IServerDocumentView* GetCurrentView() override;
    TWindowHandle GetMainWindowHandle() override { return mainWindow_; }
    IGUIManager* GetGUIManager() override;
    IServerDocument* OpenDocument(const char* editor, const char* file) override;
    void ShowDocument(IServerDocument* document) override;
    const char* GetProcessServerFile(const char* process) override;

    int32_t RunProcess(const char* name, char* parameters, int32_t capacity, IServerDocumentView* view) override;

private:
    struct TServerEntry {
        TInterfacePtr<IServerModule> Module;
        std::string Name;
        std::string LibraryFile;
        bool Retired = false;
    };

    // Counts a call through the client while it runs.
    class TCallScope {
    public:
        explicit TCallScope(THostClient& client);
        TCallScope(const TCallScope&) = delete;
        TCallScope& operator=(const TCallScope&) = delete;
        ~TCallScope();

    private:
        THostClient& client_;
    };

    void postAfterCalls();
    void runAfterCalls();

    const TServerEntry* findServer(const std::string& name) const;
    int32_t launch(const TServerEntry& server, const char* process, char* parameters, int32_t capacity,
                   IServerDocumentView* view);
    int32_t runClientProcess(const std::string& process, char* parameters, int32_t capacity);
    // Replies go into `parameters`, which holds `requestText`.
    int32_t runCommonDialog(const std::string& requestText, char* parameters, int32_t capacity);
    int32_t runHelpTopic(const std::string& requestText);
    void releaseDocumentsOf(IServerModule* module);
    // The document of `module` already open for `file`: opening a file twice
    // shows the same document rather than a second copy.
    TInterfacePtr<IServerDocument> findOpenDocument(IServerModule* module, const std::string& file) const;

    struct TCaseInsensitiveLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    THostDialogs& dialogs_;
    THostGUIManager guiManager_;
    struct THostCommand {
        std::function<void()> Run;
        std::function<TCommandState()> State;
    };

    std::map<std::string, THostCommand, TCaseInsensitiveLess> hostCommands_;
    std::vector<TServerEntry> servers_;
    std::vector<TInterfacePtr<IServerDocument>> documents_;
    TInterfacePtr<IServerDocumentView> currentView_;
    TDocumentListener documentListener_;
    TWindowHandle mainWindow_ = 0;
    int32_t references_ = 1;
    int32_t callDepth_ = 0;
    std::vector<std::function<void()>> afterCalls_;
    bool afterCallsPosted_ = false;
    // What is posted to the event loop goes with the client.
    QObject postingContext_;
};
