/*
 * Holds one content with a flag beside it, so that even an empty text counts as present.
 */
#include "platform/memo/MemoryClipboard.h"

void MemoryClipboard::SetContent(const ClipboardContent& content)
{
    content_ = content;
    hasText_ = true;
}

void MemoryClipboard::SetForeignText(const std::string& text)
{
    content_ = {text, false};
    hasText_ = true;
}

void MemoryClipboard::Empty()
{
    content_ = {};
    hasText_ = false;
}
