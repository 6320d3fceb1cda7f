#pragma once

#include "framework/TextUtilities.h"

#include <cstddef>
#include <string>
#include <string_view>

// Text of at most ShortTextLength characters: longer text is cut when it is
// assigned, so the limit holds however the text arrives (file, dialog, copy).
class TShortText {
public:
    TShortText() = default;
    TShortText(std::string_view text) : text_(ShortText(text)) {}
    TShortText(const char* text) : TShortText(std::string_view(text)) {}
    TShortText(const std::string& text) : TShortText(std::string_view(text)) {}

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const TShortText& a, const TShortText& b) { return a.text_ == b.text_; }
    friend bool operator==(const TShortText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const TShortText& a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(const TShortText& a, const char* b) { return a.text_ == b; }

private:
    std::string text_;
};
