#pragma once

#include <ostream>
#include <string>

// The server's name as the host knows it, and the prefix of its processes.
inline constexpr const char* TextServerModuleName = "TextEdit";

// Writes what this server offers in the host's description format: a
// "[Server]" section with "Name=" and "Library=", "[Processes]" with one
// bare process name a line in registration order, then the default
// presentation of the processes: "[Menus]", "[ToolBar]" and "[Keys]", whose
// lines are fields separated by "|".
void WriteServerDescription(std::ostream& out, const std::string& libraryFile);
