/*
 * Copies the Shift, Control and Alt flags into a TShiftState; other modifiers, such as Meta, are
 * dropped.
 */
#include "platform/memo/widget/VirtualKeyMap.h"

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    TShiftState state;
    state.Set(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    state.Set(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    state.Set(ssAlt, modifiers.testFlag(Qt::AltModifier));
    return state;
}
