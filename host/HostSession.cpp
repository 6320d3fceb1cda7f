/*
 * Owns the loaded server libraries and their descriptions around one client. Loading reads a
 * description, loads its library, checks the module's name and then binds the keys; process names
 * are looked up in the descriptions. Unloading releases libraries at once, or parks them in
 * retiredLibraries_ while a server call is running, because code of such a library may still be
 * executing.
 */
#include "HostSession.h"

#include "HostApi.h"
#include "HostPaths.h"
#include "framework/TextUtilities.h"

#include <iterator>

void BindServerKeys(THostGUIManager& manager, const TServerDescription& description)
{
    for (const auto& key : description.keys())
        manager.bindKey(key.Chord, description.name() + ":" + key.Process);
}

THostSession::THostSession(THostDialogs& dialogs) : client_(dialogs)
{
    InstallHostApiClient(&client_);
}

THostSession::~THostSession()
{
    // The libraries go while the host API still has its client, which their shutdown may call.
    releaseAll();
    InstallHostApiClient(nullptr);
}

bool THostSession::loadServer(const std::string& descriptionPath, std::string& error)
{
    auto description = TServerDescription::read(descriptionPath, error);
    if (!description)
        return false;
    if (description->library().empty()) {
        error = descriptionPath + ": no library named";
        return false;
    }
    auto library = TServerLibrary::load(hostpaths::folderOf(descriptionPath) + description->library(), client_, error);
    if (!library)
        return false;
    // The host routes processes by the description's name, so the module
    // must answer to it.
    if (client_.findModule(description->name()).get() != library->module()) {
        error = descriptionPath + ": the library's module is not named " + description->name();
        return false;
    }
    BindServerKeys(client_.guiManager(), *description);
    libraries_.push_back(std::move(library));
    descriptions_.push_back(std::move(*description));
    return true;
}

void THostSession::unloadServers()
{
    // Without descriptions, knownProcess stops finding server processes at once, even if the
    // libraries stay loaded a little longer.
    descriptions_.clear();
    if (!client_.inServerCall()) {
        releaseAll();
        return;
    }
    for (const auto& library : libraries_)
        client_.retireModule(library->module());
    // A list that already holds libraries has a release pending, and that one call empties the
    // whole list, so no second is asked for.
    const bool releaseAsked = !retiredLibraries_.empty();
    std::move(libraries_.begin(), libraries_.end(), std::back_inserter(retiredLibraries_));
    libraries_.clear();
    if (!releaseAsked)
        client_.afterServerCalls([this] { release(retiredLibraries_); });
}

void THostSession::release(TLibraries& libraries)
{
    // Libraries go one by one from the back, the last loaded first; clearing the vector would
    // leave the order open.
    while (!libraries.empty())
        libraries.pop_back();
}

void THostSession::releaseAll()
{
    release(libraries_);
    release(retiredLibraries_);
}

std::optional<std::string> THostSession::knownProcess(const std::string& prefixedName) const
{
    const auto [prefix, bareName] = THostClient::splitProcessName(prefixedName);
    if (const auto own = client_.clientProcess(prefix, bareName))
        return own;
    // The answer takes the description's spelling, not the caller's. A description that matches
    // the prefix but lacks the process does not end the search.
    for (const auto& description : descriptions_)
        if (TextEquals(description.name(), prefix))
            if (const auto process = description.findProcess(bareName))
                return description.name() + ":" + *process;
    return std::nullopt;
}
