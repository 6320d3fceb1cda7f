// The tokenizer half of TSyntaxParser: ParseLine, the block transitions and
// the scanners. Everything reads the prepared tables, never the scheme.
#include "syntax/SyntaxLineScan.h"
#include "syntax/SyntaxParser.h"

#include <array>
#include <bit>
#include <type_traits>
#include <typeinfo>
#include <cstring>
#include <string_view>

namespace {

// As the largest size_t it also serves as a neighbour that does not exist: IdentLike tests the
// neighbour against Length, so a match at the start of the line passes kNone for the byte before
// it.
constexpr size_t kNone = std::string::npos;

// For naming a scanner of both in TLineScan::Ask.
using P = TSyntaxParser;
using S = TLineScan;

unsigned char FoldAscii(unsigned char c)
{
    // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). Bytes from 0x80 up pass unchanged, so
    // letters beyond ASCII match only in the same case.
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
}

// Most tokens are a few bytes long: overlapping word stores beat a call.
void FillAttrs(char* attrs, uint8_t attr, size_t count)
{
    if (count > 16) {
        std::memset(attrs, attr, count);
    } else if (count >= 8) {
        // The multiplication copies the attribute into each byte of the word: 0x05 becomes
        // 0x0505050505050505, which reads the same in either byte order.
        const uint64_t bytes = 0x0101010101010101ull * attr;
        std::memcpy(attrs, &bytes, 8);
        // The second store ends exactly at count and may overlap the first. For a count of 11 the
        // stores cover bytes 0 to 7 and 3 to 10, and nothing past the end is written.
        std::memcpy(attrs + count - 8, &bytes, 8);
    } else if (count >= 4) {
        const uint32_t bytes = 0x01010101u * attr;
        std::memcpy(attrs, &bytes, 4);
        std::memcpy(attrs + count - 4, &bytes, 4);
    } else if (count > 0) {
        // Three stores cover one to three bytes without a loop: the indices are 0, 0, 0 for one
        // byte, 0, 1, 1 for two and 0, 1, 2 for three.
        attrs[0] = attrs[count / 2] = attrs[count - 1] = static_cast<char>(attr);
    }
}

// The first place from from on where text stands in line, or kNone. The
// library's search costs more to start than most rests of a line take to
// walk byte by byte.
size_t FindFrom(const unsigned char* line, size_t from, size_t length, std::string_view text)
{
    const size_t size = text.size();
    // The subtraction needs from to be at most length, or it would wrap to a huge value. The test
    // also keeps the loop below from starting where text cannot fit.
    if (size > length - from)
        return kNone;
    if (length - from > 64) {
        const size_t found = std::string_view(reinterpret_cast<const char*>(line) + from, length - from).find(text);
        return found == kNone ? kNone : from + found;
    }
    // Reads text[0], so text must not be empty; FindClosing turns an empty closing away before it
    // calls here.
    const auto first = static_cast<unsigned char>(text[0]);
    for (size_t at = from; at + size <= length; ++at) {
        if (line[at] != first)
            continue;
        size_t same = 1;
        while (same < size && line[at + same] == static_cast<unsigned char>(text[same]))
            ++same;
        if (same == size)
            return at;
    }
    return kNone;
}

// Tells the parser's events what the scan of one line finds: pieces a batch
// at a time, finished tokens one by one (after the pieces before them).
class TTokenReport {
public:
    // Which handlers are set is read once, when the report is made for a line. They have to stay
    // set until the last Flush of that line.
    TTokenReport(TSyntaxParser& parser, std::string_view line)
        : parser_(parser), line_(line), spans_(parser.OnTokenSpans), tokens_(parser.OnGetToken)
    {
    }

    void Piece(const TLineScan& scan, uint8_t stateBefore, size_t start, uint8_t attr)
    {
        Piece(scan.Kind, stateBefore, scan.ScanState, start, scan.Pos, attr);
    }
    void Piece(TTokenKind kind, uint8_t stateBefore, uint8_t stateAfter, size_t start, size_t end, uint8_t attr)
    {
        // A piece that leaves a state open is one part of a longer token, which OnGetToken hears
        // of only when a later piece closes it.
        const bool goesOn = stateAfter != ssNone;
        if (spans_) {
            pending_[count_++] = {kind, attr, goesOn, start, end - start};
            if (count_ == pending_.size())
                Flush();
        }
        if (!tokens_)
            return;
        const std::string_view piece = line_.substr(start, end - start);
        if (stateBefore != ssNone)
            tokenText_ += piece;
        else
            tokenText_.assign(piece);
        if (!goesOn) {
            // Spans still waiting go out first, so a handler of finished tokens already knows the
            // pieces the token is made of.
            Flush();
            parser_.OnGetToken(parser_, kind, tokenText_);
        }
    }
    void Flush()
    {
        // The count rises only when spans_ is set, so this test also keeps an unset OnTokenSpans
        // from being called.
        if (count_ > 0)
            parser_.OnTokenSpans(std::span<const TTokenSpan>(pending_.data(), count_));
        count_ = 0;
    }

private:
    TSyntaxParser& parser_;
    std::string_view line_;
    const bool spans_;
    const bool tokens_;
    std::array<TTokenSpan, 64> pending_;
    size_t count_ = 0;
    std::string tokenText_;
};

// The sink of a scan for the end state alone: no styles are looked for, no
// attributes written.
struct TStateOnly {};

template <class Sink>
constexpr bool kStyled = !std::is_same_v<Sink, TStateOnly>;

}  // namespace

uint32_t TSyntaxParser::ParseLine(const std::string& text, uint32_t startState, std::string& attrs)
{
    // An empty line hands its start state on unchanged, so a comment or string open above it is
    // still open below it.
    if (text.empty() || attrs.empty())
        return startState;
    // The scan writes one attribute per byte of text straight through the pointer, so the buffer
    // must have its full size before data() is taken.
    attrs.resize(text.size(), '\0');
    return ColourLine(text, startState, attrs.data());
}

uint32_t TSyntaxParser::ParseLineState(int32_t line, std::string_view text, uint32_t startState)
{
    // A derived class may have scanners that end a line in another state, so it goes the general
    // way of the base class. The direct scan below is for objects of exactly this class.
    if (!HasOwnScanners())
        return TSimpleParser::ParseLineState(line, text, startState);
    // Of this very class: its own SetLineIndex, without the virtual call.
    TSimpleParser::SetLineIndex(line);
    return ColourLine(text, startState, nullptr);
}

bool TSyntaxParser::LearnOwnScanners() const
{
    // typeid gives the dynamic type, so any derived class counts as having other scanners, even
    // one that overrides none. While a base constructor runs, the dynamic type is still the base,
    // so a first call from there would store the wrong answer for a derived object.
    ownScanners_ = typeid(*this) == typeid(TSyntaxParser) ? 1 : 0;
    return ownScanners_ != 0;
}

// These forwarders are the way in for a parser with scanners of its own: Ask calls them on the
// parser when ownScanners_ is false and otherwise goes straight to the TLineScan method of the
// same name.
bool TSyntaxParser::ScanComment(TLineScan& scan) { return scan.ScanComment(); }
bool TSyntaxParser::ScanDirective(TLineScan& scan) { return scan.ScanDirective(); }
bool TSyntaxParser::ScanString(TLineScan& scan) { return scan.ScanString(); }
bool TSyntaxParser::ScanDigits(TLineScan& scan) { return scan.ScanDigits(); }
bool TSyntaxParser::ScanNumber(TLineScan& scan) { return scan.ScanNumber(); }
bool TSyntaxParser::ScanAffixedNumber(TLineScan& scan) { return scan.ScanAffixedNumber(); }
bool TSyntaxParser::ScanIdentifier(TLineScan& scan) { return scan.ScanIdentifier(); }

inline void TLineScan::SelectContext(size_t index)
{
    const auto& contexts = tables_.BlockContexts;
    // A state may name a context the table does not hold; it falls back to context 0 instead of
    // reading past the end.
    ContextIndex = index < contexts.size() ? index : 0;
    const TBlockInfo& context = contexts[ContextIndex];
    BlockPosition = context.BlockPosition;
    Block = &tables_.Blocks[static_cast<size_t>(BlockPosition)];
    DelimiterIndex = context.DelimiterIndex;
    ContextCaseSensitive = Block->CaseSensitive;
    ScanState = ssNone;
    // The flag comes from the closing that belongs to the opening used. The outermost block has no
    // closing to wait for, so the flag is left alone there.
    if (BlockPosition != 0 && DelimiterIndex >= 0 && static_cast<size_t>(DelimiterIndex) < Block->Closings.size())
        PartOfBlock = Block->Closings[static_cast<size_t>(DelimiterIndex)].PartOfBlock;
}

inline TLineScan::TLineScan(TSyntaxParser& parser, TSyntaxTables& tables, std::string_view line, uint32_t startState)
    : Line(reinterpret_cast<const unsigned char*>(line.data())), Length(line.size()), parser_(parser), tables_(tables),
      ownScanners_(parser.HasOwnScanners())
{
    // Each field straight from its bits of TLineState: a copy of the unpacked
    // fields on the stack, read back a word at a time, stalls every line.
    SelectContext(startState >> 24);
    // The two saved flags replace those SelectContext has just derived, so they must be read after
    // it. The same holds for the scan state, which SelectContext resets to ssNone.
    PartOfBlock = (startState >> 23) & 1;
    ContextCaseSensitive = (startState >> 22) & 1;
    // The state keeps six bits of the pair; the context knows all of them.
    const auto delimiter = static_cast<int32_t>((startState >> 16) & 0x3F);
    // A context with delimiter 70 is saved as 70 & 0x3F = 6. The low bits agree on reading, so the
    // full 70 is kept; only a different value replaces it.
    if ((DelimiterIndex & 0x3F) != delimiter)
        DelimiterIndex = delimiter;
    ScanState = static_cast<uint8_t>(startState >> 8);
    ItemIndex = static_cast<int32_t>(startState & 0xFF);
}

inline uint32_t TLineScan::State() const
{
    TLineState state;
    state.ContextIndex = static_cast<uint8_t>(ContextIndex);
    state.PartOfBlock = PartOfBlock;
    state.ContextCaseSensitive = ContextCaseSensitive;
    // The mask also carries a missing delimiter: -1 becomes 63, and the constructor masks the -1
    // of the context in the same way, sees them agree and keeps -1.
    state.DelimiterIndex = static_cast<uint8_t>(DelimiterIndex & 0x3F);
    state.ScanState = ScanState;
    // The item of a finished token is read by no later scan: kept, it
    // would tell equal states apart, and a scan for the state alone would
    // have to look words up as keywords.
    state.ItemIndex = ScanState == ssNone ? 0 : static_cast<uint8_t>(ItemIndex);
    return state.Pack();
}

// Both entry points meet here. The start state is unpacked into a TLineScan, Colour walks the line
// to its end, and State packs what is still open, to be given as the start state of the next line.
uint32_t TSyntaxParser::ColourLine(std::string_view text, uint32_t startState, char* attrs)
{
    TSyntaxTables& tables = scheme_.Tables();
    if (text.empty() || tables.Blocks.empty())
        return startState;
    TLineScan scan(*this, tables, text, startState);
    // Handlers need styles and pieces even when no attributes are wanted, so they are asked about
    // first, and attrs may be null on this path.
    if (OnGetToken || OnTokenSpans) {
        TTokenReport report(*this, text);
        scan.Colour(attrs, &report);
        // Sends the last spans, fewer than a full batch, which no later piece would push out.
        report.Flush();
    } else if (attrs) {
        // Naming TTokenReport with a null sink picks the styled version of Colour: attributes are
        // written and nothing is reported.
        scan.Colour<TTokenReport>(attrs, nullptr);
    } else {
        scan.Colour<TStateOnly>(nullptr, nullptr);
    }
    return scan.State();
}

template <bool (TSyntaxParser::*Scanner)(TLineScan&), bool (TLineScan::*Own)()>
bool TLineScan::Ask()
{
    // The direct call names its target at compile time and can be inlined. The call through the
    // parser lets an overriding scanner answer, and that scanner works on this same scan object,
    // so it must leave Pos, Kind and ScanState as the built-in one would.
    return ownScanners_ ? (this->*Own)() : (parser_.*Scanner)(*this);
}

template <class Sink>
void TLineScan::Colour(char* attrs, Sink* sink)
{
    size_t tokenStart = 0;
    for (;;) {
        // ScanOutside counts on Text being set beforehand, since it leaves Kind alone for a byte
        // that no scanner takes. At the end of the line the kind of the last token is kept.
        if (Pos != Length)
            Kind = TTokenKind::Text;
        // This comes before the test for the end of the line, so that a delimiter ending exactly
        // there still changes the block handed to the next line. Inside an open comment, string or
        // directive no delimiter counts.
        if (ScanState == ssNone && Block->HasTransitions)
            RunBlockTransitions();
        // ScanInsideString asks for this when a single-line string reaches the end of the line
        // unclosed. Doing it a round later lets the last piece still be reported as part of the
        // string, and keeps block transitions from running for it.
        if (CloseSingleLineString) {
            CloseSingleLineString = false;
            ScanState = ssNone;
        }
        // Between two plain tokens there is nothing to check when the block has no transitions, so
        // they are taken in one inner loop. It may stop without moving; ScanToken below then takes
        // the token it could not.
        if (ScanState == ssNone && !Block->HasTransitions && ownScanners_ && Pos != Length) {
            ColourPlainTokens(attrs, sink);
            tokenStart = Pos;
        }
        if (Pos == Length)
            break;
        const uint8_t stateBefore = ScanState;
        ScanToken();
        // Relies on the order of TTokenKind: text, single-line and multi-line comments and
        // directives come up to LineDirective. So a directive may follow blanks or a closed
        // comment, but no word, number or symbol.
        DirectiveMayStart = DirectiveMayStart && Kind <= TTokenKind::LineDirective;
        // Stricter than the rule for directives: a multi-line comment earlier on the line already
        // rules a full-line comment out.
        FullLineCommentMayStart = FullLineCommentMayStart && Kind == TTokenKind::Text;
        if constexpr (kStyled<Sink>) {
            const uint8_t attr = AttrOfToken();
            if (attrs)
                FillAttrs(attrs + tokenStart, attr, Pos - tokenStart);
            if (sink)
                sink->Piece(*this, stateBefore, tokenStart, attr);
        }
        tokenStart = Pos;
    }
}

template <class Sink>
void TLineScan::ColourPlainTokens(char* attrs, Sink* sink)
{
    const TBlockTables& block = *Block;
    const unsigned char* const line = Line;
    const size_t length = Length;
    const uint8_t textAttr = block.KindAttr[static_cast<size_t>(TTokenKind::Text)];
    const uint8_t symbolAttr = block.KindAttr[static_cast<size_t>(TTokenKind::Symbol)];
    // Position and item stay in locals until the loop ends. A store through the char pointer attrs
    // may alias any member, so members would have to be read again after each one.
    size_t pos = Pos;
    int32_t item = ItemIndex;
    bool textOnly = true;  // directives and full-line comments may still start
    TTokenKind kind = TTokenKind::Text;
    while (pos < length) {
        const size_t start = pos;
        const uint32_t classes = block.Classes[line[pos]];
        uint8_t attr;
        if (classes & ccBlank) {
            do
                ++pos;
            while (pos < length && (block.Classes[line[pos]] & ccBlank));
            kind = TTokenKind::Text;
            attr = textAttr;
        } else if (classes & ccPlainSymbol) {
            do
                ++pos;
            while (pos < length && (block.Classes[line[pos]] & ccPlainSymbol));
            kind = TTokenKind::Symbol;
            attr = symbolAttr;
        } else if ((classes & ccPlainWordStart) || ((classes & ccPlainWordUnlessNumPair) && !NumPairStartsAt(pos))) {
            do
                ++pos;
            while (pos < length && (block.Classes[line[pos]] & ccOtherIdent));
            if (block.UseSuffixedIdentifiers && pos < length && (block.Classes[line[pos]] & ccStartIdentSuffix)) {
                // The suffix may belong to the word and change what is looked up as a keyword, so
                // the whole word is given back. Nothing has been written or reported for it yet,
                // and ScanToken reads it again from its start.
                pos = start;
                break;
            }
            kind = TTokenKind::Identifier;
            attr = block.KindAttr[static_cast<size_t>(TTokenKind::Identifier)];
            // For the state alone a keyword is an identifier: both end
            // directives and full-line comments alike, and the set found is
            // not kept.
            if (kStyled<Sink> && block.UseKeywords) {
                const std::string_view word(reinterpret_cast<const char*>(line) + start, pos - start);
                if (const int32_t set = block.Keywords.Find(word); set >= 0) {
                    kind = TTokenKind::Keyword;
                    item = set;
                    attr = block.Keywords.AttrAt(set);
                }
            }
        } else if (classes & ccLoneChar) {
            // Such a byte is a token by itself and is not joined with equal neighbours, unlike the
            // runs above.
            ++pos;
            const bool symbol = classes & ccSymbol;
            kind = symbol ? TTokenKind::Symbol : TTokenKind::Text;
            attr = symbol ? symbolAttr : textAttr;
        } else {
            // Whatever may open a comment, string, number or the like stops the loop at its first
            // byte, with Pos left there for ScanToken.
            break;
        }
        textOnly = textOnly && kind == TTokenKind::Text;
        if constexpr (kStyled<Sink>) {
            if (attrs)
                FillAttrs(attrs + start, attr, pos - start);
            if (sink)
                sink->Piece(kind, ssNone, ssNone, start, pos, attr);
        }
    }
    Pos = pos;
    ItemIndex = item;
    // Every kind here but Text is above LineDirective.
    DirectiveMayStart = DirectiveMayStart && textOnly;
    FullLineCommentMayStart = FullLineCommentMayStart && textOnly;
    // Short of the end, ScanToken comes next and needs the Text that Colour had set. At the end
    // the kind of the last token stays, as Colour itself leaves it.
    Kind = pos == length ? kind : TTokenKind::Text;
}

inline uint8_t TLineScan::AttrOfToken() const
{
    // Comments and strings take the style of their entry, keywords that of
    // their set; every other kind has the block's own.
    static constexpr int8_t ownStyle = -1, keywordSet = -2;
    // Indexed by TTokenKind, so the entries must keep the order of that enum, and a new kind needs
    // an entry at its own place here.
    static constexpr std::array<int8_t, 13> entryOfKind = {
        ownStyle,           ekSingleLineComment, ekMultiLineComment, ownStyle, ekFullLineComment,
        ekSingleLineString, ekMultiLineString,   ownStyle,           ownStyle, ownStyle,
        ownStyle,           keywordSet,          ownStyle,
    };
    const TBlockTables& block = *Block;
    const int8_t entry = entryOfKind[static_cast<size_t>(Kind)];
    if (entry == ownStyle)
        return block.KindAttr[static_cast<size_t>(Kind)];
    // ItemIndex means a keyword set here and a list entry below, so this has to be asked right
    // after the scan, before another token changes Kind or ItemIndex.
    if (entry == keywordSet)
        return block.Keywords.AttrAt(ItemIndex);
    const auto& active = block.Active[static_cast<size_t>(entry)];
    const auto item = static_cast<size_t>(ItemIndex);
    // An item can be out of range when it came in with the start state. The token then looks like
    // plain text; a negative item turns into a huge size_t and ends the same way.
    return item < active.size() ? active[item].Attr : block.KindAttr[static_cast<size_t>(TTokenKind::Text)];
}

// ---- nesting contexts and block transitions

bool TLineScan::EnterContext(uint32_t code, Direction direction)
{
    auto& contexts = tables_.BlockContexts;
    switch (direction) {
    case Direction::Select:
        SelectContext(code);
        return true;
    case Direction::Leave: {
        const int32_t enclosing = contexts[ContextIndex].Enclosing;
        // The outermost context has no enclosing one and falls back to code, which TryCloseBlock
        // passes as 0, the outermost context again.
        SelectContext(enclosing >= 0 ? static_cast<size_t>(enclosing) : code);
        return true;
    }
    case Direction::Enter:
        break;
    }
    // The code packs the block in its second byte and the delimiter in its lowest: 0x0203 is block
    // 2, opened by delimiter 3. The current context becomes the one to return to.
    const TBlockInfo entered{static_cast<int32_t>((code >> 8) & 0xFF), static_cast<int32_t>(code & 0xFF),
                             static_cast<int32_t>(ContextIndex)};
    size_t index = 0;
    // Equal nesting must give the same index, or equal line states would compare as different and
    // the table would grow with each opening scanned. The enclosing context is part of the
    // comparison, since the same block can be opened at several depths.
    while (index < contexts.size() &&
           (contexts[index].BlockPosition != entered.BlockPosition ||
            contexts[index].DelimiterIndex != entered.DelimiterIndex || contexts[index].Enclosing != entered.Enclosing))
        ++index;
    if (index == contexts.size()) {
        // Beyond what a line state can name: the opening is not taken.
        if (contexts.size() >= TSyntaxTables::MaxContexts)
            return false;
        // The table outlives this line, because the index travels in line states. Adding may move
        // its elements, so no reference to a context may be held across this call; SelectContext
        // looks its own up afresh.
        contexts.push_back(entered);
    }
    SelectContext(index);
    // The flags of the opening replace what SelectContext derived from the block, so they are set
    // after it.
    PartOfBlock = (code & ocPartOfBlock) != 0;
    ContextCaseSensitive = (code & ocChildCaseSensitive) != 0;
    DelimiterIndex = entered.DelimiterIndex;
    return true;
}

bool TLineScan::TryCloseBlock()
{
    const TBlockTables& block = *Block;
    if (BlockPosition == 0 || DelimiterIndex < 0 || static_cast<size_t>(DelimiterIndex) >= block.Closings.size())
        return false;
    const std::string& closing = block.Closings[static_cast<size_t>(DelimiterIndex)].Right;
    // A block whose closing is empty is not left by a delimiter.
    if (closing.empty())
        return false;
    if (PartOfBlock) {
        // Already coloured as part of the block: it must end here.
        if (closing.size() > Pos)
            return false;
        // Looks backwards: with a closing "%>" and Pos at 12, the text must stand at 10 and 11.
        // The word rule then looks at the byte before it.
        const size_t at = Pos - closing.size();
        if (!MatchAt(at, closing, block.CaseSensitive) || IdentLike(at, at == 0 ? kNone : at - 1))
            return false;
    } else if (!MatchAt(Pos, closing, tables_.OutermostCaseSensitive) || IdentLike(Pos, Pos + closing.size())) {
        return false;
    }
    return EnterContext(0, Direction::Leave);
}

void TLineScan::RunBlockTransitions()
{
    // Each round enters or leaves a block; a sound scheme needs a few rounds
    // per nesting level, a cyclic one is cut off here.
    const size_t maxRounds = 4 * (tables_.Blocks.size() + 2);
    bool again = false;
    for (size_t round = 0; round < maxRounds; ++round) {
        // A closing is tried first only if the round before did not enter or leave a block. After
        // such a change the openings get their turn first, and the closing is tried at the end of
        // the round.
        const bool closed = !again && TryCloseBlock();
        again = closed;
        // Taken after the closing, so the openings searched are those of the block just returned
        // to.
        const TBlockTables& block = *Block;
        bool enteredOuter = false;
        bool closedAtOnce = false;
        // An outer opening has already been coloured by the surrounding block, so it is looked for
        // just behind Pos. The class of the last byte spares most positions the walk through the
        // list.
        if (Pos > 0 && block.Is(Line[Pos - 1], ccEndOuterOpening)) {
            for (const TOpening& opening : block.OuterOpenings) {
                const std::string& text = opening.Delimiter;
                if (text.empty() || text.size() > Pos)
                    continue;
                const size_t at = Pos - text.size();
                // EnterContext stands last because it changes the context; it may run only once
                // text and word rule agree. If it refuses, the next opening is tried.
                if (!MatchAt(at, text, block.CaseSensitive) || IdentLike(at, at == 0 ? kNone : at - 1) ||
                    !EnterContext(opening.Code, Direction::Enter))
                    continue;
                // The block just entered may already end at this same position. When this round
                // had closed a block before, that is left to the next round.
                if (!closed)
                    closedAtOnce = TryCloseBlock();
                enteredOuter = true;
                break;
            }
        }
        // Inner openings of the same block follow whether or not an outer one
        // was entered; the word rule stays with that block's sets.
        bool enteredInner = false;
        // An inner opening starts at Pos and is not skipped, so its text is coloured by the block
        // it opens.
        if (Pos < Length && block.Is(Line[Pos], ccStartInnerOpening)) {
            for (const TOpening& opening : block.InnerOpenings) {
                const std::string& text = opening.Delimiter;
                if (!MatchAt(Pos, text, ContextCaseSensitive) || IdentLike(block, Pos, Pos + text.size()) ||
                    !EnterContext(opening.Code, Direction::Enter))
                    continue;
                enteredInner = true;
                break;
            }
        }
        // A newly entered block that is still open may have openings of its own here, so another
        // round follows. One that closed at once ends the work, as another round could open it
        // again at the same place.
        if (enteredOuter && (closed || !closedAtOnce)) {
            again = true;
            continue;
        }
        if (enteredOuter || enteredInner)
            return;
        if (closed || !TryCloseBlock())
            return;
        again = true;
    }
}

// ---- matching

inline bool TLineScan::MatchAt(size_t at, const std::string& delimiter, bool caseSensitive) const
{
    const size_t size = delimiter.size();
    // The order matters: at is checked first so that Length - at cannot wrap, and comparing with
    // the difference avoids an overflow of at + size. An empty delimiter does not match anywhere.
    if (size == 0 || at > Length || size > Length - at)
        return false;
    const unsigned char* text = Line + at;
    if (caseSensitive)
        return std::memcmp(text, delimiter.data(), size) == 0;
    for (size_t i = 0; i < size; ++i)
        if (FoldAscii(text[i]) != FoldAscii(static_cast<unsigned char>(delimiter[i])))
            return false;
    return true;
}

// The first-character rule: a match starting with an identifier character
// next to another identifier character is part of a word, not a delimiter.
inline bool TLineScan::IdentLike(const TBlockTables& block, size_t first, size_t neighbour) const
{
    // With letters as identifier characters, "end" in "ends" is refused because of the "s", while
    // "(" before a letter is accepted. The caller must ensure that first lies in the line; the
    // neighbour is checked here.
    return block.Is(Line[first], ccFirstIdent) && neighbour < Length && block.Is(Line[neighbour], ccOtherIdent);
}

inline int TLineScan::MatchActive(TEntryKind kind, bool checkFollowing) const
{
    const auto& active = Block->Active[kind];
    // The first match in list order wins, not the longest, so a delimiter that begins with another
    // one is found only if it stands before it.
    for (size_t i = 0; i < active.size(); ++i) {
        const std::string& left = active[i].Left;
        if (Matches(left) && !(checkFollowing && IdentLike(Pos, Pos + left.size())))
            return static_cast<int>(i);
    }
    return -1;
}

inline bool TLineScan::NumPairStartsAt(size_t at) const
{
    const TBlockTables& block = *Block;
    // Each set bit is the index of a pair whose left part may start with this byte, and pairs &
    // (pairs - 1) drops the lowest one: 0b1010 tries pair 1, then pair 3.
    for (uint64_t pairs = block.NumPairsStartingWith[Line[at]]; pairs != 0; pairs &= pairs - 1)
        if (MatchAt(at, block.NumPrefixesSuffixes[static_cast<size_t>(std::countr_zero(pairs))].Left,
                    block.CaseSensitive))
            return true;
    return false;
}

size_t TLineScan::FindClosing(const std::string& right) const
{
    if (right.empty())
        return kNone;
    const size_t at = FindFrom(Line, Pos, Length, right);
    if (at == kNone)
        return kNone;
    // Unlike IdentLike this looks at both sides, so a closing word has to stand free before and
    // after. Reading right[0] needs the test for an empty closing above.
    const bool refused = Block->Is(static_cast<unsigned char>(right[0]), ccFirstIdent) &&
                         ((at + right.size() < Length && Block->Is(Line[at + right.size()], ccOtherIdent)) ||
                          (at > 0 && Block->Is(Line[at - 1], ccOtherIdent)));
    return refused ? kNone : at;
}

// ---- scanning one token

inline void TLineScan::ScanToken()
{
    switch (ScanState) {
    case ssMultiLineComment:
        ScanInsideComment();
        break;
    case ssSingleLineString:
    case ssMultiLineString:
        ScanInsideString();
        break;
    case ssLineDirective:
        ScanInsideDirective();
        break;
    default:
        ScanOutside();
        break;
    }
}

void TLineScan::ScanInsideComment()
{
    Kind = TTokenKind::MultiLineComment;
    const auto& active = Block->Active[ekMultiLineComment];
    const size_t item = static_cast<size_t>(ItemIndex);
    // An item that is not in the list has no known closing, so the rest of the line is taken as
    // comment and the state stays open.
    const size_t at = item < active.size() ? FindClosing(active[item].Right) : kNone;
    if (at == kNone) {
        Pos = Length;
        return;
    }
    Pos = at + active[item].Right.size();
    ScanState = DirectiveFound && Pos < Length ? ssLineDirective : ssNone;
}

void TLineScan::ScanInsideString()
{
    const TBlockTables& block = *Block;
    const bool singleLine = ScanState == ssSingleLineString;
    Kind = singleLine ? TTokenKind::SingleLineString : TTokenKind::MultiLineString;
    const auto& active = block.Active[singleLine ? ekSingleLineString : ekMultiLineString];
    const size_t item = static_cast<size_t>(ItemIndex);
    const size_t at = item < active.size() ? FindClosing(active[item].Right) : kNone;
    if (at == kNone) {
        Pos = Length;
        if (singleLine)
            CloseSingleLineString =
                !(block.UseMetaSymbol && block.UseMetaToWrapLines && Line[Length - 1] == block.MetaSymbol);
        return;
    }
    if (block.UseMetaSymbol) {
        size_t metaRun = 0;
        // Counts back no further than Pos, so the opening and parts already scanned are left out.
        // With a backslash as meta symbol, one before the quote escapes it, while two are an
        // escaped backslash and the quote closes.
        while (at - metaRun > Pos && Line[at - metaRun - 1] == block.MetaSymbol)
            ++metaRun;
        if (metaRun % 2 == 1) {
            // Escaped: the string goes on after the first character of it.
            Pos = at + 1;
            // Nothing is left on the line for another scan of this string, so it is closed here
            // and not carried into the next line.
            if (singleLine && Pos == Length)
                ScanState = ssNone;
            return;
        }
    }
    Pos = at + active[item].Right.size();
    ScanState = ssNone;
}

void TLineScan::ScanInsideDirective()
{
    const TBlockTables& block = *Block;
    // A comment may start inside a directive. The scanner then sets the state itself: an open
    // multi-line comment, or none after a comment to the end of the line.
    if (block.UseComments && Ask<&P::ScanComment, &S::ScanComment>())
        return;
    Kind = TTokenKind::LineDirective;
    // Steps over the byte that was just refused as the start of a comment, so each call moves on.
    ++Pos;
    // On up to a character where a comment could start, as one piece; a
    // scanner of an overriding class may see comments anywhere.
    if (ownScanners_) {
        // A mask of 0 matches no byte, so without comments the loop below runs to the end of the
        // line.
        const uint32_t commentStart = block.UseComments ? uint32_t{ccMayStartComment} : 0u;
        while (Pos < Length && !(block.Classes[Line[Pos]] & commentStart))
            ++Pos;
    }
    if (Pos == Length)
        ScanState = block.UseMetaSymbol && block.UseMetaToWrapLines && Line[Pos - 1] == block.MetaSymbol
                         ? ssLineDirective
                         : ssNone;
}

inline void TLineScan::ScanOutside()
{
    // Scanners are only asked where their first character could be, so a
    // word does not pass through every one of them.
    const TBlockTables& block = *Block;
    const uint32_t classes = block.Classes[Line[Pos]];
    if (classes & (ccBlank | ccPlainSymbol)) {
        const uint32_t run = classes & ccBlank ? ccBlank : ccPlainSymbol;
        size_t end = Pos + 1;
        while (end < Length && block.Is(Line[end], run))
            ++end;
        Pos = end;
        Kind = run == ccBlank ? TTokenKind::Text : TTokenKind::Symbol;
        return;
    }
    if ((classes & ccPlainWordStart) && ownScanners_) {
        ScanWordFrom(Pos);  // what ScanIdentifier comes to, without its tries before
        return;
    }
    if (block.UseComments && (classes & ccMayStartComment) && Ask<&P::ScanComment, &S::ScanComment>())
        return;
    if (block.UseStrings && (classes & ccMayStartString) && Ask<&P::ScanString, &S::ScanString>())
        return;
    if (classes & ccMayStartNumber) {
        // Affixed numbers go first: with "0x" as a prefix, a plain scan of "0x1F" would take the
        // "0" and leave "x1F" to be read as a word.
        const bool number = block.UseNumbers ? Ask<&P::ScanAffixedNumber, &S::ScanAffixedNumber>() ||
                                                   Ask<&P::ScanNumber, &S::ScanNumber>()
                                             : Ask<&P::ScanDigits, &S::ScanDigits>();
        if (number)
            return;
    }
    if (block.UseLineDirectives && DirectiveMayStart && (classes & ccStartDirective) &&
        Ask<&P::ScanDirective, &S::ScanDirective>())
        return;
    if ((classes & ccMayStartIdentifier) && Ask<&P::ScanIdentifier, &S::ScanIdentifier>())
        return;
    // No scanner took the byte, so it becomes a token alone and the line always moves on. If it is
    // not a symbol, Kind stays as it was: Text from Colour, or Symbol if ScanIdentifier tried a
    // prefix with no word after it.
    ++Pos;
    if (classes & ccSymbol)
        Kind = TTokenKind::Symbol;
}

bool TLineScan::OpenMultiLine(TEntryKind entries, TTokenKind kind, uint8_t state)
{
    const int item = MatchActive(entries, true);
    if (item < 0)
        return false;
    Kind = kind;
    ScanState = state;
    // The item names the pair that was opened. The scan inside looks its closing up by it, in
    // later lines too, since State keeps it while the token is open. Only the opening is consumed
    // here; the rest is a piece of its own.
    ItemIndex = item;
    Pos += Block->Active[entries][static_cast<size_t>(item)].Left.size();
    return true;
}

bool TLineScan::ScanComment()
{
    const TBlockTables& block = *Block;
    const uint32_t classes = block.Classes[Line[Pos]];
    // The multi-line opening goes first: with "--" and "--[[" both in use, "--[[ x" opens a block
    // instead of a comment to the end of the line.
    if (block.UseMultiLineComments && (classes & ccStartMultiLineComment) &&
        OpenMultiLine(ekMultiLineComment, TTokenKind::MultiLineComment, ssMultiLineComment))
        return true;
    // Comments to the end of the line also end an open directive.
    auto toEndOfLine = [&](TEntryKind kind, TTokenKind tokenKind) {
        const int item = MatchActive(kind, true);
        if (item < 0)
            return false;
        Kind = tokenKind;
        ScanState = ssNone;
        ItemIndex = item;
        Pos = Length;
        return true;
    };
    if (block.UseFullLineComments && FullLineCommentMayStart && (classes & ccStartFullLineComment) &&
        toEndOfLine(ekFullLineComment, TTokenKind::FullLineComment))
        return true;
    return block.UseSingleLineComments && (classes & ccStartSingleLineComment) &&
           toEndOfLine(ekSingleLineComment, TTokenKind::SingleLineComment);
}

bool TLineScan::ScanString()
{
    const TBlockTables& block = *Block;
    const uint32_t classes = block.Classes[Line[Pos]];
    // Multi-line strings are tried first, so that three quotes are not read as an empty string and
    // a new opening.
    if (block.UseMultiLineStrings && (classes & ccStartMultiLineString) &&
        OpenMultiLine(ekMultiLineString, TTokenKind::MultiLineString, ssMultiLineString))
        return true;
    if (!block.UseSingleLineStrings || !(classes & ccStartSingleLineString))
        return false;
    const auto& active = block.Active[ekSingleLineString];
    for (size_t i = 0; i < active.size(); ++i) {
        const std::string& left = active[i].Left;
        if (!Matches(left))
            continue;
        const size_t end = Pos + left.size();
        // A quote that reads as a word with its neighbour does not open.
        if (block.Is(Line[Pos], ccFirstIdent) && block.Is(Line[end - 1], ccOtherIdent) && end < Length &&
            block.Is(Line[end], ccOtherIdent))
            continue;
        Kind = TTokenKind::SingleLineString;
        ItemIndex = static_cast<int32_t>(i);
        Pos = end;
        // A quote that is the last thing on the line has nothing to enclose, so no string stays
        // open.
        ScanState = Pos < Length ? ssSingleLineString : ssNone;
        return true;
    }
    return false;
}

bool TLineScan::ScanDirective()
{
    const TBlockTables& block = *Block;
    if (!block.Is(Line[Pos], ccStartDirective) || !Matches(block.LineDirectivePrefix))
        return false;
    Pos += block.LineDirectivePrefix.size();
    Kind = TTokenKind::LineDirective;
    // Kept for the rest of the line, so that ScanInsideComment can return to the directive after a
    // comment within it.
    DirectiveFound = true;
    ScanState = Pos < Length ? ssLineDirective : ssNone;
    return true;
}

inline bool TLineScan::ScanRun(uint32_t firstClass, uint32_t otherClass)
{
    // Accepts Pos at the end of the line, which happens when a prefix was the last thing on it,
    // and leaves Pos alone when it fails. The two classes differ for words, whose first byte is
    // held to a narrower rule than the others.
    if (Pos >= Length || !Block->Is(Line[Pos], firstClass))
        return false;
    do
        ++Pos;
    while (Pos < Length && Block->Is(Line[Pos], otherClass));
    return true;
}

bool TLineScan::ScanDigits()
{
    if (!ScanRun(ccDigit, ccDigit))
        return false;
    Kind = TTokenKind::IntNumber;
    return true;
}

bool TLineScan::ScanNumber()
{
    if (!ScanDigits())
        return false;
    bool isFloat = false;
    if (Pos < Length && Line[Pos] == '.') {
        ++Pos;
        // The result is not needed: "7." is a float without further digits. ScanDigits also sets
        // Kind to IntNumber, which is why isFloat is kept aside until the end.
        ScanDigits();
        isFloat = true;
    }
    if (Pos < Length && (Line[Pos] == 'e' || Line[Pos] == 'E')) {
        const size_t exponent = Pos++;
        if (Pos < Length && (Line[Pos] == '+' || Line[Pos] == '-'))
            ++Pos;
        if (ScanDigits())
            isFloat = true;
        else
            Pos = exponent;
    }
    Kind = isFloat ? TTokenKind::FloatNumber : TTokenKind::IntNumber;
    return true;
}

bool TLineScan::ScanHexRun()
{
    if (!ScanRun(ccHexDigit, ccHexDigit))
        return false;
    Kind = TTokenKind::HexNumber;
    return true;
}

template <class Body>
bool TLineScan::ScanBetweenPair(const std::vector<TAffixPair>& pairs, uint64_t firstPairs, Body scanBody)
{
    const size_t start = Pos;
    const TTokenKind kindBefore = Kind;
    const auto scanPair = [&](size_t i) {
        if (!Matches(pairs[i].Left))
            return false;
        Pos += pairs[i].Left.size();
        // All three parts must be there. The body moves Pos, so the right part is compared
        // directly behind it, and ItemIndex changes only once the pair is complete.
        if (scanBody() && Matches(pairs[i].Right)) {
            Pos += pairs[i].Right.size();
            ItemIndex = static_cast<int32_t>(i);
            return true;
        }
        // A pair without its right part leaves no trace, not even the kind
        // its body set.
        Pos = start;
        Kind = kindBefore;
        return false;
    };
    // The candidates among the first 64 in order, a set bit at a time.
    const uint64_t listed = pairs.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << pairs.size()) - 1;
    for (uint64_t candidates = firstPairs & listed; candidates != 0; candidates &= candidates - 1)
        if (scanPair(static_cast<size_t>(std::countr_zero(candidates))))
            return true;
    for (size_t i = 64; i < pairs.size(); ++i)
        if (scanPair(i))
            return true;
    return false;
}

bool TLineScan::ScanNumPrefix()
{
    if (Pos >= Length || !Block->Is(Line[Pos], ccStartNumPrefix))
        return false;
    const int item = MatchActive(ekNumPrefix, false);
    if (item < 0)
        return false;
    Pos += Block->Active[ekNumPrefix][static_cast<size_t>(item)].Left.size();
    bool number = ScanNumber();
    if (number) {
        // For "0x1F" ScanNumber stops after the "1", and the hex run takes the "F" and makes the
        // number hexadecimal. "0x12" has nothing left for it and stays an integer.
        if (Kind == TTokenKind::IntNumber)
            ScanHexRun();
    } else {
        number = ScanHexRun();
    }
    if (number) {
        ScanState = ssNone;
        ItemIndex = item;
    } else {
        // A prefix without a number is still consumed, as a symbol, so the result is true in this
        // case as well.
        Kind = TTokenKind::Symbol;
    }
    return true;
}

bool TLineScan::ScanNumSuffix()
{
    if (Pos >= Length || !Block->Is(Line[Pos], ccStartNumSuffix))
        return false;
    const int item = MatchActive(ekNumSuffix, false);
    if (item < 0)
        return false;
    // Kind is left alone, so the number keeps the kind it had before the suffix.
    Pos += Block->Active[ekNumSuffix][static_cast<size_t>(item)].Left.size();
    ScanState = ssNone;
    ItemIndex = item;
    return true;
}

void TLineScan::ScanMoreNumSuffixes()
{
    // With "U" and "L" as suffixes, the caller has taken the "U" of "10UL" and this loop takes the
    // "L". Without the option nothing more is taken.
    while (Block->UseMultipleNumSuffixes && ScanNumSuffix()) {
    }
}

bool TLineScan::ScanAffixedNumber()
{
    const TBlockTables& block = *Block;
    const size_t start = Pos;
    // A pair encloses hexadecimal digits alone, and its two parts must belong to the same entry.
    // With composition on, prefix and suffix are instead chosen separately below.
    if (block.UsePrefixedSuffixedNumbers && !block.UsePSNumComposition && block.Is(Line[Pos], ccStartNumPrefixSuffix) &&
        ScanBetweenPair(block.NumPrefixesSuffixes, block.NumPairsStartingWith[Line[Pos]],
                        [this] { return ScanHexRun(); })) {
        ScanState = ssNone;
        return true;
    }
    const bool composed = block.UsePrefixedSuffixedNumbers && block.UsePSNumComposition;
    if (composed && ScanNumPrefix()) {
        // The suffix is optional here: a prefix alone already makes an affixed number.
        if (ScanNumSuffix())
            ScanMoreNumSuffixes();
        return true;
    }
    if (!composed && block.UsePrefixedNumbers && ScanNumPrefix())
        return true;
    if (block.UseSuffixedNumbers && block.Is(Line[Pos], ccDigit)) {
        // The number is read only to see whether a suffix follows. If none does, Pos goes back to
        // the start, and ScanOutside has ScanNumber read the same digits as a plain number.
        ScanNumber();
        if (ScanNumSuffix()) {
            ScanMoreNumSuffixes();
            return true;
        }
    }
    Pos = start;
    return false;
}

bool TLineScan::ScanIdentifier()
{
    const TBlockTables& block = *Block;
    const size_t start = Pos;
    const uint32_t classes = block.Classes[Line[Pos]];
    if (block.UsePrefixedSuffixedIdentifiers && (classes & ccStartIdentPrefixSuffix) &&
        ScanBetweenPair(block.IdentPrefixesSuffixes, ~uint64_t{0},
                        [this] { return ScanRun(ccFirstIdent, ccOtherIdent); })) {
        FinishIdentifier(start);
        return true;
    }
    if (block.UsePrefixedIdentifiers && (classes & ccStartIdentPrefix)) {
        // A prefix without a word after it stays skipped; the next prefix
        // is tried after it.
        const auto& active = block.Active[ekIdentPrefix];
        for (size_t i = 0; i < active.size(); ++i) {
            if (!Matches(active[i].Left))
                continue;
            Pos += active[i].Left.size();
            if (ScanRun(ccFirstIdent, ccOtherIdent)) {
                ItemIndex = static_cast<int32_t>(i);
                FinishIdentifier(start);
                return true;
            }
            Kind = TTokenKind::Symbol;
        }
    }
    // Pos may be past a prefix by now, but the start of the token is passed, so the word includes
    // that prefix, and a failure goes back before it.
    return ScanWordFrom(start);
}

inline bool TLineScan::ScanWordFrom(size_t start)
{
    const TBlockTables& block = *Block;
    const bool found = ScanRun(ccFirstIdent, ccOtherIdent);
    if (block.UseSuffixedIdentifiers && Pos < Length && block.Is(Line[Pos], ccStartIdentSuffix)) {
        if (const int item = MatchActive(ekIdentSuffix, false); item >= 0) {
            // The suffix becomes part of the token and so of the text looked up as a keyword.
            Pos += block.Active[ekIdentSuffix][static_cast<size_t>(item)].Left.size();
            ItemIndex = item;
        }
    }
    if (!found) {
        Pos = start;
        return false;
    }
    FinishIdentifier(start);
    return true;
}

inline void TLineScan::FinishIdentifier(size_t start)
{
    ScanState = ssNone;
    Kind = TTokenKind::Identifier;
    if (!Block->UseKeywords)
        return;
    // The word runs from the start of the token to Pos with its prefix and suffix, so a keyword
    // "if" is not found in "$if" when "$" is a prefix.
    const std::string_view word(reinterpret_cast<const char*>(Line) + start, Pos - start);
    if (const int32_t set = Block->Keywords.Find(word); set >= 0) {
        Kind = TTokenKind::Keyword;
        // Replaces the index of any affix found before, as AttrOfToken takes the style of a
        // keyword from its set.
        ItemIndex = set;
    }
}
