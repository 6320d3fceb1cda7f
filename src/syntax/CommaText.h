#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comma text of keyword lists: words separated by commas; a word holding
// a blank, a control character, a comma or a double quote is quoted, inner
// quotes doubled.
std::vector<std::string> SplitCommaText(std::string_view text);
std::string JoinCommaText(const std::vector<std::string>& words);
