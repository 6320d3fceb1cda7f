#pragma once

#include <cstdint>

// Data kept per line beside the text (bookmarks, gutter marks, line styles,
// colouring states). The text store drives every attached LineData on each
// change of its lines, so the data always moves with its lines.
//
// The store's rule for which line keeps its data: inserting text with line
// breaks at column 0 of a line that is not empty inserts the new lines
// before it (its text moves down with its data); anywhere else the new lines
// come after it. Deleting
// a range that starts at column 0 and ends at column 0 removes the lines of
// the range; any other range keeps the first line and removes the lines
// joined to it.
class LineData {
public:
    // count lines were inserted so that the first new one has index line.
    virtual void LinesInserted(int32_t line, int32_t count) = 0;
    // The lines line to line + count - 1 are gone; their data vanishes.
    virtual void LinesRemoved(int32_t line, int32_t count) = 0;
    // The text of a line changed; the line itself stays.
    virtual void LineChanged(int32_t line) {}
    // The whole text was replaced; it now has lineCount lines.
    virtual void LinesReset(int32_t lineCount) = 0;

protected:
    ~LineData() = default;
};
