/*
 * Carries out the editing commands on a text: moves, selections, typing, deletion, indentation,
 * case changes and clipboard actions become calls on text_, with the caret, selection and viewport
 * kept in step. Caret positions go through Limited and PlaceCaret, which clamp, scroll and raise
 * the caret event. An editing command checks ReadOnly, opens an UndoStep, deals with the
 * selection, changes the text and places the caret before the step closes. Caret moves start with
 * BeginMove instead, which ends the current undo group. The insert mode and the list of live
 * sources are shared across sources.
 */
#include "platform/memo/MemoSource.h"

#include "platform/memo/BracketMatcher.h"
#include "platform/memo/LineBreaks.h"
#include "platform/memo/LineLayout.h"
#include "platform/memo/MemoryClipboard.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Undo kinds: consecutive steps of one kind form a group for soGroupUndo.
enum UndoKind { ukSingle = 0, ukTyping = 1, ukDeletingLeft = 2, ukDeletingRight = 3 };

const std::string kDefaultDelimeters = "{}+-/*():=,;><$.#[]^@&~|%'\"";

// One mode for the whole program, not one per text; SetInsertMode tells the live sources when it
// changes.
bool insertMode = true;

// How far the caret may stand in the free area beyond the text: a position
// given from outside (a peer, a bookmark) cannot make the next keystroke
// fill gigabytes of padding or overflow a column.
constexpr int32_t kFreeReach = 1 << 20;

// A static inside a function is built on first use, so a source created during static
// initialisation still finds a list to join.
std::vector<TMemoSource*>& LiveSources()
{
    static std::vector<TMemoSource*> sources;
    return sources;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A negative count gives an empty string; without the clamp the cast to size_t would turn -1 into
// a huge length.
std::string Blanks(int32_t count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

bool IsVertical(TCaretMove move)
{
    switch (move) {
    case TCaretMove::Up:
    case TCaretMove::Down:
    case TCaretMove::WindowTop:
    case TCaretMove::WindowBottom:
    case TCaretMove::PageUp:
    case TCaretMove::PageDown:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Opens one undo step for the lifetime of the object. The caret and selection are recorded here,
// so it must be created before a command touches either. A return from the middle of a command
// still closes the step through the destructor.
TMemoSource::UndoStep::UndoStep(TMemoSource& source, int kind) : source_(source), events_(source.text_.Events())
{
    source_.text_.BeginUndoStep(kind, source_.SavedState());
}

// The state recorded here is what Redo brings back, so a command must have placed the caret and
// settled the selection by the end of the scope.
TMemoSource::UndoStep::~UndoStep()
{
    source_.text_.EndUndoStep(source_.SavedState());
}

TMemoSource::TMemoSource()
    : options_{soAutoIndent, soBackUnindents, soGroupUndo, soBeyondFileEnd, soOverwriteBlocks},
      words_(kDefaultDelimeters),
      clipboard_(&SharedMemoryClipboard())
{
    // The initialiser list sets options_ without going through SetOptions, so the storage is told
    // about soGroupUndo separately; change both together.
    text_.SetGroupUndo(true);
    text_.AddListener(*this);
    LiveSources().push_back(this);
}

TMemoSource::~TMemoSource()
{
    // Once off the list, the source is no longer reached by SetInsertMode.
    std::erase(LiveSources(), this);
    text_.RemoveListener(*this);
}

// --- settings ---

void TMemoSource::SetOptions(TStringsOptions options)
{
    options_ = options;
    text_.SetGroupUndo(options.Contains(soGroupUndo));
}

bool TMemoSource::InsertMode()
{
    return insertMode;
}

void TMemoSource::SetInsertMode(bool insert)
{
    if (insert == insertMode)
        return;
    insertMode = insert;
    for (TMemoSource* source : LiveSources())
        source->text_.Events().Raise(msInsertModeChanged);
}

Clipboard& TMemoSource::SharedMemoryClipboard()
{
    static MemoryClipboard clipboard;
    return clipboard;
}

// --- caret and selection ---

TMemoSource::CaretState TMemoSource::SavedState() const
{
    return {caret_, selection_};
}

// PastFileEnd lets an undo return to a line below the text even without soBeyondFileEnd. The
// selection is put back as recorded, without clamping.
void TMemoSource::Restore(const CaretState& state)
{
    PlaceCaret(state.caret, Reach::PastFileEnd);
    selection_ = state.selection;
}

void TMemoSource::RestoreSaved(const std::any& state)
{
    // The pointer form of any_cast yields null for an empty or foreign value instead of throwing;
    // caret and selection then stay as they are.
    if (const auto* saved = std::any_cast<CaretState>(&state))
        Restore(*saved);
}

// Ending the group means that typing, moving the caret and typing again takes two undos. Callers
// keep the returned operation in a local until the move is finished.
StateEvents::Operation TMemoSource::BeginMove()
{
    text_.BreakUndoGroup();
    return Operation();
}

TextPosition TMemoSource::Limited(TextPosition position, Reach reach) const
{
    const int32_t lastLine = text_.LineCount() - 1;
    const bool pastFileEnd = reach == Reach::PastFileEnd || HasOption(soBeyondFileEnd);
    position.line = std::clamp(position.line, 0, pastFileEnd ? lastLine + kFreeReach : lastLine);
    const int32_t length = LengthOf(position.line);
    const bool pastLineEnd = reach == Reach::PastLineEnd || !HasOption(soLimitEOL);
    // The maximum keeps a line longer than kFreeReach reachable up to its end.
    position.column = std::clamp(position.column, 0, pastLineEnd ? std::max(length, kFreeReach) : length);
    position.column = Characters().StartOf(LineText(position.line), position.column);
    return position;
}

void TMemoSource::PlaceCaret(TextPosition position, Reach reach)
{
    position = Limited(position, reach);
    // Forgotten even when the caret stays put, so that a sideways move that changes nothing still
    // drops the old cell. MoveTo sets it again after vertical moves.
    preferredCell_ = -1;
    viewport_.ScrollTo(position.line, position.column);
    if (position == caret_)
        return;
    caret_ = position;
    text_.Events().Raise(msCaretMoved);
}

void TMemoSource::SetCaretPos(TextPosition position)
{
    const auto operation = BeginMove();
    PlaceCaret(position);
}

void TMemoSource::Select(TextPosition anchor, TextPosition head, TSelectionType type)
{
    const auto operation = BeginMove();
    PlaceCaret(head);
    // The head is the caret as PlaceCaret limited it, not the position passed in, so that
    // AnchorForExtending later recognises the caret as an end of the selection.
    selection_.Set(Limited(anchor), caret_, type);
}

void TMemoSource::ClearSelection()
{
    selection_.Clear();
}

// A block's width is measured in cells, not columns. With tab stops every 8 cells, column 1 behind
// a leading tab and column 8 of a line without tabs are both cell 8: a block between them is empty
// although its columns differ.
bool TMemoSource::HasSelection() const
{
    if (selection_.Type() != stColumn)
        return !selection_.Empty();
    const TColumnRange cells = BlockCells();
    return cells.from != cells.to;
}

TColumnRange TMemoSource::BlockCells() const
{
    return BlockCellsOf(selection_, tabs_, [this](int32_t line) { return LineText(line); });
}

TColumnRange TMemoSource::BlockColumns(int32_t line) const
{
    return TLineLayout(tabs_, LineText(line)).ColumnsIn(BlockCells());
}

bool TMemoSource::IsSelected(TextPosition position) const
{
    if (selection_.Type() != stColumn)
        return selection_.Contains(position);
    const TMemoSelection& block = selection_;
    return position.line >= block.Start().line && position.line <= block.End().line &&
           BlockColumns(position.line).Holds(position.column);
}

std::string TMemoSource::SelectedText() const
{
    if (!HasSelection())
        return {};
    const TextPosition start = selection_.Start();
    const TextPosition end = selection_.End();
    if (selection_.Type() == stStream)
        return text_.TextBetween(start, end);
    std::string block;
    for (int32_t line = start.line; line <= end.line; ++line) {
        if (line > start.line)
            block += "\r\n";
        const std::string_view text = LineText(line);
        const TColumnRange columns = BlockColumns(line);
        // A line that ends left of the block adds an empty piece, so the copy keeps one line for
        // each line of the block; substr cuts off a range that runs past the line's end.
        if (columns.from < static_cast<int32_t>(text.size()))
            block += text.substr(static_cast<std::size_t>(columns.from),
                                 static_cast<std::size_t>(columns.to - columns.from));
    }
    return block;
}

std::string TMemoSource::WordAtCaret() const
{
    const std::string_view text = LineText(caret_.line);
    if (caret_.column > static_cast<int32_t>(text.size()))
        return {};  // beyond the line's end: no word touches the caret
    const auto word = words_.WordAt(text, caret_.column);
    return std::string(text.substr(static_cast<std::size_t>(word.start),
                                   static_cast<std::size_t>(word.end - word.start)));
}

// --- moves ---

TextPosition TMemoSource::LeftOf(TextPosition position) const
{
    if (position.column > 0)
        return {position.line, Characters().Previous(LineText(position.line), position.column)};
    // The caret goes back over a line break only with soLimitEOL. Without it column 0 stops the
    // move, just as RightOf runs on past the line's end instead of wrapping.
    if (HasOption(soLimitEOL) && position.line > 0)
        return {position.line - 1, LengthOf(position.line - 1)};
    return position;
}

TextPosition TMemoSource::RightOf(TextPosition position) const
{
    const auto length = LengthOf(position.line);
    if (!HasOption(soLimitEOL) || position.column < length)
        return {position.line, Characters().Next(LineText(position.line), position.column)};
    if (position.line + 1 < text_.LineCount())
        return {position.line + 1, 0};
    return position;
}

TextPosition TMemoSource::WordLeftOf(TextPosition position) const
{
    const std::string_view text = LineText(position.line);
    // From the free area the search starts at the line's end: column 30 of a 12-character line
    // counts as 12.
    const int32_t column = std::min(position.column, static_cast<int32_t>(text.size()));
    if (column == 0 && position.line > 0)
        return {position.line - 1, LengthOf(position.line - 1)};
    return {position.line, words_.PreviousWordStart(text, column)};
}

TextPosition TMemoSource::WordRightOf(TextPosition position) const
{
    const std::string_view text = LineText(position.line);
    if (position.column < static_cast<int32_t>(text.size()))
        return {position.line, words_.NextWordStart(text, position.column)};
    if (position.line + 1 < text_.LineCount())
        return {position.line + 1, 0};
    return position;
}

TextPosition TMemoSource::VerticalTarget(int32_t line) const
{
    return {line, tabs_.CaretColumnAt(LineText(line), PreferredCell(), HasOption(soCursorOnTabs))};
}

int32_t TMemoSource::PreferredCell() const
{
    return preferredCell_ >= 0 ? preferredCell_ : tabs_.VisualColumn(LineText(caret_.line), caret_.column);
}

// With 100 lines and 30 shown this is 70, or 99 with soBeyondFileEnd, where the last line may
// stand at the top.
int32_t TMemoSource::LastTopLine() const
{
    const int32_t lines = text_.LineCount();
    return HasOption(soBeyondFileEnd) ? lines - 1 : std::max(lines - viewport_.LinesShown(), 0);
}

TextPosition TMemoSource::Target(TCaretMove move)
{
    // The caret may stand where the options do not allow it, after an option change or a placement
    // with a wider reach, so moves start from the nearest allowed position.
    const TextPosition from = Limited(caret_);
    const int32_t lastLine = text_.LineCount() - 1;
    switch (move) {
    case TCaretMove::Left:
        return LeftOf(from);
    case TCaretMove::Right:
        return RightOf(from);
    case TCaretMove::Up:
        return VerticalTarget(from.line - 1);
    case TCaretMove::Down:
        return VerticalTarget(from.line + 1);
    case TCaretMove::LeftOneWord:
        return WordLeftOf(from);
    case TCaretMove::RightOneWord:
        return WordRightOf(from);
    case TCaretMove::LineBegin:
        return {from.line, 0};
    case TCaretMove::LineEnd:
        return {from.line, LengthOf(from.line)};
    case TCaretMove::FileBegin:
        return {0, 0};
    case TCaretMove::FileEnd:
        return {lastLine, text_.LineLength(lastLine)};
    case TCaretMove::WindowTop:
        return VerticalTarget(viewport_.TopLine());
    case TCaretMove::WindowBottom:
        return VerticalTarget(viewport_.BottomLine());
    case TCaretMove::PageUp:
    case TCaretMove::PageDown: {
        const int32_t distance = move == TCaretMove::PageUp ? -viewport_.LinesShown() : viewport_.LinesShown();
        // Paging scrolls while the target is being worked out. The top line stops at LastTopLine,
        // but the caret is still sent the full distance and clamped by PlaceCaret.
        viewport_.SetTopLine(std::clamp(viewport_.TopLine() + distance, 0, std::max(LastTopLine(), 0)));
        return VerticalTarget(from.line + distance);
    }
    }
    return from;
}

// Reads the wanted cell before PlaceCaret resets it and puts it back after a vertical move. Going
// down from cell 20 over a 5-character line with soLimitEOL, the caret stops at column 5 there but
// returns to cell 20 on the next long line.
void TMemoSource::MoveTo(TCaretMove move)
{
    const int32_t cell = PreferredCell();
    PlaceCaret(Target(move));
    if (IsVertical(move))
        preferredCell_ = cell;
}

TSelectionType TMemoSource::AllowedType(TSelectionType type) const
{
    switch (blockOption_) {
    case bkStream:
        return stStream;
    case bkColumn:
        return stColumn;
    case bkBoth:
        break;
    }
    return type;
}

void TMemoSource::Extend(TextPosition anchor, TSelectionType type)
{
    selection_.Set(anchor, caret_, type);
}

void TMemoSource::MoveCaret(TCaretMove move)
{
    if (move == TCaretMove::Left)
        return MoveCursorLeft();
    const auto operation = BeginMove();
    DropSelectionUnlessPersistent();
    MoveTo(move);
}

void TMemoSource::ExtendSelection(TCaretMove move, TSelectionType type)
{
    type = AllowedType(type);
    if (move == TCaretMove::Left && type == stStream)
        return ExtendSelectionLeftOneCharacter();
    const auto operation = BeginMove();
    // Must be read before the move, since it compares the caret with the selection's present ends.
    // With anchor 1:2 and the caret at head 1:6, a move right gives 1:2 to 1:7.
    const TextPosition anchor = selection_.AnchorForExtending(caret_);
    MoveTo(move);
    Extend(anchor, type);
}

void TMemoSource::MoveCursorLeft()
{
    const auto operation = BeginMove();
    DropSelectionUnlessPersistent();
    MoveTo(TCaretMove::Left);
}

void TMemoSource::ExtendSelectionLeftOneCharacter()
{
    const auto operation = BeginMove();
    const TextPosition anchor = selection_.AnchorForExtending(caret_);
    MoveTo(TCaretMove::Left);
    Extend(anchor, AllowedType(stStream));
}

void TMemoSource::ScrollUpOneLine()
{
    viewport_.SetTopLine(viewport_.TopLine() - 1);
}

void TMemoSource::ScrollDownOneLine()
{
    const int32_t top = viewport_.TopLine();
    // The inner maximum keeps a view that is already below LastTopLine from jumping back: with top
    // 80 and a last top line of 70 the view stays at 80.
    viewport_.SetTopLine(std::min(top + 1, std::max(top, LastTopLine())));
}

void TMemoSource::CenterLine(int32_t line)
{
    viewport_.CenterLine(line);
}

void TMemoSource::GotoMatchingBracket()
{
    const auto pair = TBracketMatcher(text_, &colouring_).At(caret_, text_.LineCount());
    if (!pair)
        return;
    const auto operation = BeginMove();
    DropSelectionUnlessPersistent();
    // Behind its bracket the caret lands behind the partner: bracket at 4, caret at 5, partner at
    // 20 gives 21.
    const int32_t side = caret_.column - pair->bracket.column;  // 0: the caret was before its bracket
    PlaceCaret({pair->partner.line, pair->partner.column + side});
}

// --- selecting ---

void TMemoSource::SelectAll()
{
    Select({0, 0}, text_.EndPosition());
}

void TMemoSource::SelectLine()
{
    const int32_t line = Limited(caret_).line;
    // Runs to column 0 of the next line so that the line break is included; the last line has none
    // and is selected to its end.
    if (line + 1 < text_.LineCount())
        Select({line, 0}, {line + 1, 0});
    else
        Select({line, 0}, {line, LengthOf(line)});
}

void TMemoSource::SelectWord()
{
    const auto word = words_.WordAt(LineText(caret_.line), caret_.column);
    if (word.empty())
        return ClearSelection();
    Select({caret_.line, word.start}, {caret_.line, word.end});
}

// --- text helpers ---

std::string_view TMemoSource::LineText(int32_t line) const
{
    // Lines outside the text read as empty, so a caret in the free area can be handled like one on
    // an empty line.
    return text_.IsValidLine(line) ? text_.Line(line) : std::string_view();
}

int32_t TMemoSource::LengthOf(int32_t line) const
{
    return static_cast<int32_t>(LineText(line).size());
}

bool TMemoSource::ReplacesSelection() const
{
    // soPersistentBlocks outranks soOverwriteBlocks: with both set, typing leaves the block's text
    // alone.
    return HasSelection() && HasOption(soOverwriteBlocks) && !HasOption(soPersistentBlocks);
}

void TMemoSource::DropSelectionUnlessPersistent()
{
    if (!HasOption(soPersistentBlocks))
        selection_.Clear();
}

// Prepares an edit at the caret: deletes the selection when the options say so, otherwise at most
// drops it. True means that text was deleted, which the delete commands take as their whole job
// done. Needs an open UndoStep.
bool TMemoSource::TakeSelection()
{
    if (!ReplacesSelection()) {
        DropSelectionUnlessPersistent();
        return false;
    }
    DeleteSelection();
    return true;
}

// Relies on the caller for the ReadOnly check and the UndoStep. After a column block the caret
// stays on its own line at the block's left edge; after a stream it goes to the start.
void TMemoSource::DeleteSelection()
{
    const TextPosition start = selection_.Start();
    const TextPosition end = selection_.End();
    if (selection_.Type() == stColumn) {
        // The cells come from the corners' lines: take every line's columns
        // before any of them changes.
        const int32_t caretColumn = BlockColumns(caret_.line).from;
        std::vector<TColumnRange> columns;
        for (int32_t line = start.line; line <= end.line; ++line)
            columns.push_back(BlockColumns(line));
        for (int32_t line = start.line; line <= end.line; ++line) {
            const TColumnRange& range = columns[static_cast<std::size_t>(line - start.line)];
            text_.DeleteText({line, range.from}, {line, range.to});
        }
        selection_.Clear();
        PlaceCaret({caret_.line, caretColumn});
        return;
    }
    text_.DeleteText(start, end);
    selection_.Clear();
    PlaceCaret(start);
}

// When a line break is deleted from beyond the line's end, the gap is filled first so that the
// next line joins at the caret: column 8 on a 5-character line gets 3 blanks.
void TMemoSource::DeleteSpan(TextPosition from, TextPosition to)
{
    const auto length = LengthOf(from.line);
    if (to.line > from.line && from.column > length)
        text_.InsertText({from.line, length}, Blanks(from.column - length));
    text_.DeleteText(from, to);
}

void TMemoSource::InsertAtCaret(std::string_view text)
{
    TextPosition end = caret_;
    text_.InsertText(caret_, text, &end);
    PlaceCaret(end, Reach::PastFileEnd);
}

void TMemoSource::InsertBlock(std::string_view text)
{
    // Every piece goes in at the caret's cell, wherever that is on its line.
    const TextPosition at = caret_;
    const int32_t cell = tabs_.VisualColumn(LineText(at.line), at.column);
    TextPosition end = at;
    int32_t line = at.line;
    SplitLines(text, [&](std::string_view piece) {
        const int32_t column = tabs_.ColumnAt(LineText(line), cell);
        end = {line, column + static_cast<int32_t>(piece.size())};
        text_.InsertText({line++, column}, piece);
    });
    PlaceCaret(end, Reach::PastFileEnd);
}

// --- deleting ---

void TMemoSource::Clear()
{
    if (!HasSelection() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    DeleteSelection();
}

void TMemoSource::DeleteCharacter()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukDeletingRight);
    if (TakeSelection())
        return;
    const TextPosition at = caret_;
    // At or past the line's end the next line is pulled up to the caret; on the last line, or
    // below it, nothing is deleted.
    if (at.column < LengthOf(at.line))
        DeleteSpan(at, {at.line, Characters().Next(LineText(at.line), at.column)});
    else if (at.line + 1 < text_.LineCount())
        DeleteSpan(at, {at.line + 1, 0});
}

void TMemoSource::DeleteCharacterToLeft()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukDeletingLeft);
    if (TakeSelection())
        return;
    const TextPosition at = caret_;
    // Past the line's end there is nothing to delete, so only the caret moves.
    if (at.column > LengthOf(at.line))
        return PlaceCaret({at.line, at.column - 1});
    if (at.column == 0) {
        if (at.line == 0)
            return;
        const TextPosition joint{at.line - 1, LengthOf(at.line - 1)};
        // Below the text there is no line break to remove, and the caret just goes up a line.
        if (text_.IsValidLine(at.line))
            text_.DeleteText(joint, at);
        return PlaceCaret(joint, Reach::PastFileEnd);
    }
    // Right behind the indentation, one stroke takes the width to the level LevelAbove gives
    // instead of removing one character. The caret column is read again because SetWidth can
    // change how many characters the indentation has.
    if (HasOption(soBackUnindents) && at.column == indentation_.Length(at.line)) {
        indentation_.SetWidth(at.line, indentation_.LevelAbove(at.line, indentation_.Width(at.line)));
        return PlaceCaret({at.line, indentation_.Length(at.line)});
    }
    const TextPosition before{at.line, Characters().Previous(LineText(at.line), at.column)};
    text_.DeleteText(before, at);
    PlaceCaret(before);
}

void TMemoSource::DeleteLine()
{
    const int32_t line = caret_.line;
    if (ReadOnly() || !text_.IsValidLine(line))
        return;
    UndoStep edit(*this, ukSingle);
    DropSelectionUnlessPersistent();
    // The last line is emptied rather than removed, so a text of one line keeps that line.
    if (line == text_.LineCount() - 1)
        text_.DeleteText({line, 0}, {line, LengthOf(line)});
    else
        text_.DeleteLines(line, 1);
    PlaceCaret({line, 0});
}

void TMemoSource::DeleteToEndOfLine()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    DropSelectionUnlessPersistent();
    const auto length = LengthOf(caret_.line);
    if (caret_.column < length)
        text_.DeleteText(caret_, {caret_.line, length});
}

void TMemoSource::DeleteToEndOfWord()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    const TMemoSelection earlier = selection_;
    // Unlike DeleteCharacter, this works from the caret even while a selection stands. At the
    // line's end WordRightOf gives the start of the next line, so the two are joined.
    DeleteSpan(caret_, WordRightOf(Limited(caret_)));
    selection_ = earlier;
}

void TMemoSource::DeleteToBeginningOfWord()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    const TMemoSelection earlier = selection_;
    // At column 0 this is the end of the previous line, so the two lines are joined.
    const TextPosition start = WordLeftOf(Limited(caret_));
    DeleteSpan(start, caret_);
    PlaceCaret(start);
    selection_ = earlier;
}

// --- inserting ---

void TMemoSource::InsertChar(std::string_view character)
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukTyping);
    // A character that replaces a selection overwrites nothing else.
    const bool replacedSelection = TakeSelection();
    // Next finds where the overwritten character ends, which need not be one column on. At the
    // line's end nothing is overwritten and the line grows.
    if (!replacedSelection && !InsertMode() && caret_.column < LengthOf(caret_.line))
        text_.DeleteText(caret_, {caret_.line, Characters().Next(LineText(caret_.line), caret_.column)});
    InsertAtCaret(character);
}

void TMemoSource::RefuseText()
{
    text_.Events().Raise(msTextNotEncodable);
}

void TMemoSource::BreakLine(bool moveCaret)
{
    const bool autoIndent = moveCaret && HasOption(soAutoIndent);
    // Worked out before the text changes, from the line as it still stands.
    const std::string indent =
        autoIndent ? indentation_.ForNewLine(caret_.line, caret_.column, HasOption(soOptimalFill), HasOption(soUseTabCharacter))
                   : std::string();
    const std::string text(LineText(caret_.line));
    // A caret past the line's end breaks the line at its end, so no trailing blanks are added.
    TextPosition at{caret_.line, std::min(caret_.column, static_cast<int32_t>(text.size()))};
    // The blanks behind the caret would otherwise add to the new indentation: with three blanks
    // before the next word and an indent of two, the word would land at column 5 instead of 2.
    if (autoIndent) {
        const auto tail = text.begin() + at.column;
        const auto blanks = static_cast<int32_t>(std::find_if_not(tail, text.end(), IsBlank) - tail);
        text_.DeleteText(at, {at.line, at.column + blanks});
    }
    TextPosition end = at;
    text_.InsertText(at, "\n" + indent, &end);
    if (moveCaret)
        PlaceCaret(end, Reach::PastFileEnd);
}

// Inserts no line break, only moves the caret down. With soAutoIndent it goes to the next line's
// own indentation, or to the current line's when the next one is blank or lies below the text.
void TMemoSource::ReturnInOverwriteMode()
{
    const int32_t next = caret_.line + 1;
    int32_t column = 0;
    if (HasOption(soAutoIndent))
        column = text_.IsValidLine(next) && !indentation_.IsBlank(next) ? indentation_.Length(next)
                                                                        : indentation_.Length(caret_.line);
    PlaceCaret({next, column}, Reach::PastFileEnd);
}

void TMemoSource::InsertReturn()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    TakeSelection();
    if (InsertMode())
        BreakLine(true);
    else
        ReturnInOverwriteMode();
}

void TMemoSource::InsertLine()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    DropSelectionUnlessPersistent();
    // The caret stays before the new break, and no indentation is added since BreakLine indents
    // only when the caret moves along.
    BreakLine(false);
}

bool TMemoSource::SelectionSpansLines() const
{
    return HasSelection() && selection_.Start().line != selection_.End().line;
}

// Runs edit on the selected lines that exist, then selects them as whole lines. The edit must not
// change the number of lines, as first and last are fixed beforehand. A selection entirely below
// the text gives first > last and does nothing.
void TMemoSource::ForEachSelectedLine(const auto& edit)
{
    const int32_t first = selection_.FirstLine();
    const int32_t last = std::min(selection_.LastLine(), text_.LineCount() - 1);
    if (first > last)
        return;
    for (int32_t line = first; line <= last; ++line)
        edit(line);
    ReselectLines(first, last);
}

void TMemoSource::ReselectLines(int32_t first, int32_t last)
{
    const TextPosition end = last + 1 < text_.LineCount() ? TextPosition{last + 1, 0}
                                                          : TextPosition{last, text_.LineLength(last)};
    PlaceCaret(end);
    selection_.Set({first, 0}, caret_, stStream);
}

int32_t TMemoSource::NextTabStop() const
{
    const int32_t from = tabs_.VisualColumn(LineText(caret_.line), caret_.column);
    // A negative smart stop means there is none, and the ordinary next stop is used.
    const int32_t smart = HasOption(soSmartTab) ? indentation_.SmartStop(caret_.line, from) : -1;
    return smart >= 0 ? smart : tabs_.NextStop(from);
}

void TMemoSource::InsertTab()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    const bool useTabs = HasOption(soUseTabCharacter);
    if (SelectionSpansLines()) {
        return ForEachSelectedLine([&](int32_t line) {
            if (LineText(line).empty())
                return;
            const int32_t width = indentation_.Width(line);
            // Goes in behind the existing indentation. With stops every 4 cells, a width of 5 gets
            // 3 blanks and reaches 8.
            text_.InsertText({line, indentation_.Length(line)}, useTabs ? "\t" : Blanks(tabs_.NextStop(width) - width));
        });
    }
    if (HasSelection())
        DeleteSelection();
    DropSelectionUnlessPersistent();
    const std::string_view text = LineText(caret_.line);
    const int32_t stop = NextTabStop();
    // In overwrite mode the tab is not inserted; the caret moves to the stop, past the line's end
    // too, even with soLimitEOL.
    if (!InsertMode())
        return PlaceCaret({caret_.line, tabs_.ColumnAt(text, stop)}, Reach::PastLineEnd);
    InsertAtCaret(tabs_.Fill(tabs_.VisualColumn(text, caret_.column), stop, useTabs));
}

void TMemoSource::InsertShiftTab()
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    if (SelectionSpansLines()) {
        return ForEachSelectedLine([&](int32_t line) {
            // With stops every 4 cells a width of 6 shrinks to 4; lines without indentation are
            // left out.
            if (const int32_t width = indentation_.Width(line); width > 0)
                indentation_.SetWidth(line, tabs_.PreviousStop(width));
        });
    }
    DropSelectionUnlessPersistent();
    const std::string_view text = LineText(caret_.line);
    // Within one line only the caret goes back to the previous stop; the text stays.
    const int32_t stop = tabs_.PreviousStop(tabs_.VisualColumn(text, caret_.column));
    PlaceCaret({caret_.line, tabs_.ColumnAt(text, stop)});
}

void TMemoSource::InsertText(std::string_view text)
{
    if (text.empty() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    TakeSelection();
    std::string converted;
    for (char c : text) {
        // A tab becomes a fixed number of blanks wherever it stands, unlike in InsertTab, which
        // fills up to a stop.
        if (c == '\t' && !HasOption(soUseTabCharacter))
            converted += Blanks(spacesInTab_);
        else
            converted += c;
    }
    InsertAtCaret(converted);
}

void TMemoSource::DuplicateSelected()
{
    if (!HasSelection() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    const bool block = selection_.Type() == stColumn;
    // Must come before the selection is cleared, since SelectedText reads it.
    const std::string copy = SelectedText();
    selection_.Clear();
    if (block)
        InsertBlock(copy);
    else
        InsertAtCaret(copy);
}

void TMemoSource::QuoteSelected()
{
    if (!HasSelection() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    // Empty lines get the mark too, unlike in IndentTextBlock.
    ForEachSelectedLine([&](int32_t line) { text_.InsertText({line, 0}, ">"); });
}

// --- case and indentation ---

void TMemoSource::ConvertCase(int32_t line, int32_t from, int32_t to, bool upper)
{
    const std::string text(LineText(line));
    // A block's columns can lie past the end of a short line; both limits then become the line's
    // length and nothing is converted.
    from = std::min(from, static_cast<int32_t>(text.size()));
    to = std::min(to, static_cast<int32_t>(text.size()));
    if (from >= to)
        return;
    const std::string part = text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    const std::string converted = Characters().CaseChanged(part, upper);
    // Keeps text that has no case to change from being recorded as an edit.
    if (converted == part)
        return;
    text_.DeleteText({line, from}, {line, to});
    text_.InsertText({line, from}, converted);
}

void TMemoSource::ChangeCase(bool upper, bool wholeSelection)
{
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    const CaretState earlier = SavedState();
    if (!wholeSelection) {
        const auto word = words_.WordAt(LineText(caret_.line), caret_.column);
        ConvertCase(caret_.line, word.start, word.end, upper);
    } else {
        const TextPosition start = selection_.Start();
        const TextPosition end = selection_.End();
        const bool block = selection_.Type() == stColumn;
        for (int32_t line = start.line; line <= end.line; ++line) {
            const TColumnRange columns = block ? BlockColumns(line) : TColumnRange{line == start.line ? start.column : 0,
                                                                                  line == end.line ? end.column : LengthOf(line)};
            ConvertCase(line, columns.from, columns.to, upper);
        }
    }
    Restore(earlier);
}

void TMemoSource::SetSelectedToUpperCase()
{
    if (HasSelection())
        ChangeCase(true, true);
}

void TMemoSource::SetSelectedToLowerCase()
{
    if (HasSelection())
        ChangeCase(false, true);
}

void TMemoSource::SetWordToUpperCase()
{
    ChangeCase(true, false);
}

void TMemoSource::SetWordToLowerCase()
{
    ChangeCase(false, false);
}

void TMemoSource::IndentTextBlock()
{
    if (!HasSelection() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    ForEachSelectedLine([&](int32_t line) {
        // Empty lines are skipped so that they gain no trailing blanks.
        if (!LineText(line).empty())
            text_.InsertText({line, 0}, Blanks(blockIndent_));
    });
}

void TMemoSource::UnindentTextBlock()
{
    if (!HasSelection() || ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    ForEachSelectedLine([&](int32_t line) {
        const std::string_view text = LineText(line);
        const auto limit = std::min<std::size_t>(text.size(), static_cast<std::size_t>(blockIndent_));
        // For a line of blanks only, find_first_not_of gives npos, which the minimum turns into
        // limit. With a block indent of 4, two leading blanks lose 2 and six lose 4; a tab ends
        // the count.
        const auto blanks = static_cast<int32_t>(std::min(text.find_first_not_of(' '), limit));
        if (blanks > 0)
            text_.DeleteText({line, 0}, {line, blanks});
    });
}

// --- clipboard ---

void TMemoSource::Copy()
{
    if (HasSelection())
        clipboard_->SetContent({SelectedText(), selection_.Type() == stColumn, Encoding()});
}

void TMemoSource::Cut()
{
    if (!HasSelection())
        return;
    // Copying changes no text, so Cut on a read-only text still fills the clipboard.
    Copy();
    if (ReadOnly())
        return;
    UndoStep edit(*this, ukSingle);
    DeleteSelection();
}

void TMemoSource::Paste()
{
    if (!CanPaste() || ReadOnly())
        return;
    const ClipboardContent content = clipboard_->Content();
    // Done before the undo step opens: when the clipboard text cannot be converted to this text's
    // encoding, the text and selection stay as they were.
    const std::optional<std::string> text = Recoded(content.text, content.encoding, Encoding());
    if (!text)
        return RefuseText();
    UndoStep edit(*this, ukSingle);
    if (ReplacesSelection()) {
        // What replaces a column block goes in at its top left corner, not
        // on the caret's line, which may be the block's last.
        const bool block = selection_.Type() == stColumn;
        // Read before DeleteSelection, which clears the selection the corner comes from.
        const TextPosition corner{selection_.Start().line, block ? BlockColumns(selection_.Start().line).from : 0};
        DeleteSelection();
        if (block)
            PlaceCaret(corner);
    }
    if (content.columnBlock)
        InsertBlock(*text);
    else
        InsertAtCaret(*text);
    DropSelectionUnlessPersistent();
}

// --- undo ---

void TMemoSource::Undo()
{
    const auto operation = Operation();
    std::any before;
    // Brings back the caret and selection that UndoStep recorded when it was opened.
    if (text_.Undo(&before))
        RestoreSaved(before);
}

void TMemoSource::Redo()
{
    const auto operation = Operation();
    std::any after;
    // The state here is the one recorded when the step closed.
    if (text_.Redo(&after))
        RestoreSaved(after);
}

// --- bookmarks ---

void TMemoSource::SetBookmark(int number)
{
    text_.GetBookmarks().Set(number, caret_);
}

void TMemoSource::GotoBookmark(int number)
{
    const auto mark = text_.GetBookmarks().Find(number);
    if (!mark)
        return;
    const auto operation = BeginMove();
    DropSelectionUnlessPersistent();
    // Goes through the usual limits, so a mark outside the allowed area puts the caret at the
    // nearest allowed position.
    PlaceCaret(*mark);
}

void TMemoSource::RemoveBookmark(int number)
{
    text_.GetBookmarks().Remove(number);
}

// --- changes of the whole text ---

void TMemoSource::TextChanged(const TextChange& change)
{
    // Ordinary edits place the caret themselves; only after a Reset do the old positions mean
    // nothing, so caret, selection and viewport go back to the start.
    if (change.kind != TextChange::Kind::Reset)
        return;
    selection_.Clear();
    viewport_.SetTopLine(0);
    viewport_.SetLeftColumn(0);
    PlaceCaret({0, 0});
}
