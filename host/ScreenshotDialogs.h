#pragma once

#include <span>

// The server dialogs `texthost --screenshot-dialog NAME` can show over the
// window: each is opened by running its process on the first document,
// pressing on the way the buttons named in Press (object names, separated
// by ">", on each dialog in turn). A name whose dialog is not built yet
// opens nothing, which texthost reports.
struct TScreenshotDialog {
    const char* Name;
    const char* Process;
    const char* Press = "";
};

// Every registered dialog; ScreenshotDialogs.cpp holds the one list.
std::span<const TScreenshotDialog> ScreenshotDialogs();
