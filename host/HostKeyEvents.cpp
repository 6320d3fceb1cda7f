/*
 * Translates a Qt key press into the chord form that the key bindings are stored under.
 */
#include "HostKeyEvents.h"

#include "platform/memo/VirtualKeys.h"
#include "platform/vcl/qt/QtKeys.h"

#include <QKeyEvent>

std::optional<TKeyChord> KeyChordOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const uint16_t key = VirtualKeyOf(event.key(), modifiers);
    if (key == 0 || vk::IsModifier(key))
        return std::nullopt;
    // Qt reports Shift+Tab as a key of its own, Backtab, so that key counts as Shift held.
    const bool shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    return TKeyChord{key, modifiers.testFlag(Qt::AltModifier), shift, modifiers.testFlag(Qt::ControlModifier)};
}
