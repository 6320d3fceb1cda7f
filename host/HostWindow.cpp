/*
 * Builds the main window around a tab widget and turns menu, tool bar and key commands into
 * process strings that the client runs. Commands, keys and icons have to be in place before the
 * menus and tool bar, because the actions look them up while being made. Documents come from
 * openFile, newDocument or the client's document listener, and these ways meet in showDocument,
 * which makes a page when the document has none. Status texts are kept with the page, so a change
 * of tab can bring them back. The user's closing goes through closePage, which releases the views
 * before the client closes the document.
 */
#include "HostWindow.h"

#include "HostApi.h"
#include "HostDocumentPage.h"
#include "HostKeyEvents.h"
#include "HostPaths.h"
#include "OpenFileFilters.h"
#include "framework/ParameterList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

constexpr const char* Title = "texthost";
// rebuildRecentMenu numbers its entries from 1, so a list of at most eight keeps the accelerators
// to one digit.
constexpr int RecentFileCount = 8;
// This key and those below name values already stored in the user's settings: under a changed
// string the old value is no longer found and the default applies.
constexpr const char* RecentFilesKey = "RecentFiles";
constexpr const char* GeometryKey = "Window/Geometry";
constexpr const char* PanelWidthKey = "Window/PanelWidth";
constexpr const char* PanelsShownKey = "Window/SearchPanel";
constexpr const char* ReopenKey = "Session/ReopenFiles";
constexpr const char* SessionFilesKey = "Session/Files";

// One row feeds three places: the command's key binding, its File menu entry and, through Name,
// the process string that ties them together.
struct THostCommandEntry {
    const char* Name;
    const char* Caption;
    // Has to be a chord that ParseKeyChord accepts, since registerHostCommands dereferences the
    // result at once.
    const char* Key;
};

// The host's own commands, run as "Client:" + name.
constexpr THostCommandEntry fileCommands[] = {
    {"FileNew", "&New", "Ctrl+N"},
    {"FileOpen", "&Open...", "Ctrl+O"},
    {"FileSave", "&Save", "Ctrl+S"},
    {"FileSaveAs", "Save &As...", "Ctrl+Shift+S"},
    {"FileClose", "&Close", "Ctrl+W"},
};
// Kept apart from fileCommands because buildFileMenu puts the servers' items and the recent files
// between them and this one.
constexpr THostCommandEntry exitCommand = {"Exit", "E&xit", "Ctrl+Q"};

// "FileNew" becomes "Client:FileNew". The same string serves as key in processIcons_ and in the
// key table, so both sides should build it here.
std::string clientProcess(const char* command)
{
    return std::string("Client:") + command;
}

// Takes a copy because remove edits in place: "&Close" gives "Close".
QString withoutAccelerator(QString caption)
{
    return caption.remove('&');
}

// The desktop theme's picture of that name, else our own.
QIcon themedIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(":/icons/" + name + ".svg"));
}

// The names have to match the registered commands. The constructor adds the "Client:" prefix
// before it stores them.
constexpr std::pair<const char*, const char*> hostCommandIcons[] = {
    {"FileNew", "document-new"}, {"FileOpen", "document-open"}, {"FileSave", "document-save"}};

}  // namespace

// The client and the questions are kept by reference and have to outlive the window; the
// destructor still closes documents through the client. The descriptions are read during
// construction and not kept.
THostWindow::THostWindow(THostClient& client, const std::vector<TServerDescription>& descriptions,
                         THostQuestions& questions, QWidget* parent)
    : QMainWindow(parent),
      client_(client),
      questions_(questions),
      settings_(client),
      hostSettings_(QSettings::IniFormat, QSettings::UserScope, "texthost", "texthost"),
      tabs_(new QTabWidget(this)),
      panelWidth_(THostDocumentPage::DefaultPanelWidth)
{
    setObjectName("HostWindow");
    setWindowTitle(Title);
    resize(1100, 720);
    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    tabs_->setMovable(true);
    setCentralWidget(tabs_);
    // Adding the first tab or removing the current one fires this too, not just a click, so
    // currentPageChanged has to cope with having no page.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { currentPageChanged(); });
    connect(tabs_, &QTabWidget::tabCloseRequested, this,
            [this](int index) { closePage(static_cast<THostDocumentPage*>(tabs_->widget(index))); });

    registerHostCommands();
    for (const auto& [command, icon] : hostCommandIcons)
        processIcons_[clientProcess(command)] = icon;
    // The key is the string addServerItems passes to processAction, so a menu entry without
    // parameters gets the picture of the tool button that runs the same process.
    for (const auto& description : descriptions)
        for (const auto& button : description.toolButtons())
            processIcons_[description.name() + ":" + button.Process] = QString::fromStdString(button.Icon);
    buildMenus(descriptions);
    buildToolBar(descriptions);
    buildStatusBar();
    // winId makes the native window now if there is none yet, so the client has a handle before
    // this window opens a document.
    client_.setMainWindowHandle(static_cast<TWindowHandle>(winId()));
    // A keystroke may set several texts: the titles and the tool bar follow
    // them once, when the event loop next turns.
    stateRefresh_.setSingleShot(true);
    stateRefresh_.setInterval(0);
    connect(&stateRefresh_, &QTimer::timeout, this, [this] {
        updateTitles();
        refreshStates(nullptr);
    });
    client_.guiManager().setStatusListener(
        [this](int32_t panel, const std::string& text) { showStatusText(panel, text); });
    // From Loading until showDocument makes the page, openingStatus_ holds a value and
    // showStatusText collects the texts there. Shown brings the tab to the front; another event
    // leaves the current tab as it is, unless the new one is the first.
    client_.setDocumentListener([this](IServerDocument* document, THostClient::TDocumentEvent event) {
        // The texts a document sets while it loads are its own, not the current page's.
        if (event == THostClient::TDocumentEvent::Loading)
            openingStatus_.emplace();
        else
            showDocument(document, event == THostClient::TDocumentEvent::Shown);
    });
    // Null means the tool bar. The menus need no refresh here, as they get theirs when about to
    // show.
    refreshStates(nullptr);
}

THostWindow::~THostWindow()
{
    // Deleting pages below changes the current tab. Without this the signal would run
    // currentPageChanged in the middle of the teardown.
    tabs_->disconnect(this);
    client_.guiManager().setStatusListener({});
    client_.setDocumentListener({});
    client_.setMainWindowHandle(0);
    // Deleting a page also takes it out of the tab widget, so index 0 is the next one until none
    // is left. Nothing is asked here: questions about unsaved changes belong to closeEvent.
    while (tabs_->count() > 0) {
        auto* page = static_cast<THostDocumentPage*>(tabs_->widget(0));
        page->releaseViews();
        client_.closeDocument(page->document());
        delete page;
    }
}

void THostWindow::registerHostCommands()
{
    // Evaluated whenever the state is asked for, so Save, Save As and Close turn grey once the
    // last tab is gone.
    const auto hasPage = [this] { return THostClient::TCommandState{currentPage() != nullptr}; };
    client_.registerHostCommand("FileNew", [this] { newDocument(); });
    client_.registerHostCommand("FileOpen", [this] { openChosenFiles(); });
    client_.registerHostCommand("FileSave", [this] { saveCurrent(); }, hasPage);
    client_.registerHostCommand("FileSaveAs", [this] { saveCurrentAs(); }, hasPage);
    // A key in a document's own view may close it: the view goes once its
    // key handler has returned, not from inside it.
    client_.registerHostCommand(
        "FileClose", [this] { QMetaObject::invokeMethod(this, [this] { closeCurrent(); }, Qt::QueuedConnection); },
        hasPage);
    // Queued for the same reason as FileClose: closing the window deletes the pages, perhaps the
    // one whose view is still handling the key.
    client_.registerHostCommand(exitCommand.Name,
                                [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    // The state function reads the live value, so the check mark is right even when
    // setSearchPanelsShown was called by something other than this command.
    client_.registerHostCommand(
        "ToggleSearchPanel", [this] { setSearchPanelsShown(!panelsShown_); },
        [this] { return THostClient::TCommandState{true, panelsShown_}; });
    client_.registerHostCommand(
        "ToggleReopenFiles", [this] { setReopensLastSession(!reopensLastSession()); },
        [this] { return THostClient::TCommandState{true, reopensLastSession()}; });
    client_.registerHostCommand(
        "ToggleLineNumbers", [this] { settings_.setShowLineNumbers(!settings_.showLineNumbers()); },
        [this] { return THostClient::TCommandState{true, settings_.showLineNumbers()}; });
    // Done before the menus exist, because processAction asks the key table for the key text it
    // shows beside a caption.
    for (const auto& command : fileCommands)
        client_.guiManager().bindKey(*ParseKeyChord(command.Key), clientProcess(command.Name));
    client_.guiManager().bindKey(*ParseKeyChord(exitCommand.Key), clientProcess(exitCommand.Name));
}

// The File menu comes first, then the servers' menus in the order their descriptions name them,
// then Help. Servers that name the same top menu share it, the later one's items following the
// earlier one's.
void THostWindow::buildMenus(const std::vector<TServerDescription>& descriptions)
{
    buildFileMenu(descriptions);
    for (const auto& description : descriptions) {
        // A vector with a search, not a set, to keep the order of first appearance: items under
        // Edit, Edit, View, Edit give Edit, View. An item needs a path of at least one caption, as
        // front() is taken unchecked.
        std::vector<std::string> topMenus;
        for (const auto& item : description.menuItems())
            if (std::find(topMenus.begin(), topMenus.end(), item.MenuPath.front()) == topMenus.end())
                topMenus.push_back(item.MenuPath.front());
        for (const auto& top : topMenus) {
            // Makes the menu, or finds it. "File" exists by now and already holds the servers'
            // items from buildFileMenu, hence the test that follows.
            menuFor({top});
            if (top != "File")
                addServerItems(description, QString::fromStdString(top));
        }
    }
    // menu() looks up without creating, so these two entries appear when a server's description
    // has a "View" menu and are left out otherwise.
    if (QMenu* view = menu("View")) {
        view->addSeparator();
        view->addAction(processAction("Line &Numbers", clientProcess("ToggleLineNumbers"), {}));
        view->addAction(processAction("Search &Panel", clientProcess("ToggleSearchPanel"), {}));
    }
    QMenu* help = menuFor({"Help"});
    help->addAction(processAction("&Help Topics", "Client:RunHelpTopic", "Topic=Contents"));
    // Has to be last: it walks the finished menu bar, and a menu added later would get no Alt key.
    bindMenuKeys();
}

void THostWindow::bindMenuKeys()
{
    // An editor takes every key before Qt's own menu shortcuts see it and
    // offers it to the host's key table: Alt with a menu's letter is bound
    // there, as "Client:Menu" + letter.
    for (QAction* top : menuBar()->actions()) {
        // For "&File" the mark is at 0 and the letter is 'F', which gives the command "MenuF" on
        // Alt+F. A title with no mark, or with a mark not followed by a letter, gets no key.
        const QString title = top->text();
        const auto mark = title.indexOf('&');
        if (mark < 0 || mark + 1 >= title.size() || !title[mark + 1].isLetter())
            continue;
        const char letter = title[mark + 1].toUpper().toLatin1();
        const std::string command = std::string("Menu") + letter;
        client_.registerHostCommand(command, [this, top] {
            // Queued so that the menu opens after the editor's key handler has returned.
            QMetaObject::invokeMethod(this, [this, top] { menuBar()->setActiveAction(top); }, Qt::QueuedConnection);
        });
        client_.guiManager().bindKey({letter, true, false, false}, clientProcess(command.c_str()));
    }
}

void THostWindow::buildFileMenu(const std::vector<TServerDescription>& descriptions)
{
    QMenu* file = menuFor({"File"});
    for (const auto& command : fileCommands)
        file->addAction(processAction(command.Caption, clientProcess(command.Name), {}));
    file->addSeparator();
    for (const auto& description : descriptions)
        addServerItems(description, "File");
    file->addSeparator();
    recentMenu_ = file->addMenu("Recent &Files");
    // Needs recentMenu_ set just above. That submenu is not in menus_, so refreshStates is not
    // connected to it; its enabled state is set by the rebuild.
    rebuildRecentMenu();
    file->addAction(processAction("Reopen Last Files at Start", clientProcess("ToggleReopenFiles"), {}));
    file->addSeparator();
    file->addAction(processAction(exitCommand.Caption, clientProcess(exitCommand.Name), {}));
}

// Adds the part of the description that falls under one top menu, in the description's order. An
// item with the path Edit, Find lands in the Find submenu of Edit, which menuFor makes on first
// use.
void THostWindow::addServerItems(const TServerDescription& description, const QString& topMenu)
{
    for (const auto& item : description.menuItems()) {
        if (QString::fromStdString(item.MenuPath.front()) != topMenu)
            continue;
        QMenu* menu = menuFor(item.MenuPath);
        if (item.IsSeparator())
            menu->addSeparator();
        else
            menu->addAction(processAction(QString::fromStdString(item.Caption),
                                          description.name() + ":" + item.Process, item.Parameters));
    }
}

// Walks the path from the top and makes what is missing. The path Edit, Find is looked up as
// "Edit" and then "Edit>Find", so submenus with the same caption under different parents stay
// distinct. An empty path gives null.
QMenu* THostWindow::menuFor(const std::vector<std::string>& path)
{
    QString key;
    QMenu* parent = nullptr;
    for (const auto& caption : path) {
        key += (key.isEmpty() ? "" : ">") + QString::fromStdString(caption);
        // operator[] puts in a null pointer for a new key, which marks the menu as not made yet.
        // The reference stays valid, since a std::map does not move its elements.
        auto& menu = menus_[key];
        if (!menu) {
            const QString shown = QString::fromStdString(caption);
            // A top menu without a mark gets one on its first letter, which is also where
            // bindMenuKeys finds its Alt key. The map key keeps the caption as written, so "Edit"
            // and "&Edit" would be two menus.
            menu = parent ? parent->addMenu(shown) : menuBar()->addMenu(shown.contains('&') ? shown : "&" + shown);
            menu->setObjectName(key);
            // The capture copies the pointer, not the reference into the map. States are brought
            // up to date just before the user sees them.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshStates(menu); });
        }
        parent = menu;
    }
    return parent;
}

// Takes the joined form that menuFor builds, such as "Edit>Find", and gives null for a menu that
// was not made.
QMenu* THostWindow::menu(const QString& path) const
{
    const auto found = menus_.find(path);
    return found == menus_.end() ? nullptr : found->second;
}

QAction* THostWindow::processAction(const QString& caption, const std::string& process, const std::string& parameters)
{
    QString text = caption;
    // Keys are bound to a process without parameters, so an entry with parameters shows none. Text
    // after the tab goes into the menu's shortcut column but makes no Qt shortcut; the key table
    // does the running.
    if (parameters.empty())
        if (const auto key = client_.guiManager().keyForProcess(process))
            text += "\t" + QString::fromStdString(KeyChordText(*key));
    auto* action = new QAction(text, this);
    if (const auto icon = processIcons_.find(process); icon != processIcons_.end() && parameters.empty())
        action->setIcon(themedIcon(icon->second));
    // refreshStates reads these two strings back and passes by actions whose data does not hold
    // exactly two.
    action->setData(QStringList{QString::fromStdString(process), QString::fromStdString(parameters)});
    connect(action, &QAction::triggered, this, [this, process, parameters] { runProcess(process, parameters); });
    return action;
}

QAction* THostWindow::toolAction(const QString& caption, const std::string& process)
{
    QAction* action = processAction(caption, process, {});
    // Drops the tab and key text that processAction added, which would show on the button. The key
    // goes into the tip instead, as in "New (Ctrl+N)".
    action->setText(caption);
    QString tip = withoutAccelerator(caption);
    if (const auto key = client_.guiManager().keyForProcess(process))
        tip += " (" + QString::fromStdString(KeyChordText(*key)) + ")";
    action->setToolTip(tip);
    return action;
}

void THostWindow::buildToolBar(const std::vector<TServerDescription>& descriptions)
{
    toolBar_ = addToolBar("Tools");
    toolBar_->setObjectName("ToolBar");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->addAction(toolAction("New", clientProcess("FileNew")));
    toolBar_->addAction(toolAction("Open", clientProcess("FileOpen")));
    toolBar_->addAction(toolAction("Save", clientProcess("FileSave")));
    for (const auto& description : descriptions) {
        toolBar_->addSeparator();
        for (const auto& button : description.toolButtons())
            toolBar_->addAction(
                toolAction(QString::fromStdString(button.Caption), description.name() + ":" + button.Process));
    }
    // Without a picture (no theme and no SVG plug-in) the buttons show their captions.
    const bool pictures = !themedIcon("document-open").pixmap(toolBar_->iconSize()).isNull();
    toolBar_->setToolButtonStyle(pictures ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
}

void THostWindow::buildStatusBar()
{
    // The document's language, where the caret is, the mode, the state, the
    // encoding and line breaks.
    const std::pair<int32_t, int> panels[] = {{4, 90}, {1, 90}, {2, 80}, {3, 80}, {5, 110}};
    // Permanent widgets line up in the order added, so the table's order is the order on screen.
    // The entry {4, 90} makes the label "StatusPanel4", at least 90 pixels wide.
    for (const auto& [panel, width] : panels) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("StatusPanel%1").arg(panel));
        label->setMinimumWidth(width);
        label->setAlignment(Qt::AlignCenter);
        statusBar()->addPermanentWidget(label);
        statusPanels_[panel] = label;
    }
    messagePanel_ = new QLabel("Ready", this);
    messagePanel_->setObjectName("StatusMessage");
    // The stretch of 1 gives this label the room the numbered panels leave.
    statusBar()->addWidget(messagePanel_, 1);
}

QString THostWindow::statusPanelText(int panel) const
{
    // A number without a panel of its own reads the message label, matching where showStatusText
    // writes such a text.
    const auto found = statusPanels_.find(panel);
    return (found == statusPanels_.end() ? messagePanel_ : found->second)->text();
}

void THostWindow::refreshStates(QMenu* menu)
{
    const QList<QAction*> actions = menu ? menu->actions() : toolBar_->actions();
    for (QAction* action : actions) {
        const QStringList call = action->data().toStringList();
        // Separators and submenu entries carry no call and keep the state they have.
        if (call.size() != 2)
            continue;
        const auto state = client_.commandState(call[0].toStdString(), call[1].toStdString());
        action->setEnabled(state.Enabled);
        action->setVisible(state.Visible);
        // An action becomes checkable the first time its state is checked and stays so; plain
        // commands thus never get a check box. It has to come before setChecked, which does
        // nothing on an action that is not checkable.
        if (state.Checked)
            action->setCheckable(true);
        action->setChecked(state.Checked);
    }
}

bool THostWindow::runProcess(const std::string& process, const std::string& parameters)
{
    // The process gets a writable buffer of fixed capacity, so whatever it writes there does not
    // reach the caller's string.
    std::vector<char> buffer(HostParameterCapacity, '\0');
    CopyToBuffer(parameters, buffer.data(), HostParameterCapacity);
    // The pointer object holds the view until the method returns, so it outlasts the call even
    // when the process changes the current view.
    const auto view = TInterfacePtr<IServerDocumentView>::adopt(client_.GetCurrentView());
    const bool ran = FromHostBool(client_.RunProcess(process.c_str(), buffer.data(), HostParameterCapacity, view.get()));
    // Stream failures met during the process are told once it has returned. The process may also
    // have changed, renamed or closed a document, so titles and states follow.
    reportStreamFailures("use");
    updateTitles();
    refreshStates(nullptr);
    return ran;
}

void THostWindow::keyPressEvent(QKeyEvent* event)
{
    // Commands among the keys that no child took (a server's forms offer
    // theirs to the key table themselves): the key table may run them. Plain
    // editing keys stay where they were typed, so an Enter or a Delete on the
    // tab bar never edits the current document.
    const auto chord = KeyChordOf(*event);
    // Ctrl, Alt or a key from 112 to 135 makes a command. Shift alone does not, so a shifted
    // letter goes on to Qt.
    const bool command = chord && (chord->Ctrl || chord->Alt || (chord->Key >= 112 && chord->Key < 136));
    IGUIManager& manager = client_.guiManager();
    // The check has to come first: RunPendingShortcut takes no key and runs what IsShortcut left
    // pending.
    if (command && FromHostBool(manager.IsShortcut(chord->Key, ToHostBool(chord->Alt), ToHostBool(chord->Shift),
                                                 ToHostBool(chord->Ctrl)))) {
        manager.RunPendingShortcut();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

std::string THostWindow::openProblem(const std::string& path)
{
    struct stat status {};
    // ENOTDIR arises when a part of the path is a file, as in "a.txt/b.txt", and means the same to
    // the user as a missing file.
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "the file does not exist" : std::strerror(errno);
    if (S_ISDIR(status.st_mode))
        return "it is a folder, not a file";
    // Opening a pipe or a device could wait for ever, and reading it never end.
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    // Opening is the real test of read permission, which the mode bits from stat would not settle.
    // The descriptor is closed at once, as the client opens the document separately.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? "you have no permission to read it" : std::strerror(errno);
    ::close(fd);
    return {};
}

void THostWindow::reportStreamFailures(const std::string& operation)
{
    // Taking the failures also empties the list, so a failure is told once. With the operation
    // "read" the message begins: Cannot read "name".
    for (const auto& failure : TakeHostStreamFailures())
        questions_.showError("Cannot " + operation + " \"" + failure.Name + "\": " + std::strerror(failure.Error) + ".");
}

bool THostWindow::openFile(const std::string& path)
{
    if (path.empty()) {
        questions_.showError("Cannot open a file without a name.");
        return false;
    }
    // Works on the text alone: "docs/../a.txt" under /home/user becomes "/home/user/a.txt". Links
    // are not resolved and the file need not exist, so openProblem can still report it by its full
    // name.
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    // Tabs are searched before the file is checked on disk, so a document that is open can be
    // shown even if its file has become unreadable.
    for (int index = 0; index < tabs_->count(); ++index)
        if (hostpaths::sameFile(static_cast<THostDocumentPage*>(tabs_->widget(index))->fileName(), absolute)) {
            tabs_->setCurrentIndex(index);
            rememberRecentFile(absolute);
            return true;
        }
    if (const std::string problem = openProblem(absolute); !problem.empty()) {
        questions_.showError("Cannot open \"" + absolute + "\": " + problem + ".");
        return false;
    }
    // Throws away failures left from earlier work, so the report after the load names those of
    // this load.
    TakeHostStreamFailures();
    const auto document = openDocument(absolute);
    reportStreamFailures("read");
    if (!document) {
        const std::string server = client_.editorName().empty() ? "no server" : "the server " + client_.editorName();
        questions_.showError("Cannot open \"" + absolute + "\": " + server + " made no document for it.");
        return false;
    }
    // The document listener may have made the page during the load. showDocument then finds it and
    // just brings it to the front.
    showDocument(document.get(), true);
    rememberRecentFile(absolute);
    return true;
}

void THostWindow::openChosenFiles()
{
    THostDialogs::TFileRequest request;
    request.Prompt = "Open";
    request.DocumentType = "Text";
    request.FileTypes = InstalledOpenFileFilters();
    // An untitled document has no folder of its own yet, so the start path stays unset for it.
    if (const THostDocumentPage* page = currentPage(); page && !page->isUntitled())
        request.StartPath = std::filesystem::path(page->fileName()).parent_path().string();
    // Files are opened one by one; one that fails is reported by openFile and the rest still
    // follow.
    for (const std::string& path : client_.dialogs().chooseFilesToOpen(request))
        openFile(path);
}

void THostWindow::newDocument()
{
    std::string name;
    // The counter goes up before use and is never set back: with Untitled1.txt in the working
    // folder the first new document is Untitled2.txt, and a closed document's number is not used
    // again.
    do
        name = "Untitled" + std::to_string(++untitledCount_) + ".txt";
    while (std::filesystem::exists(name));
    const auto document = openDocument(name);
    if (!document) {
        questions_.showError("Cannot make a new document: no server made one.");
        return;
    }
    showDocument(document.get(), true);
}

TInterfacePtr<IServerDocument> THostWindow::openDocument(const std::string& file)
{
    return TInterfacePtr<IServerDocument>::adopt(client_.OpenDocument(client_.editorName().c_str(), file.c_str()));
}

void THostWindow::showDocument(IServerDocument* document, bool show)
{
    // Asked first because a document can arrive twice, from the listener and from openFile or
    // newDocument; the second time must not make another tab.
    THostDocumentPage* page = pageOf(document);
    if (!page) {
        page = new THostDocumentPage(document, tabs_);
        applyPanelLayout(page);
        // Dragging one page's splitter sets the width for all. The page being dragged is left out,
        // as it already has that width.
        connect(page, &QSplitter::splitterMoved, this, [this, page] {
            panelWidth_ = page->panelWidth();
            for (int index = 0; index < tabs_->count(); ++index)
                if (tabs_->widget(index) != page)
                    applyPanelLayout(static_cast<THostDocumentPage*>(tabs_->widget(index)));
        });
        // Must happen before addTab: the first tab becomes current as it is added, and
        // currentPageChanged then copies the page's texts to the labels. The exchange also ends
        // the collecting, so later texts go to the current page again.
        if (openingStatus_)
            page->statusTexts() = *std::exchange(openingStatus_, std::nullopt);
        tabs_->addTab(page, QString());
    }
    if (show || tabs_->count() == 1) {
        tabs_->setCurrentWidget(page);
        // A server may have made another view current meanwhile: the
        // current view is always the visible tab's.
        currentPageChanged();
    }
    // Needed for a tab added behind the current one too, which has had an empty caption since
    // addTab.
    updateTitles();
}

THostDocumentPage* THostWindow::pageOf(IServerDocument* document) const
{
    for (int index = 0; index < tabs_->count(); ++index)
        if (auto* page = static_cast<THostDocumentPage*>(tabs_->widget(index)); page->document() == document)
            return page;
    return nullptr;
}

THostDocumentPage* THostWindow::currentPage() const
{
    // The cast holds because the tab widget is given no other kind of widget. With no tab the
    // result is null, which callers have to check.
    return static_cast<THostDocumentPage*>(tabs_->currentWidget());
}

int THostWindow::documentCount() const
{
    return tabs_->count();
}

void THostWindow::currentPageChanged()
{
    THostDocumentPage* page = currentPage();
    // Null tells the client that no view is current, as after the last tab has closed.
    client_.setCurrentView(page ? page->mainView() : nullptr);
    // A panel the page never set reads as empty, which clears the previous page's text. The
    // message label is not among these and keeps its last text across tabs.
    for (const auto& [panel, label] : statusPanels_)
        label->setText(page ? QString::fromStdString(page->statusTexts()[panel]) : QString());
    if (page)
        page->focusMainView();
    updateTitles();
    refreshStates(nullptr);
}

void THostWindow::showStatusText(int32_t panel, const std::string& text)
{
    // A loading document's texts go no further than this map; showDocument hands them to its page.
    if (openingStatus_) {
        (*openingStatus_)[panel] = text;
        return;
    }
    // Stored with the page as well as shown, so that currentPageChanged can bring the text back
    // when the user returns to the tab.
    if (THostDocumentPage* page = currentPage())
        page->statusTexts()[panel] = text;
    const auto found = statusPanels_.find(panel);
    (found == statusPanels_.end() ? messagePanel_ : found->second)->setText(QString::fromStdString(text));
    // Starting a running timer restarts it, so several texts in a row end in one refresh.
    stateRefresh_.start();
}

void THostWindow::updateTitles()
{
    for (int index = 0; index < tabs_->count(); ++index) {
        const auto* page = static_cast<THostDocumentPage*>(tabs_->widget(index));
        const QString name = QFileInfo(QString::fromStdString(page->fileName())).fileName();
        // A changed "/home/user/a.txt" shows as "a.txt *" on its tab, while the window title below
        // has the full path.
        tabs_->setTabText(index, name + (page->isModified() ? " *" : ""));
        tabs_->setTabToolTip(index, QString::fromStdString(page->fileName()));
    }
    const THostDocumentPage* page = currentPage();
    setWindowTitle(page ? QString::fromStdString(page->fileName()) + (page->isModified() ? " *" : "") + " - " + Title
                        : QString(Title));
}

bool THostWindow::saveCurrent()
{
    THostDocumentPage* page = currentPage();
    if (!page)
        return false;
    // An untitled document has no file chosen by the user, so Save turns into Save As.
    return page->isUntitled() ? saveAs(page) : save(page, page->fileName());
}

bool THostWindow::saveCurrentAs()
{
    THostDocumentPage* page = currentPage();
    return page && saveAs(page);
}

bool THostWindow::saveAs(THostDocumentPage* page)
{
    THostDialogs::TFileRequest request;
    request.Save = true;
    request.Prompt = "Save As";
    request.DocumentType = "Text";
    request.FileTypes = {"All Files (*)"};
    request.StartPath = page->fileName();
    const auto path = client_.dialogs().chooseFile(request);
    if (!path || path->empty())
        return false;
    // Brought to the same form as in openFile, so the recent list, which compares names as text,
    // does not hold one file under two spellings.
    return save(page, std::filesystem::absolute(*path).lexically_normal().string());
}

// A save counts as done when the server answers true and no stream failure was recorded. Either
// signal alone is not enough, since writing can fail after the server has given its answer.
bool THostWindow::save(THostDocumentPage* page, const std::string& path)
{
    IServerDocument* document = page->document();
    const std::string oldName = page->fileName();
    // The new name is set before the save and taken back if the save fails, so the page and the
    // titles never keep a name that was not written.
    if (path != oldName)
        document->SetFileName(path.c_str());
    // Clears old failures, which would otherwise make this save look failed.
    TakeHostStreamFailures();
    const bool saved = document->SaveToFile("") != HostFalse;
    const auto failures = TakeHostStreamFailures();
    if (!saved || !failures.empty()) {
        // A save that did not reach the disk leaves the document under its old name.
        if (path != oldName)
            document->SetFileName(oldName.c_str());
        // Without a false answer the server cleared its modified flag, yet
        // the text is not on disk; with one it kept the changes and has told
        // the user why.
        if (saved) {
            // Puts the flag back so that closePage still asks about the changes.
            document->SetModified(HostTrue);
            questions_.showError("Cannot save \"" + path + "\": " + std::strerror(failures.front().Error) + ".");
        }
        updateTitles();
        return false;
    }
    rememberRecentFile(path);
    updateTitles();
    return true;
}

bool THostWindow::closeCurrent()
{
    THostDocumentPage* page = currentPage();
    return page && closePage(page);
}

// Returns false with the page untouched when the user cancels or the save does not succeed. After
// true the page is deleted, and the caller must not use the pointer again.
bool THostWindow::closePage(THostDocumentPage* page)
{
    if (page->isModified()) {
        // Brings the document to the front so the user sees which one the question is about.
        tabs_->setCurrentWidget(page);
        const std::string name = QFileInfo(QString::fromStdString(page->fileName())).fileName().toStdString();
        switch (questions_.askToSaveChanges(name)) {
        case THostQuestions::TAnswer::Cancel: return false;
        case THostQuestions::TAnswer::Yes:
            if (!(page->isUntitled() ? saveAs(page) : save(page, page->fileName())))
                return false;
            break;
        case THostQuestions::TAnswer::No: break;
        }
    }
    page->releaseViews();
    client_.closeDocument(page->document());
    // removeTab takes the page out of the bar without deleting it, hence the delete that follows.
    tabs_->removeTab(tabs_->indexOf(page));
    delete page;
    // Called once the page is gone, so the current view, status panels and title come from the tab
    // now in front, or are cleared when none is left.
    currentPageChanged();
    return true;
}

bool THostWindow::closeAll()
{
    // Index 0 each time, as a successful close moves the next page there. When one is refused, the
    // tabs before it are already closed and stay so.
    while (tabs_->count() > 0)
        if (!closePage(static_cast<THostDocumentPage*>(tabs_->widget(0))))
            return false;
    return true;
}

void THostWindow::closeEvent(QCloseEvent* event)
{
    // Listed before closeAll, which leaves no tabs to list. If the user cancels, nothing is stored
    // and the window stays open.
    const QStringList files = openFiles();
    if (closeAll()) {
        saveWindowState(files);
        event->accept();
    } else {
        event->ignore();
    }
}

QStringList THostWindow::openFiles() const
{
    QStringList files;
    for (int index = 0; index < tabs_->count(); ++index)
        if (const auto* page = static_cast<THostDocumentPage*>(tabs_->widget(index)); !page->isUntitled())
            files << QString::fromStdString(page->fileName());
    return files;
}

void THostWindow::saveWindowState(const QStringList& openFiles)
{
    hostSettings_.setValue(GeometryKey, saveGeometry());
    hostSettings_.setValue(PanelWidthKey, panelWidth_);
    hostSettings_.setValue(PanelsShownKey, panelsShown_);
    hostSettings_.setValue(SessionFilesKey, openFiles);
    // Writes to disk now, without waiting for the event loop, which may be about to end.
    hostSettings_.sync();
}

void THostWindow::restoreWindowState()
{
    restoreGeometry(hostSettings_.value(GeometryKey).toByteArray());
    // Without a stored value the present width stays. A stored 0, a negative number or text that
    // is no number ends up as 1.
    panelWidth_ = std::max(hostSettings_.value(PanelWidthKey, panelWidth_).toInt(), 1);
    // Comes after the width is set, because it lays out the open pages with both values.
    setSearchPanelsShown(hostSettings_.value(PanelsShownKey, true).toBool());
}

void THostWindow::reopenLastSession()
{
    if (!reopensLastSession())
        return;
    for (const QString& file : hostSettings_.value(SessionFilesKey).toStringList())
        if (openProblem(file.toStdString()).empty())
            openFile(file.toStdString());
}

bool THostWindow::reopensLastSession() const
{
    // Off until the user turns it on. The file list is stored at closing either way, so turning it
    // on works with the next start.
    return hostSettings_.value(ReopenKey, false).toBool();
}

void THostWindow::setReopensLastSession(bool reopen)
{
    hostSettings_.setValue(ReopenKey, reopen);
}

void THostWindow::setSearchPanelsShown(bool shown)
{
    panelsShown_ = shown;
    for (int index = 0; index < tabs_->count(); ++index)
        applyPanelLayout(static_cast<THostDocumentPage*>(tabs_->widget(index)));
}

void THostWindow::applyPanelLayout(THostDocumentPage* page)
{
    page->setPanelWidth(panelWidth_);
    page->setPanelsVisible(panelsShown_);
}

QStringList THostWindow::recentFiles() const
{
    return hostSettings_.value(RecentFilesKey).toStringList();
}

void THostWindow::rememberRecentFile(const std::string& path)
{
    // Moves a known file to the front instead of listing it twice: a, b, c with c opened again
    // gives c, a, b. A ninth file pushes out the oldest.
    QStringList files = recentFiles();
    files.removeAll(QString::fromStdString(path));
    files.prepend(QString::fromStdString(path));
    while (files.size() > RecentFileCount)
        files.removeLast();
    hostSettings_.setValue(RecentFilesKey, files);
    rebuildRecentMenu();
}

void THostWindow::rebuildRecentMenu()
{
    // clear also deletes the old entries, which belong to this menu, along with their connections.
    recentMenu_->clear();
    const QStringList files = recentFiles();
    for (int index = 0; index < files.size(); ++index) {
        const QString file = files[index];
        // The first entry reads "&1 /home/user/a.txt", so the digit picks it from the keyboard.
        // The path is copied into the handler because the list is local to this method.
        QAction* action = recentMenu_->addAction(QString("&%1 %2").arg(index + 1).arg(file));
        connect(action, &QAction::triggered, this, [this, file] { openFile(file.toStdString()); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}
