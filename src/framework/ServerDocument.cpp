/*
 * Keeps a document's names, modified flag and counted list of views. AddView fills the list, and
 * the lookups and NotifyViews walk it in the order of adding. A rename is announced through a
 * document notification, and the destructor cuts the bound views loose.
 */
#include "framework/ServerDocument.h"

#include "framework/DocumentNotification.h"
#include "framework/TextUtilities.h"

#include <algorithm>

namespace {

// From the last "." of the file-name part on, or empty.
std::string_view fileExtension(std::string_view name)
{
    const size_t dot = name.rfind('.');
    const size_t slash = name.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/c" has its dot at 1 and its slash at
    // 3, so it has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot))
        return {};
    return name.substr(dot);
}

bool isScratchName(std::string_view name)
{
    return fileExtension(name) == ".$$$";
}

}  // namespace

TServerDocument::TServerDocument(IServerModule* module, const std::string& kind, const std::string& fileName)
    : fileName(fileName), kind(kind), module(TInterfacePtr<IServerModule>::share(module))
{
}

TServerDocument::~TServerDocument()
{
    // This has to happen in the destructor's body, where `views` still holds its references; the
    // members are destroyed after it.
    for (const auto& view : views)
        if (const auto bound = view.query<IDocumentBoundView>())
            bound->ForgetOwnerDocument(this);
}

void TServerDocument::AddView(IServerDocumentView* view)
{
    // The host may add views of its own: the list holds no null entry.
    if (view)
        views.push_back(TInterfacePtr<IServerDocumentView>::share(view));
}

void TServerDocument::SetModified(int32_t value)
{
    // Another number with the same truth value leaves the stored one in place.
    if (FromHostBool(value) != FromHostBool(modified))
        modified = value;
}

const char* TServerDocument::SetFileName(const char* newName)
{
    previousFileName = std::exchange(fileName, newName ? newName : "");
    if (!isScratchName(previousFileName) && !isScratchName(fileName))
        BroadcastDocumentNotification(NotificationFileNameChanged, previousFileName, this);
    return previousFileName.c_str();
}

IServerModule* TServerDocument::GetModule()
{
    // The copy's reference passes to the caller, who must release it; the member keeps its own.
    return TInterfacePtr<IServerModule>(module).detach();
}

IServerDocumentView* TServerDocument::GetView(int32_t index)
{
    if (index < 0 || index >= GetViewCount())
        return nullptr;
    return TInterfacePtr<IServerDocumentView>(views[static_cast<size_t>(index)]).detach();
}

IServerDocumentView* TServerDocument::FindView(const char* name)
{
    // A null name counts as empty on either side, and the first match wins.
    const std::string_view wanted = name ? name : "";
    const auto found = std::find_if(views.begin(), views.end(), [wanted](const auto& view) {
        const char* viewName = view->GetViewName();
        return TextEquals(viewName ? viewName : "", wanted);
    });
    return found == views.end() ? nullptr : TInterfacePtr<IServerDocumentView>(*found).detach();
}

void TServerDocument::NotifyViews(INotification* notification)
{
    // A view must not call AddView on this document from here: growing the vector would invalidate
    // the loop's iterators.
    for (const auto& view : views)
        view->ReceiveNotification(notification);
}
