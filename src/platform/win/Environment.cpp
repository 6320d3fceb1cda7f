/*
 * Reads environment variables and strips trailing slashes from paths; an unset variable and an
 * empty one read alike.
 */
#include "platform/win/Environment.h"

#include <cstdlib>

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
