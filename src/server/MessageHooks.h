#pragma once

// The library's load step that points the lower layers' failure reports at
// the message box: a scheme file that cannot be read, and a process handler
// that failed. Unloading drops them again.
void InstallMessageHooks();
void RemoveMessageHooks();
