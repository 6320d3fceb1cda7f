#pragma once

// What a host does with a text document: TextEdit.so loaded with dlopen,
// files opened and processes run through the published interfaces only.

#include "framework/InterfacePtr.h"
#include "server/TextCommands.h"
#include "support/LoadedServerTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Answers every modal dialog the server opens while it lives, as a user
// would: types `entries` into the first dialog's edits, reads the texts it
// shows, then presses the button named by the next of `answers` (the last
// one answers all further dialogs). Pop-up lists are closed.
class TDialogAnswerer {
public:
    explicit TDialogAnswerer(QString answer = "OK") : TDialogAnswerer(std::vector<QString>{std::move(answer)}) {}
    explicit TDialogAnswerer(std::vector<QString> answers, std::vector<QString> entries = {})
        : answers(std::move(answers)), entries(std::move(entries))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { answerDialog(); });
        timer.start(0);
    }

    std::vector<std::string> shown;

private:
    void answerDialog()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        for (qsizetype at = 0; at < edits.size() && at < static_cast<qsizetype>(entries.size()); ++at)
            edits[at]->setText(entries[at]);
        entries.clear();
        std::string texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts += (texts.empty() ? "" : " ") + label->text().toStdString();
        shown.push_back(texts);
        const QString answer = answers[std::min(shown.size(), answers.size()) - 1];
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove('&') == answer)
                return button->click();
        dialog->reject();
    }

    std::vector<QString> answers;
    std::vector<QString> entries;
    QTimer timer;
};

class AbiDocument : public LoadedServerTest {
protected:
    // Opens `name` in the test's folder, written with `bytes` first unless
    // they are empty.
    IServerDocument* open(const std::string& name, const std::string& bytes = {})
    {
        const fs::path path = folder / name;
        if (!bytes.empty())
            testpaths::writeFile(path, bytes);
        IServerDocument* document = session.client().OpenDocument("TextEdit", path.c_str());
        if (document)
            document->Release();  // the host keeps it open
        return document;
    }

    static TInterfacePtr<IServerDocumentView> viewOf(IServerDocument* document, int index)
    {
        return TInterfacePtr<IServerDocumentView>::adopt(document->GetView(index));
    }

    static QWidget* formOf(IServerDocument* document, int index)
    {
        return QWidget::find(viewOf(document, index)->GetWindowHandle());
    }

    template <class Control>
    static Control* panelControl(IServerDocument* document, const char* name)
    {
        return formOf(document, 0)->findChild<Control*>(name);
    }

    // Runs a text process on the document's editor view; answers the reply.
    std::string run(IServerDocument* document, const std::string& process, const std::string& parameters = {})
    {
        std::vector<char> buffer(HostParameterCapacity, '\0');
        parameters.copy(buffer.data(), buffer.size() - 1);
        session.client().RunProcess(("TextEdit:" + process).c_str(), buffer.data(), static_cast<int32_t>(buffer.size()),
                                    viewOf(document, 1).get());
        return buffer.data();
    }

    static TInterfacePtr<ITextDocument> textOf(IServerDocument* document)
    {
        return TInterfacePtr<IServerDocument>::share(document).query<ITextDocument>();
    }

    static std::vector<std::string> linesOf(IServerDocument* document)
    {
        const auto text = textOf(document);
        std::vector<std::string> lines;
        for (int32_t index = 0; index < text->GetLineCount(); ++index) {
            char line[512] = {};
            text->GetLine(index, line, sizeof line);
            lines.emplace_back(line);
        }
        return lines;
    }

    static void refocus(IServerDocument* document) { focusAwayAndBack(formOf(document, 1)); }

    std::string status(int32_t panel) { return session.client().guiManager().statusText(panel); }
    std::string bytesOf(const std::string& name) const { return testpaths::readFile(folder / name); }
};

}  // namespace
