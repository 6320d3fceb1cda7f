#pragma once

#include "platform/memo/LineData.h"
#include "platform/memo/TextPosition.h"

#include <array>
#include <optional>

// The ten bookmarks of a text, numbered 1 to 10. A bookmark sits on a line
// and a column; it moves with its line and vanishes with it.
class Bookmarks final : public LineData {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 10;

    // Removes bookmark number wherever it is, then places it at position.
    // Numbers outside 1 to 10 are ignored.
    void Set(int number, TextPosition position);
    void Remove(int number);
    std::optional<TextPosition> Find(int number) const;
    // The lowest bookmark number on line, or 0 when there is none.
    int FirstOnLine(int32_t line) const;

    void LinesInserted(int32_t line, int32_t count) override;
    void LinesRemoved(int32_t line, int32_t count) override;
    void LinesReset(int32_t lineCount) override;

private:
    static bool IsValid(int number) { return number >= kFirst && number <= kLast; }

    std::array<std::optional<TextPosition>, kLast + 1> marks_;  // index 0 unused
};
