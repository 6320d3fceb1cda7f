#pragma once

// A small server built on the framework's module, document and view classes,
// whose documents show a plain Qt editor: enough for the host's window to
// embed views, run processes and ask their states as it does with a real
// server. Files are read directly and written through the host's streams.

#include "framework/forms/ServerDocumentView.h"
#include "framework/forms/ServerModule.h"
#include "framework/ParameterList.h"
#include "host/HostApi.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TFakeEditorDocument final : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

    QPlainTextEdit* editor = nullptr;
    int saves = 0;
    // As the text server does: a failed save answers false and keeps the
    // changes, the server having told the user itself.
    bool answersFailedSaves = false;

    int32_t LoadFromFile() override
    {
        std::ifstream file(GetFileName(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        editor->setPlainText(QString::fromLatin1(text.str()));
        editor->document()->setModified(false);
        // As a text window does when it is ready, before the host shows it.
        const auto client = TInterfacePtr<IClient>::adopt(TInterfacePtr<IServerModule>::adopt(GetModule())->GetClient());
        const auto manager = TInterfacePtr<IGUIManager>::adopt(client->GetGUIManager());
        manager->SetStatusText(1, "1: 1");
        return HostTrue;
    }
    int32_t SaveToFile(const char*) override
    {
        ++saves;
        const std::string text = editor->toPlainText().toStdString();
        const intptr_t stream = VFSAPI_VFS_StreamCreate(GetFileName(), 0xFFFF);
        VFSAPI_VFS_StreamWrite(stream, text.data(), static_cast<int32_t>(text.size()));
        VFSAPI_VFS_StreamDestroy(stream);
        if (answersFailedSaves && stream == 0)
            return HostFalse;
        // A server that does not answer: saved or not, the text counts as saved.
        editor->document()->setModified(false);
        return HostTrue;
    }
    int32_t GetModified() override { return ToHostBool(editor->document()->isModified()); }
    void SetModified(int32_t modified) override { editor->document()->setModified(FromHostBool(modified)); }
    int32_t IsUnmodified() override { return ToHostBool(!editor->document()->isModified()); }

protected:
    void CreateViews() override
    {
        auto* panel = new QLabel("Search panel");
        panel->setWindowTitle("Search");
        editor = new QPlainTextEdit;
        AddView(new TServerDocumentView(true, "FakeSearchPanel", this, panel));
        AddView(new TServerDocumentView(false, "FakeEditor", this, editor));
    }
};

// Processes: "Undo" (enabled when the editor can undo), "WordWrap" with
// "Limit" (checked for the limit last set), "Goto", which only counts,
// "OpenFile" with "File" (opened through the host, then shown unless "Show"
// is False) and "Options", a modal dialog whose button "More" opens a second one.
class TFakeEditorModule final : public TServerModule {
public:
    static constexpr const char* Description =
        "[Server]\nName=Fake\nLibrary=Fake.so\n[Processes]\nUndo\nWordWrap\nGoto\nOpenFile\nOptions\n"
        "[Menus]\nEdit|&Undo|Undo\nView>Word Wrap|&None|WordWrap|Limit=None\n"
        "View>Word Wrap|&Window|WordWrap|Limit=Window\nSearch|&Go to Line|Goto\n"
        "[ToolBar]\nUndo|Undo|edit-undo\n[Keys]\nCtrl+Z|Undo\nCtrl+G|Goto\nCtrl+Shift+1|Goto\nDel|Goto\n";

    explicit TFakeEditorModule(IClient* client) : TServerModule(client, "Fake")
    {
        CommandLauncher().RegisterCommand(
            "Undo", [this](IServerDocumentView* view, char*, int32_t) { if (auto* d = documentOf(view)) d->editor->undo(); },
            [this](IServerDocumentView* view, const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) {
                auto* document = documentOf(view);
                *enabled = ToHostBool(document && document->editor->document()->isUndoAvailable());
            });
        CommandLauncher().RegisterCommand(
            "WordWrap",
            [this](IServerDocumentView*, char* parameters, int32_t) { wrap = limitOf(parameters); },
            [this](IServerDocumentView*, const char* parameters, int32_t*, int32_t* checked, int32_t*, char*, char*) {
                *checked = ToHostBool(limitOf(parameters) == wrap);
            });
        CommandLauncher().RegisterCommand("Goto", [this](IServerDocumentView* view, char*, int32_t) {
            gotoViews.push_back(view);
        });
        CommandLauncher().RegisterCommand("OpenFile", [this](IServerDocumentView*, char* parameters, int32_t) {
            std::string file, show;
            GetParameter(parameters, "File", file);
            const auto client = TInterfacePtr<IClient>::adopt(GetClient());
            const auto document = TInterfacePtr<IServerDocument>::adopt(client->OpenDocument("Fake", file.c_str()));
            if (document && !(GetParameter(parameters, "Show", show) && show == "False"))
                client->ShowDocument(document.get());
        });
        CommandLauncher().RegisterCommand("Options", [this](IServerDocumentView*, char*, int32_t) {
            dialogResults.push_back(runDialog("Options", true));
        });
    }

    // A settings notice as "code:module of its document".
    void ReceiveNotification(INotification* notification) override
    {
        const auto document = TInterfacePtr<IServerDocument>::adopt(notification->GetDocument());
        const auto module = document ? TInterfacePtr<IServerModule>::adopt(document->GetModule()) : nullptr;
        notices.push_back(std::to_string(notification->GetCode()) + ":" + (module ? module->GetModuleName() : ""));
    }

    std::vector<std::string> notices;
    std::string wrap = "None";
    std::vector<IServerDocumentView*> gotoViews;
    std::vector<int> dialogResults;   // of "Options", then of "More" when it opened

    static TFakeEditorDocument* documentOf(IServerDocumentView* view)
    {
        if (!view)
            return nullptr;
        const auto document = TInterfacePtr<IServerDocument>::adopt(view->GetOwnerDocument());
        return dynamic_cast<TFakeEditorDocument*>(static_cast<TServerDocument*>(document.get()));
    }

protected:
    TServerDocument* NewDocument(const char* kind, const char* fileName) override
    {
        return NewServerDocument<TFakeEditorDocument>(this, kind, fileName);
    }

private:
    int runDialog(const QString& title, bool withMore)
    {
        QDialog dialog;
        dialog.setWindowTitle(title);
        dialog.setMinimumSize(withMore ? 300 : 200, 120);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(title + " dialog"));
        if (withMore) {
            auto* more = new QPushButton("More...");
            more->setObjectName("More");
            QObject::connect(more, &QPushButton::clicked, [this] { dialogResults.push_back(runDialog("More", false)); });
            layout->addWidget(more);
        }
        return dialog.exec();
    }

    static std::string limitOf(const char* parameters)
    {
        const std::string text = parameters ? parameters : "";
        const auto equals = text.find('=');
        return equals == std::string::npos ? std::string() : text.substr(equals + 1);
    }
};
