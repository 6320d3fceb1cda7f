#include "platform/win/WinHelp.h"

#include <utility>

namespace {

THelpDisplay& installedDisplay()
{
    static THelpDisplay display;
    return display;
}

}  // namespace

void WinHelp(const THelpRequest& request)
{
    // A copy: showing a topic may install another display.
    const THelpDisplay display = installedDisplay();
    if (display)
        display(request);
}

THelpDisplay SetHelpDisplay(THelpDisplay display)
{
    return std::exchange(installedDisplay(), std::move(display));
}
