/*
 * Answers F1 and "What's This?" for a form by looking up help contexts by widget name. An event
 * filter over the widget tree catches the events: F1 leads to ShowHelp, which picks a tab page,
 * tab widget or the form itself, and a "What's This?" click leads to ShowControlPopupHelp for a
 * single control. Both go through FindHelpContext, which reads the identifier table of a help file
 * and may follow an entry into another module's file. The file names are shared by all forms
 * through ServerHelpFiles and must be filled in before help is asked for.
 */
#include "framework/forms/FormWithHelp.h"

#include "framework/HostGUI.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "framework/forms/WidgetTree.h"
#include "platform/win/WinHelp.h"

#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWhatsThis>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <variant>

namespace fs = std::filesystem;

namespace {

constexpr int MasterPopupTopic = 1;

// QTabWidget keeps its pages in a QStackedWidget of its own, so a page is recognised by its parent
// and grandparent.
bool isTabPage(const QWidget& widget)
{
    const QWidget* stack = widget.parentWidget();
    return qobject_cast<const QStackedWidget*>(stack) && qobject_cast<const QTabWidget*>(stack->parentWidget());
}

std::string nameOf(const QObject& object)
{
    return object.objectName().toStdString();
}

// "TPreferencesDialog" gives "PreferencesDialog".
std::string classTail(const QObject& object)
{
    const std::string name = object.metaObject()->className();
    return name.empty() ? name : name.substr(1);
}

uintptr_t windowOf(const QWidget* widget)
{
    return widget ? static_cast<uintptr_t>(widget->winId()) : 0;
}

}  // namespace

// One set of names for the whole library, to be read or replaced through the reference.
THelpFiles& ServerHelpFiles()
{
    static THelpFiles files;
    return files;
}

void ShowMasterHelpPopup(const QWidget& owner)
{
    const QPoint mouse = QCursor::pos();
    WinHelp({THelpRequest::Popup, ServerHelpFiles().masterFile, MasterPopupTopic, mouse.x(), mouse.y(), windowOf(&owner)});
}

// For the folder "/srv/app" and the name "TextEdit" the files are "/srv/app/Help/TextEdit.hlp" and
// "/srv/app/Help/TextEditwth.hlp", with the master file beside them.
THelpFiles HelpFilesFor(const std::string& hostFolder, const std::string& baseName)
{
    const std::string folder = (fs::path(hostFolder) / "Help").string();
    return {folder, folder + "/" + baseName + ".hlp", folder + "/" + baseName + "wth.hlp", folder + "/vexilmaster.hlp"};
}

// The helper is a child of the form, so it is deleted with it and its reference to the form needs
// no check.
TFormWithHelp::TFormWithHelp(QWidget& form) : QObject(&form), form(form)
{
    WatchWidgetTree(*this, form);
}

bool TFormWithHelp::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    // Widgets created after the constructor ran are brought under the filter here; otherwise F1 on
    // them would go unnoticed.
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        WidgetJoiningTree(*this, *event);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || !widget)
            break;
        // Shift+F1 stands in for the caption's "?", which not every desktop draws.
        if (key->modifiers().testFlag(Qt::ShiftModifier))
            QWhatsThis::enterWhatsThisMode();
        else
            ShowHelp(widget);
        // The key is used up here, so it does not travel on to the parent widgets and open help
        // again.
        return true;
    }
    // Qt asks this before it offers a widget's "What's This?" help; accepting it for the watched
    // widgets lets the WhatsThis event below follow.
    case QEvent::QueryWhatsThis:
        event->accept();
        return true;
    case QEvent::WhatsThis:
        ShowControlPopupHelp(widget, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TFormWithHelp::isContainer(const QWidget& widget) const
{
    return &widget == &form || qobject_cast<const QTabWidget*>(&widget) || isTabPage(widget);
}

const std::string& TFormWithHelp::fileOf(const QWidget& container) const
{
    // The form's own topic is in the main file, those of tab widgets and pages in the popup file.
    const THelpFiles& files = ServerHelpFiles();
    return &container == &form ? files.mainFile : files.popupFile;
}

int32_t TFormWithHelp::ownContext(const QWidget& container)
{
    return FindHelpContext("Dlg_" + nameOf(container), "", fileOf(container));
}

// The first help container below `parent`, in the order of the children;
// the inside of a container is not searched.
QWidget* TFormWithHelp::firstContainerBelow(const QWidget& parent) const
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (isContainer(*widget))
            return widget;
        if (QWidget* inside = firstContainerBelow(*widget))
            return inside;
    }
    return nullptr;
}

// The container whose topic F1 shows for `container`: its tab widget's
// current page, itself when it has a topic, else the first container
// inside it that has one.
QWidget* TFormWithHelp::withTopic(QWidget* container)
{
    // A tab widget without pages has no current widget, which ends the search with null.
    if (auto* tabs = qobject_cast<QTabWidget*>(container))
        container = tabs->currentWidget();
    if (!container)
        return nullptr;
    if (ownContext(*container) > 0)
        return container;
    // Only the first container is followed, and its siblings are not tried when it leads to no
    // topic.
    QWidget* inside = firstContainerBelow(*container);
    return inside ? withTopic(inside) : nullptr;
}

// Climbs from the control to the nearest container. A control outside any tab ends at the form,
// and then the form's first container is tried before the form itself. When no context is found at
// all, the master help's popup is shown.
void TFormWithHelp::ShowHelp(QWidget* control)
{
    QWidget* container = control;
    while (container && container != &form && !isContainer(*container))
        container = container->parentWidget();
    if (!container || container == &form) {
        QWidget* first = firstContainerBelow(form);
        container = first ? withTopic(first) : nullptr;
    } else {
        container = withTopic(container);
    }
    if (!container)
        container = &form;
    int32_t context = ownContext(*container);
    std::string helpFile = fileOf(*container);
    if (context == 0 && container != &form) {
        context = ownContext(form);
        helpFile = fileOf(form);
    }
    if (context != 0) {
        WinHelp({THelpRequest::Topic, helpFile, context, 0, 0, static_cast<uintptr_t>(GetMainWindowHandle())});
        return;
    }
    ShowMasterHelpPopup(form);
}

// Looks the control up under the form's object name, then under its class name without the first
// letter. For "FontBox" on a TPreferencesDialog named "Prefs" the keys are "Dlg_Prefs_FontBox" and
// "Dlg_PreferencesDialog_FontBox". The second lookup is skipped when both names are equal.
int32_t TFormWithHelp::popupContext(const std::string& controlName, const std::string& containerName,
                                    const std::string& tail)
{
    const std::string& popupFile = ServerHelpFiles().popupFile;
    int32_t context = FindHelpContext(controlName, containerName, popupFile);
    if (context <= 0 && !TextEquals(containerName, tail))
        context = FindHelpContext(controlName, tail, popupFile);
    return context;
}

void TFormWithHelp::ShowControlPopupHelp(QWidget* control, QPoint mouse)
{
    SetHostStatusText(-1, "");
    if (!control)
        return;
    const std::string containerName = nameOf(form);
    const std::string tail = classTail(form);
    int32_t context = popupContext(nameOf(*control), containerName, tail);
    QWidget* parent = control->parentWidget();
    // A control without a topic borrows that of its direct parent, one level up and no further.
    // The form is left out, as it is the container and not a control in it.
    if (context == 0 && parent && parent != &form && control != &form)
        context = popupContext(nameOf(*parent), containerName, tail);
    // The request goes out even when the context is still 0.
    WinHelp({THelpRequest::Popup, ServerHelpFiles().popupFile, context, mouse.x(), mouse.y(), windowOf(&form)});
}

THelpIdentifiers& TFormWithHelp::tableOf(const std::string& helpFile)
{
    const THelpFiles& files = ServerHelpFiles();
    THelpIdentifiers& table = helpFile == files.mainFile ? mainTable : helpFile == files.popupFile ? popupTable : otherTable;
    // The main and popup tables are kept once they have entries; an empty one is loaded again at
    // the next lookup. The third table serves any other file, so what it holds may belong to a
    // different one and it is loaded each time.
    if (&table == &otherTable || table.IsEmpty())
        table.Load(helpFile);
    return table;
}

int32_t TFormWithHelp::FindHelpContext(const std::string& key, const std::string& prefix, const std::string& helpFile)
{
    const std::string fullKey = prefix.empty() ? key : "Dlg_" + prefix + "_" + key;
    const auto entry = tableOf(helpFile).Find(fullKey);
    if (!entry)
        return 0;
    // Negative contexts become 0, so callers see one value for "no topic".
    if (const auto* context = std::get_if<int32_t>(&*entry))
        return std::max(*context, 0);
    return redirectedContext(std::get<THelpIdentifiers::TRedirection>(*entry).target);
}

// A topic of another module's help file: the host names the module that
// serves `target`, whose help file has the topic under the target's name.
int32_t TFormWithHelp::redirectedContext(const std::string& target)
{
    const char* module = CurrentClient ? CurrentClient->GetProcessServerFile(target.c_str()) : nullptr;
    if (!module || !*module)
        return 0;
    // Only the file name of the module counts: "/opt/mods/Route.so" leads to "Route.hlp" in the
    // help folder.
    const fs::path helpFile = fs::path(ServerHelpFiles().folder) / fs::path(module).filename().replace_extension(".hlp");
    std::error_code error;
    // With the error code given, a failing file check answers false instead of throwing.
    if (!fs::is_regular_file(helpFile, error))
        return 0;
    std::string key = target;
    // The identifiers are looked up with underscores for colons, so the target "Edit:Paste" is
    // found as "Edit_Paste".
    std::replace(key.begin(), key.end(), ':', '_');
    THelpIdentifiers table;
    table.Load(helpFile.string());
    const auto entry = table.Find(key);
    // A redirection found in the other file counts as no topic, so two files pointing at each
    // other cannot loop.
    const auto* context = entry ? std::get_if<int32_t>(&*entry) : nullptr;
    return context ? std::max(*context, 0) : 0;
}
