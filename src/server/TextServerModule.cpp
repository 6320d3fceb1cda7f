/*
 * Sets up the text module in its constructor, reading the preferences and registering the text
 * processes; documents are then made on request, a failure being shown as a message and returned
 * as null.
 */
#include "server/TextServerModule.h"

#include "framework/forms/ClientMessageBox.h"
#include "preferences/EditorPreferences.h"
#include "server/BasicTextDocument.h"
#include "preferences/IniRoutines.h"
#include "server/ProcessTable.h"
#include "server/ServerDescriptionWriter.h"

TTextServerModule::TTextServerModule(IClient* client) : TAbstractTextModule(client, TextServerModuleName)
{
    SetProfileFile(PreferencesFileName());
    LoadPreferences();
    // The callback holds this module, so it must not be called once the module is gone.
    RegisterTextProcesses([this](const std::string& name, TProcessHandler handler, TStateHandler stateHandler) {
        CommandLauncher().RegisterCommand(name, std::move(handler), std::move(stateHandler));
    });
}

TServerDocument* TTextServerModule::NewDocument(const char* kind, const char* fileName)
{
    try {
        // Null arguments become empty strings.
        return NewServerDocument<TBasicTextDocument>(this, kind ? kind : "", fileName ? fileName : "");
    } catch (const std::exception& error) {
        // Nothing may pass into the host: a window that cannot be built
        // (its gutter pictures missing) makes no document.
        ShowErrorMessage(error.what());
        return nullptr;
    }
}
