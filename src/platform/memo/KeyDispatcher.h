#pragma once

#include "platform/memo/KeyBindings.h"
#include "platform/memo/TextPosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMemoSource;

// Runs the keys of an editor control through its key list. The list starts
// empty, so until a set is applied keys do nothing but what the host binds
// and typed characters go in.
//
// A key that starts a bound sequence waits for the next one; the second key
// also counts with Ctrl still held (Ctrl+K Ctrl+B as Ctrl+K B). A second
// key that completes no sequence is swallowed. Modifier keys alone leave a
// waiting sequence alone. The widget passes on the character of a key only
// when KeyDown did not take the key.
class TKeyDispatcher {
public:
    explicit TKeyDispatcher(TMemoSource& source);

    TKeyList& Keys() { return keys_; }
    // The name as it was given, also when it is no set.
    const std::string& KeyMapping() const { return mapping_; }
    // Puts the named set in place; a name that is no set empties the list,
    // so keys then do only what the host binds, plus typing characters.
    void SetKeyMapping(std::string_view name);

    // True when the key list took the key.
    bool KeyDown(uint16_t key, TShiftState shift);
    // A typed character, its bytes in the text's encoding: goes into the
    // text unless it is a control character.
    void KeyPress(std::string_view character);
    bool WaitsForSecondKey() const { return !pending_.empty(); }
    // The binding the key would run now, after a waiting first key; nullptr
    // when it runs none.
    const TKeyBinding* BindingOf(uint16_t key, TShiftState shift) const;

    void Run(TEditorCommand command, int argument = 0);

private:
    bool RunMove(TEditorCommand command);
    bool RunBlockCommand(TEditorCommand command);
    bool RunBinding(const std::vector<TKeyStroke>& keys);

    TMemoSource& source_;
    TKeyList keys_;
    std::string mapping_;
    std::vector<TKeyStroke> pending_;
    TextPosition blockBegin_;
};
