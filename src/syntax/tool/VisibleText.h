#pragma once

#include <string>
#include <string_view>

// Text bytes are Latin-1; output is UTF-8. Control characters other than tab
// are written as their visible pictures (U+2400 block), so a text file cannot
// send escape sequences to the terminal that shows the output.
void AppendVisible(std::string& out, std::string_view text);

// As AppendVisible, with &, < and > escaped for HTML.
void AppendHtml(std::string& out, std::string_view text);
