#pragma once

#include "platform/memo/Bookmarks.h"
#include "platform/memo/LineData.h"
#include "platform/memo/LineStates.h"
#include "platform/memo/LineStore.h"
#include "platform/memo/StateEvents.h"
#include "platform/memo/TextPosition.h"
#include "platform/memo/UndoHistory.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TLineHunk;

// A change the text store made, for the editor layer to follow (caret,
// selection, repaint). Inserted: the text now runs from start to end.
// Deleted: the range start to end (as it was before) is gone. Reset: the
// whole text was replaced.
struct TextChange {
    enum class Kind { Inserted, Deleted, Reset };
    Kind kind = Kind::Reset;
    TextPosition start;
    TextPosition end;
};

// Told after each primitive change; it must not change the text itself.
class TextChangeListener {
public:
    virtual void TextChanged(const TextChange& change) = 0;

protected:
    ~TextChangeListener() = default;
};

// The text store of the editor component: owns the lines, the undo history,
// the bookmarks and line states, and drives every attached LineData.
//
// The text always has at least one line; an empty text is one empty line.
// Lines hold 8-bit bytes without line breaks (NUL bytes included); each
// line remembers the break it ends with (the last line none, or the final
// break of its file), so a file saved unedited gives back every byte. A
// line an edit splits off takes the break of the line it came from, or
// NewLineBreak when that line had none. Every edit is refused while
// ReadOnly is set: the edit returns false and nothing changes. Edits made
// outside BeginUndoStep/EndUndoStep form a step each.
class MemoText {
public:
    MemoText();
    MemoText(const MemoText&) = delete;
    MemoText& operator=(const MemoText&) = delete;
    ~MemoText();

    // --- lines ---
    int32_t LineCount() const { return lines_.Count(); }
    bool IsValidLine(int32_t line) const { return line >= 0 && line < LineCount(); }
    // line must be valid; the view holds until the next change.
    std::string_view Line(int32_t line) const { return lines_.Line(line); }
    TLineBreak LineBreak(int32_t line) const { return lines_.Break(line); }
    // The first break the text was loaded with; LF when it had none.
    TLineBreak NewLineBreak() const { return newLineBreak_; }
    int32_t LineLength(int32_t line) const { return static_cast<int32_t>(Line(line).size()); }
    // Behind the last character of the last line.
    TextPosition EndPosition() const;
    // The text from one position to another, lines joined by lineBreak;
    // positions are clipped to the text.
    std::string TextBetween(TextPosition from, TextPosition to, std::string_view lineBreak = "\r\n") const;

    // --- whole text ---
    // Replaces the text: a line ends at CR LF, lone CR or lone LF, a break
    // at the very end adds no line, NUL bytes are kept. Clears the undo
    // history and the modified flag, resets all line data. Allowed while
    // ReadOnly (it is not an edit). The encoding the bytes read in
    // (EncodingOf), found while they are split into lines, goes to
    // onEncoding before the reset is announced, so that listeners see the
    // text in it; it is also returned.
    TTextEncoding LoadFromBytes(std::string bytes, const std::function<void(TTextEncoding)>& onEncoding = {});
    // The capacity bytes of size should be read into, so that the first
    // edits after their load copy no text.
    static std::size_t CapacityToLoad(std::size_t size) { return LineStore::CapacityToLoad(size); }
    // The same, but every line takes the break `each` and the last one
    // `last`, whatever the bytes held: a text put in the place of another
    // in the other's format.
    void LoadInFormat(std::string bytes, TLineBreak each, TLineBreak last);
    // Makes the text the lines of bytes, with their breaks, as one edit that
    // replaces only the lines that differ, so the lines that stay keep their
    // bookmarks and line states; undone as one step. Not modified after.
    bool ReloadFromBytes(std::string bytes);
    // Every line followed by its own break.
    std::string FileBytes() const;
    // The lines joined by CR LF, no break after the last line.
    std::string SaveToBytes() const;
    // Length of SaveToBytes without building it.
    std::size_t ByteSize() const;

    // --- edits (false when refused) ---
    // Inserts text, which may hold line breaks, at position. Beyond the end
    // of a line the gap is filled with blanks; beyond the last line empty
    // lines are added first. end, when given, receives the position behind
    // the inserted text.
    bool InsertText(TextPosition at, std::string_view text, TextPosition* end = nullptr);
    // Deletes from one position to the other (either order; clipped).
    bool DeleteText(TextPosition from, TextPosition to);
    // Text given to an edit may view this store's own lines.
    bool ReplaceLine(int32_t line, std::string_view text);
    // Inserts one line before line (LineCount() appends).
    bool InsertLine(int32_t line, std::string_view text);
    // Removes count lines from line on, with their breaks; removing every
    // line leaves one empty line.
    bool DeleteLines(int32_t line, int32_t count);
    // Replaces the whole text as one undoable edit.
    bool SetText(std::string_view text);

    // --- flags ---
    bool Modified() const { return modified_; }
    void SetModified(bool modified);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // --- undo ---
    void BeginUndoStep(int kind = 0, std::any caretBefore = {});
    void EndUndoStep(std::any caretAfter = {});
    bool CanUndo() const { return !readOnly_ && history_.CanUndo(); }
    bool CanRedo() const { return !readOnly_ && history_.CanRedo(); }
    // Undoes the last step, or with GroupUndo the whole group of like steps
    // it belongs to. caretBefore receives the caret value saved before the
    // first undone step. False when refused or nothing to undo.
    bool Undo(std::any* caretBefore = nullptr);
    // Redoes the next step (group); caretAfter receives the caret value
    // saved after the last redone step.
    bool Redo(std::any* caretAfter = nullptr);
    void ClearUndo();
    // The next step will not join the group of the previous one.
    void BreakUndoGroup() { history_.BreakGroup(); }
    int32_t UndoLimit() const { return history_.Limit(); }
    void SetUndoLimit(int32_t limit) { history_.SetLimit(limit); }
    bool GroupUndo() const { return groupUndo_; }
    void SetGroupUndo(bool on) { groupUndo_ = on; }

    // --- per-line data and listeners ---
    Bookmarks& GetBookmarks() { return bookmarks_; }
    const Bookmarks& GetBookmarks() const { return bookmarks_; }
    LineStates& GetLineStates() { return lineStates_; }
    const LineStates& GetLineStates() const { return lineStates_; }
    // Attached data is told of every line change until detached.
    void AttachLineData(LineData& data);
    void DetachLineData(LineData& data);
    void AddListener(TextChangeListener& listener);
    void RemoveListener(TextChangeListener& listener);

    // State bits of the store's own changes (msModifiedChanged) go here;
    // the editor layer raises its own bits and holds Operations around its
    // operations on the same object.
    StateEvents& Events() { return events_; }

private:
    TextPosition Clip(TextPosition position) const;
    bool Delete(TextPosition from, TextPosition to, bool linesFromAt);
    // text uses '\n' breaks, each of the kind in breaks; positions are inside
    // the text; linesFromAt as in UndoAction. The last line of an insert
    // keeps the break of the line it went into; a delete joins its first
    // line to the break of its last and answers the breaks it removed.
    TextPosition ApplyInsert(TextPosition at, std::string_view text, const std::vector<TLineBreak>& breaks,
                             bool linesFromAt);
    std::vector<TLineBreak> ApplyDelete(TextPosition from, TextPosition to, bool linesFromAt);
    // Edits recorded in the history; an insert answers where it ends.
    TextPosition RecordInsert(TextPosition at, std::string text, std::vector<TLineBreak> breaks, bool linesFromAt);
    void RecordDelete(TextPosition from, TextPosition to, bool linesFromAt);
    void RecordBreak(int32_t line, TLineBreak lineBreak);
    void ReplaceLines(const TLineHunk& hunk, const LineStore& lines);
    void Apply(const UndoAction& action, bool inverse);
    // Takes one step (a group with GroupUndo) back or forward; caret
    // receives the caret value stored on the side it lands on.
    bool Replay(bool back, std::any* caret);
    void EditDone();
    void SetModifiedState(bool modified);
    void Notify(const TextChange& change);
    void ForEachLineData(const auto& call);

    LineStore lines_;
    UndoHistory history_;
    Bookmarks bookmarks_;
    LineStates lineStates_;
    StateEvents events_;
    std::vector<LineData*> lineData_;
    std::vector<TextChangeListener*> listeners_;
    bool modified_ = false;
    bool readOnly_ = false;
    bool groupUndo_ = false;
    TLineBreak newLineBreak_ = TLineBreak::Lf;
};
