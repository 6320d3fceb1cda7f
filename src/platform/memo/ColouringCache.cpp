#include "platform/memo/ColouringCache.h"

#include "platform/memo/MemoText.h"

ColouringCache::ColouringCache(MemoText& text) : text_(text)
{
    text_.AttachLineData(*this);
}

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
    parser_ = parser;
    if (parser_)
        parser_->AddListener(*this);
    InvalidateAll();
}

void ColouringCache::Update(int32_t first, int32_t last)
{
    last = std::min(last, text_.LineCount() - 1);
    if (!parser_ || last < std::max(first, 0))
        return;
    const auto needed = static_cast<std::size_t>(last) + 1;
    if (entries_.size() < needed)
        entries_.Insert(entries_.size(), needed - entries_.size(), Entry{});
    // Lines above first are checked too, so that no line starts from a
    // stale state; a line whose start state still holds costs no parse.
    for (int32_t line = upToDate_; line <= last; ++line) {
        const uint32_t start = line == 0 ? 0 : entries_[static_cast<std::size_t>(line - 1)].endState;
        Entry& entry = entries_[static_cast<std::size_t>(line)];
        if (entry.parsed && entry.startState == start)
            continue;
        ParseInto(line, start, entry);
    }
    upToDate_ = std::max(upToDate_, last + 1);
}

void ColouringCache::ParseInto(int32_t line, uint32_t startState, Entry& entry)
{
    lineText_.assign(text_.Line(line));
    parser_->InitAttributes(line, lineText_, entry.attrs);
    entry.startState = startState;
    parser_->SetLineIndex(line);
    const uint32_t endState = parser_->ParseLine(lineText_, startState, entry.attrs);
    entry.parsed = true;
    if (endState == entry.endState)
        return;
    entry.endState = endState;
    // A changed end state makes the next line be parsed again, whatever
    // start state it was last parsed with.
    const auto next = static_cast<std::size_t>(line) + 1;
    if (next < entries_.size())
        entries_[next].parsed = false;
}

const ColouringCache::Entry* ColouringCache::EntryOf(int32_t line) const
{
    return line >= 0 && static_cast<std::size_t>(line) < entries_.size() ? &entries_[static_cast<std::size_t>(line)]
                                                                          : nullptr;
}

const std::string& ColouringCache::Attributes(int32_t line) const
{
    static const std::string kNone;
    const Entry* entry = EntryOf(line);
    return entry ? entry->attrs : kNone;
}

uint32_t ColouringCache::StartState(int32_t line) const
{
    const Entry* entry = EntryOf(line);
    return entry ? entry->startState : 0;
}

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
    Lower(line);
}

void ColouringCache::LinesRemoved(int32_t line, int32_t count)
{
    const auto from = static_cast<std::size_t>(line);
    if (from >= entries_.size())
        return;
    entries_.Erase(from, std::min(static_cast<std::size_t>(count), entries_.size() - from));
    Lower(line);
}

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
    upToDate_ = 0;
}

void ColouringCache::ParserChanged(TSimpleParser&)
{
    InvalidateAll();
}

void ColouringCache::ParserDestroyed(TSimpleParser&)
{
    parser_ = nullptr;
    InvalidateAll();
}
