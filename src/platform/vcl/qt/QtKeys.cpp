/*
 * Translates a Qt key and its modifiers into a Windows virtual-key code. Digits, letters and F1 to
 * F24 lie in unbroken ranges and are answered by arithmetic first; other keys are searched for in
 * constant tables, the keypad's before the general one when the keypad modifier is set. A key
 * found nowhere gives 0.
 */
#include "platform/vcl/qt/QtKeys.h"

#include "platform/memo/VirtualKeys.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of a lookup. Several Qt keys may share a code, because Qt names the character typed and
// the virtual key names the key pressed: semicolon and colon both give 186.
struct KeyPair {
    int qt;
    uint16_t virtualKey;
};

// Keys whose code differs from their Qt key. Letters and digits share their
// codes; F1 to F24 follow on from F1.
constexpr KeyPair KeyTable[] = {
    {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},          {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},    {Qt::Key_Enter, vk::Return},     {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},  {Qt::Key_Alt, vk::Menu},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},          {Qt::Key_Escape, vk::Escape},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, vk::Prior},     {Qt::Key_PageDown, vk::Next},    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},        {Qt::Key_Left, vk::Left},        {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},      {Qt::Key_Down, vk::Down},        {Qt::Key_Print, 44},
    {Qt::Key_Insert, vk::Insert},    {Qt::Key_Delete, vk::Delete},    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},          {Qt::Key_ScrollLock, 145},       {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},            {Qt::Key_Equal, 187},            {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},            {Qt::Key_Less, 188},             {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},       {Qt::Key_Period, 190},           {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},            {Qt::Key_Question, 191},         {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},       {Qt::Key_BracketLeft, 219},      {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},        {Qt::Key_Bar, 220},              {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},       {Qt::Key_Apostrophe, 222},       {Qt::Key_QuoteDbl, 222},
    // The shifted digits keep their digit's code, so Ctrl+Shift+1 is '1'.
    {Qt::Key_Exclam, '1'},           {Qt::Key_At, '2'},               {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},           {Qt::Key_Percent, '5'},          {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},        {Qt::Key_Asterisk, '8'},         {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The number pad's own codes.
constexpr KeyPair KeypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},    {Qt::Key_Enter, vk::Return},
};

// Takes the table as auto because the two arrays differ in length. The 0 for "not found" means
// that no row may hold 0 as its code.
uint16_t Find(const auto& table, int qtKey)
{
    const auto found = std::ranges::find(table, qtKey, &KeyPair::qt);
    return found == std::end(table) ? 0 : found->virtualKey;
}

}  // namespace

uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Key_5 gives 96 + 5 = 101 on the number pad and 53, the character '5', elsewhere.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<uint16_t>(keypad ? 96 + (qtKey - Qt::Key_0) : qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<uint16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<uint16_t>(vk::F1 + (qtKey - Qt::Key_F1));
    // The pad's table must come first: an asterisk is 106 there but '8' in the general table. Pad
    // keys without a row of their own, such as Home, go on to the general table.
    if (keypad)
        if (const uint16_t code = Find(KeypadTable, qtKey))
            return code;
    return Find(KeyTable, qtKey);
}
