#pragma once

#include "platform/memo/Clipboard.h"

// The system clipboard through Qt. Text goes out as Latin-1 text; a column
// block carries its exact bytes under an extra type of ours as well, so
// that it keeps its kind until something else takes the clipboard.
class QtClipboard final : public Clipboard {
public:
    static constexpr const char* ColumnBlockMimeType = "application/x-textedit-column-block";

    // The one instance for every editor of the process.
    static QtClipboard& Instance();

    bool HasText() const override;
    ClipboardContent Content() const override;
    void SetContent(const ClipboardContent& content) override;
};
