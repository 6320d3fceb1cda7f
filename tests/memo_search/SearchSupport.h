/*
 * Shared helpers that move texts into and out of a memo source, build search options and name
 * table rows for GoogleTest.
 */
#pragma once

#include "platform/memo/MemoSource.h"
#include "platform/memo/SearchOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Texts in tests are written with "\n" between lines.
inline std::string Contents(const TMemoSource& source)
{
    std::string lines;
    const MemoText& text = source.Text();
    for (int32_t line = 0; line < text.LineCount(); ++line)
        lines += std::string(text.Line(line)) + (line + 1 < text.LineCount() ? "\n" : "");
    return lines;
}

inline void Load(TMemoSource& source, const std::string& text)
{
    source.Text().LoadFromBytes(text);
}

inline TSearchOptions Plain(const std::string& text)
{
    TSearchOptions options;
    options.TextToFind = text;
    // Makes the search continue from the given position; tests that start at the scope's edge set
    // it again.
    options.FirstSearch = false;
    return options;
}

// GoogleTest accepts letters, digits and underscores in these names. Rows differing just in
// punctuation would clash.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
