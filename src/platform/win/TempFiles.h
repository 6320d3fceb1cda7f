#pragma once

#include <string>

// A new, empty file in the temporary folder ($TMPDIR, else /tmp) whose name
// begins with "Pro"; empty text when it cannot be made.
std::string MakeTempFileName();
