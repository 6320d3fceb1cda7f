#pragma once

#include <string>
#include <string_view>

// The stand-in for a registry key of the current user ("Software\Maker\App"):
// an INI file in the application-data folder named after the key's path
// ("Software/Maker/App.ini"), holding the key's values in the same sections.
// Its folder is created when missing; empty without an application-data
// folder.
std::string UserSettingsFile(std::string_view key);
