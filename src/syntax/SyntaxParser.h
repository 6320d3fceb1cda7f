#pragma once

#include "platform/memo/SimpleParser.h"
#include "syntax/SyntaxScheme.h"
#include "syntax/SyntaxTables.h"
#include "syntax/SyntaxTokenKind.h"

#include <cstdint>
#include <functional>
#include <string>

// The fields of the 32-bit line state: what is open at the end of a line.
struct TLineState {
    uint8_t ContextIndex = 0;
    bool PartOfBlock = false;
    bool ContextCaseSensitive = false;
    uint8_t DelimiterIndex = 0;  // six bits
    uint8_t ScanState = ssNone;
    uint8_t ItemIndex = 0;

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
    size_t Start;
    size_t Length;
    uint8_t Attr;
};

// Colours text line by line with its own syntax scheme and resolves the
// attribute bytes into fonts and backgrounds for the editor. It listens to
// its scheme: a replaced scheme resets it, changed styles update its fonts.
class TSyntaxParser : public TSimpleParser, private TSchemeListener {
public:
    using TGetTokenEvent = std::function<void(TSyntaxParser& sender, TTokenKind tokenID, const std::string& tokenStr)>;
    using TTokenSpanEvent = std::function<void(const TTokenSpan& span)>;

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
    // Told every scanned piece with its place and attribute byte; for tools.
    TTokenSpanEvent OnTokenSpan;
    // While OnTokenSpan runs: the span's token is not finished yet, so the
    // next span of the line belongs to it too.
    bool SpanTokenGoesOn() const { return scanState_ != ssNone; }

    const TFont* GetAttrFont(int attr) const override;
    bool GetAttrBackColor(int attr, TColor& color) const override;
    uint32_t ParseLine(const std::string& text, uint32_t startState, std::string& attrs) override;

    // Prepares the scheme and selects the outermost context.
    virtual void Reset();
    // Resolves the styles again and tells the listeners.
    virtual void UpdateFonts();

protected:
    // Each recognises one kind of token at the scan position; on success the
    // position is past it and kind, scan state and item index are set.
    virtual bool ScanComment();
    virtual bool ScanDirective();
    virtual bool ScanString();
    virtual bool ScanDigits();
    virtual bool ScanNumber();
    virtual bool ScanAffixedNumber();
    virtual bool ScanIdentifier();

private:
    enum class Direction { Select, Enter, Leave };

    void SchemeChanged() override { Reset(); }
    void StylesChanged() override { UpdateFonts(); }
    const TAttrItem& DefaultStyle() const override { return defaultAttr_; }

    const TAttrItem& StyleOfAttr(int attr) const;
    void ScanToken();
    void ScanInsideComment();
    void ScanInsideString();
    void ScanInsideDirective();
    void ScanOutside();
    void RunBlockTransitions();
    bool TryCloseBlock();
    bool EnterContext(uint32_t code, Direction direction);
    void SelectContext(size_t index);
    uint8_t AttrOfToken() const;
    void ReportToken(uint8_t stateBefore, size_t start, uint8_t attr);

    bool MatchAt(size_t at, const std::string& delimiter, bool caseSensitive) const;
    bool Matches(const std::string& delimiter) const { return MatchAt(pos_, delimiter, block_->CaseSensitive); }
    bool IdentLike(size_t first, size_t neighbour) const;
    // First active entry of kind matching at the scan position whose match
    // passes the first-character rule with the character after it.
    int MatchActive(TEntryKind kind, bool checkFollowing) const;
    size_t FindClosing(const std::string& right) const;
    // Opens a comment or string of one of the entries that may go on over
    // lines: the scan state holds it open until its right part.
    bool OpenMultiLine(TEntryKind entries, TTokenKind kind, uint8_t state);
    // Moves past a run of a first character and any further ones.
    bool ScanRun(uint32_t firstClass, uint32_t otherClass);
    bool ScanHexRun();
    // The first pair that stands at the scan position around what scanBody
    // finds; the position is then past its right part and the item is its
    // index. Otherwise the position stays.
    template <class Body>
    bool ScanBetweenPair(const std::vector<TAffixPair>& pairs, Body scanBody);
    bool ScanNumPrefix();
    bool ScanNumSuffix();
    void ScanMoreNumSuffixes();
    void FinishIdentifier(size_t start);

    TSyntaxScheme scheme_;
    TDefAttrItem defaultAttr_;

    // Run-time state of one ParseLine.
    TSyntaxTables* tables_ = nullptr;
    const TBlockTables* block_ = nullptr;
    int32_t blockPosition_ = 0;
    size_t contextIndex_ = 0;
    int32_t delimiterIndex_ = 0;
    int32_t itemIndex_ = 0;
    uint8_t scanState_ = ssNone;
    TTokenKind kind_ = TTokenKind::Text;
    bool partOfBlock_ = false;
    bool contextCaseSensitive_ = false;
    bool directiveMayStart_ = true;
    bool fullLineCommentMayStart_ = true;
    bool directiveFound_ = false;
    bool closeSingleLineString_ = false;
    const unsigned char* line_ = nullptr;
    size_t length_ = 0;
    size_t pos_ = 0;
    std::string tokenText_;
};
