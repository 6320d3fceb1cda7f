#pragma once

#include "HostDialogs.h"
#include "HostQuestions.h"

#include <QPointer>

#include <string>

class QWidget;
class THostHelpWindow;

// The windowed host's answers: Qt's file and colour dialogs, its help
// window, and message boxes for its own questions. Dialogs are owned by the
// main window once it is known.
class THostWindowDialogs final : public THostDialogs, public THostQuestions {
public:
    explicit THostWindowDialogs(std::string helpFolder) : helpFolder_(std::move(helpFolder)) {}
    ~THostWindowDialogs() override;

    void setOwner(QWidget* owner) { owner_ = owner; }

    std::optional<std::string> chooseFile(const TFileRequest& request) override;
    std::vector<std::string> chooseFilesToOpen(const TFileRequest& request) override;
    std::optional<uint32_t> chooseColor(uint32_t initial) override;
    void showHelpTopic(const std::string& topic) override;

    TAnswer askToSaveChanges(const std::string& documentName) override;
    void showError(const std::string& text) override;

    // The filter line of a file dialog: "Text File (*.txt)" stays as it is,
    // a bare pattern list "*.vhd *.v" gets the document type as its label,
    // and "*.*" takes every file.
    static QString fileFilters(const TFileRequest& request);

private:
    std::string helpFolder_;
    QPointer<QWidget> owner_;
    QPointer<THostHelpWindow> helpWindow_;
};
