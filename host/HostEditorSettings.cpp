/*
 * Reads and changes the line-number setting in the editor preferences file and announces a change
 * to the servers. Reads and writes both pass through preferencesFromFile, which reloads the one
 * global preferences object, so the constructor creates that object first and the destructor frees
 * it last. A small module with one viewless document exists to be the sender of the notice.
 */
#include "HostEditorSettings.h"

#include "framework/DocumentNotification.h"
#include "framework/forms/ServerModule.h"
#include "preferences/EditorPreferences.h"
#include "preferences/IniRoutines.h"

namespace {

class TSettingsDocument final : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

protected:
    void CreateViews() override {}
};

// The host as the sender of settings notices; it has no processes.
class TSettingsModule final : public TServerModule {
public:
    explicit TSettingsModule(IClient* client) : TServerModule(client, "Client") {}

protected:
    TServerDocument* NewDocument(const char* kind, const char* fileName) override
    {
        return NewServerDocument<TSettingsDocument>(this, kind, fileName);
    }
};

// The file is read whole each time: a dialog of the server may have
// written it since.
TTextEditorPreferences& preferencesFromFile()
{
    SetProfileFile(PreferencesFileName());
    // Defaults go in before the load so that values of an earlier load do not linger.
    GlobalPreferences().SetDefaults();
    LoadPreferences();
    return GlobalPreferences();
}

}  // namespace

THostEditorSettings::THostEditorSettings(THostClient& client)
    : client_(client), module_(TInterfacePtr<IServerModule>::share(new TSettingsModule(&client)))
{
    CreateGlobalPreferences();
    document_ = TInterfacePtr<IServerDocument>::adopt(module_->CreateDocument("Settings", "Settings"));
}

THostEditorSettings::~THostEditorSettings()
{
    module_->DestroyDocument(document_.get());
    document_.reset();
    module_.reset();
    FreeGlobalPreferences();
}

bool THostEditorSettings::showLineNumbers() const
{
    return preferencesFromFile().ShowLineNumbers;
}

void THostEditorSettings::setShowLineNumbers(bool show)
{
    preferencesFromFile().ShowLineNumbers = show;
    SavePreferences();
    // The notice goes out after the save, so a server that reads the file in answer to it finds
    // the new value.
    const auto notice = TInterfacePtr<INotification>::share(
        new TDocumentNotification(NotificationSettingsChanged, document_.get()));
    client_.BroadcastNotification(notice.get());
}
