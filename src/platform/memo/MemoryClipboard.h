#pragma once

#include "platform/memo/Clipboard.h"

// A clipboard held in memory, for tests and for running without a display.
// SetForeignText and Empty stand for another program changing it.
class MemoryClipboard final : public Clipboard {
public:
    bool HasText() const override { return hasText_; }
    ClipboardContent Content() const override { return content_; }
    void SetContent(const ClipboardContent& content) override;

    void SetForeignText(const std::string& text);
    void Empty();

private:
    ClipboardContent content_;
    bool hasText_ = false;
};
