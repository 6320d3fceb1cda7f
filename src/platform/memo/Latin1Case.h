#pragma once

#include <string>

// Case conversion of 8-bit text read as Latin-1: ASCII letters and the
// accented letters 0xC0-0xDE / 0xE0-0xFE (without the signs 0xD7 and 0xF7).
// Letters without a Latin-1 partner (0xDF, 0xFF, 0xB5) stay as they are.
namespace latin1 {

char ToUpper(char c);
char ToLower(char c);
std::string Upper(std::string text);
std::string Lower(std::string text);

}  // namespace latin1
