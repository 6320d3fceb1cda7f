#pragma once

#include <string>
#include <string_view>

// 8-bit text is Latin-1 on this platform: case folding covers ASCII letters
// and the Latin-1 letters, as the Windows ANSI functions fold their code page.
char AnsiUpperCase(char c);
std::string AnsiUpperCase(std::string_view text);
bool AnsiSameText(std::string_view a, std::string_view b);
bool AnsiContainsText(std::string_view text, std::string_view part);

// The blanks the profile functions strip around lines, names and values:
// TAB, LF, VT, FF, CR, space and Ctrl-Z.
bool IsProfileBlank(char c);
std::string_view TrimProfileBlanks(std::string_view text);
std::string_view TrimLeadingProfileBlanks(std::string_view text);
std::string_view TrimTrailingProfileBlanks(std::string_view text);
