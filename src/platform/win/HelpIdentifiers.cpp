/*
 * Loads the keys of a help file's ".id" companion and finds them without regard to case. Load
 * parses each value into a number or a redirection and sorts the entries; Find does a binary
 * search with the same comparison, so the two must change together.
 */
#include "platform/win/HelpIdentifiers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

// A decimal number, as the whole value; anything else counts as 0.
int32_t contextNumber(std::string_view value)
{
    int32_t number = 0;
    // "12x" stops early and counts as 0, as does a number too large for int32_t.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

THelpIdentifiers::TEntry parseValue(std::string_view value)
{
    // One comma makes the value a redirection, and what stands before it is dropped: "12,main"
    // leads to "main".
    const auto comma = value.find(',');
    if (comma != std::string_view::npos)
        return THelpIdentifiers::TRedirection{std::string(value.substr(comma + 1))};
    return contextNumber(value);
}

}  // namespace

std::string HelpIdentifierFile(const std::string& helpFile)
{
    const auto slash = helpFile.rfind('/');
    const auto dot = helpFile.rfind('.');
    // A dot in a folder name is no extension: "/a.b/help" gives "/a.b/help.id", "/a/help.hlp"
    // gives "/a/help.id".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? helpFile.substr(0, dot) : helpFile) + ".id";
}

std::vector<std::pair<std::string, std::string>> ReadKeyValueLines(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        // Split at the first "=", so "a=b=c" has the value "b=c". A file that cannot be opened
        // gives no lines.
        const auto equals = line.find('=');
        if (equals == std::string::npos || trimmed(line).starts_with(';'))
            continue;
        const std::string_view text(line);
        lines.emplace_back(trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)));
    }
    return lines;
}

void THelpIdentifiers::Load(const std::string& helpFile)
{
    entries.clear();
    for (const auto& [key, value] : ReadKeyValueLines(HelpIdentifierFile(helpFile)))
        entries.emplace_back(key, parseValue(value));
    // Stable, so that of keys differing at most in case the first in the file stays first, and
    // that one is what Find returns.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return lessIgnoringCase(a.first, b.first); });
}

std::optional<THelpIdentifiers::TEntry> THelpIdentifiers::Find(std::string_view key) const
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const auto& entry, std::string_view k) { return lessIgnoringCase(entry.first, k); });
    // lower_bound stops at the first entry not less than the key; it matches only if the key is
    // not less than it either.
    if (found == entries.end() || lessIgnoringCase(key, found->first))
        return std::nullopt;
    return found->second;
}
