#pragma once

#include "framework/Interfaces.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

class THostClient;

// The host's user-interface manager: the key bindings that turn a key into
// a process, and the texts of the status-bar panels. It lives inside the
// client; reference counts do not govern its life.
class THostGUIManager final : public IGUIManager {
public:
    struct TKeyChord {
        int32_t Key = 0;   // Windows virtual-key code
        bool Alt = false;
        bool Shift = false;
        bool Ctrl = false;

        friend auto operator<=>(const TKeyChord&, const TKeyChord&) = default;
    };

    explicit THostGUIManager(THostClient& client) : client_(client) {}

    void bindKey(const TKeyChord& chord, const std::string& process);
    std::optional<std::string> processForKey(const TKeyChord& chord) const;
    std::string statusText(int32_t panel) const;

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override { return ++references_; }
    int32_t Release() override { return --references_; }
    void RunPendingShortcut() override;
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override;
    void SetStatusText(int32_t panel, const char* text) override;

private:
    THostClient& client_;
    std::map<TKeyChord, std::string> bindings_;
    std::optional<std::string> pendingProcess_;
    std::map<int32_t, std::string> statusTexts_;
    int32_t references_ = 1;
};
