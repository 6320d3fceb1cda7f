#pragma once

#include "framework/forms/FormWithHelp.h"

#include <QWidget>

// The base of the forms the host embeds as views: with F1 and what's-this
// help (FormWithHelp.h), every key kept from focus navigation (Tab stays in
// the view), and each key press that no control of the form took offered
// to the host's shortcuts (ForwardKeyToHost).
class TServerViewForm : public QWidget {
    Q_OBJECT

public:
    explicit TServerViewForm(QWidget* parent = nullptr);

    TFormWithHelp& Help() const { return *help; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    TFormWithHelp* help;  // a child object
};
