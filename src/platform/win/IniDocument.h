#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of one INI file as the private-profile functions see it.
//
// Every line keeps its exact bytes: a change rewrites only the lines it has
// to, and every line it writes ends with CR LF. Lines end at CR LF, lone CR
// or lone LF. A file that starts with the UTF-16LE mark FF FE is read and
// written as UTF-16LE (characters beyond Latin-1 read as '?', and kept as
// they were in the lines a change touches); a stray last byte of such a file
// stays the file's last byte. A UTF-8 mark EF BB BF is kept and skipped.
// Everything else is 8-bit text.
//
// Names match without regard to case (Latin-1) and surrounding blanks;
// an empty section name never matches, an empty key finds a "=value" line. Of duplicate sections or keys the first
// one counts for reading and writing. Lines before the first header belong
// to no section.
class TIniDocument {
public:
    static TIniDocument Parse(std::string_view bytes);
    std::string Serialize() const;

    // The value of the first entry `key` of the first section `section`;
    // nullopt when there is none, or the entry has no "=". Not unquoted.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Key names of the first section `section` in file order, spelt as in
    // the file: entries without "=" and comments are left out.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // Every section header in file order, duplicates included.
    std::vector<std::string> SectionNames() const;
    // The entries of the first section `section` as "name=value" ("=value"
    // for an empty name), and its value-less entries as they stand; comments
    // left out.
    std::vector<std::string> SectionLines(std::string_view section) const;

    // Each returns whether the text changed. A value loses its leading
    // blanks and is cut at its first line break; writing the value a key
    // already has changes nothing.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);
    // Replaces the keys and value-less entries of the section by `lines`
    // (each written as it stands), or appends the section with them.
    bool ReplaceSection(std::string_view section, const std::vector<std::string>& lines);

private:
    enum class TEncoding { Bytes, Utf16LE };
    enum class TKind { Blank, Comment, Header, Entry, Bare };

    struct TLine {
        std::string raw;   // the line's bytes in the file's encoding, break included
        std::string text;  // the line as 8-bit text, break excluded
        bool hasBreak = false;
        TKind kind = TKind::Blank;
        std::string name;        // header name or entry name, trimmed
        std::string value;       // entry value, trimmed
        size_t valueOffset = 0;  // where the value starts in `text`
    };

    struct TSectionRange {
        size_t header;  // index of the header line
        size_t end;     // index of the next header, or the line count
    };

    static void Classify(TLine& line);
    TLine MakeLine(std::string_view text) const;
    std::string Encode(std::string_view text) const;
    size_t UnitSize() const { return encoding_ == TEncoding::Utf16LE ? 2 : 1; }
    void AddLine(std::string raw, std::string text, bool hasBreak);
    void InsertLine(size_t index, TLine line);

    std::optional<TSectionRange> FindSection(std::string_view section) const;
    // The section's range, after appending an empty section when it is missing.
    TSectionRange FindOrAppendSection(std::string_view section);
    std::optional<size_t> FindEntry(const TSectionRange& range, std::string_view key) const;
    size_t InsertionPoint(const TSectionRange& range) const;

    TEncoding encoding_ = TEncoding::Bytes;
    std::string mark_;     // byte-order mark, kept as found
    std::string oddTail_;  // a UTF-16 file's stray last byte
    std::vector<TLine> lines_;
};
