/*
 * Applies and saves edited preferences, then broadcasts; the save comes first because listeners
 * answer by reloading the file.
 */
#include "preferences/SettingsConfirmation.h"

#include "framework/DocumentNotification.h"
#include "framework/Interfaces.h"
#include "preferences/EditorPreferences.h"

void ConfirmEditedPreferences(const TTextEditorPreferences& edited, IServerDocument* document)
{
    GlobalPreferences().Assign(edited);
    SavePreferences();
    BroadcastDocumentNotification(NotificationSettingsChanged, "", document);
}
