#pragma once

#include <optional>
#include <string>

// Qt looks for the per-user runtime folder named by XDG_RUNTIME_DIR when it
// starts and warns when the variable is unset. Where it is unset the host
// names a private folder of its own, "texthost-runtime-UID" in the temporary
// folder, made owner-only. A folder it cannot use as such (another owner,
// open permissions, a link) is not named, so Qt's own warning still reports
// that real fault. Answers the folder named, or nothing.
std::optional<std::string> ProvideRuntimeFolder();
