#pragma once

#include "platform/memo/Characters.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Tab stops at zero-based visual columns (cells). The listed stops continue
// at the distance between the last two; a single stop continues at its
// multiples. Text columns are byte indexes; the characters they hold take
// the cells their encoding gives them.
class TTabRack {
public:
    TTabRack();

    const TCharacters& Characters() const { return characters_; }
    void SetCharacters(TCharacters characters) { characters_ = characters; }

    // The furthest column a listed stop may name: one tab never asks for
    // more blanks than this, whatever a settings file holds.
    static constexpr int32_t kMaxStop = 65535;

    // "4,7" gives 4, 7, 10, 13... An empty text keeps the current stops;
    // anything but strictly increasing positive integers up to kMaxStop
    // throws std::invalid_argument("Invalid Tab Rack") and keeps them too.
    void SetTabStops(const std::string& text);
    const std::string& TabStops() const { return text_; }

    // The first stop after column.
    int32_t NextStop(int32_t column) const;
    // The last stop before column, 0 when there is none.
    int32_t PreviousStop(int32_t column) const;

    // Where the character at column of a line's text is shown, a tab
    // reaching to the next stop; each position beyond the text is one column.
    int32_t VisualColumn(std::string_view text, int32_t column) const;
    // The first character shown at or after visual column.
    int32_t ColumnAt(std::string_view text, int32_t visual) const;
    // Where the caret goes for visual column: inside a tab (or a wide
    // character) before it, or with toNearerSide to the nearer of its sides.
    int32_t CaretColumnAt(std::string_view text, int32_t visual, bool toNearerSide) const;
    // Blanks (and tabs when useTabs) that fill the columns from one visual
    // column up to another.
    std::string Fill(int32_t from, int32_t to, bool useTabs) const;

private:
    static std::vector<int32_t> Parse(const std::string& text);

    TCharacters characters_;
    std::string text_;
    std::vector<int32_t> stops_;  // strictly increasing, positive, never empty
};
