/*
 * Offers unhandled key presses to the host and lets them go on to the parent widget when the host
 * does not take them.
 */
#include "framework/forms/ServerViewForm.h"

#include "framework/HostGUI.h"
#include "platform/vcl/qt/QtKeys.h"

#include <QKeyEvent>

TServerViewForm::TServerViewForm(QWidget* parent) : QWidget(parent), help(new TFormWithHelp(*this)) {}

void TServerViewForm::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const uint16_t key = VirtualKeyOf(event->key(), modifiers);
    if (key != 0 && ForwardKeyToHost(key, modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::ShiftModifier),
                                     modifiers.testFlag(Qt::ControlModifier)))
        return;
    event->ignore();
}

bool TServerViewForm::focusNextPrevChild(bool)
{
    // False tells Qt that focus did not move, so Tab arrives in keyPressEvent like other keys.
    return false;
}
