#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The identifier file of a help file: its path with the extension ".id",
// plain text, one "key=value" a line. A value is a help context number, or,
// when it holds a comma, a redirection: the text after the first comma
// names a topic of another module's help file.
class THelpIdentifiers {
public:
    struct TRedirection {
        std::string target;
    };
    using TEntry = std::variant<int32_t, TRedirection>;

    // Reads `helpFile`'s identifier file; a missing file gives no entries.
    void Load(const std::string& helpFile);
    bool IsEmpty() const { return entries.empty(); }

    // The entry of `key`, found without regard to case.
    std::optional<TEntry> Find(std::string_view key) const;

private:
    std::vector<std::pair<std::string, TEntry>> entries;  // sorted by key, ignoring case
};

// The "key=value" lines of a text file, in file order, blanks around key and
// value removed; lines without "=" and those starting with ";" are left out.
std::vector<std::pair<std::string, std::string>> ReadKeyValueLines(const std::string& path);

// "Help/TextEdit.hlp" gives "Help/TextEdit.id".
std::string HelpIdentifierFile(const std::string& helpFile);
