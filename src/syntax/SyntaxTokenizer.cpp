// The tokenizer half of TSyntaxParser: ParseLine, the block transitions and
// the scanners. Everything reads the prepared tables, never the scheme.
#include "syntax/SyntaxParser.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr size_t kNone = std::string::npos;

unsigned char FoldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
}

// Most tokens are a few bytes long: overlapping word stores beat a call.
void FillAttrs(char* attrs, uint8_t attr, size_t count)
{
    if (count > 16) {
        std::memset(attrs, attr, count);
    } else if (count >= 8) {
        const uint64_t bytes = 0x0101010101010101ull * attr;
        std::memcpy(attrs, &bytes, 8);
        std::memcpy(attrs + count - 8, &bytes, 8);
    } else if (count >= 4) {
        const uint32_t bytes = 0x01010101u * attr;
        std::memcpy(attrs, &bytes, 4);
        std::memcpy(attrs + count - 4, &bytes, 4);
    } else if (count > 0) {
        attrs[0] = attrs[count / 2] = attrs[count - 1] = static_cast<char>(attr);
    }
}

}  // namespace

uint32_t TSyntaxParser::ParseLine(const std::string& text, uint32_t startState, std::string& attrs)
{
    tables_ = &scheme_.Tables();
    if (text.empty() || attrs.empty() || tables_->Blocks.empty())
        return startState;
    attrs.resize(text.size(), '\0');

    const TLineState start = TLineState::Unpack(startState);
    EnterContext(start.ContextIndex, Direction::Select);
    partOfBlock_ = start.PartOfBlock;
    contextCaseSensitive_ = start.ContextCaseSensitive;
    // The state keeps six bits of the pair; the context knows all of them.
    if ((delimiterIndex_ & 0x3F) != start.DelimiterIndex)
        delimiterIndex_ = start.DelimiterIndex;
    scanState_ = start.ScanState;
    itemIndex_ = start.ItemIndex;
    directiveMayStart_ = true;
    fullLineCommentMayStart_ = true;
    directiveFound_ = false;
    closeSingleLineString_ = false;
    line_ = reinterpret_cast<const unsigned char*>(text.data());
    length_ = text.size();
    pos_ = 0;
    tokenText_.clear();

    const bool reporting = OnGetToken || OnTokenSpan;
    char* out = attrs.data();
    size_t tokenStart = 0;
    for (;;) {
        if (pos_ != length_)
            kind_ = TTokenKind::Text;
        if (scanState_ == ssNone && block_->HasTransitions)
            RunBlockTransitions();
        if (closeSingleLineString_) {
            closeSingleLineString_ = false;
            scanState_ = ssNone;
        }
        if (pos_ == length_)
            break;
        const uint8_t stateBefore = scanState_;
        ScanToken();
        directiveMayStart_ = directiveMayStart_ && kind_ <= TTokenKind::LineDirective;
        fullLineCommentMayStart_ = fullLineCommentMayStart_ && kind_ == TTokenKind::Text;
        const uint8_t attr = AttrOfToken();
        FillAttrs(out + tokenStart, attr, pos_ - tokenStart);
        if (reporting)
            ReportToken(stateBefore, tokenStart, attr);
        tokenStart = pos_;
    }
    TLineState end;
    end.ContextIndex = static_cast<uint8_t>(contextIndex_);
    end.PartOfBlock = partOfBlock_;
    end.ContextCaseSensitive = contextCaseSensitive_;
    end.DelimiterIndex = static_cast<uint8_t>(delimiterIndex_ & 0x3F);
    end.ScanState = scanState_;
    end.ItemIndex = static_cast<uint8_t>(itemIndex_);
    return end.Pack();
}

void TSyntaxParser::ReportToken(uint8_t stateBefore, size_t start, uint8_t attr)
{
    if (OnTokenSpan)
        OnTokenSpan({kind_, start, pos_ - start, attr});
    if (!OnGetToken)
        return;
    const std::string_view piece(reinterpret_cast<const char*>(line_) + start, pos_ - start);
    if (stateBefore != ssNone)
        tokenText_ += piece;
    else
        tokenText_.assign(piece);
    if (scanState_ == ssNone)
        OnGetToken(*this, kind_, tokenText_);
}

uint8_t TSyntaxParser::AttrOfToken() const
{
    // Comments and strings take the style of their entry, keywords that of
    // their set; every other kind has the block's own.
    static constexpr int8_t ownStyle = -1, keywordSet = -2;
    static constexpr std::array<int8_t, 13> entryOfKind = {
        ownStyle,           ekSingleLineComment, ekMultiLineComment, ownStyle, ekFullLineComment,
        ekSingleLineString, ekMultiLineString,   ownStyle,           ownStyle, ownStyle,
        ownStyle,           keywordSet,          ownStyle,
    };
    const TBlockTables& block = *block_;
    const int8_t entry = entryOfKind[static_cast<size_t>(kind_)];
    if (entry == ownStyle)
        return block.KindAttr[static_cast<size_t>(kind_)];
    if (entry == keywordSet)
        return block.Keywords.AttrAt(itemIndex_);
    const auto& active = block.Active[static_cast<size_t>(entry)];
    const auto item = static_cast<size_t>(itemIndex_);
    return item < active.size() ? active[item].Attr : block.KindAttr[static_cast<size_t>(TTokenKind::Text)];
}

// ---- nesting contexts and block transitions

void TSyntaxParser::SelectContext(size_t index)
{
    const auto& contexts = tables_->BlockContexts;
    contextIndex_ = index < contexts.size() ? index : 0;
    const TBlockInfo& context = contexts[contextIndex_];
    blockPosition_ = context.BlockPosition;
    block_ = &tables_->Blocks[static_cast<size_t>(blockPosition_)];
    delimiterIndex_ = context.DelimiterIndex;
    contextCaseSensitive_ = block_->CaseSensitive;
    scanState_ = ssNone;
    if (blockPosition_ != 0 && delimiterIndex_ >= 0 && static_cast<size_t>(delimiterIndex_) < block_->Closings.size())
        partOfBlock_ = block_->Closings[static_cast<size_t>(delimiterIndex_)].PartOfBlock;
}

bool TSyntaxParser::EnterContext(uint32_t code, Direction direction)
{
    auto& contexts = tables_->BlockContexts;
    switch (direction) {
    case Direction::Select:
        SelectContext(code);
        return true;
    case Direction::Leave: {
        const int32_t enclosing = contexts[contextIndex_].Enclosing;
        SelectContext(enclosing >= 0 ? static_cast<size_t>(enclosing) : code);
        return true;
    }
    case Direction::Enter:
        break;
    }
    const TBlockInfo entered{static_cast<int32_t>((code >> 8) & 0xFF), static_cast<int32_t>(code & 0xFF),
                             static_cast<int32_t>(contextIndex_)};
    size_t index = 0;
    while (index < contexts.size() &&
           (contexts[index].BlockPosition != entered.BlockPosition ||
            contexts[index].DelimiterIndex != entered.DelimiterIndex || contexts[index].Enclosing != entered.Enclosing))
        ++index;
    if (index == contexts.size()) {
        // Beyond what a line state can name: the opening is not taken.
        if (contexts.size() >= TSyntaxTables::MaxContexts)
            return false;
        contexts.push_back(entered);
    }
    SelectContext(index);
    partOfBlock_ = (code & ocPartOfBlock) != 0;
    contextCaseSensitive_ = (code & ocChildCaseSensitive) != 0;
    delimiterIndex_ = entered.DelimiterIndex;
    return true;
}

bool TSyntaxParser::TryCloseBlock()
{
    const TBlockTables& block = *block_;
    if (blockPosition_ == 0 || delimiterIndex_ < 0 || static_cast<size_t>(delimiterIndex_) >= block.Closings.size())
        return false;
    const std::string& closing = block.Closings[static_cast<size_t>(delimiterIndex_)].Right;
    if (closing.empty())
        return false;
    if (partOfBlock_) {
        // Already coloured as part of the block: it must end here.
        if (closing.size() > pos_)
            return false;
        const size_t at = pos_ - closing.size();
        if (!MatchAt(at, closing, block.CaseSensitive) || IdentLike(at, at == 0 ? kNone : at - 1))
            return false;
    } else if (!MatchAt(pos_, closing, tables_->OutermostCaseSensitive) || IdentLike(pos_, pos_ + closing.size())) {
        return false;
    }
    return EnterContext(0, Direction::Leave);
}

void TSyntaxParser::RunBlockTransitions()
{
    // Each round enters or leaves a block; a sound scheme needs a few rounds
    // per nesting level, a cyclic one is cut off here.
    const size_t maxRounds = 4 * (tables_->Blocks.size() + 2);
    bool again = false;
    for (size_t round = 0; round < maxRounds; ++round) {
        const bool closed = !again && TryCloseBlock();
        again = closed;
        const TBlockTables& block = *block_;
        bool enteredOuter = false;
        bool closedAtOnce = false;
        if (pos_ > 0 && block.Is(line_[pos_ - 1], ccEndOuterOpening)) {
            for (const TOpening& opening : block.OuterOpenings) {
                const std::string& text = opening.Delimiter;
                if (text.empty() || text.size() > pos_)
                    continue;
                const size_t at = pos_ - text.size();
                if (!MatchAt(at, text, block.CaseSensitive) || IdentLike(at, at == 0 ? kNone : at - 1) ||
                    !EnterContext(opening.Code, Direction::Enter))
                    continue;
                if (!closed)
                    closedAtOnce = TryCloseBlock();
                enteredOuter = true;
                break;
            }
        }
        bool enteredInner = false;
        if (!enteredOuter && pos_ < length_ && block.Is(line_[pos_], ccStartInnerOpening)) {
            for (const TOpening& opening : block.InnerOpenings) {
                const std::string& text = opening.Delimiter;
                if (!MatchAt(pos_, text, contextCaseSensitive_) || IdentLike(pos_, pos_ + text.size()) ||
                    !EnterContext(opening.Code, Direction::Enter))
                    continue;
                enteredInner = true;
                break;
            }
        }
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

bool TSyntaxParser::MatchAt(size_t at, const std::string& delimiter, bool caseSensitive) const
{
    const size_t size = delimiter.size();
    if (size == 0 || at > length_ || size > length_ - at)
        return false;
    const unsigned char* text = line_ + at;
    if (caseSensitive)
        return std::memcmp(text, delimiter.data(), size) == 0;
    for (size_t i = 0; i < size; ++i)
        if (FoldAscii(text[i]) != FoldAscii(static_cast<unsigned char>(delimiter[i])))
            return false;
    return true;
}

// The first-character rule: a match starting with an identifier character
// next to another identifier character is part of a word, not a delimiter.
bool TSyntaxParser::IdentLike(size_t first, size_t neighbour) const
{
    return block_->Is(line_[first], ccFirstIdent) && neighbour < length_ && block_->Is(line_[neighbour], ccOtherIdent);
}

int TSyntaxParser::MatchActive(TEntryKind kind, bool checkFollowing) const
{
    const auto& active = block_->Active[kind];
    for (size_t i = 0; i < active.size(); ++i) {
        const std::string& left = active[i].Left;
        if (Matches(left) && !(checkFollowing && IdentLike(pos_, pos_ + left.size())))
            return static_cast<int>(i);
    }
    return -1;
}

size_t TSyntaxParser::FindClosing(const std::string& right) const
{
    if (right.empty())
        return kNone;
    const std::string_view rest(reinterpret_cast<const char*>(line_) + pos_, length_ - pos_);
    const size_t found = rest.find(right);
    if (found == kNone)
        return kNone;
    const size_t at = pos_ + found;
    const bool refused = block_->Is(static_cast<unsigned char>(right[0]), ccFirstIdent) &&
                         ((at + right.size() < length_ && block_->Is(line_[at + right.size()], ccOtherIdent)) ||
                          (at > 0 && block_->Is(line_[at - 1], ccOtherIdent)));
    return refused ? kNone : at;
}

// ---- scanning one token

void TSyntaxParser::ScanToken()
{
    switch (scanState_) {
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

void TSyntaxParser::ScanInsideComment()
{
    kind_ = TTokenKind::MultiLineComment;
    const auto& active = block_->Active[ekMultiLineComment];
    const size_t item = static_cast<size_t>(itemIndex_);
    const size_t at = item < active.size() ? FindClosing(active[item].Right) : kNone;
    if (at == kNone) {
        pos_ = length_;
        return;
    }
    pos_ = at + active[item].Right.size();
    scanState_ = directiveFound_ && pos_ < length_ ? ssLineDirective : ssNone;
}

void TSyntaxParser::ScanInsideString()
{
    const TBlockTables& block = *block_;
    const bool singleLine = scanState_ == ssSingleLineString;
    kind_ = singleLine ? TTokenKind::SingleLineString : TTokenKind::MultiLineString;
    const auto& active = block.Active[singleLine ? ekSingleLineString : ekMultiLineString];
    const size_t item = static_cast<size_t>(itemIndex_);
    const size_t at = item < active.size() ? FindClosing(active[item].Right) : kNone;
    if (at == kNone) {
        pos_ = length_;
        if (singleLine)
            closeSingleLineString_ =
                !(block.UseMetaSymbol && block.UseMetaToWrapLines && line_[length_ - 1] == block.MetaSymbol);
        return;
    }
    if (block.UseMetaSymbol) {
        size_t metaRun = 0;
        while (at - metaRun > pos_ && line_[at - metaRun - 1] == block.MetaSymbol)
            ++metaRun;
        if (metaRun % 2 == 1) {
            // Escaped: the string goes on after the first character of it.
            pos_ = at + 1;
            if (singleLine && pos_ == length_)
                scanState_ = ssNone;
            return;
        }
    }
    pos_ = at + active[item].Right.size();
    scanState_ = ssNone;
}

void TSyntaxParser::ScanInsideDirective()
{
    const TBlockTables& block = *block_;
    if (block.UseComments && ScanComment())
        return;
    kind_ = TTokenKind::LineDirective;
    ++pos_;
    if (pos_ == length_)
        scanState_ = block.UseMetaSymbol && block.UseMetaToWrapLines && line_[pos_ - 1] == block.MetaSymbol
                         ? ssLineDirective
                         : ssNone;
}

void TSyntaxParser::ScanOutside()
{
    // Scanners are only asked where their first character could be, so a
    // word does not pass through every one of them.
    const TBlockTables& block = *block_;
    const uint32_t classes = block.Classes[line_[pos_]];
    if (classes & (ccBlank | ccPlainSymbol)) {
        const uint32_t run = classes & ccBlank ? ccBlank : ccPlainSymbol;
        size_t end = pos_ + 1;
        while (end < length_ && block.Is(line_[end], run))
            ++end;
        pos_ = end;
        kind_ = run == ccBlank ? TTokenKind::Text : TTokenKind::Symbol;
        return;
    }
    if (block.UseComments && (classes & ccMayStartComment) && ScanComment())
        return;
    if (block.UseStrings && (classes & ccMayStartString) && ScanString())
        return;
    if (classes & ccMayStartNumber) {
        if (block.UseNumbers ? ScanAffixedNumber() || ScanNumber() : ScanDigits())
            return;
    }
    if (block.UseLineDirectives && directiveMayStart_ && (classes & ccStartDirective) && ScanDirective())
        return;
    if ((classes & ccMayStartIdentifier) && ScanIdentifier())
        return;
    ++pos_;
    if (classes & ccSymbol)
        kind_ = TTokenKind::Symbol;
}

bool TSyntaxParser::OpenMultiLine(TEntryKind entries, TTokenKind kind, uint8_t state)
{
    const int item = MatchActive(entries, true);
    if (item < 0)
        return false;
    kind_ = kind;
    scanState_ = state;
    itemIndex_ = item;
    pos_ += block_->Active[entries][static_cast<size_t>(item)].Left.size();
    return true;
}

bool TSyntaxParser::ScanComment()
{
    const TBlockTables& block = *block_;
    const uint32_t classes = block.Classes[line_[pos_]];
    if (block.UseMultiLineComments && (classes & ccStartMultiLineComment) &&
        OpenMultiLine(ekMultiLineComment, TTokenKind::MultiLineComment, ssMultiLineComment))
        return true;
    // Comments to the end of the line also end an open directive.
    auto toEndOfLine = [&](TEntryKind kind, TTokenKind tokenKind) {
        const int item = MatchActive(kind, true);
        if (item < 0)
            return false;
        kind_ = tokenKind;
        scanState_ = ssNone;
        itemIndex_ = item;
        pos_ = length_;
        return true;
    };
    if (block.UseFullLineComments && fullLineCommentMayStart_ && (classes & ccStartFullLineComment) &&
        toEndOfLine(ekFullLineComment, TTokenKind::FullLineComment))
        return true;
    return block.UseSingleLineComments && (classes & ccStartSingleLineComment) &&
           toEndOfLine(ekSingleLineComment, TTokenKind::SingleLineComment);
}

bool TSyntaxParser::ScanString()
{
    const TBlockTables& block = *block_;
    const uint32_t classes = block.Classes[line_[pos_]];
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
        const size_t end = pos_ + left.size();
        // A quote that reads as a word with its neighbour does not open.
        if (block.Is(line_[pos_], ccFirstIdent) && block.Is(line_[end - 1], ccOtherIdent) && end < length_ &&
            block.Is(line_[end], ccOtherIdent))
            continue;
        kind_ = TTokenKind::SingleLineString;
        itemIndex_ = static_cast<int32_t>(i);
        pos_ = end;
        scanState_ = pos_ < length_ ? ssSingleLineString : ssNone;
        return true;
    }
    return false;
}

bool TSyntaxParser::ScanDirective()
{
    const TBlockTables& block = *block_;
    if (!block.Is(line_[pos_], ccStartDirective) || !Matches(block.LineDirectivePrefix))
        return false;
    pos_ += block.LineDirectivePrefix.size();
    kind_ = TTokenKind::LineDirective;
    directiveFound_ = true;
    scanState_ = pos_ < length_ ? ssLineDirective : ssNone;
    return true;
}

bool TSyntaxParser::ScanRun(uint32_t firstClass, uint32_t otherClass)
{
    if (pos_ >= length_ || !block_->Is(line_[pos_], firstClass))
        return false;
    do
        ++pos_;
    while (pos_ < length_ && block_->Is(line_[pos_], otherClass));
    return true;
}

bool TSyntaxParser::ScanDigits()
{
    if (!ScanRun(ccDigit, ccDigit))
        return false;
    kind_ = TTokenKind::IntNumber;
    return true;
}

bool TSyntaxParser::ScanNumber()
{
    if (!ScanDigits())
        return false;
    bool isFloat = false;
    if (pos_ < length_ && line_[pos_] == '.') {
        ++pos_;
        ScanDigits();
        isFloat = true;
    }
    if (pos_ < length_ && (line_[pos_] == 'e' || line_[pos_] == 'E')) {
        const size_t exponent = pos_++;
        if (pos_ < length_ && (line_[pos_] == '+' || line_[pos_] == '-'))
            ++pos_;
        if (ScanDigits())
            isFloat = true;
        else
            pos_ = exponent;
    }
    kind_ = isFloat ? TTokenKind::FloatNumber : TTokenKind::IntNumber;
    return true;
}

bool TSyntaxParser::ScanHexRun()
{
    if (!ScanRun(ccHexDigit, ccHexDigit))
        return false;
    kind_ = TTokenKind::HexNumber;
    return true;
}

template <class Body>
bool TSyntaxParser::ScanBetweenPair(const std::vector<TAffixPair>& pairs, Body scanBody)
{
    const size_t start = pos_;
    const TTokenKind kindBefore = kind_;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!Matches(pairs[i].Left))
            continue;
        pos_ += pairs[i].Left.size();
        if (scanBody() && Matches(pairs[i].Right)) {
            pos_ += pairs[i].Right.size();
            itemIndex_ = static_cast<int32_t>(i);
            return true;
        }
        // A pair without its right part leaves no trace, not even the kind
        // its body set.
        pos_ = start;
        kind_ = kindBefore;
    }
    return false;
}

bool TSyntaxParser::ScanNumPrefix()
{
    if (pos_ >= length_ || !block_->Is(line_[pos_], ccStartNumPrefix))
        return false;
    const int item = MatchActive(ekNumPrefix, false);
    if (item < 0)
        return false;
    pos_ += block_->Active[ekNumPrefix][static_cast<size_t>(item)].Left.size();
    bool number = ScanNumber();
    if (number) {
        if (kind_ == TTokenKind::IntNumber)
            ScanHexRun();
    } else {
        number = ScanHexRun();
    }
    if (number) {
        scanState_ = ssNone;
        itemIndex_ = item;
    } else {
        kind_ = TTokenKind::Symbol;
    }
    return true;
}

bool TSyntaxParser::ScanNumSuffix()
{
    if (pos_ >= length_ || !block_->Is(line_[pos_], ccStartNumSuffix))
        return false;
    const int item = MatchActive(ekNumSuffix, false);
    if (item < 0)
        return false;
    pos_ += block_->Active[ekNumSuffix][static_cast<size_t>(item)].Left.size();
    scanState_ = ssNone;
    itemIndex_ = item;
    return true;
}

void TSyntaxParser::ScanMoreNumSuffixes()
{
    while (block_->UseMultipleNumSuffixes && ScanNumSuffix()) {
    }
}

bool TSyntaxParser::ScanAffixedNumber()
{
    const TBlockTables& block = *block_;
    const size_t start = pos_;
    if (block.UsePrefixedSuffixedNumbers && !block.UsePSNumComposition && block.Is(line_[pos_], ccStartNumPrefixSuffix) &&
        ScanBetweenPair(block.NumPrefixesSuffixes, [this] { return ScanHexRun(); })) {
        scanState_ = ssNone;
        return true;
    }
    const bool composed = block.UsePrefixedSuffixedNumbers && block.UsePSNumComposition;
    if (composed && ScanNumPrefix()) {
        if (ScanNumSuffix())
            ScanMoreNumSuffixes();
        return true;
    }
    if (!composed && block.UsePrefixedNumbers && ScanNumPrefix())
        return true;
    if (block.UseSuffixedNumbers && block.Is(line_[pos_], ccDigit)) {
        ScanNumber();
        if (ScanNumSuffix()) {
            ScanMoreNumSuffixes();
            return true;
        }
    }
    pos_ = start;
    return false;
}

bool TSyntaxParser::ScanIdentifier()
{
    const TBlockTables& block = *block_;
    const size_t start = pos_;
    const uint32_t classes = block.Classes[line_[pos_]];
    if (block.UsePrefixedSuffixedIdentifiers && (classes & ccStartIdentPrefixSuffix) &&
        ScanBetweenPair(block.IdentPrefixesSuffixes, [this] { return ScanRun(ccFirstIdent, ccOtherIdent); })) {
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
            pos_ += active[i].Left.size();
            if (ScanRun(ccFirstIdent, ccOtherIdent)) {
                itemIndex_ = static_cast<int32_t>(i);
                FinishIdentifier(start);
                return true;
            }
            kind_ = TTokenKind::Symbol;
        }
    }
    const bool found = ScanRun(ccFirstIdent, ccOtherIdent);
    if (block.UseSuffixedIdentifiers && pos_ < length_ && block.Is(line_[pos_], ccStartIdentSuffix)) {
        if (const int item = MatchActive(ekIdentSuffix, false); item >= 0) {
            pos_ += block.Active[ekIdentSuffix][static_cast<size_t>(item)].Left.size();
            itemIndex_ = item;
        }
    }
    if (!found) {
        pos_ = start;
        return false;
    }
    FinishIdentifier(start);
    return true;
}

void TSyntaxParser::FinishIdentifier(size_t start)
{
    scanState_ = ssNone;
    kind_ = TTokenKind::Identifier;
    if (!block_->UseKeywords)
        return;
    const std::string_view word(reinterpret_cast<const char*>(line_) + start, pos_ - start);
    if (const int32_t set = block_->Keywords.Find(word); set >= 0) {
        kind_ = TTokenKind::Keyword;
        itemIndex_ = set;
    }
}
