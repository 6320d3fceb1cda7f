#pragma once

class TTextEditorPreferences;
struct IServerDocument;

// After a confirmed preferences or print options dialog: the edited copy
// becomes GlobalPreferences, the file is saved and every text module hears
// of the change through the host (code 5, sent for `document`).
void ConfirmEditedPreferences(const TTextEditorPreferences& edited, IServerDocument* document);
