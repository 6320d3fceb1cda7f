#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text bytes are Latin-1; output is UTF-8. Control characters other than tab
// are written as their visible pictures (U+2400 block), so a text file cannot
// send escape sequences to the terminal that shows the output. Written from
// out on, which has room for MaxVisibleBytes a character; answers the end of
// what was written.
constexpr std::size_t MaxVisibleBytes = 3;
char* WriteVisible(char* out, std::string_view text);

// As WriteVisible, with &, < and > escaped for HTML.
constexpr std::size_t MaxHtmlBytes = 5;
char* WriteHtml(char* out, std::string_view text);
void AppendHtml(std::string& out, std::string_view text);
