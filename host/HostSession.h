#pragma once

#include "HostClient.h"
#include "ServerDescription.h"
#include "ServerLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Binds the description's keys to its processes ("Name:Process").
void BindServerKeys(THostGUIManager& manager, const TServerDescription& description);

// One run of the host: its client, installed for the exported entry points
// before any server is loaded, and the servers loaded from their
// description files. Servers go before the client does.
class THostSession {
public:
    explicit THostSession(THostDialogs& dialogs);
    THostSession(const THostSession&) = delete;
    THostSession& operator=(const THostSession&) = delete;
    ~THostSession();

    // Reads the description and loads the library it names from the same
    // folder. False, with `error` set, when either fails.
    bool loadServer(const std::string& descriptionPath, std::string& error);
    // Asked for within a call through the client, the servers answer no new
    // call from then on and their libraries go once every call has returned:
    // a server's code may be beneath the request.
    void unloadServers();

    THostClient& client() { return client_; }
    const std::vector<TServerDescription>& descriptions() const { return descriptions_; }
    // A prefixed name the host can run: a process of a loaded server's
    // description or one of the host's own; its spelling there, else nothing.
    std::optional<std::string> knownProcess(const std::string& prefixedName) const;

private:
    using TLibraries = std::vector<std::unique_ptr<TServerLibrary>>;
    // The last loaded goes first.
    static void release(TLibraries& libraries);
    void releaseAll();

    THostClient client_;
    std::vector<TServerDescription> descriptions_;
    TLibraries libraries_;
    // Asked to unload while a call ran; loaded before any of `libraries_`.
    TLibraries retiredLibraries_;
};
