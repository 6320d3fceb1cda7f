#pragma once

#include <string>

// $TMPDIR, else /tmp, without a trailing slash.
std::string TemporaryFolder();

// A new, empty file in the temporary folder ($TMPDIR, else /tmp) whose name
// begins with "Pro"; empty text when it cannot be made.
std::string MakeTempFileName();
