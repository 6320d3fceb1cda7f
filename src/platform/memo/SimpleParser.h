#pragma once

#include "platform/vcl/Graphics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSimpleParser;

// Told when a parser's colouring rules change (or the parser goes away), so
// that every line is coloured again before it is drawn.
class TParserListener {
public:
    virtual void ParserChanged(TSimpleParser& parser) = 0;
    virtual void ParserDestroyed(TSimpleParser& parser) = 0;

protected:
    ~TParserListener() = default;
};

// The contract between the editor component and a colouring parser. A line's
// attribute string holds one byte per character; states are opaque 32-bit
// values carried from the end of one line to the start of the next.
class TSimpleParser {
public:
    TSimpleParser() = default;
    TSimpleParser(const TSimpleParser&) = delete;
    TSimpleParser& operator=(const TSimpleParser&) = delete;
    virtual ~TSimpleParser();

    virtual void SetLineIndex(int32_t line) { lineIndex_ = line; }
    int32_t LineIndex() const { return lineIndex_; }

    // nullptr: the editor draws with its own font. Attr below 0 asks for the
    // default font.
    virtual const TFont* GetAttrFont(int attr) const { return nullptr; }
    virtual bool GetAttrBackColor(int attr, TColor& color) const { return false; }

    // attrs arrives as long as text and zero-filled; returns the end state.
    virtual uint32_t ParseLine(const std::string& text, uint32_t startState, std::string& attrs) { return 0; }

    // The end state of a line whose colours nobody asked for: by default
    // the calls that colour it (InitAttributes, SetLineIndex, ParseLine);
    // a parser may know a shorter way to the same state.
    virtual uint32_t ParseLineState(int32_t line, std::string_view text, uint32_t startState);

    virtual bool KeepsAttributes() const { return false; }
    virtual void InitAttributes(int32_t line, const std::string& text, std::string& attrs) const
    {
        attrs.assign(text.size(), '\0');
    }

    // The colouring rules changed: every listener colours its text again.
    // Derived parsers rebuild their attributes first, then call this.
    virtual void UpdateFonts() { NotifyListeners(); }

    void AddListener(TParserListener& listener);
    void RemoveListener(TParserListener& listener);

protected:
    void NotifyListeners();

private:
    int32_t lineIndex_ = 0;
    std::vector<TParserListener*> listeners_;
    std::string stateText_;   // scratch of ParseLineState
    std::string stateAttrs_;
};
