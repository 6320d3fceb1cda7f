#pragma once

#include "platform/win/HelpIdentifiers.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <string>

class QWidget;

// The help files of the server's forms, in the "Help" folder beside the
// host's executable: the main file (F1 on forms) and the popup file (F1 on
// tab pages, what's-this on controls) after the library's base name, and the
// master file whose topic 1 stands in when no topic is found.
struct THelpFiles {
    std::string folder;
    std::string mainFile;
    std::string popupFile;
    std::string masterFile;
};

// The files in force; set at library load, tests set their own.
THelpFiles& ServerHelpFiles();
// The files of the library `baseName` ("TextEdit") below `hostFolder`.
THelpFiles HelpFilesFor(const std::string& hostFolder, const std::string& baseName);

// Topic 1 of the master help file as a popup at the mouse, owned by `owner`:
// the help of a window without a topic of its own.
void ShowMasterHelpPopup(const QWidget& owner);

// The help of one form, a dialog or a view form, as a child object of it:
// F1 shows the topic of the nearest help container of the focused control
// (a tab page, a tab widget's current page, else the form), what's-this
// (the caption's "?", or Shift+F1) the popup topic of the control clicked. Containers are
// looked up as "Dlg_" + their object name, controls as "Dlg_" + the form's
// name (or its class name without the "T") + "_" + their object name.
// The tables of the main and popup files are read once, on first use.
class TFormWithHelp : public QObject {
    Q_OBJECT

public:
    explicit TFormWithHelp(QWidget& form);

    // F1 help for `control` (the focused one, or the form).
    void ShowHelp(QWidget* control);
    // What's-this popup for `control` at the screen position.
    void ShowControlPopupHelp(QWidget* control, QPoint mouse);
    // A help context, 0 when none: "Dlg_" + prefix + "_" + key, or key
    // without a prefix, in `helpFile`'s identifier table or the one it
    // redirects to.
    int32_t FindHelpContext(const std::string& key, const std::string& prefix, const std::string& helpFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isContainer(const QWidget& widget) const;
    const std::string& fileOf(const QWidget& container) const;
    int32_t ownContext(const QWidget& container);
    QWidget* firstContainerBelow(const QWidget& parent) const;
    QWidget* withTopic(QWidget* container);
    int32_t popupContext(const std::string& controlName, const std::string& containerName, const std::string& tail);
    THelpIdentifiers& tableOf(const std::string& helpFile);
    int32_t redirectedContext(const std::string& target);

    QWidget& form;
    THelpIdentifiers mainTable;
    THelpIdentifiers popupTable;
    THelpIdentifiers otherTable;  // a file no table of the form is kept for
};
