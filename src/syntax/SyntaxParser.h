#pragma once

#include "platform/memo/SimpleParser.h"
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTables.h"
#include "syntax/SyntaxTokenKind.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The fields of the 32-bit line state: what is open at the end of a line.
struct TLineState {
    uint8_t ContextIndex = 0;
    bool PartOfBlock = false;
    bool ContextCaseSensitive = false;
    uint8_t DelimiterIndex = 0;  // six bits
    uint8_t ScanState = ssNone;
    uint8_t ItemIndex = 0;  // of the open comment or string; 0 when none is open

    static constexpr TLineState Unpack(uint32_t state)
    {
        TLineState fields;
        fields.ContextIndex = static_cast<uint8_t>(state >> 24);
        fields.PartOfBlock = (state >> 23) & 1;
        fields.ContextCaseSensitive = (state >> 22) & 1;
        fields.DelimiterIndex = static_cast<uint8_t>((state >> 16) & 0x3F);
        fields.ScanState = static_cast<uint8_t>(state >> 8);
        fields.ItemIndex = static_cast<uint8_t>(state);
        return fields;
    }
    constexpr uint32_t Pack() const
    {
        return static_cast<uint32_t>(ContextIndex) << 24 | static_cast<uint32_t>(PartOfBlock) << 23 |
               static_cast<uint32_t>(ContextCaseSensitive) << 22 | static_cast<uint32_t>(DelimiterIndex & 0x3F) << 16 |
               static_cast<uint32_t>(ScanState) << 8 | ItemIndex;
    }
};

// One piece of a line as the tokenizer scanned it, with the byte it wrote.
struct TTokenSpan {
    TTokenKind Kind;
    uint8_t Attr;
    bool GoesOn;  // the token is not finished: the next piece belongs to it too
    size_t Start;
    size_t Length;
};

class TLineScan;

// Colours text line by line with its own syntax scheme and resolves the
// attribute bytes into fonts and backgrounds for the editor. It listens to
// its scheme: a replaced scheme resets it, changed styles update its fonts.
// Between two lines it keeps nothing but its prepared tables (and the
// nesting contexts met so far, which only grow until the next Reset).
class TSyntaxParser : public TSimpleParser, private TSchemeListener {
public:
    using TGetTokenEvent = std::function<void(TSyntaxParser& sender, TTokenKind tokenID, const std::string& tokenStr)>;
    using TTokenSpansEvent = std::function<void(std::span<const TTokenSpan> spans)>;

    TSyntaxParser();
    ~TSyntaxParser() override;

    TSyntaxScheme& SyntaxScheme() { return scheme_; }
    const TSyntaxScheme& SyntaxScheme() const { return scheme_; }
    // Copies scheme into the owned one and resets.
    void SetSyntaxScheme(const TSyntaxScheme& scheme);

    const TDefAttrItem& DefaultAttr() const { return defaultAttr_; }
    TDefAttrItem& DefaultAttr() { return defaultAttr_; }
    void SetDefaultAttr(const TAttrItem& attr);

    bool UseGlobalOptions() const { return scheme_.UseGlobalOptions; }
    void SetUseGlobalOptions(bool use);

    // Told every finished token, with its text (spread over several pieces
    // when it was open across scans).
    TGetTokenEvent OnGetToken;
    // Told the scanned pieces of each line in order, a few at a time, with
    // their places and attribute bytes; for tools.
    TTokenSpansEvent OnTokenSpans;

    const TFont* GetAttrFont(int attr) const override;
    bool GetAttrBackColor(int attr, TColor& color) const override;
    uint32_t ParseLine(const std::string& text, uint32_t startState, std::string& attrs) override;
    // Colours the line in place into scratch bytes: no copy of the text, no
    // zeroed attributes (the same calls as the base for a derived class).
    uint32_t ParseLineState(int32_t line, std::string_view text, uint32_t startState) override;
    // ParseLine for any text: attrs has room for text.size() bytes, and every
    // one of them is written; without attrs only the end state is wanted.
    uint32_t ColourLine(std::string_view text, uint32_t startState, char* attrs);

    // Prepares the scheme; lines are coloured from the outermost context on.
    virtual void Reset();
    // Resolves the styles again and tells the listeners.
    virtual void UpdateFonts();

protected:
    // Each recognises one kind of token at the scan position of scan; on
    // success the position is past it and kind, scan state and item index
    // are set. They do the scan's own work unless overridden.
    virtual bool ScanComment(TLineScan& scan);
    virtual bool ScanDirective(TLineScan& scan);
    virtual bool ScanString(TLineScan& scan);
    virtual bool ScanDigits(TLineScan& scan);
    virtual bool ScanNumber(TLineScan& scan);
    virtual bool ScanAffixedNumber(TLineScan& scan);
    virtual bool ScanIdentifier(TLineScan& scan);

private:
    friend class TLineScan;

    void SchemeChanged() override { Reset(); }
    void StylesChanged() override { UpdateFonts(); }
    const TAttrItem& DefaultStyle() const override { return defaultAttr_; }

    const TAttrItem& StyleOfAttr(int attr) const;
    // Whether this object is of this very class, whose scanners need not be
    // asked through the virtual table. The class of an object stays what it
    // was made; comparing type names costs more than many a line.
    bool HasOwnScanners() const { return ownScanners_ >= 0 ? ownScanners_ != 0 : LearnOwnScanners(); }
    bool LearnOwnScanners() const;

    TSyntaxScheme scheme_;
    TDefAttrItem defaultAttr_;
    mutable int8_t ownScanners_ = -1;  // not known yet
};
