#pragma once

#include "platform/vcl/TextEncoding.h"

#include <string>

// What the editor puts on or takes from the clipboard. columnBlock is true
// only while the clipboard still holds the very copy this editor made of a
// column block; any later content from elsewhere reads as plain text. The
// text is in its encoding: an editor recodes it to its own.
struct ClipboardContent {
    std::string text;
    bool columnBlock = false;
    TTextEncoding encoding = TTextEncoding::Latin1;
};

// The editor's view of the system clipboard. Text uses CR LF between lines.
class Clipboard {
public:
    virtual bool HasText() const = 0;
    virtual ClipboardContent Content() const = 0;
    virtual void SetContent(const ClipboardContent& content) = 0;

protected:
    ~Clipboard() = default;
};
