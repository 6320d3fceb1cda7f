#pragma once

#include "HostClient.h"
#include "HostEditorSettings.h"
#include "HostQuestions.h"
#include "ServerDescription.h"

#include <QMainWindow>
#include <QSettings>
#include <QTimer>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class THostDocumentPage;

// The reference host's main window: documents in tabs, each with the views
// its server gives; the menus, tool bar and keys of the servers'
// descriptions around the host's own file commands; the status bar the
// servers write into. Every entry runs a process: the servers' as
// "Name:Process", the host's own as "Client:" + command.
class THostWindow final : public QMainWindow {
public:
    THostWindow(THostClient& client, const std::vector<TServerDescription>& descriptions, THostQuestions& questions,
                QWidget* parent = nullptr);
    ~THostWindow() override;

    // Opens a file in a new tab, or shows its tab when it is open already.
    // A file that cannot be opened is reported to the user; false then.
    bool openFile(const std::string& path);
    // Asks for files to open, with a type filter per language, and opens them.
    void openChosenFiles();
    void newDocument();
    // False when the document stays unsaved (cancelled or failed).
    bool saveCurrent();
    bool saveCurrentAs();
    // Asks first when the document has changes; false when it stays open.
    bool closeCurrent();
    // Asks for every changed document; false when one stays open.
    bool closeAll();

    int documentCount() const;
    THostDocumentPage* currentPage() const;
    QMenu* menu(const QString& path) const;
    QToolBar* toolBar() const { return toolBar_; }
    QString statusPanelText(int panel) const;
    QStringList recentFiles() const;

    // The window as the user left it: size, place, maximised state, the
    // panels' width and whether they show. Kept when the window closes.
    void restoreWindowState();
    // Opens the files of the last session when the user asked for that.
    void reopenLastSession();
    bool reopensLastSession() const;
    void setReopensLastSession(bool reopen);
    bool searchPanelsShown() const { return panelsShown_; }
    void setSearchPanelsShown(bool shown);
    int panelWidth() const { return panelWidth_; }

    // Runs a prefixed process on the current view, parameters given.
    bool runProcess(const std::string& process, const std::string& parameters = {});
    // Brings the enabled and checked states of the menu's entries (or of
    // the tool bar, when null) up to date.
    void refreshStates(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void registerHostCommands();
    void buildMenus(const std::vector<TServerDescription>& descriptions);
    void buildFileMenu(const std::vector<TServerDescription>& descriptions);
    void bindMenuKeys();
    void addServerItems(const TServerDescription& description, const QString& topMenu);
    void buildToolBar(const std::vector<TServerDescription>& descriptions);
    void buildStatusBar();
    QMenu* menuFor(const std::vector<std::string>& path);
    QAction* processAction(const QString& caption, const std::string& process, const std::string& parameters);
    QAction* toolAction(const QString& caption, const std::string& process);

    bool saveAs(THostDocumentPage* page);
    bool save(THostDocumentPage* page, const std::string& path);
    bool closePage(THostDocumentPage* page);
    // Why the file cannot be opened, or empty when it can.
    static std::string openProblem(const std::string& path);
    void reportStreamFailures(const std::string& operation);
    // The client's document for the file, loaded.
    TInterfacePtr<IServerDocument> openDocument(const std::string& file);
    // The document's tab, made first when it has none; made current when
    // `show` or when it is the only one.
    void showDocument(IServerDocument* document, bool show);
    THostDocumentPage* pageOf(IServerDocument* document) const;
    void currentPageChanged();
    void showStatusText(int32_t panel, const std::string& text);
    void updateTitles();
    void rememberRecentFile(const std::string& path);
    void saveWindowState(const QStringList& openFiles);
    QStringList openFiles() const;
    void applyPanelLayout(THostDocumentPage* page);
    void rebuildRecentMenu();

    THostClient& client_;
    THostQuestions& questions_;
    THostEditorSettings settings_;
    // The host's own settings: recent files, the window's place and session.
    // Written back when Qt's event loop gets to it, or at the end.
    QSettings hostSettings_;
    QTabWidget* tabs_;
    QToolBar* toolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::map<QString, QMenu*> menus_;
    // The icon-theme name of a process's picture, for its tool button and menu entry.
    std::map<std::string, QString> processIcons_;
    std::map<int32_t, QLabel*> statusPanels_;
    // The left panel: the texts of every other panel number. A widget of the
    // bar, not its message, so the tips menus and buttons show while
    // hovered only cover it.
    QLabel* messagePanel_ = nullptr;
    // While a document loads: the status texts it sets.
    std::optional<std::map<int32_t, std::string>> openingStatus_;
    QTimer stateRefresh_;
    int untitledCount_ = 0;
    int panelWidth_;
    bool panelsShown_ = true;
};
