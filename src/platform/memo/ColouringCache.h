#pragma once

#include "platform/memo/GapVector.h"
#include "platform/memo/LineData.h"
#include "platform/memo/SimpleParser.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MemoText;

// The colouring state of each line of a text: start state, end state and
// whether it is parsed; and the attribute strings (one byte per character)
// of the lines last asked for. Lines are brought up to date on demand, in
// order, so that after an edit only lines whose start state changed are
// parsed again, and only as far as someone asks for them.
//
// Only the lines of the last Update keep their attribute strings (a screen
// of them); every other line keeps its states alone, which is all that the
// lines after it need and all that colouring it again takes.
//
// Invariants: entries_ covers lines [0, entries_.size()) with
// entries_.size() <= the text's line count (lines past it are not parsed);
// a parsed line was parsed from the stored end state of the line before it
// (0 for line 0), so a new end state, or another line before it, makes it
// not parsed; every line below upToDate_ is parsed; a line marked coloured
// lies in [colouredFirst_, colouredFirst_ + colours_.size()) and its
// colours there are those of its parse.
class ColouringCache final : public LineData, private TParserListener {
public:
    explicit ColouringCache(MemoText& text);
    ~ColouringCache();
    ColouringCache(const ColouringCache&) = delete;
    ColouringCache& operator=(const ColouringCache&) = delete;

    // Registers with the parser (and leaves the previous one); nullptr: no
    // colouring, every attribute string empty.
    void SetParser(TSimpleParser* parser);
    TSimpleParser* Parser() const { return parser_; }

    // Called whenever all lines became not parsed (the parser changed or
    // went away), so that the editor repaints.
    void SetInvalidatedHandler(std::function<void()> handler) { invalidated_ = std::move(handler); }

    // Brings lines first to last (clipped to the text) up to date, with
    // their colours; the lines above them get their states.
    void Update(int32_t first, int32_t last);

    // Parses on below the lines up to date, in order, until about budget
    // characters have been parsed (one line at least) or the text ends, so
    // that a later Update finds its start states ready. Answers whether
    // every line's state is now up to date (nothing is left to do ahead).
    bool ColourAhead(std::size_t budget);
    // Every line's state is up to date, or there is no parser.
    bool ColouredToEnd() const;

    // What is stored for a line (empty, 0 and false for lines never parsed;
    // attributes are empty too for a line outside the last Update).
    const std::string& Attributes(int32_t line) const;
    uint32_t StartState(int32_t line) const;
    uint32_t EndState(int32_t line) const;
    bool IsParsed(int32_t line) const;

    // Every line is parsed again on demand; attributes are dropped unless
    // the parser keeps them.
    void InvalidateAll();

    void LinesInserted(int32_t line, int32_t count) override;
    void LinesRemoved(int32_t line, int32_t count) override;
    void LineChanged(int32_t line) override;
    void LinesReset(int32_t lineCount) override;

private:
    // Kept for every line of the text, hence packed into five bytes. The
    // start state is the end state of the line before.
    struct [[gnu::packed]] Entry {
        uint32_t endState = 0;
        bool parsed : 1 = false;
        bool coloured : 1 = false;  // its colours_ entry holds the colours of its parse
    };
    static_assert(sizeof(Entry) == 5);

    // nullptr for a line without an entry.
    const Entry* EntryOf(int32_t line) const;
    void ParserChanged(TSimpleParser& parser) override;
    void ParserDestroyed(TSimpleParser& parser) override;
    // Makes room for the entries of lines [0, count).
    void Cover(int32_t count);
    uint32_t StartStateFor(int32_t line) const;
    // Parses line from startState; its colours are kept when wanted.
    void ParseInto(int32_t line, uint32_t startState, Entry& entry, bool wanted);
    void Lower(int32_t line) { upToDate_ = std::min(upToDate_, line); }
    // Marks line (when covered) as not parsed.
    void Unparse(int32_t line);
    // Keeps the colours of lines first to last only.
    void KeepColoursOf(int32_t first, int32_t last);
    void ForgetColours();

    MemoText& text_;
    TSimpleParser* parser_ = nullptr;
    GapVector<Entry> entries_;
    int32_t upToDate_ = 0;
    int32_t colouredFirst_ = 0;
    std::vector<std::string> colours_;  // of lines colouredFirst_ on
    std::string lineText_;  // scratch copy of the line handed to the parser
    std::function<void()> invalidated_;
};
