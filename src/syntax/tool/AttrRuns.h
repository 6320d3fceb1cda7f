#pragma once

#include <cstddef>
#include <string_view>

// Calls visit(attr, piece) for each run of characters of text that share
// one attribute byte; attrs holds a byte for every character.
template <class Visit>
void ForEachAttrRun(std::string_view text, std::string_view attrs, Visit visit)
{
    std::size_t run = 0;
    while (run < text.size()) {
        const auto attr = static_cast<unsigned char>(attrs[run]);
        std::size_t end = run + 1;
        while (end < text.size() && static_cast<unsigned char>(attrs[end]) == attr) ++end;
        visit(attr, text.substr(run, end - run));
        run = end;
    }
}
