#pragma once

#include "platform/memo/MemoText.h"
#include "platform/memo/TabRack.h"
#include "platform/memo/WordBoundaries.h"

#include <cstdint>
#include <string>

// The leading blanks and tabs of the lines of a text, measured in visual
// columns by a tab rack. Lines beyond the text read as empty.
class TIndentation {
public:
    TIndentation(MemoText& text, const TTabRack& tabs, const TWordBoundaries& words)
        : text_(text), tabs_(tabs), words_(words)
    {
    }

    // Characters of the indentation.
    int32_t Length(int32_t line) const;
    // Columns the indentation covers.
    int32_t Width(int32_t line) const;
    // Nothing but blanks and tabs.
    bool IsBlank(int32_t line) const;
    // The width of the nearest non-blank line above that is indented less
    // than width; 0 when there is none.
    int32_t LevelAbove(int32_t line, int32_t width) const;
    // The indentation for a line broken off line at column: its own, up to
    // the column; rebuilt from tabs and blanks with useTabs, from blanks
    // alone with optimalFill.
    std::string ForNewLine(int32_t line, int32_t column, bool optimalFill, bool useTabs) const;
    // Where the next word after visual column from starts in the nearest
    // line above line that reaches past from; -1 when there is none.
    int32_t SmartStop(int32_t line, int32_t from) const;

    // Cuts or pads the indentation to width with blanks.
    void SetWidth(int32_t line, int32_t width);

private:
    std::string_view LineText(int32_t line) const;

    MemoText& text_;
    const TTabRack& tabs_;
    const TWordBoundaries& words_;
};
