/*
 * Fills the shared help file names from the host's folder and this library's own name, then
 * installs the help window; freeing undoes the two steps in reverse order.
 */
#include "framework/forms/DialogServices.h"

#include "framework/forms/FormWithHelp.h"
#include "platform/win/Folders.h"
#include "framework/forms/HelpWindow.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

// "TextEdit" for the library TextEdit.so that holds this code.
std::string libraryBaseName()
{
    Dl_info info{};
    // The address of a function in this library leads dladdr to the library's file; if the lookup
    // fails, the name stays empty.
    if (!dladdr(reinterpret_cast<void*>(&LoadDialogServices), &info) || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).stem().string();
}

}  // namespace

void LoadDialogServices()
{
    ServerHelpFiles() = HelpFilesFor(ExecutableFolder(), libraryBaseName());
    InstallHelpWindow();
}

void FreeDialogServices()
{
    RemoveHelpWindow();
    ServerHelpFiles() = {};
}
