#pragma once

#include "platform/vcl/qt/QtText.h"
#include "framework/forms/ModalRunner.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QEvent;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A one-line edit that takes at most ShortTextLength characters.
QLineEdit* NewTextEdit(const char* name, QWidget* parent);
QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent);
QCheckBox* NewCheck(const char* name, const QString& caption, bool checked, QWidget* parent);
QGroupBox* NewGroup(const char* name, const QString& caption, QWidget* parent);

// "OK" (the default button) and "Cancel" on the right of a new row at the
// end of `layout`; Cancel rejects the dialog, OK is wired by the caller to
// its own check.
struct TOkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
TOkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

// `list` with `buttons` stacked at its right from the top; the layout of
// `owner` when one is given.
QHBoxLayout* NewListWithButtons(QWidget* list, std::initializer_list<QPushButton*> buttons, QWidget* owner = nullptr);

// The left edit above the right one, each beside its label.
QGridLayout* NewPairFields(QLabel* leftLabel, QLineEdit* left, QLabel* rightLabel, QLineEdit* right);

// One radio button for each kind, in a box named "KindGroup"; a button's id
// in `kinds` is its kind, its object name the kind's name. The button of
// `checked` starts checked (none if out of range); `changed` runs whenever
// another kind becomes checked.
struct TKindButton {
    QString name;
    QString caption;
};
QGroupBox* NewKindGroup(const QString& caption, const std::vector<TKindButton>& buttons, QButtonGroup& kinds,
                        int checked, QWidget* parent, std::function<void()> changed);

// The fields with a group box on their right, above an OK/Cancel row whose
// OK runs `ok`.
TOkCancelButtons LayOutFieldsAndGroup(QDialog& dialog, QLayout* fields, QGroupBox* group, std::function<void()> ok);

// Shows a form of a left and right text and a kind; true on OK, with what
// the form holds copied out.
template <class Form>
bool RunPairForm(Form& form, std::string& left, std::string& right, int& kind)
{
    if (form.ShowModal() != mrOk)
        return false;
    left = form.Left();
    right = form.Right();
    kind = form.Kind();
    return true;
}

// The keys of the dialogs' lists: Insert adds, Delete removes, Enter edits,
// each only while its button is enabled. True when the key was one of them.
bool HandleListKey(const QEvent& event, QPushButton* add, QPushButton* remove, QPushButton* edit);

// Blank is empty once the characters 0 to 32 are trimmed from both ends.
bool IsBlankEdit(const QLineEdit& edit);
// Puts the focus on the first blank edit of the list (nullptr entries are
// skipped) and answers true; false when every one holds text.
bool FocusFirstBlank(std::initializer_list<QLineEdit*> edits);
