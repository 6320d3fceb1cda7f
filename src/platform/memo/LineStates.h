#pragma once

#include "platform/memo/LineData.h"

#include <cstdint>
#include <vector>

// Per line a set of gutter marks (bit n for gutter picture n, 0 to 31) and
// one line style (an index chosen by the editor, -1 for none). States move
// with their lines and vanish with them.
//
// Invariant: entries_ is sorted by line, holds no two entries for one line
// and no entry without marks and style, and every line lies below
// lineCount_; so it stays as small as the number of lines that carry a
// state, whatever the length of the text.
class LineStates final : public LineData {
public:
    static constexpr int kNoStyle = -1;

    // Out-of-range lines and pictures are ignored.
    void SetMark(int32_t line, int picture);
    void ClearMark(int32_t line, int picture);
    bool HasMark(int32_t line, int picture) const;
    uint32_t Marks(int32_t line) const;

    void SetStyle(int32_t line, int style);
    void ClearStyle(int32_t line) { SetStyle(line, kNoStyle); }
    int Style(int32_t line) const;

    // The first line carrying the mark of picture, or -1.
    int32_t FirstLineWithMark(int picture) const;

    void LinesInserted(int32_t line, int32_t count) override;
    void LinesRemoved(int32_t line, int32_t count) override;
    void LinesReset(int32_t lineCount) override;

private:
    struct Entry {
        int32_t line;
        uint32_t marks;
        int style;
    };

    std::vector<Entry>::iterator FirstAtOrAfter(int32_t line);
    Entry* Find(int32_t line);
    const Entry* Find(int32_t line) const;
    Entry& FindOrAdd(int32_t line);
    // Removes the entry (of entries_) once it carries neither marks nor style.
    void DropIfEmpty(Entry& entry);

    std::vector<Entry> entries_;
    int32_t lineCount_ = 1;
};
