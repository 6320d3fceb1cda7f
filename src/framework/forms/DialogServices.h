#pragma once

// The library's load step for its dialogs: the help files are found beside
// the host (its "Help" folder, named after this library) and the help
// window shows their topics. Unloading drops both.
void LoadDialogServices();
void FreeDialogServices();
