#pragma once

#include <ostream>
#include <string>

class THostWindow;
struct TScreenshotDialog;

// Pictures of the host's window for people who have no display: the window
// as it is shown, or with one of the server dialogs open over it, grabbed
// while the dialog is shown and then cancelled. Answers exit statuses:
// 0 saved, 1 the picture could not be written, 2 an unknown dialog or one
// that did not open.
namespace hostscreenshot {

constexpr int Saved = 0;
constexpr int NotWritten = 1;
constexpr int NoSuchDialog = 2;

int saveWindow(THostWindow& window, const std::string& path, std::ostream& err);
// `name` is one of ScreenshotDialogs(), matched without regard to case.
int saveDialog(THostWindow& window, const std::string& name, const std::string& path, std::ostream& err);
int saveDialog(THostWindow& window, const TScreenshotDialog& dialog, const std::string& path, std::ostream& err);

}  // namespace hostscreenshot
