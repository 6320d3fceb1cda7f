#include "HostKeyEvents.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, int32_t>, 17> specialKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
}};

// Shift turns the digit keys into these on the common layouts; the chord
// keeps the digit, as a virtual-key code does.
constexpr std::array<std::pair<int, int32_t>, 10> shiftedDigits = {{
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
}};

std::optional<int32_t> virtualKeyOf(int key, bool shift)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (const auto& [qtKey, virtualKey] : specialKeys)
        if (qtKey == key)
            return virtualKey;
    if (shift)
        for (const auto& [qtKey, digit] : shiftedDigits)
            if (qtKey == key)
                return digit;
    return std::nullopt;
}

}  // namespace

std::optional<TKeyChord> KeyChordOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    const auto key = virtualKeyOf(event.key(), shift);
    if (!key)
        return std::nullopt;
    return TKeyChord{*key, modifiers.testFlag(Qt::AltModifier), shift, modifiers.testFlag(Qt::ControlModifier)};
}
