#pragma once

#include <ostream>
#include <string>

// The server's name as the host knows it, and the prefix of its processes.
inline constexpr const char* TextServerModuleName = "TextEdit";

// Writes what this server offers in the host's description format: a
// "[Server]" section with "Name=" and "Library=", then "[Processes]" with
// one bare process name a line, in registration order.
void WriteServerDescription(std::ostream& out, const std::string& libraryFile);
