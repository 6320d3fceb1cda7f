#pragma once

// Drives the modal dialogs of a test through the modal seam.

#include "framework/forms/ModalRunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A named control of a dialog; fails the test when it is missing.
template <typename Control>
Control& Find(QWidget& dialog, const char* name)
{
    auto* control = dialog.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

// Whether the named control has the dialog's focus (also while the
// dialog's window is not the active one, as offscreen).
inline bool Focused(QWidget& dialog, const char* name)
{
    return dialog.window()->focusWidget() == &Find<QWidget>(dialog, name);
}

inline void Press(QWidget& dialog, const char* button)
{
    Find<QAbstractButton>(dialog, button).click();
}

inline void Type(QWidget& dialog, const char* edit, const QString& text)
{
    Find<QLineEdit>(dialog, edit).setText(text);
}

// Answers each dialog run with the next step; a run beyond the last step
// fails the test.
class TScriptedDriver {
public:
    using Step = std::function<void(QDialog&)>;

    explicit TScriptedDriver(std::vector<Step> steps)
        : steps_(std::move(steps)), scope_([this](QDialog& dialog) { Run(dialog); })
    {
    }

    size_t Runs() const { return runs_; }

private:
    void Run(QDialog& dialog)
    {
        ASSERT_LT(runs_, steps_.size()) << "a dialog more than expected: " << dialog.objectName().toStdString();
        steps_[runs_++](dialog);
    }

    std::vector<Step> steps_;
    size_t runs_ = 0;
    TModalDriverScope scope_;
};
