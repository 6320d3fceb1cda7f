#pragma once

#include <string>
#include <vector>

class TLanguageManager;

// The type filters of the host's Open dialog: one per language with
// associations, "VHDL (*.vhd *.vhdl)", in the manager's order, then
// "All files (*)". An extension a filter cannot carry (blanks, brackets,
// wildcards, ";") is left out.
std::vector<std::string> OpenFileFilters(const TLanguageManager& languages);

// The same for the languages the installation and the user have now.
std::vector<std::string> InstalledOpenFileFilters();

constexpr const char* AllFilesFilter = "All files (*)";
