#pragma once

#include "syntax/SyntaxTables.h"
#include "syntax/SyntaxTokenKind.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TSyntaxParser;

// The run-time state of colouring one line, and the scanning that moves it
// on. ParseLine makes a fresh one from each line's start state, so a line's
// colours and end state depend on nothing else by construction.
//
// The parser's virtual scanners are told the scan; their own work is the
// Scan* operations here, which an overriding scanner may call as well.
class TLineScan {
public:
    TLineScan(TSyntaxParser& parser, TSyntaxTables& tables, std::string_view line, uint32_t startState);

    // The state at the scan position, packed as the line state.
    uint32_t State() const;

    bool ScanComment();
    bool ScanDirective();
    bool ScanString();
    bool ScanDigits();
    bool ScanNumber();
    bool ScanAffixedNumber();
    bool ScanIdentifier();

    // What a token after the one scanned last may still be.
    bool DirectiveMayStart = true;
    bool FullLineCommentMayStart = true;
    bool DirectiveFound = false;
    bool CloseSingleLineString = false;

    const TBlockTables* Block = nullptr;
    int32_t BlockPosition = 0;
    size_t ContextIndex = 0;
    int32_t DelimiterIndex = 0;
    int32_t ItemIndex = 0;
    uint8_t ScanState = ssNone;
    TTokenKind Kind = TTokenKind::Text;
    bool PartOfBlock = false;
    bool ContextCaseSensitive = false;

    const unsigned char* const Line;
    const size_t Length;
    size_t Pos = 0;

private:
    friend class TSyntaxParser;
    enum class Direction { Select, Enter, Leave };

    // Colours the whole line into attrs (one byte per character, every one
    // written); sink, when given, is told each scanned piece.
    template <class Sink>
    void Colour(char* attrs, Sink* sink);
    // The parser's scanner, which does Own unless overridden. A parser of
    // this very class is not asked through its virtual table, so that the
    // scanners can be inlined into the scanning loop.
    template <bool (TSyntaxParser::*Scanner)(TLineScan&), bool (TLineScan::*Own)()>
    bool Ask();
    // The tokens from the scan position on that are blanks, plain symbols
    // or plain words, scanned with the state in locals; stops before any
    // other token. Only for a block without transitions, outside comments,
    // strings and directives, with the scanners of this class.
    template <class Sink>
    void ColourPlainTokens(char* attrs, Sink* sink);
    // Some entry of NumPrefixesSuffixes matches at position at.
    bool NumPairStartsAt(size_t at) const;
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

    bool MatchAt(size_t at, const std::string& delimiter, bool caseSensitive) const;
    bool Matches(const std::string& delimiter) const { return MatchAt(Pos, delimiter, Block->CaseSensitive); }
    bool IdentLike(const TBlockTables& block, size_t first, size_t neighbour) const;
    bool IdentLike(size_t first, size_t neighbour) const { return IdentLike(*Block, first, neighbour); }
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
    // index. Otherwise the position stays. Of the first 64 pairs only those
    // with their bit in firstPairs are tried.
    template <class Body>
    bool ScanBetweenPair(const std::vector<TAffixPair>& pairs, uint64_t firstPairs, Body scanBody);
    bool ScanNumPrefix();
    bool ScanNumSuffix();
    void ScanMoreNumSuffixes();
    // An identifier run at the scan position and a suffix after it: the
    // word from start on, when the run was found; else the position is start.
    bool ScanWordFrom(size_t start);
    void FinishIdentifier(size_t start);

    TSyntaxParser& parser_;
    TSyntaxTables& tables_;
    const bool ownScanners_;
};
