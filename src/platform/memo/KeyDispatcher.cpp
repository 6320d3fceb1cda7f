/*
 * Turns the key strokes of an editor into calls on its TMemoSource. KeyDown joins a stroke to the
 * one waiting in pending_ and looks the sequence up in keys_: a bound one goes through RunBinding
 * to Run, an unbound first stroke is kept when a longer sequence starts with it, and otherwise the
 * key is left to the host. Run offers a command to the move table, then to the block commands,
 * then to its own switch. KeyPress goes past the bindings.
 */
#include "platform/memo/KeyDispatcher.h"

#include "platform/memo/MemoSource.h"
#include "platform/memo/VirtualKeys.h"

#include <algorithm>

namespace {

using C = TEditorCommand;

struct MoveCommand {
    C command;
    TCaretMove move;
    TSelectionType type;  // stNone: a plain move
};

// The type column picks between moving the caret and extending a selection. A command without a
// row here falls through to the later stages of Run.
constexpr MoveCommand MoveCommands[] = {
    {C::Left, TCaretMove::Left, stNone},
    {C::Right, TCaretMove::Right, stNone},
    {C::Up, TCaretMove::Up, stNone},
    {C::Down, TCaretMove::Down, stNone},
    {C::WordLeft, TCaretMove::LeftOneWord, stNone},
    {C::WordRight, TCaretMove::RightOneWord, stNone},
    {C::LineStart, TCaretMove::LineBegin, stNone},
    {C::LineEnd, TCaretMove::LineEnd, stNone},
    {C::PageUp, TCaretMove::PageUp, stNone},
    {C::PageDown, TCaretMove::PageDown, stNone},
    {C::FileStart, TCaretMove::FileBegin, stNone},
    {C::FileEnd, TCaretMove::FileEnd, stNone},
    {C::WindowTop, TCaretMove::WindowTop, stNone},
    {C::WindowBottom, TCaretMove::WindowBottom, stNone},
    {C::SelLeft, TCaretMove::Left, stStream},
    {C::SelRight, TCaretMove::Right, stStream},
    {C::SelUp, TCaretMove::Up, stStream},
    {C::SelDown, TCaretMove::Down, stStream},
    {C::SelWordLeft, TCaretMove::LeftOneWord, stStream},
    {C::SelWordRight, TCaretMove::RightOneWord, stStream},
    {C::SelLineStart, TCaretMove::LineBegin, stStream},
    {C::SelLineEnd, TCaretMove::LineEnd, stStream},
    {C::SelPageUp, TCaretMove::PageUp, stStream},
    {C::SelPageDown, TCaretMove::PageDown, stStream},
    {C::SelFileStart, TCaretMove::FileBegin, stStream},
    {C::SelFileEnd, TCaretMove::FileEnd, stStream},
    {C::SelWindowTop, TCaretMove::WindowTop, stStream},
    {C::SelWindowBottom, TCaretMove::WindowBottom, stStream},
    {C::ColLeft, TCaretMove::Left, stColumn},
    {C::ColRight, TCaretMove::Right, stColumn},
    {C::ColUp, TCaretMove::Up, stColumn},
    {C::ColDown, TCaretMove::Down, stColumn},
    {C::ColWordLeft, TCaretMove::LeftOneWord, stColumn},
    {C::ColWordRight, TCaretMove::RightOneWord, stColumn},
    {C::ColLineStart, TCaretMove::LineBegin, stColumn},
    {C::ColLineEnd, TCaretMove::LineEnd, stColumn},
    {C::ColPageUp, TCaretMove::PageUp, stColumn},
    {C::ColPageDown, TCaretMove::PageDown, stColumn},
    {C::ColFileStart, TCaretMove::FileBegin, stColumn},
    {C::ColFileEnd, TCaretMove::FileEnd, stColumn},
};

}  // namespace

TKeyDispatcher::TKeyDispatcher(TMemoSource& source) : source_(source)
{
}

void TKeyDispatcher::SetKeyMapping(std::string_view name)
{
    mapping_ = name;
    keys_ = TKeyMappings::Get(name);
    // A waiting stroke was matched against the old list, so it must not combine with keys of the
    // new one.
    pending_.clear();
}

const TKeyBinding* TKeyDispatcher::BindingOf(uint16_t key, TShiftState shift) const
{
    std::vector<TKeyStroke> keys = pending_;
    keys.push_back({key, shift});
    const TKeyBinding* binding = keys_.Find(keys);
    // The same two lookups as in KeyDown, but pending_ stays as it is, so asking does not use up a
    // waiting first key.
    if (!binding && !pending_.empty()) {
        keys.back().Shift.Exclude(ssCtrl);
        binding = keys_.Find(keys);
    }
    return binding;
}

bool TKeyDispatcher::KeyDown(uint16_t key, TShiftState shift)
{
    // In Ctrl+K Ctrl+B the second press of Ctrl can arrive as a key of its own; without this
    // return it would count as the second key and end the sequence.
    if (vk::IsModifier(key))
        return false;
    std::vector<TKeyStroke> keys = pending_;
    keys.push_back({key, shift});
    // A complete binding wins over a longer one that starts with the same key, which then never
    // gets to wait.
    if (RunBinding(keys))
        return true;
    // The stroke as pressed was tried first, so a binding that names Ctrl on its second key beats
    // one without. True is returned even when nothing matches, so the key's character is not
    // typed, and pending_ never grows past one stroke.
    if (!pending_.empty()) {
        keys.back().Shift.Exclude(ssCtrl);
        if (!RunBinding(keys))
            pending_.clear();
        return true;
    }
    if (keys_.IsPrefix(keys)) {
        pending_ = keys;
        return true;
    }
    return false;
}

bool TKeyDispatcher::RunBinding(const std::vector<TKeyStroke>& keys)
{
    const TKeyBinding* binding = keys_.Find(keys);
    if (!binding)
        return false;
    // Cleared before Run, so the command starts with no sequence waiting; KeyDown passes a copy,
    // so keys is not emptied with it.
    pending_.clear();
    Run(binding->Command, binding->Argument);
    return true;
}

void TKeyDispatcher::KeyPress(std::string_view character)
{
    if (character.empty())
        return;
    // Only the first byte decides. It is read as unsigned so that 0xC3 counts as 195 and passes,
    // where a signed char would give -61 and be refused. Enter (13) and Tab (9) are refused here
    // and need a bound command.
    const auto code = static_cast<unsigned char>(character.front());
    if (code >= 32 && code != 127)
        source_.InsertChar(character);
}

bool TKeyDispatcher::RunMove(TEditorCommand command)
{
    const auto found = std::ranges::find(MoveCommands, command, &MoveCommand::command);
    if (found == std::end(MoveCommands))
        return false;
    if (found->type == stNone)
        source_.MoveCaret(found->move);
    else
        source_.ExtendSelection(found->move, found->type);
    return true;
}

bool TKeyDispatcher::RunBlockCommand(TEditorCommand command)
{
    switch (command) {
    // Only notes the caret; the selection is made at BlockEnd, from here to wherever the caret is
    // by then.
    case C::BlockBegin: blockBegin_ = source_.CaretPos(); return true;
    case C::BlockEnd: source_.Select(blockBegin_, source_.CaretPos()); return true;
    case C::BlockCopy: source_.DuplicateSelected(); return true;
    case C::BlockDelete: source_.Clear(); return true;
    case C::BlockHide: source_.ClearSelection(); return true;
    case C::BlockIndent: source_.IndentTextBlock(); return true;
    case C::BlockUnindent: source_.UnindentTextBlock(); return true;
    case C::BlockUpperCase: source_.SetSelectedToUpperCase(); return true;
    case C::BlockLowerCase: source_.SetSelectedToLowerCase(); return true;
    default: return false;
    }
}

void TKeyDispatcher::Run(TEditorCommand command, int argument)
{
    if (RunMove(command) || RunBlockCommand(command))
        return;
    switch (command) {
    case C::ScrollUp: return source_.ScrollUpOneLine();
    case C::ScrollDown: return source_.ScrollDownOneLine();
    case C::DeleteChar: return source_.DeleteCharacter();
    case C::DeleteLastChar: return source_.DeleteCharacterToLeft();
    case C::DeleteWord: return source_.DeleteToEndOfWord();
    case C::DeleteWordLeft: return source_.DeleteToBeginningOfWord();
    case C::DeleteLine: return source_.DeleteLine();
    case C::DeleteToLineEnd: return source_.DeleteToEndOfLine();
    case C::InsertReturn: return source_.InsertReturn();
    case C::InsertTab: return source_.InsertTab();
    case C::InsertShiftTab: return source_.InsertShiftTab();
    // Static on TMemoSource, so the mode is shared and not this editor's own.
    case C::ToggleInsertMode: return TMemoSource::SetInsertMode(!TMemoSource::InsertMode());
    case C::Undo: return source_.Undo();
    case C::Redo: return source_.Redo();
    case C::Cut: return source_.Cut();
    case C::Copy: return source_.Copy();
    case C::Paste: return source_.Paste();
    case C::SelectAll: return source_.SelectAll();
    case C::SelectWord: return source_.SelectWord();
    case C::SelectLine: return source_.SelectLine();
    case C::SetBookmark: return source_.SetBookmark(argument);
    case C::GotoBookmark: return source_.GotoBookmark(argument);
    case C::MatchBracket: return source_.GotoMatchingBracket();
    default: return;
    }
}
