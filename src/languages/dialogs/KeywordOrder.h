#pragma once

#include <string>
#include <string_view>
#include <vector>

// The order of the scheme editor's keyword list: letters without regard to
// case, runs of digits by their value (a longer run of equal value, "x01"
// against "x1", comes after, so that different keywords never compare
// equal), other characters by code. -1, 0 or 1.
int KeywordCompare(std::string_view a, std::string_view b);

// The keywords of a comma text in keyword order, duplicates kept.
std::vector<std::string> SortedKeywords(std::string_view commaText);

// The words of a keyword file: commas, blanks and line breaks separate,
// double quotes group; sorted and without duplicates, both without regard to
// case. Empty words are dropped.
std::vector<std::string> ReadKeywordText(std::string_view text);
// One keyword per line.
std::string WriteKeywordText(const std::vector<std::string>& keywords);
