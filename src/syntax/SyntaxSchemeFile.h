#pragma once

#include <functional>
#include <string>

// Scheme files are read by the platform-free syntax layer, but a failed read
// is shown to the user in the host's style: the server installs its message
// routine here. Without one, nothing is shown; the error still reaches the
// caller of TSyntaxScheme::LoadFromFile.
using TSchemeMessageHandler = std::function<void(const std::string& message)>;

void SetSchemeErrorMessageHandler(TSchemeMessageHandler handler);

// "Can't read syntax scheme from file "<name>"."
std::string SchemeLoadErrorMessage(const std::string& fileName);
