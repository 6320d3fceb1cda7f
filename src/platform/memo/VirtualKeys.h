#pragma once

#include <cstdint>

// Windows virtual-key codes, the key codes of this component; letters and
// digits are their upper-case character codes ('A', '0').
namespace vk {

constexpr uint16_t Back = 8;
constexpr uint16_t Tab = 9;
constexpr uint16_t Return = 13;
constexpr uint16_t Shift = 16;
constexpr uint16_t Control = 17;
constexpr uint16_t Menu = 18;  // Alt
constexpr uint16_t Escape = 27;
constexpr uint16_t Prior = 33;  // Page Up
constexpr uint16_t Next = 34;   // Page Down
constexpr uint16_t End = 35;
constexpr uint16_t Home = 36;
constexpr uint16_t Left = 37;
constexpr uint16_t Up = 38;
constexpr uint16_t Right = 39;
constexpr uint16_t Down = 40;
constexpr uint16_t Insert = 45;
constexpr uint16_t Delete = 46;
constexpr uint16_t F1 = 112;
constexpr uint16_t OpenBracket = 219;   // the key of [ and {
constexpr uint16_t CloseBracket = 221;  // the key of ] and }

constexpr bool IsModifier(uint16_t key)
{
    return key == Shift || key == Control || key == Menu;
}

}  // namespace vk
