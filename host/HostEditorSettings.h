#pragma once

#include "HostClient.h"
#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

// Editor settings the host's View menu sets for every open text, where no
// process of the server does: the host writes them into the editor
// preferences file as the preferences dialog would, then tells the servers
// that the settings changed. It speaks as a module of its own ("Client"),
// so every text module reads the file again before its documents refresh.
class THostEditorSettings {
public:
    explicit THostEditorSettings(THostClient& client);
    THostEditorSettings(const THostEditorSettings&) = delete;
    THostEditorSettings& operator=(const THostEditorSettings&) = delete;
    ~THostEditorSettings();

    // As the preferences file holds it now.
    bool showLineNumbers() const;
    void setShowLineNumbers(bool show);

private:
    THostClient& client_;
    TInterfacePtr<IServerModule> module_;
    TInterfacePtr<IServerDocument> document_;
};
