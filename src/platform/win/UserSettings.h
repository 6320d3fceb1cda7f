#pragma once

#include <string>
#include <string_view>

// The folder of the running program's executable, with a trailing "/";
// empty when it cannot be found. The host installation lies below it.
std::string ExecutableFolder();

// The stand-in for a registry key of the current user ("Software\Maker\App"):
// an INI file in the application-data folder named after the key's path
// ("Software/Maker/App.ini"), holding the key's values in the same sections.
// Its folder is created when missing; empty without an application-data
// folder.
std::string UserSettingsFile(std::string_view key);
