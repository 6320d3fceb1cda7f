/*
 * Keeps the key bindings and the status texts, and runs shortcuts in two steps. IsShortcut looks
 * up the chord and remembers its process; RunPendingShortcut then runs that process on the
 * client's current view. Every query replaces the remembered process, with nothing if the chord is
 * unbound, so a run answers the latest query.
 */
#include "HostGUIManager.h"

#include "HostClient.h"
#include "framework/TextUtilities.h"

#include <utility>

void THostGUIManager::bindKey(const TKeyChord& chord, const std::string& process)
{
    bindings_[chord] = process;
    // A chord bound twice stands twice in the order; keyForProcess compares its current process at
    // the first place already.
    bindingOrder_.push_back(chord);
}

std::optional<std::string> THostGUIManager::processForKey(const TKeyChord& chord) const
{
    const auto found = bindings_.find(chord);
    if (found == bindings_.end())
        return std::nullopt;
    return found->second;
}

std::optional<TKeyChord> THostGUIManager::keyForProcess(const std::string& process) const
{
    for (const auto& chord : bindingOrder_)
        if (TextEquals(bindings_.at(chord), process))
            return chord;
    return std::nullopt;
}

std::string THostGUIManager::statusText(int32_t panel) const
{
    const auto found = statusTexts_.find(panel);
    return found == statusTexts_.end() ? std::string() : found->second;
}

HRESULT THostGUIManager::QueryInterface(const TGUID& iid, void** object)
{
    if (iid != IUnknown::IID && iid != IGUIManager::IID) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IGUIManager*>(this);
    AddRef();
    return S_OK;
}

int32_t THostGUIManager::IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl)
{
    pendingProcess_ = processForKey({key, FromHostBool(alt), FromHostBool(shift), FromHostBool(ctrl)});
    return ToHostBool(pendingProcess_.has_value());
}

void THostGUIManager::RunPendingShortcut()
{
    if (!pendingProcess_)
        return;
    // The pending process is cleared before it runs, so it runs once and a shortcut queried
    // meanwhile is not lost.
    const std::string process = *std::exchange(pendingProcess_, std::nullopt);
    char parameters[HostParameterCapacity] = {};
    const auto view = TInterfacePtr<IServerDocumentView>::adopt(client_.GetCurrentView());
    client_.RunProcess(process.c_str(), parameters, sizeof parameters, view.get());
}

void THostGUIManager::SetStatusText(int32_t panel, const char* text)
{
    statusTexts_[panel] = text ? text : "";
    if (statusListener_)
        statusListener_(panel, statusTexts_[panel]);
}
