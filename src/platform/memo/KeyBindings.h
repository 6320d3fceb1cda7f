#pragma once

#include "platform/memo/MemoOptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TShiftStateMember { ssShift, ssAlt, ssCtrl };
using TShiftState = TOptionSet<TShiftStateMember>;

// One key with the modifiers held, the key a Windows virtual-key code.
struct TKeyStroke {
    uint16_t Key = 0;
    TShiftState Shift;

    bool operator==(const TKeyStroke&) const = default;
};

// The operations of the editor component that keys can be bound to.
enum class TEditorCommand {
    Left, Right, Up, Down, WordLeft, WordRight, LineStart, LineEnd,
    PageUp, PageDown, FileStart, FileEnd, WindowTop, WindowBottom,
    SelLeft, SelRight, SelUp, SelDown, SelWordLeft, SelWordRight, SelLineStart, SelLineEnd,
    SelPageUp, SelPageDown, SelFileStart, SelFileEnd, SelWindowTop, SelWindowBottom,
    ColLeft, ColRight, ColUp, ColDown, ColWordLeft, ColWordRight, ColLineStart, ColLineEnd,
    ColPageUp, ColPageDown, ColFileStart, ColFileEnd,
    ScrollUp, ScrollDown,
    DeleteChar, DeleteLastChar, DeleteWord, DeleteWordLeft, DeleteLine, DeleteToLineEnd,
    InsertReturn, InsertTab, InsertShiftTab, ToggleInsertMode,
    Undo, Redo, Cut, Copy, Paste,
    SelectAll, SelectWord, SelectLine,
    BlockBegin, BlockEnd, BlockCopy, BlockDelete, BlockHide, BlockIndent, BlockUnindent,
    BlockUpperCase, BlockLowerCase,
    SetBookmark, GotoBookmark,  // with the bookmark's number as argument
    MatchBracket,
};

// A key, or a sequence of two keys, and the operation it runs.
struct TKeyBinding {
    std::vector<TKeyStroke> Keys;
    TEditorCommand Command = TEditorCommand::Left;
    int Argument = 0;
};

// The key list of one editor control: starts empty; a key binding set
// fills it.
class TKeyList {
public:
    const std::vector<TKeyBinding>& Bindings() const { return bindings_; }
    bool Empty() const { return bindings_.empty(); }
    void Clear() { bindings_.clear(); }
    void Add(TKeyBinding binding) { bindings_.push_back(std::move(binding)); }

    // The binding of exactly this sequence; nullptr when none.
    const TKeyBinding* Find(const std::vector<TKeyStroke>& keys) const;
    // Whether a longer bound sequence begins with keys.
    bool IsPrefix(const std::vector<TKeyStroke>& keys) const;

private:
    std::vector<TKeyBinding> bindings_;
};

// The named key binding sets: "Default" (arrows, Home/End, Page Up/Down
// with Shift, Ctrl and Alt+Shift for column blocks, the clipboard and undo
// keys, Delete, Backspace, Enter, Tab, Insert, Ctrl+B and Ctrl+] to the
// matching bracket) and "Classic" (the same moves with Ctrl+K and Ctrl+Q
// block and caret commands, Ctrl+Q [, Ctrl+Q ] and Ctrl+] to the matching
// bracket, Ctrl+Y deleting a line). Names are told apart without regard to case.
class TKeyMappings {
public:
    static std::vector<std::string> Names();
    // The set of that name; an empty list for a name that is no set.
    static TKeyList Get(std::string_view name);
};
