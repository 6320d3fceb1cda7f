#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A request to the help system: a topic of a help file in the help window,
// or as a popup at a screen position. The display is installed by the
// library's load steps (the help window); tests install one that records.
struct THelpRequest {
    enum TKind { Topic, Popup };
    TKind kind = Topic;
    std::string helpFile;
    int32_t context = 0;
    int32_t x = 0;           // popups: the mouse position on the screen
    int32_t y = 0;
    uintptr_t owner = 0;     // the window that owns what is shown

    bool operator==(const THelpRequest&) const = default;
};

using THelpDisplay = std::function<void(const THelpRequest& request)>;

// Passes the request to the display; nothing is shown without one.
void WinHelp(const THelpRequest& request);

// Installs `display` (empty: none) and answers the one it replaces.
THelpDisplay SetHelpDisplay(THelpDisplay display);
