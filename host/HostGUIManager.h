#pragma once

#include "HostKeys.h"
#include "framework/Interfaces.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class THostClient;

// The host's user-interface manager: the key bindings that turn a key into
// a process, and the texts of the status-bar panels. It lives inside the
// client; reference counts do not govern its life.
class THostGUIManager final : public IGUIManager {
public:
    using TStatusListener = std::function<void(int32_t panel, const std::string& text)>;

    explicit THostGUIManager(THostClient& client) : client_(client) {}

    // A chord bound again takes the later process.
    void bindKey(const TKeyChord& chord, const std::string& process);
    std::optional<std::string> processForKey(const TKeyChord& chord) const;
    // The first chord, in binding order, still bound to the process (case ignored).
    std::optional<TKeyChord> keyForProcess(const std::string& process) const;
    std::string statusText(int32_t panel) const;
    // Told of every status text a server sets.
    void setStatusListener(TStatusListener listener) { statusListener_ = std::move(listener); }

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override { return ++references_; }
    int32_t Release() override { return --references_; }
    void RunPendingShortcut() override;
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override;
    void SetStatusText(int32_t panel, const char* text) override;

private:
    THostClient& client_;
    std::map<TKeyChord, std::string> bindings_;
    std::vector<TKeyChord> bindingOrder_;
    std::optional<std::string> pendingProcess_;
    std::map<int32_t, std::string> statusTexts_;
    TStatusListener statusListener_;
    int32_t references_ = 1;
};
