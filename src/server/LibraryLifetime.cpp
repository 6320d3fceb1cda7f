#include "server/LibraryLifetime.h"

#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/forms/DialogServices.h"
#include "framework/forms/ExternalForm.h"
#include "preferences/EditorPreferences.h"
#include "server/MessageHooks.h"
#include "server/RecentExpressionList.h"

#include <iterator>

namespace {

struct TLibraryStep {
    void (*Load)();
    void (*Unload)();
};

// In load order; each step's unload undoes it.
constexpr TLibraryStep libraryLoadSteps[] = {
    {CreateParameterCache, FreeParameterCache},
    {LoadClientEntryPoints, ClearClientEntryPoints},
    {LoadDialogServices, FreeDialogServices},
    {InstallMessageHooks, RemoveMessageHooks},
    {CreateGlobalPreferences, FreeGlobalPreferences},
    {InstallRecentExpressionList, RemoveRecentExpressionList},
    {LoadVFSEntryPoints, ClearVFSEntryPoints},
    // Views need nothing at load; the forms of those a host kept go first.
    {[] {}, FreeRemainingForms},
};

}  // namespace

TLibraryLifetime::TLibraryLifetime()
{
    for (const TLibraryStep& step : libraryLoadSteps)
        step.Load();
}

TLibraryLifetime::~TLibraryLifetime()
{
    for (auto step = std::rbegin(libraryLoadSteps); step != std::rend(libraryLoadSteps); ++step)
        step->Unload();
}
