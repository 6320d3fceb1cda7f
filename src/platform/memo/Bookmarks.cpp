/*
 * Keeps numbered positions in step with the lines of a text. The line notifications shift or drop
 * marks but leave their columns alone.
 */
#include "platform/memo/Bookmarks.h"

void Bookmarks::Set(int number, TextPosition position)
{
    if (IsValid(number))
        marks_[static_cast<std::size_t>(number)] = position;
}

void Bookmarks::Remove(int number)
{
    if (IsValid(number))
        marks_[static_cast<std::size_t>(number)].reset();
}

std::optional<TextPosition> Bookmarks::Find(int number) const
{
    if (!IsValid(number))
        return std::nullopt;
    return marks_[static_cast<std::size_t>(number)];
}

int Bookmarks::FirstOnLine(int32_t line) const
{
    for (int number = kFirst; number <= kLast; ++number) {
        const auto& mark = marks_[static_cast<std::size_t>(number)];
        if (mark && mark->line == line)
            return number;
    }
    return 0;
}

void Bookmarks::LinesInserted(int32_t line, int32_t count)
{
    for (auto& mark : marks_) {
        // A mark on the insertion line moves too: two lines inserted at 5 take a mark from 5 to 7.
        if (mark && mark->line >= line)
            mark->line += count;
    }
}

void Bookmarks::LinesRemoved(int32_t line, int32_t count)
{
    for (auto& mark : marks_) {
        if (!mark || mark->line < line)
            continue;
        // Removing three lines from 5 drops a mark on 7 and moves one on 8 to 5.
        if (mark->line < line + count)
            mark.reset();
        else
            mark->line -= count;
    }
}

void Bookmarks::LinesReset(int32_t)
{
    for (auto& mark : marks_)
        mark.reset();
}
