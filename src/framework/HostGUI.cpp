/*
 * Passes status texts and key presses to the host's GUI manager, fetched anew for each call and
 * released at its end; without a client, nothing is sent and a key counts as not taken.
 */
#include "framework/HostGUI.h"

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"
#include "framework/ServerGlobals.h"

namespace {

TInterfacePtr<IGUIManager> guiManager()
{
    if (!CurrentClient)
        return {};
    // The result already carries a reference, so it is adopted, not shared.
    return TInterfacePtr<IGUIManager>::adopt(CurrentClient->GetGUIManager());
}

}  // namespace

void SetHostStatusText(int32_t panel, const std::string& text)
{
    if (auto manager = guiManager())
        manager->SetStatusText(panel, text.c_str());
}

bool ForwardKeyToHost(int32_t keyCode, bool alt, bool shift, bool ctrl)
{
    auto manager = guiManager();
    if (!manager || manager->IsShortcut(keyCode, ToHostBool(alt), ToHostBool(shift), ToHostBool(ctrl)) == HostFalse)
        return false;
    manager->RunPendingShortcut();
    return true;
}
