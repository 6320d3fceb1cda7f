/*
 * Keeps an editable text as a store of lines, each with its own break, and turns edits into
 * undoable actions. Public edits check for read-only, settle their positions and end in a Record
 * function, which changes the lines, adds the action to the history and marks the text modified.
 * Undo and redo replay those actions through the same Apply functions without recording them
 * again. The Apply functions update the attached line data before they tell the listeners, so a
 * listener finds both in step with the text. Inside an edit breaks are '\n', and a parallel list
 * holds the real ones.
 */
#include "platform/memo/MemoText.h"

#include "platform/memo/LineBreaks.h"
#include "platform/memo/LineDiff.h"

#include <algorithm>

namespace {

// The text with every line break made '\n'.
std::string WithNewlines(std::string_view text)
{
    // A flag marks the first piece, not an empty result: a first piece may itself be empty, and
    // the break after it must still be written.
    std::string result;
    result.reserve(text.size());
    bool first = true;
    SplitLines(text, [&](std::string_view piece) {
        if (!first)
            result += '\n';
        result.append(piece);
        first = false;
    });
    return result;
}

// The break new lines take in a text whose first line ends with `first`.
TLineBreak NewLineBreakAfter(TLineBreak first)
{
    return first == TLineBreak::None ? TLineBreak::Lf : first;
}

// Where text inserted at `at` ends; text uses '\n' breaks.
TextPosition EndOfInsert(TextPosition at, std::string_view text)
{
    // The end column counts only what follows the last break: "ab\ncd" inserted at {4, 3} ends at
    // {5, 2}, while "ab" alone ends at {4, 5}.
    const auto lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos)
        return {at.line, at.column + static_cast<int32_t>(text.size())};
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return {at.line + static_cast<int32_t>(breaks), static_cast<int32_t>(text.size() - lastBreak - 1)};
}

}  // namespace

MemoText::MemoText()
{
    AttachLineData(bookmarks_);
    AttachLineData(lineStates_);
}

MemoText::~MemoText() = default;

TextPosition MemoText::EndPosition() const
{
    const int32_t last = LineCount() - 1;
    return {last, LineLength(last)};
}

// A line outside the text decides alone and the column is ignored: above gives {0, 0}, below gives
// the end of the text. Otherwise the column is held to 0 up to the line's length.
TextPosition MemoText::Clip(TextPosition position) const
{
    if (position.line < 0)
        return {0, 0};
    if (position.line >= LineCount())
        return EndPosition();
    return {position.line, std::clamp(position.column, 0, LineLength(position.line))};
}

std::string MemoText::TextBetween(TextPosition from, TextPosition to, std::string_view lineBreak) const
{
    from = Clip(from);
    to = Clip(to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return std::string(Line(from.line).substr(static_cast<std::size_t>(from.column),
                                                  static_cast<std::size_t>(to.column - from.column)));
    std::string result(Line(from.line).substr(static_cast<std::size_t>(from.column)));
    for (int32_t line = from.line + 1; line < to.line; ++line) {
        result += lineBreak;
        result += Line(line);
    }
    result += lineBreak;
    result += Line(to.line).substr(0, static_cast<std::size_t>(to.column));
    return result;
}

TTextEncoding MemoText::LoadFromBytes(std::string bytes, const std::function<void(TTextEncoding)>& onEncoding)
{
    StateEvents::Operation operation(events_);
    const TTextEncoding encoding = lines_.Load(std::move(bytes));
    // The caller learns the encoding before line data and listeners hear of the new text, so what
    // they work out from it can already use the right encoding.
    if (onEncoding)
        onEncoding(encoding);
    newLineBreak_ = NewLineBreakAfter(LineBreak(0));
    // Old actions hold positions in the replaced text, so they must go; the emptied history then
    // becomes the save point.
    history_.Clear();
    history_.MarkSaved();
    ForEachLineData([this](LineData& data) { data.LinesReset(LineCount()); });
    Notify({TextChange::Kind::Reset, {0, 0}, EndPosition()});
    SetModifiedState(false);
    return encoding;
}

// Loads as usual, then overrides the breaks found in the bytes. The breaks are set directly in the
// store, so this leaves nothing to undo and the text stays unmodified.
void MemoText::LoadInFormat(std::string bytes, TLineBreak each, TLineBreak last)
{
    LoadFromBytes(std::move(bytes));
    for (int32_t line = 0; line < LineCount(); ++line)
        lines_.SetBreak(line, line + 1 < LineCount() ? each : last);
    newLineBreak_ = each;
}

// Changes only the lines that differ, so line data on the others survives, and makes the whole
// reload one undo step.
bool MemoText::ReloadFromBytes(std::string bytes)
{
    if (readOnly_)
        return false;
    // Split as a store splits, at four bytes a line beside the bytes.
    LineStore fresh;
    fresh.Load(std::move(bytes));
    const auto hunks = DiffLines(LineCount(), fresh.Count(),
                                 [&](int32_t old, int32_t now) { return Line(old) == fresh.Line(now); });
    StateEvents::Operation operation(events_);
    BeginUndoStep();
    // The lines that stay take their breaks from the file first.
    int32_t old = 0;
    int32_t now = 0;
    // Walks the old and new lines in step between two hunks. The diff compares text only, so a
    // line that matches may still differ in its break; that difference is recorded here.
    const auto keepUpTo = [&](int32_t oldEnd) {
        for (; old < oldEnd; ++old, ++now)
            if (LineBreak(old) != fresh.Break(now))
                RecordBreak(old, fresh.Break(now));
    };
    for (const TLineHunk& hunk : hunks) {
        keepUpTo(hunk.oldStart);
        old += hunk.oldCount;
        now += hunk.newCount;
    }
    keepUpTo(LineCount());
    // From the last hunk up, so the line numbers of the others hold.
    for (auto hunk = hunks.rbegin(); hunk != hunks.rend(); ++hunk)
        ReplaceLines(*hunk, fresh);
    EndUndoStep();
    newLineBreak_ = NewLineBreakAfter(fresh.Break(0));
    // Comes after the step has ended, so the save point includes the reload and a later undo or
    // redo is measured against it.
    SetModified(false);
    return true;
}

// The lines of a hunk go, the new ones come with their breaks. Within the
// text the lines after the hunk keep their place; at its end the last line
// takes the file's final break first.
void MemoText::ReplaceLines(const TLineHunk& hunk, const LineStore& lines)
{
    std::string text;
    std::vector<TLineBreak> breaks;
    for (int32_t line = hunk.newStart; line < hunk.newStart + hunk.newCount; ++line) {
        if (line > hunk.newStart)
            text += '\n';
        text += lines.Line(line);
        breaks.push_back(lines.Break(line));
    }
    const int32_t oldEnd = hunk.oldStart + hunk.oldCount;
    if (oldEnd < LineCount()) {
        // Whole lines go and come at column 0, so the line after the hunk keeps its data. The
        // added '\n' gives the last new line its break, which makes as many '\n' as entries in
        // breaks.
        RecordDelete({hunk.oldStart, 0}, {oldEnd, 0}, true);
        if (!breaks.empty())
            RecordInsert({hunk.oldStart, 0}, text + '\n', std::move(breaks), true);
        return;
    }
    // At the end: the last line keeps the file's final break through the
    // edits, so the new lines end with the breaks of the lines before them.
    RecordBreak(LineCount() - 1, lines.Break(lines.Count() - 1));
    // The hunk covers the whole text, so no line before it can be joined to. The final break was
    // recorded above and has no '\n' in the text, hence the pop_back.
    if (hunk.oldStart == 0) {
        breaks.pop_back();
        RecordDelete({0, 0}, EndPosition(), false);
        RecordInsert({0, 0}, std::move(text), std::move(breaks), false);
        return;
    }
    const int32_t before = hunk.oldStart - 1;
    // Starts at the end of the line before, so the break leading into the hunk goes too and no
    // empty line stays behind.
    RecordDelete({before, LineLength(before)}, EndPosition(), false);
    if (breaks.empty())
        return;
    breaks.pop_back();
    // The inserted text starts with the break of the line before. If that line ends in Lf and the
    // new lines "X" and "Y" have CrLf and None, the list {CrLf, None} becomes {Lf, CrLf}, which
    // fits "\nX\nY".
    breaks.insert(breaks.begin(), lines.Break(hunk.newStart - 1));
    RecordInsert({before, LineLength(before)}, '\n' + text, std::move(breaks), false);
}

// Expects `at` within the text and one entry in breaks for each '\n'. The change is applied first,
// because the text and breaks are then moved into the history.
TextPosition MemoText::RecordInsert(TextPosition at, std::string text, std::vector<TLineBreak> breaks,
                                    bool linesFromAt)
{
    if (text.empty())
        return at;
    const TextPosition end = ApplyInsert(at, text, breaks, linesFromAt);
    history_.Record({UndoAction::Kind::Insert, linesFromAt, at, std::move(text), std::move(breaks)});
    EditDone();
    return end;
}

void MemoText::RecordDelete(TextPosition from, TextPosition to, bool linesFromAt)
{
    if (from == to)
        return;
    // The removed text must be copied before the delete, which takes it out of the store. Its real
    // breaks come back from ApplyDelete, so undo can restore them.
    std::string removed = TextBetween(from, to, "\n");
    std::vector<TLineBreak> breaks = ApplyDelete(from, to, linesFromAt);
    history_.Record({UndoAction::Kind::Delete, linesFromAt, from, std::move(removed), std::move(breaks)});
    EditDone();
}

void MemoText::RecordBreak(int32_t line, TLineBreak lineBreak)
{
    const TLineBreak old = LineBreak(line);
    if (old == lineBreak)
        return;
    lines_.SetBreak(line, lineBreak);
    // Holds the old break first and the new one second; Apply picks by that order.
    history_.Record({UndoAction::Kind::Break, false, {line, 0}, {}, {old, lineBreak}});
    EditDone();
}

std::string MemoText::FileBytes() const
{
    // The store hands out its bytes in two pieces, which are joined in order. Unlike SaveToBytes,
    // this does not rewrite breaks as CR LF.
    const auto pieces = lines_.FileBytes();
    std::string bytes;
    bytes.reserve(pieces[0].size() + pieces[1].size());
    bytes.append(pieces[0]).append(pieces[1]);
    return bytes;
}

std::size_t MemoText::ByteSize() const
{
    // Two bytes for the CR LF between each pair of lines and none after the last: "ab" and "c"
    // take 2 + 3 = 5. SaveToBytes sizes its buffer by this and writes without checks, so the two
    // must count alike.
    std::size_t size = 2 * static_cast<std::size_t>(LineCount() - 1);
    for (int32_t line = 0; line < LineCount(); ++line)
        size += Line(line).size();
    return size;
}

std::string MemoText::SaveToBytes() const
{
    std::string bytes(ByteSize(), '\0');
    char* cursor = bytes.data();
    for (int32_t line = 0; line < LineCount(); ++line) {
        if (line > 0) {
            *cursor++ = '\r';
            *cursor++ = '\n';
        }
        const std::string_view text = Line(line);
        std::copy(text.begin(), text.end(), cursor);
        cursor += text.size();
    }
    return bytes;
}

bool MemoText::InsertText(TextPosition at, std::string_view text, TextPosition* end)
{
    if (readOnly_)
        return false;
    at.line = std::max(at.line, 0);
    at.column = std::max(at.column, 0);
    // Empty text adds no padding, so `end` may be a position beyond the text.
    if (text.empty()) {
        if (end)
            *end = at;
        return true;
    }
    // Room beyond the end of the text is filled in as part of the edit.
    std::string padding;
    TextPosition from = at;
    if (at.line >= LineCount()) {
        padding.assign(static_cast<std::size_t>(at.line - LineCount() + 1), '\n');
        padding.append(static_cast<std::size_t>(at.column), ' ');
        from = EndPosition();
    } else if (at.column > LineLength(at.line)) {
        padding.assign(static_cast<std::size_t>(at.column - LineLength(at.line)), ' ');
        from.column = LineLength(at.line);
    }
    std::string inserted = padding + WithNewlines(text);
    // Text put before a non-empty line pushes that line down with its data. An empty line keeps
    // its data where it is, and the text goes into it.
    const bool linesFromAt = from.column == 0 && LineLength(from.line) > 0;
    // New breaks follow the line being split; a line without one, such as the last, takes the
    // text's usual break.
    const TLineBreak split = LineBreak(from.line) == TLineBreak::None ? newLineBreak_ : LineBreak(from.line);
    std::vector<TLineBreak> breaks(static_cast<std::size_t>(std::count(inserted.begin(), inserted.end(), '\n')), split);
    StateEvents::Operation operation(events_);
    const TextPosition stop = RecordInsert(from, std::move(inserted), std::move(breaks), linesFromAt);
    if (end)
        *end = stop;
    return true;
}

bool MemoText::DeleteText(TextPosition from, TextPosition to)
{
    from = Clip(from);
    to = Clip(to);
    if (to < from)
        std::swap(from, to);
    // Both ends at column 0 means whole lines go, so the data of the line at `to` survives rather
    // than that of the line at `from`.
    return Delete(from, to, from.column == 0 && to.column == 0);
}

bool MemoText::Delete(TextPosition from, TextPosition to, bool linesFromAt)
{
    if (readOnly_)
        return false;
    if (from == to)
        return true;
    StateEvents::Operation operation(events_);
    RecordDelete(from, to, linesFromAt);
    return true;
}

// Equal text counts as success but leaves no undo step. Otherwise the old text is deleted within
// the line, so the line itself stays and keeps its data.
bool MemoText::ReplaceLine(int32_t line, std::string_view text)
{
    if (readOnly_ || !IsValidLine(line))
        return false;
    if (Line(line) == text)
        return true;
    const std::string replacement(text);  // text may view the line itself
    StateEvents::Operation operation(events_);
    BeginUndoStep();
    DeleteText({line, 0}, {line, LineLength(line)});
    InsertText({line, 0}, replacement);
    EndUndoStep();
    return true;
}

bool MemoText::InsertLine(int32_t line, std::string_view text)
{
    if (readOnly_ || line < 0 || line > LineCount())
        return false;
    // After the last line there is no line to push down, so the break goes before the text instead
    // of after it.
    if (line == LineCount())
        return InsertText(EndPosition(), "\n" + std::string(text));
    return InsertText({line, 0}, std::string(text) + "\n");
}

bool MemoText::DeleteLines(int32_t line, int32_t count)
{
    if (readOnly_ || !IsValidLine(line) || count <= 0)
        return false;
    // Clamped before the sum below, so a huge count cannot overflow it.
    count = std::min(count, LineCount() - line);
    if (line + count < LineCount())
        return Delete({line, 0}, {line + count, 0}, true);
    if (line > 0)
        return Delete({line - 1, LineLength(line - 1)}, EndPosition(), false);
    Delete({0, 0}, EndPosition(), false);
    // The empty line left behind is a fresh one: nothing of the old lines stays.
    ForEachLineData([](LineData& data) {
        data.LinesRemoved(0, 1);
        data.LinesInserted(0, 1);
    });
    return true;
}

// Stays undoable, unlike a load: the old text goes and the new one comes in a single step.
bool MemoText::SetText(std::string_view text)
{
    if (readOnly_)
        return false;
    const std::string replacement(text);  // text may view the old lines
    StateEvents::Operation operation(events_);
    BeginUndoStep();
    DeleteText({0, 0}, EndPosition());
    InsertText({0, 0}, replacement);
    EndUndoStep();
    return true;
}

TextPosition MemoText::ApplyInsert(TextPosition at, std::string_view text, const std::vector<TLineBreak>& breaks,
                                   bool linesFromAt)
{
    const TextPosition end = EndOfInsert(at, text);
    const auto firstBreak = text.find('\n');
    if (firstBreak == std::string_view::npos) {
        lines_.Splice(at.line, at.column, 0, text);
        ForEachLineData([&](LineData& data) { data.LineChanged(at.line); });
        Notify({TextChange::Kind::Inserted, at, end});
        return end;
    }
    // Copied, because the splice below cuts this part off the line. It ends up behind the last
    // inserted piece, together with the line's original break.
    const std::string tail(Line(at.line).substr(static_cast<std::size_t>(at.column)));
    const TLineBreak tailBreak = LineBreak(at.line);
    lines_.Splice(at.line, at.column, LineLength(at.line) - at.column, text.substr(0, firstBreak));
    lines_.SetBreak(at.line, breaks.front());
    int32_t line = at.line;
    std::size_t start = firstBreak + 1;
    for (;;) {
        const auto next = text.find('\n', start);
        ++line;
        if (next == std::string_view::npos) {
            lines_.Insert(line, std::string(text.substr(start)) + tail, tailBreak);
            break;
        }
        // Break 0 went to the line at `at`, so the line k below it takes break k; the last line
        // takes tailBreak instead.
        lines_.Insert(line, text.substr(start, next - start), breaks[static_cast<std::size_t>(line - at.line)]);
        start = next + 1;
    }
    const int32_t added = end.line - at.line;
    ForEachLineData([&](LineData& data) {
        if (linesFromAt) {
            data.LinesInserted(at.line, added);
            data.LineChanged(end.line);
        } else {
            data.LineChanged(at.line);
            data.LinesInserted(at.line + 1, added);
        }
    });
    Notify({TextChange::Kind::Inserted, at, end});
    return end;
}

std::vector<TLineBreak> MemoText::ApplyDelete(TextPosition from, TextPosition to, bool linesFromAt)
{
    if (from.line == to.line) {
        lines_.Splice(from.line, from.column, to.column - from.column, {});
        ForEachLineData([&](LineData& data) { data.LineChanged(from.line); });
        Notify({TextChange::Kind::Deleted, from, to});
        return {};
    }
    std::vector<TLineBreak> removedBreaks;
    // The breaks of all lines but the last, one for each '\n' in the removed text. The joined line
    // takes the last line's break, just as ApplyInsert hands it back on undo.
    for (int32_t line = from.line; line < to.line; ++line)
        removedBreaks.push_back(LineBreak(line));
    const std::string tail(Line(to.line).substr(static_cast<std::size_t>(to.column)));
    lines_.Splice(from.line, from.column, LineLength(from.line) - from.column, tail);
    lines_.SetBreak(from.line, LineBreak(to.line));
    const int32_t removed = to.line - from.line;
    lines_.Erase(from.line + 1, removed);
    ForEachLineData([&](LineData& data) {
        data.LinesRemoved(linesFromAt ? from.line : from.line + 1, removed);
        data.LineChanged(from.line);
    });
    Notify({TextChange::Kind::Deleted, from, to});
    return removedBreaks;
}

void MemoText::Apply(const UndoAction& action, bool inverse)
{
    if (action.kind == UndoAction::Kind::Break) {
        lines_.SetBreak(action.at.line, action.breaks[inverse ? 0 : 1]);
        return;
    }
    // Undoing an insert deletes and undoing a delete inserts. The end of a delete is worked out
    // from the stored text, so an action needs only its start.
    const bool insert = (action.kind == UndoAction::Kind::Insert) != inverse;
    if (insert)
        ApplyInsert(action.at, action.text, action.breaks, action.linesFromAt);
    else
        ApplyDelete(action.at, EndOfInsert(action.at, action.text), action.linesFromAt);
}

void MemoText::BeginUndoStep(int kind, std::any caretBefore)
{
    history_.BeginStep(kind, std::move(caretBefore));
}

void MemoText::EndUndoStep(std::any caretAfter)
{
    history_.EndStep(std::move(caretAfter));
}

bool MemoText::Undo(std::any* caretBefore)
{
    return CanUndo() && Replay(true, caretBefore);
}

bool MemoText::Redo(std::any* caretAfter)
{
    return CanRedo() && Replay(false, caretAfter);
}

bool MemoText::Replay(bool back, std::any* caret)
{
    // Steps still open are closed first, so that replay meets only finished ones.
    while (history_.InStep())
        history_.EndStep({});
    StateEvents::Operation operation(events_);
    const auto nextGroup = [&] { return back ? history_.GroupBehind() : history_.GroupAhead(); };
    const uint64_t group = nextGroup();
    do {
        const UndoStep& step = back ? history_.StepBack() : history_.StepForward();
        if (back) {
            // Backwards, because each action's position holds for the text its predecessors left.
            for (auto action = step.actions.rbegin(); action != step.actions.rend(); ++action)
                Apply(*action, true);
        } else {
            for (const UndoAction& action : step.actions)
                Apply(action, false);
        }
        if (caret)
            *caret = back ? step.caretBefore : step.caretAfter;
    } while (groupUndo_ && nextGroup() == group);
    lines_.CompactWhenWasteful();
    SetModifiedState(!history_.AtSavePoint());
    return true;
}

void MemoText::ClearUndo()
{
    history_.Clear();
    // An unmodified text is still as saved, so the emptied history must say so, or a later undo
    // back to this point would count as modified.
    if (!modified_)
        history_.MarkSaved();
}

// Setting true leaves the save point alone, so the next undo or redo works the flag out afresh
// from the history.
void MemoText::SetModified(bool modified)
{
    if (!modified)
        history_.MarkSaved();
    SetModifiedState(modified);
}

void MemoText::EditDone()
{
    lines_.CompactWhenWasteful();
    SetModifiedState(true);
}

void MemoText::SetModifiedState(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    events_.Raise(msModifiedChanged);
}

// Keeps a pointer and does not own the data. Attaching twice does nothing, since a second entry
// would apply each line shift twice; new data starts from the current line count.
void MemoText::AttachLineData(LineData& data)
{
    if (std::find(lineData_.begin(), lineData_.end(), &data) != lineData_.end())
        return;
    lineData_.push_back(&data);
    data.LinesReset(LineCount());
}

void MemoText::DetachLineData(LineData& data)
{
    std::erase(lineData_, &data);
}

void MemoText::AddListener(TextChangeListener& listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void MemoText::RemoveListener(TextChangeListener& listener)
{
    std::erase(listeners_, &listener);
}

void MemoText::ForEachLineData(const auto& call)
{
    for (LineData* data : lineData_)
        call(*data);
}

void MemoText::Notify(const TextChange& change)
{
    // Loops over a copy, so a listener may add or remove listeners while it is being told; one
    // added then hears from the next change on.
    const auto listeners = listeners_;
    for (TextChangeListener* listener : listeners)
        listener->TextChanged(change);
}
