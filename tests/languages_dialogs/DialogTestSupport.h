#pragma once

#include "framework/forms/EDAClientMessageForm.h"
#include "framework/forms/ModalRunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The child of `parent` named `name`, failing the test when there is none.
template <class Widget>
Widget* Child(const QWidget& parent, const char* name)
{
    Widget* child = parent.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

inline void Click(const QWidget& parent, const char* name)
{
    if (auto* button = Child<QAbstractButton>(parent, name))
        button->click();
}

inline void Type(const QWidget& parent, const char* name, const std::string& text)
{
    if (auto* edit = Child<QLineEdit>(parent, name))
        edit->setText(QString::fromLatin1(text.c_str()));
}

inline std::string EditText(const QWidget& parent, const char* name)
{
    const auto* edit = Child<QLineEdit>(parent, name);
    return edit ? edit->text().toStdString() : std::string();
}

inline bool Enabled(const QWidget& parent, const char* name)
{
    const auto* widget = Child<QWidget>(parent, name);
    return widget && widget->isEnabled();
}

// Answers the modal dialogs that open while it lives, one step each, in the
// order they open (a step may open further dialogs, which take the next
// steps). It notes every dialog: its caption, and for a message box its text.
// A dialog that finds no step left stays unanswered and closes as by its frame.
class TDialogScript {
public:
    using TStep = std::function<void(QDialog&)>;

    explicit TDialogScript(std::vector<TStep> steps)
        : steps_(steps.begin(), steps.end()), scope_([this](QDialog& dialog) { Answer(dialog); })
    {
    }
    ~TDialogScript() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialogs did not open"; }

    std::vector<std::string> Seen;

private:
    void Answer(QDialog& dialog)
    {
        const auto* message = dynamic_cast<const TEDAClientMessageForm*>(&dialog);
        Seen.push_back(message ? message->Text().toStdString() : dialog.windowTitle().toStdString());
        if (steps_.empty())
            return;
        const TStep step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    }

    std::deque<TStep> steps_;
    TModalDriverScope scope_;
};

// Steps: press a button; type into the edit named `edit` and press OK.
inline TDialogScript::TStep Press(const char* button)
{
    return [button](QDialog& dialog) { Click(dialog, button); };
}

inline TDialogScript::TStep TypeOk(const char* edit, const std::string& text)
{
    return [edit, text](QDialog& dialog) {
        Type(dialog, edit, text);
        Click(dialog, "OK");
    };
}

// A step that checks what an item dialog shows before answering it.
inline TDialogScript::TStep Expecting(const char* edit, const std::string& shown, TDialogScript::TStep then)
{
    return [edit, shown, then](QDialog& dialog) {
        EXPECT_EQ(EditText(dialog, edit), shown);
        then(dialog);
    };
}
