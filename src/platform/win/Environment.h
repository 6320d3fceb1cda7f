#pragma once

#include <string>

// An environment variable's value, "" when it is not set.
std::string EnvironmentValue(const char* name);

// `path` without the "/" at its end (the root "/" stays).
std::string WithoutTrailingSlashes(std::string path);
