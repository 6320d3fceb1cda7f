/*
 * Drives find and replace in a memo: a dialog fills options_, then Search or Replace works out a
 * range and a starting position, has engine_ look for a match, and selects or replaces it. Between
 * calls, mark_ keeps the range last selected here and block_ the user selection that limits the
 * search. Comparing mark_ with the present selection tells a continued search from a fresh one.
 * ScopeRange must run before StartPosition and StartsAtUserBlock, which read the block_ it sets.
 */
#include "platform/memo/MemoFindReplace.h"

#include "platform/memo/MemoSource.h"

#include <limits>
#include <optional>

namespace {

constexpr int32_t LineEnd = std::numeric_limits<int32_t>::max();

// The right edge of a line after text on it was replaced: it moves with
// the text behind the replacement.
int32_t ShiftedRight(int32_t right, const TSearchMatch& match, TextPosition end)
{
    // With the edge at 20, a match on columns 5 to 8 and a replacement ending at column 10, the
    // edge becomes 10 + (20 - 8) = 22. After a replacement with line breaks, end.column counts on
    // its last line.
    return right == LineEnd ? LineEnd : end.column + (right - match.End().column);
}

}  // namespace

TMemoFindReplace::TMemoFindReplace(TMemoSource& source, TSearchOptions& options)
    : source_(source), options_(options)
{
}

std::string TMemoFindReplace::NotFoundMessage(const std::string& text)
{
    return "Search string '" + text + "' not found";
}

// --- commands ---

bool TMemoFindReplace::Find()
{
    if (source_.HasOption(soFindTextAtCursor)) {
        const std::string word = source_.WordAtCaret();
        if (!word.empty())
            options_.SetTextToFind(word, source_.Encoding());
    }
    // A match selected by an earlier search does not count here; otherwise the new search would be
    // confined to that match.
    if (HasUserSelection())
        options_.Scope = ssSelectedText;
    const auto dialog = dialogs_ ? dialogs_->CreateFindDialog() : nullptr;
    if (!dialog || !dialog->Execute(options_))
        return false;
    options_.InReplace = false;
    options_.FirstSearch = true;
    return Search();
}

int TMemoFindReplace::FindAndReplace()
{
    if (source_.ReadOnly())
        return 0;
    if (HasUserSelection())
        options_.Scope = ssSelectedText;
    const auto dialog = dialogs_ ? dialogs_->CreateReplaceDialog() : nullptr;
    if (!dialog || !dialog->Execute(options_))
        return 0;
    options_.InReplace = true;
    options_.FirstSearch = true;
    return Replace();
}

int TMemoFindReplace::FindNext()
{
    if (!source_.HasSelection())
        options_.Scope = ssGlobal;
    // InReplace still tells which dialog was confirmed last, so the same kind of command is
    // repeated.
    if (options_.InReplace)
        return Replace();
    return Search() ? 1 : 0;
}

// --- searching ---

bool TMemoFindReplace::Search()
{
    if (options_.TextToFind.empty())
        return false;
    const TSearchRange range = ScopeRange();
    try {
        const auto match = FindFrom(StartPosition(range), range, EmptyMatchAtStart());
        options_.FirstSearch = false;
        if (!match) {
            NotFound();
            return false;
        }
        MarkRange(match->Start(), match->End());
        return true;
    } catch (const ESearchError& error) {
        ReportError(error.what());
        return false;
    }
}

bool TMemoFindReplace::IsOwnMark() const
{
    if (!mark_)
        return false;
    const TMemoSelection& selection = source_.Selection();
    const bool streamOrNone = selection.Type() != stColumn;
    // An empty match leaves no selection to compare, so then the mark must be empty too and the
    // caret decides.
    const bool same = selection.Empty() ? mark_->anchor == mark_->head
                                        : selection.Anchor() == mark_->anchor && selection.Head() == mark_->head;
    return streamOrNone && same && source_.CaretPos() == mark_->head;
}

bool TMemoFindReplace::HasUserSelection() const
{
    return source_.HasSelection() && !IsOwnMark();
}

TSearchRange TMemoFindReplace::ScopeRange()
{
    // A new user selection becomes the block. While our own mark is still selected the earlier
    // block stays, so that repeated searches keep to it; in the remaining cases the whole text is
    // searched.
    if (options_.Scope != ssSelectedText)
        block_.reset();
    else if (HasUserSelection())
        block_ = TSearchRange::OfSelection(source_.Selection());
    else if (!IsOwnMark())
        block_.reset();
    return block_ ? *block_ : TSearchRange::WholeText(source_.Text());
}

bool TMemoFindReplace::StartsAtUserBlock() const
{
    return block_ && !IsOwnMark();
}

bool TMemoFindReplace::EmptyMatchAtStart() const
{
    // At our own mark an empty match could be the one just found, and the search would not get any
    // further.
    return !IsOwnMark();
}

TextPosition TMemoFindReplace::StartPosition(const TSearchRange& range) const
{
    // Going on from the mark's edge in the search direction keeps the last match, or the text that
    // replaced it, from being searched again.
    if (IsOwnMark())
        return Forward() ? std::max(mark_->anchor, mark_->head) : std::min(mark_->anchor, mark_->head);
    if (block_)
        return Forward() ? range.Start : TextPosition{range.End.line, range.RightOn(range.End.line)};
    return source_.CaretPos();
}

std::optional<TSearchMatch> TMemoFindReplace::FindFrom(TextPosition from, const TSearchRange& range,
                                                       bool emptyAtFrom)
{
    engine_.SetEncoding(source_.Encoding());
    return engine_.Find(source_.Text(), options_, source_.Delimeters(), from, range, emptyAtFrom);
}

void TMemoFindReplace::MarkRange(TextPosition start, TextPosition end)
{
    source_.Select(start, end, stStream);
    // The head is read back from the caret, so that IsOwnMark compares with the place the source
    // really put it.
    mark_ = Mark{start, source_.CaretPos()};
}

void TMemoFindReplace::NotFound()
{
    if (options_.ShowNotFound && feedback_)
        feedback_->ShowNotFound(NotFoundMessage(options_.TextToFind));
}

void TMemoFindReplace::ReportError(const std::string& message)
{
    options_.FirstSearch = false;
    if (feedback_)
        feedback_->ShowSearchError(message);
}

// --- replacing ---

int TMemoFindReplace::Replace()
{
    // FindNext comes here as well, without the check that FindAndReplace makes before its dialog.
    if (source_.ReadOnly() || options_.TextToFind.empty())
        return 0;
    const TSearchRange range = ScopeRange();
    const bool fromEdge = options_.StartsAtScopeEdge() || StartsAtUserBlock();
    TextPosition from = StartPosition(range);
    if (fromEdge)
        from = Forward() ? range.Start : TextPosition{range.End.line, range.RightOn(range.End.line)};
    options_.FirstSearch = false;
    // At the edge of the scope nothing has been matched yet, so an empty match there is welcome.
    const bool emptyAtFrom = fromEdge || EmptyMatchAtStart();
    try {
        if (options_.ReplaceAll)
            return ReplaceEvery(range, from, options_.PromptOnReplace, emptyAtFrom);
        return ReplaceNext(range, from, emptyAtFrom);
    } catch (const ESearchError& error) {
        ReportError(error.what());
        return 0;
    }
}

int TMemoFindReplace::ReplaceNext(const TSearchRange& range, TextPosition from, bool emptyAtFrom)
{
    for (bool shown = false;; shown = true) {
        const auto match = FindFrom(from, range, emptyAtFrom);
        if (!match) {
            // Once a match has been offered and skipped, running out of matches is the normal end
            // and not worth a message.
            if (!shown)
                NotFound();
            return 0;
        }
        // The match is selected before the question, so that the user sees what is asked about.
        // Without feedback_ there is nobody to ask, and the match is replaced.
        const TReplaceAnswer answer = options_.PromptOnReplace && feedback_
                                          ? (MarkRange(match->Start(), match->End()), feedback_->AskReplace(*match))
                                          : raReplace;
        switch (answer) {
        case raReplace: {
            TMemoSource::UndoStep step(source_);
            // Marks the new text, so that the next FindNext goes on beyond it.
            MarkRange(match->Start(), ReplaceMatch(*match));
            return 1;
        }
        case raReplaceAll:
            // Starts over at the match just shown, so that it is replaced and counted too; an
            // empty match must be allowed there, or this one could be missed.
            return ReplaceEvery(range, Forward() ? match->Start() : match->End(), false, true);
        case raSkip:
            from = Forward() ? match->End() : match->Start();
            emptyAtFrom = false;
            break;
        case raCancel:
            return 0;
        }
    }
}

int TMemoFindReplace::ReplaceEvery(TSearchRange range, TextPosition from, bool ask, bool emptyAtFrom)
{
    // The count leaves out skipped matches, while found includes them: skipping every match
    // returns 0 without a not-found message.
    int count = 0;
    bool found = false;
    std::optional<TextPosition> caret;
    // Forward, the right edge of the line being worked on moves with the
    // replacements made on it.
    int32_t right = range.RightOn(from.line);
    // One step for every replacement, undone with the caret where it was.
    TMemoSource::UndoStep step(source_);
    while (true) {
        std::optional<TSearchMatch> match;
        if (Forward()) {
            // Forward, the rest of the current line is searched first, up to its shifted edge, and
            // then the lines below with the range's own edges. A block starts again at its left
            // column there, other ranges at column 0.
            const TSearchRange restOfLine{from, {from.line, right}, false};
            match = FindFrom(from, restOfLine, emptyAtFrom);
            if (!match && from.line < range.End.line) {
                TSearchRange below = range;
                below.Start = {from.line + 1, range.Block ? range.Start.column : 0};
                match = FindFrom(below.Start, below, true);
            }
        } else {
            match = FindFrom(from, range, emptyAtFrom);
        }
        if (!match)
            break;
        found = true;
        // After an empty match is replaced, another one right behind the new text would be found
        // again and again, and the loop would not end.
        emptyAtFrom = false;
        // The shifted edge holds for the line of from alone; a match on another line starts with
        // the edge the range gives.
        const int32_t rightOnMatchLine = match->Line == from.line ? right : range.RightOn(match->Line);
        TReplaceAnswer answer = raReplace;
        if (ask && feedback_) {
            MarkRange(match->Start(), match->End());
            answer = feedback_->AskReplace(*match);
        }
        // Replacements made before the cancel stay and are counted.
        if (answer == raCancel)
            break;
        if (answer == raSkip) {
            from = Forward() ? match->End() : match->Start();
            // The next search starts on the match's line, so it needs the edge of that line.
            right = rightOnMatchLine;
            continue;
        }
        ask = ask && answer != raReplaceAll;
        const TextPosition end = ReplaceMatch(*match);
        ++count;
        if (Forward()) {
            // A replacement with two line breaks pushes the end of the range down by two lines. If
            // the range ends on the line being worked on, its end column moves along as well; a
            // block keeps its columns for the lines below.
            const int32_t addedLines = end.line - match->Line;
            right = ShiftedRight(rightOnMatchLine, *match, end);
            range.End.line += addedLines;
            if (!range.Block && range.End.line == end.line)
                range.End.column = right;
            from = end;
        } else {
            // Backward, the text still to be searched lies before the replacement, so neither
            // range nor right needs adjusting.
            from = match->Start();
        }
        caret = Forward() ? end : match->Start();
    }
    // Without a replacement the caret and the selection stay as the questions left them.
    if (caret) {
        source_.ClearSelection();
        source_.SetCaretPos(*caret);
    }
    if (!found)
        NotFound();
    return count;
}

TextPosition TMemoFindReplace::ReplaceMatch(const TSearchMatch& match)
{
    MemoText& text = source_.Text();
    // Found, so the text's encoding holds both texts.
    const TSearchOptions here = options_.InEncoding(source_.Encoding()).value_or(options_);
    // Expanded before the deletion, because the matched line is read for it and match.Detail
    // describes that line as it was.
    const std::string replacement =
        engine_.Matcher(here, source_.Delimeters()).Expand(here.ReplaceWith, text.Line(match.Line), match.Detail);
    text.DeleteText(match.Start(), match.End());
    // An empty replacement inserts nothing, and the end is then where the match started.
    TextPosition end = match.Start();
    if (!replacement.empty())
        text.InsertText(match.Start(), replacement, &end);
    return end;
}
