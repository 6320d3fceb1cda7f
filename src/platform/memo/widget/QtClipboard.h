#pragma once

#include "platform/memo/Clipboard.h"

// The system clipboard through Qt, in the MIME form of the editor's text.
class QtClipboard final : public Clipboard {
public:
    // The one instance for every editor of the process.
    static QtClipboard& Instance();

    bool HasText() const override;
    ClipboardContent Content() const override;
    void SetContent(const ClipboardContent& content) override;
};
