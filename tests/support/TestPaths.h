#pragma once

#include <filesystem>
#include <string>

// Where a test finds the source tree, the built installation tree and a
// scratch folder of its own. The runner points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME
// and TMPDIR into the sandbox before any test runs.
namespace testpaths {

std::filesystem::path sourceDir();
std::filesystem::path binDir();
std::filesystem::path sandbox();

// A new, empty folder below the sandbox.
std::filesystem::path freshDir(const std::string& name);

// Copies the built installation tree ("System/") beside the running test
// program, where a host finds it.
void installBesideExecutable();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// The text as one word of a POSIX shell command line.
std::string shellQuoted(const std::string& text);

}  // namespace testpaths
