/*
 * Builds the named sets of key bindings and looks up key sequences in them. Both sets start from
 * the same caret moves and editing keys, and then add their own commands; the classic one also has
 * two-key sequences. While keys are being typed, Find tells whether the sequence so far is a
 * command, and IsPrefix whether a longer one may still follow.
 */
#include "platform/memo/KeyBindings.h"

#include "platform/memo/VirtualKeys.h"
#include "platform/vcl/Graphics.h"

#include <algorithm>
#include <optional>

namespace {

using C = TEditorCommand;

constexpr std::string_view DefaultSet = "Default";
constexpr std::string_view ClassicSet = "Classic";

TKeyStroke Key(uint16_t key, TShiftState shift = {})
{
    return {key, shift};
}

TKeyStroke Ctrl(uint16_t key)
{
    return {key, {ssCtrl}};
}

// Works on a copy, so AddMoves can derive several strokes from one table row.
TKeyStroke With(TKeyStroke stroke, std::initializer_list<TShiftStateMember> more)
{
    for (TShiftStateMember member : more)
        stroke.Shift.Include(member);
    return stroke;
}

void Bind(TKeyList& list, TKeyStroke key, C command, int argument = 0)
{
    list.Add({{key}, command, argument});
}

void Bind(TKeyList& list, TKeyStroke first, TKeyStroke second, C command, int argument = 0)
{
    list.Add({{first, second}, command, argument});
}

// Each move with Shift extends the stream selection and with Alt+Shift
// the column block.
void AddMoves(TKeyList& list)
{
    struct Move {
        TKeyStroke key;
        C move;
        C stream;
        std::optional<C> column;
    };
    const Move moves[] = {
        {Key(vk::Left), C::Left, C::SelLeft, C::ColLeft},
        {Key(vk::Right), C::Right, C::SelRight, C::ColRight},
        {Key(vk::Up), C::Up, C::SelUp, C::ColUp},
        {Key(vk::Down), C::Down, C::SelDown, C::ColDown},
        {Ctrl(vk::Left), C::WordLeft, C::SelWordLeft, C::ColWordLeft},
        {Ctrl(vk::Right), C::WordRight, C::SelWordRight, C::ColWordRight},
        {Key(vk::Home), C::LineStart, C::SelLineStart, C::ColLineStart},
        {Key(vk::End), C::LineEnd, C::SelLineEnd, C::ColLineEnd},
        {Key(vk::Prior), C::PageUp, C::SelPageUp, C::ColPageUp},
        {Key(vk::Next), C::PageDown, C::SelPageDown, C::ColPageDown},
        {Ctrl(vk::Home), C::FileStart, C::SelFileStart, C::ColFileStart},
        {Ctrl(vk::End), C::FileEnd, C::SelFileEnd, C::ColFileEnd},
        {Ctrl(vk::Prior), C::WindowTop, C::SelWindowTop, std::nullopt},
        {Ctrl(vk::Next), C::WindowBottom, C::SelWindowBottom, std::nullopt},
    };
    // The Ctrl+Left row, for example, gives WordLeft, with Shift added SelWordLeft, and with Alt
    // and Shift added ColWordLeft. The two window rows have no column command and get two bindings
    // each.
    for (const Move& move : moves) {
        Bind(list, move.key, move.move);
        Bind(list, With(move.key, {ssShift}), move.stream);
        if (move.column)
            Bind(list, With(move.key, {ssShift, ssAlt}), *move.column);
    }
    // Scrolling has no selecting form, so these two stay out of the table.
    Bind(list, Ctrl(vk::Up), C::ScrollUp);
    Bind(list, Ctrl(vk::Down), C::ScrollDown);
}

// Shared by both sets, so a key added here must not be one that either set binds to something
// else. Shift+Back and Shift+Return have entries of their own because lookup compares whole
// strokes, shift state included.
void AddEditing(TKeyList& list)
{
    Bind(list, Key(vk::Delete), C::DeleteChar);
    Bind(list, Key(vk::Back), C::DeleteLastChar);
    Bind(list, Key(vk::Back, {ssShift}), C::DeleteLastChar);
    Bind(list, Ctrl(vk::Back), C::DeleteWordLeft);
    Bind(list, Ctrl(vk::Delete), C::DeleteWord);
    Bind(list, Key(vk::Return), C::InsertReturn);
    Bind(list, Key(vk::Return, {ssShift}), C::InsertReturn);
    Bind(list, Key(vk::Tab), C::InsertTab);
    Bind(list, Key(vk::Tab, {ssShift}), C::InsertShiftTab);
    Bind(list, Key(vk::Insert), C::ToggleInsertMode);
    Bind(list, Ctrl('Z'), C::Undo);
    Bind(list, Key(vk::Back, {ssAlt}), C::Undo);
    Bind(list, Ctrl('X'), C::Cut);
    Bind(list, Ctrl('C'), C::Copy);
    Bind(list, Ctrl('V'), C::Paste);
    Bind(list, Key(vk::Delete, {ssShift}), C::Cut);
    Bind(list, Ctrl(vk::Insert), C::Copy);
    Bind(list, Key(vk::Insert, {ssShift}), C::Paste);
    Bind(list, Ctrl('A'), C::SelectAll);
}

TKeyList DefaultKeys()
{
    TKeyList list;
    AddMoves(list);
    AddEditing(list);
    Bind(list, Ctrl('Y'), C::Redo);
    Bind(list, Key('Z', {ssCtrl, ssShift}), C::Redo);
    Bind(list, Ctrl('B'), C::MatchBracket);
    Bind(list, Ctrl(vk::CloseBracket), C::MatchBracket);
    return list;
}

// Block and caret commands after Ctrl+K and Ctrl+Q.
TKeyList ClassicKeys()
{
    TKeyList list;
    AddMoves(list);
    AddEditing(list);
    Bind(list, Key('Z', {ssCtrl, ssShift}), C::Redo);
    // Ctrl+Y is Redo in the default set; here it deletes a line, which leaves Redo on Ctrl+Shift+Z
    // alone.
    Bind(list, Ctrl('Y'), C::DeleteLine);
    Bind(list, Ctrl('T'), C::DeleteWord);
    // Neither of these two keys is bound by itself. If one were, Find and IsPrefix would both
    // answer for it, and the caller could not tell a finished command from the start of a longer
    // one.
    const TKeyStroke blockKey = Ctrl('K');
    const TKeyStroke quickKey = Ctrl('Q');
    const std::pair<char, C> blockCommands[] = {
        {'B', C::BlockBegin}, {'K', C::BlockEnd},      {'C', C::BlockCopy},      {'Y', C::BlockDelete},
        {'H', C::BlockHide},  {'I', C::BlockIndent},   {'U', C::BlockUnindent},  {'T', C::SelectWord},
        {'L', C::SelectLine}, {'N', C::BlockUpperCase}, {'O', C::BlockLowerCase},
    };
    // The second key is bound without Ctrl: Ctrl+K then B is found, Ctrl+K then Ctrl+B is not.
    for (const auto& [letter, command] : blockCommands)
        Bind(list, blockKey, Key(letter), command);
    const std::pair<uint16_t, C> quickCommands[] = {
        {'S', C::LineStart}, {'D', C::LineEnd}, {'R', C::FileStart}, {'C', C::FileEnd},
        {'E', C::WindowTop}, {'X', C::WindowBottom}, {'Y', C::DeleteToLineEnd},
        {vk::OpenBracket, C::MatchBracket}, {vk::CloseBracket, C::MatchBracket},
    };
    for (const auto& [letter, command] : quickCommands)
        Bind(list, quickKey, Key(letter), command);
    Bind(list, Ctrl(vk::CloseBracket), C::MatchBracket);
    // Digit 1 to 9 and 0 are the bookmarks 1 to 10.
    for (int number = 1; number <= 10; ++number) {
        // The remainder maps 10 to the digit 0, while the argument stays 10; number 3 gives digit
        // 3 and argument 3.
        const auto digit = static_cast<uint16_t>('0' + number % 10);
        Bind(list, blockKey, Key(digit), C::SetBookmark, number);
        Bind(list, quickKey, Key(digit), C::GotoBookmark, number);
    }
    return list;
}

}  // namespace

// The first binding with exactly these keys wins. The pointer leads into the list, so it must not
// outlive it, as it would when Find is called on the temporary returned by Get.
const TKeyBinding* TKeyList::Find(const std::vector<TKeyStroke>& keys) const
{
    const auto found = std::ranges::find_if(bindings_, [&keys](const TKeyBinding& binding) { return binding.Keys == keys; });
    return found == bindings_.end() ? nullptr : &*found;
}

bool TKeyList::IsPrefix(const std::vector<TKeyStroke>& keys) const
{
    return std::ranges::any_of(bindings_, [&keys](const TKeyBinding& binding) {
        // The size test comes first because std::equal reads as many strokes from the binding as
        // keys holds. It is strict, so a complete sequence is not a prefix of itself; with no
        // keys, every binding that has a stroke matches.
        return binding.Keys.size() > keys.size() && std::equal(keys.begin(), keys.end(), binding.Keys.begin());
    });
}

std::vector<std::string> TKeyMappings::Names()
{
    return {std::string(DefaultSet), std::string(ClassicSet)};
}

// Builds a new list on each call, so changing one result does not affect another. An unknown name
// gives an empty list, not an error. A new set has to be added both here and in Names.
TKeyList TKeyMappings::Get(std::string_view name)
{
    if (SameIdent(name, DefaultSet))
        return DefaultKeys();
    if (SameIdent(name, ClassicSet))
        return ClassicKeys();
    return {};
}
