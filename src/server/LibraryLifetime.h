#pragma once

// What the library sets up when it is loaded and tears down when it is
// unloaded. The library holds exactly one of these; its construction runs
// the load steps in order and its destruction the unload steps in reverse.
class TLibraryLifetime {
public:
    TLibraryLifetime();
    TLibraryLifetime(const TLibraryLifetime&) = delete;
    TLibraryLifetime& operator=(const TLibraryLifetime&) = delete;
    ~TLibraryLifetime();
};
