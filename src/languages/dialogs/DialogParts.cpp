/*
 * Builds the widgets, rows and key handling that the language dialogs share. The small factories
 * give each widget an object name, and the layout helpers combine them: LayOutFieldsAndGroup puts
 * the caller's fields beside a group box and ends with AddOkCancelRow. Nothing is kept between
 * calls. The two blank checks serve the dialogs' OK handlers, and HandleListKey serves an event
 * filter on a list.
 */
#include "languages/dialogs/DialogParts.h"

#include "framework/TextUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QLineEdit* NewTextEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(static_cast<int>(ShortTextLength));
    return edit;
}

QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so whichever has the focus would take Enter.
    // With this off, Enter stays with the button that AddOkCancelRow makes the default.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* NewCheck(const char* name, const QString& caption, bool checked, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    check->setChecked(checked);
    return check;
}

QGroupBox* NewGroup(const char* name, const QString& caption, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    return group;
}

TOkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout)
{
    TOkCancelButtons buttons{NewButton("OK", QStringLiteral("OK"), &dialog), NewButton("Cancel", QStringLiteral("Cancel"), &dialog)};
    buttons.ok->setDefault(true);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout.addLayout(row);
    return buttons;
}

QHBoxLayout* NewListWithButtons(QWidget* list, std::initializer_list<QPushButton*> buttons, QWidget* owner)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch(1);
    // Without an owner the layout has no parent yet, and the caller has to add it to another
    // layout.
    auto* layout = new QHBoxLayout(owner);
    layout->addWidget(list, 1);
    layout->addLayout(column);
    return layout;
}

QGridLayout* NewPairFields(QLabel* leftLabel, QLineEdit* left, QLabel* rightLabel, QLineEdit* right)
{
    auto* fields = new QGridLayout;
    fields->addWidget(leftLabel, 0, 0);
    fields->addWidget(left, 0, 1);
    fields->addWidget(rightLabel, 1, 0);
    fields->addWidget(right, 1, 1);
    return fields;
}

QGroupBox* NewKindGroup(const QString& caption, const std::vector<TKindButton>& buttons, QButtonGroup& kinds,
                        int checked, QWidget* parent, std::function<void()> changed)
{
    QGroupBox* group = NewGroup("KindGroup", caption, parent);
    auto* radios = new QVBoxLayout(group);
    for (size_t kind = 0; kind < buttons.size(); ++kind) {
        auto* radio = new QRadioButton(buttons[kind].caption, group);
        radio->setObjectName(buttons[kind].name);
        // The id is the index in `buttons`, so the order of that vector decides the kind numbers.
        kinds.addButton(radio, static_cast<int>(kind));
        radios->addWidget(radio);
    }
    // Checked before the signal is connected, so the starting choice does not run `changed`. An id
    // outside the list finds no button and leaves the group unchecked.
    if (QAbstractButton* selected = kinds.button(checked))
        selected->setChecked(true);
    // A switch from one radio to another toggles both, one off and one on. Acting only on the
    // second runs `changed` once. With `group` as context the connection ends when the group is
    // destroyed.
    QObject::connect(&kinds, &QButtonGroup::idToggled, group, [changed = std::move(changed)](int, bool on) {
        if (on)
            changed();
    });
    return group;
}

TOkCancelButtons LayOutFieldsAndGroup(QDialog& dialog, QLayout* fields, QGroupBox* group, std::function<void()> ok)
{
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(group);
    // Installs itself as the dialog's layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    const TOkCancelButtons buttons = AddOkCancelRow(dialog, *layout);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, std::move(ok));
    return buttons;
}

bool IsBlankEdit(const QLineEdit& edit)
{
    return TrimmedView(FromQString(edit.text())).empty();
}

bool FocusFirstBlank(std::initializer_list<QLineEdit*> edits)
{
    // The order of the list is the order of the search: with two blank edits the first one listed
    // gets the focus.
    for (QLineEdit* edit : edits) {
        if (edit && IsBlankEdit(*edit)) {
            edit->setFocus();
            return true;
        }
    }
    return false;
}

bool HandleListKey(const QEvent& event, QPushButton* add, QPushButton* remove, QPushButton* edit)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    // Main and keypad Enter count alike, and modifiers are not looked at.
    QPushButton* button = key == Qt::Key_Insert                            ? add
                          : key == Qt::Key_Delete                          ? remove
                          : key == Qt::Key_Return || key == Qt::Key_Enter ? edit
                                                                           : nullptr;
    if (!button)
        return false;
    // The key counts as handled even when its button is disabled. Delete with a disabled Remove
    // button does nothing, and the caller is still told to swallow it.
    if (button->isEnabled())
        button->click();
    return true;
}
