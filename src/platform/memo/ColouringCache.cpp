/*
 * Keeps a text's syntax colouring current as lines are edited, parsing only what is asked for.
 * Update and ColourAhead walk down from the first line that may be stale, handing each line's end
 * state to the next as its start state; ParseInto calls the parser and marks the following line
 * stale when an end state changes. The edit notifications shift the stored entries and colours
 * with the text and lower upToDate_, but parse nothing themselves. Both walks rely on Cover having
 * made the entries first, and Update also on KeepColoursOf having placed the colour window.
 */
#include "platform/memo/ColouringCache.h"

#include "platform/memo/MemoText.h"

ColouringCache::ColouringCache(MemoText& text) : text_(text)
{
    text_.AttachLineData(*this);
}

// The text is used here, so it must outlive the cache; a parser may go first, since
// ParserDestroyed clears parser_.
ColouringCache::~ColouringCache()
{
    if (parser_)
        parser_->RemoveListener(*this);
    text_.DetachLineData(*this);
}

void ColouringCache::SetParser(TSimpleParser* parser)
{
    if (parser == parser_)
        return;
    if (parser_)
        parser_->RemoveListener(*this);
    // Set before InvalidateAll, which asks the new parser, not the old one, whether attributes are
    // kept.
    parser_ = parser;
    if (parser_)
        parser_->AddListener(*this);
    InvalidateAll();
}

void ColouringCache::Update(int32_t first, int32_t last)
{
    // An empty text gives last = -1, which the test below turns into a return before Cover is
    // reached.
    last = std::min(last, text_.LineCount() - 1);
    first = std::max(first, 0);
    if (!parser_ || last < first)
        return;
    Cover(last + 1);
    KeepColoursOf(first, last);
    // Lines above first are checked too, so that no line starts from a
    // stale state; a line still parsed costs no parse. The start state of
    // each line is the end state just passed.
    int32_t line = std::min(upToDate_, first);
    for (uint32_t startState = StartStateFor(line); line <= last; ++line) {
        const bool wanted = line >= first;
        Entry& entry = entries_[static_cast<std::size_t>(line)];
        if (!entry.parsed || (wanted && !entry.coloured))
            ParseInto(line, startState, entry, wanted);
        startState = entry.endState;
    }
    upToDate_ = std::max(upToDate_, last + 1);
}

bool ColouringCache::ColourAhead(std::size_t budget)
{
    if (ColouredToEnd())
        return true;
    const int32_t lineCount = text_.LineCount();
    Cover(lineCount);
    std::size_t parsed = 0;
    int32_t line = upToDate_;
    uint32_t startState = StartStateFor(line);
    // The first line is taken whatever the budget, so each call makes progress even when a single
    // line is longer than the budget. Lines that are still parsed add nothing to parsed, so a long
    // unchanged stretch is crossed in one call.
    for (; line < lineCount && (line == upToDate_ || parsed < budget); ++line) {
        Entry& entry = entries_[static_cast<std::size_t>(line)];
        if (!entry.parsed) {
            ParseInto(line, startState, entry, false);
            // The added 1 makes empty lines count, so that a run of them also uses up the budget.
            parsed += text_.Line(line).size() + 1;
        }
        startState = entry.endState;
    }
    upToDate_ = line;
    return ColouredToEnd();
}

bool ColouringCache::ColouredToEnd() const
{
    return !parser_ || upToDate_ >= text_.LineCount();
}

void ColouringCache::KeepColoursOf(int32_t first, int32_t last)
{
    const auto count = static_cast<std::size_t>(last - first + 1);
    if (first == colouredFirst_ && count == colours_.size())
        return;
    std::vector<std::string> kept(count);
    for (std::size_t index = 0; index < colours_.size(); ++index) {
        const int32_t line = colouredFirst_ + static_cast<int32_t>(index);
        if (line >= first && line <= last)
            kept[static_cast<std::size_t>(line - first)] = std::move(colours_[index]);
        else if (static_cast<std::size_t>(line) < entries_.size())
            entries_[static_cast<std::size_t>(line)].coloured = false;
    }
    colours_ = std::move(kept);
    colouredFirst_ = first;
}

// Leaves the coloured marks alone, so the callers clear entries_ first.
void ColouringCache::ForgetColours()
{
    colours_.clear();
    colouredFirst_ = 0;
}

void ColouringCache::Cover(int32_t count)
{
    const auto needed = static_cast<std::size_t>(count);
    // The first cover, as on a jump into a text just opened, is one pass of
    // fresh entries, not a gap opened over them and filled again.
    if (entries_.empty())
        entries_.Assign(std::vector<Entry>(needed));
    else if (entries_.size() < needed)
        entries_.Insert(entries_.size(), needed - entries_.size(), Entry{});
}

// For a line above 0 the line before it must have an entry.
uint32_t ColouringCache::StartStateFor(int32_t line) const
{
    return line == 0 ? 0 : entries_[static_cast<std::size_t>(line - 1)].endState;
}

void ColouringCache::ParseInto(int32_t line, uint32_t startState, Entry& entry, bool wanted)
{
    uint32_t endState;
    if (wanted) {
        lineText_.assign(text_.Line(line));
        // The line must lie in the window set by KeepColoursOf. The slot may still hold the
        // colours of an earlier parse, and the parser is handed them as they are.
        std::string& attrs = colours_[static_cast<std::size_t>(line - colouredFirst_)];
        parser_->InitAttributes(line, lineText_, attrs);
        parser_->SetLineIndex(line);
        endState = parser_->ParseLine(lineText_, startState, attrs);
    } else {
        endState = parser_->ParseLineState(line, text_.Line(line), startState);
    }
    entry.parsed = true;
    // A parse for the state alone also drops the mark of older colours, which no longer belong to
    // this parse.
    entry.coloured = wanted;
    // With an unchanged end state the lines below stay valid, and this is where the effect of an
    // edit stops.
    if (endState == entry.endState)
        return;
    entry.endState = endState;
    // The next line was parsed from the end state this line had.
    Unparse(line + 1);
}

void ColouringCache::Unparse(int32_t line)
{
    if (line >= 0 && static_cast<std::size_t>(line) < entries_.size())
        entries_[static_cast<std::size_t>(line)].parsed = false;
}

const ColouringCache::Entry* ColouringCache::EntryOf(int32_t line) const
{
    return line >= 0 && static_cast<std::size_t>(line) < entries_.size() ? &entries_[static_cast<std::size_t>(line)]
                                                                          : nullptr;
}

// After LineChanged the old colours are still returned until the next Update, so their length may
// differ from the line's. The reference may point into colours_, so it must not be kept across an
// Update or an edit.
const std::string& ColouringCache::Attributes(int32_t line) const
{
    static const std::string kNone;
    const Entry* entry = EntryOf(line);
    const auto index = static_cast<std::size_t>(line - colouredFirst_);
    return entry && entry->coloured && line >= colouredFirst_ && index < colours_.size() ? colours_[index] : kNone;
}

uint32_t ColouringCache::StartState(int32_t line) const
{
    return IsParsed(line) ? StartStateFor(line) : 0;
}

// The stored state is returned even when the line is waiting to be parsed again.
uint32_t ColouringCache::EndState(int32_t line) const
{
    const Entry* entry = EntryOf(line);
    return entry ? entry->endState : 0;
}

bool ColouringCache::IsParsed(int32_t line) const
{
    const Entry* entry = EntryOf(line);
    return entry && entry->parsed;
}

void ColouringCache::InvalidateAll()
{
    if (parser_ && parser_->KeepsAttributes()) {
        for (std::size_t line = 0; line < entries_.size(); ++line)
            entries_[line].parsed = false;
    } else {
        entries_.Clear();  // no line parsed, no attributes kept
        ForgetColours();
    }
    upToDate_ = 0;
    if (invalidated_)
        invalidated_();
}

void ColouringCache::LinesInserted(int32_t line, int32_t count)
{
    if (static_cast<std::size_t>(line) >= entries_.size())
        return;
    entries_.Insert(static_cast<std::size_t>(line), static_cast<std::size_t>(count), Entry{});
    // Lines put in at or above the window push it down whole; inside it they open empty slots, so
    // that later strings stay with their lines.
    if (line <= colouredFirst_)
        colouredFirst_ += count;
    else if (static_cast<std::size_t>(line - colouredFirst_) < colours_.size())
        colours_.insert(colours_.begin() + (line - colouredFirst_), static_cast<std::size_t>(count), std::string());
    // The line pushed down now follows a different line, so its start state may have changed.
    Unparse(line + count);
    Lower(line);
}

void ColouringCache::LinesRemoved(int32_t line, int32_t count)
{
    const auto from = static_cast<std::size_t>(line);
    if (from >= entries_.size())
        return;
    // Only lines with entries are taken out; the removed range may reach past them.
    const auto removed = static_cast<int32_t>(std::min(static_cast<std::size_t>(count), entries_.size() - from));
    entries_.Erase(from, static_cast<std::size_t>(removed));
    // The colours of removed lines go; those below them move up.
    const int32_t colouredEnd = colouredFirst_ + static_cast<int32_t>(colours_.size());
    const int32_t gone = std::max(line, colouredFirst_);
    const int32_t goneEnd = std::min(line + removed, colouredEnd);
    if (gone < goneEnd)
        colours_.erase(colours_.begin() + (gone - colouredFirst_), colours_.begin() + (goneEnd - colouredFirst_));
    if (colouredFirst_ > line)
        colouredFirst_ = std::max(line, colouredFirst_ - removed);
    Unparse(line);
    Lower(line);
}

// Only this line is marked; ParseInto marks the next one if the end state turns out different.
void ColouringCache::LineChanged(int32_t line)
{
    if (static_cast<std::size_t>(line) >= entries_.size())
        return;
    entries_[static_cast<std::size_t>(line)].parsed = false;
    Lower(line);
}

void ColouringCache::LinesReset(int32_t)
{
    entries_.Clear();
    ForgetColours();
    upToDate_ = 0;
}

void ColouringCache::ParserChanged(TSimpleParser&)
{
    InvalidateAll();
}

void ColouringCache::ParserDestroyed(TSimpleParser&)
{
    // Cleared first, so that InvalidateAll does not call the parser being destroyed.
    parser_ = nullptr;
    InvalidateAll();
}
