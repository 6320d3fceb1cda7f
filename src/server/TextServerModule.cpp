#include "server/TextServerModule.h"

#include "preferences/EditorPreferences.h"
#include "server/BasicTextDocument.h"
#include "preferences/IniRoutines.h"
#include "server/ProcessTable.h"
#include "server/ServerDescriptionWriter.h"

TTextServerModule::TTextServerModule(IClient* client) : TAbstractTextModule(client, TextServerModuleName)
{
    SetProfileFile(PreferencesFileName());
    LoadPreferences();
    RegisterTextProcesses([this](const std::string& name, TProcessHandler handler, TStateHandler stateHandler) {
        CommandLauncher().RegisterCommand(name, std::move(handler), std::move(stateHandler));
    });
}

TServerDocument* TTextServerModule::NewDocument(const char* kind, const char* fileName)
{
    return NewServerDocument<TBasicTextDocument>(this, kind ? kind : "", fileName ? fileName : "");
}
