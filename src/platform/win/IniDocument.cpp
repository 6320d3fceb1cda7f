/*
 * Splits INI bytes into lines that hold their exact bytes beside a parsed view, and edits that
 * list of lines. Parse fills it through AddLine, where Classify gives each line a kind; Serialize
 * joins the stored bytes again, so untouched lines come back unchanged. Lookups by name first find
 * the section's range of line indices, then the entry inside it. Such a range holds only until
 * lines are inserted or erased. New and rewritten lines come from MakeLine, which classifies them
 * too, so the parsed fields stay in step.
 */
#include "platform/win/IniDocument.h"

#include "platform/win/AnsiText.h"

namespace {

constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// An argument name as it is compared: trimmed; empty never matches.
bool NameMatches(std::string_view argument, std::string_view name)
{
    const std::string_view trimmed = TrimProfileBlanks(argument);
    return !trimmed.empty() && AnsiSameText(trimmed, name);
}

std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

TIniDocument TIniDocument::Parse(std::string_view bytes)
{
    TIniDocument document;
    size_t unitSize = 1;
    if (bytes.starts_with(Utf16LEMark)) {
        document.encoding_ = TEncoding::Utf16LE;
        document.mark_ = Utf16LEMark;
        unitSize = 2;
    } else if (bytes.starts_with(Utf8Mark)) {
        document.mark_ = Utf8Mark;
    }
    const std::string_view body = bytes.substr(document.mark_.size());
    const size_t count = body.size() / unitSize;
    // Puts a UTF-16 unit together with the low byte first: the bytes 41 00 give 0x41, and AC 20
    // give 0x20AC, which textOf then shows as '?'.
    auto unitAt = [&](size_t i) -> unsigned {
        const auto low = static_cast<unsigned char>(body[i * unitSize]);
        return unitSize == 1 ? low : low | static_cast<unsigned char>(body[i * unitSize + 1]) << 8;
    };
    // One character per unit, so a position in the text times the unit size is the position in the
    // raw bytes; SetValue relies on this to cut a line's raw prefix.
    auto textOf = [&](size_t from, size_t to) {
        std::string text;
        for (size_t i = from; i < to; ++i)
            text += unitAt(i) <= 0xFF ? static_cast<char>(unitAt(i)) : '?';
        return text;
    };
    auto rawOf = [&](size_t from, size_t to) {
        return std::string(body.substr(from * unitSize, (to - from) * unitSize));
    };

    size_t start = 0;
    for (size_t i = 0; i < count;) {
        const unsigned unit = unitAt(i);
        if (unit != '\r' && unit != '\n') {
            ++i;
            continue;
        }
        const size_t end = i++;
        if (unit == '\r' && i < count && unitAt(i) == '\n')
            ++i;
        document.AddLine(rawOf(start, i), textOf(start, end), true);
        start = i;
    }
    if (start < count)
        document.AddLine(rawOf(start, count), textOf(start, count), false);
    document.oddTail_ = body.substr(count * unitSize);
    return document;
}

std::string TIniDocument::Serialize() const
{
    std::string bytes = mark_;
    for (const TLine& line : lines_)
        bytes += line.raw;
    return bytes + oddTail_;
}

void TIniDocument::AddLine(std::string raw, std::string text, bool hasBreak)
{
    TLine line;
    line.raw = std::move(raw);
    line.text = std::move(text);
    line.hasBreak = hasBreak;
    Classify(line);
    lines_.push_back(std::move(line));
}

void TIniDocument::Classify(TLine& line)
{
    const std::string_view text = line.text;
    const std::string_view trimmed = TrimProfileBlanks(text);
    if (trimmed.empty()) {
        line.kind = TKind::Blank;
    } else if (trimmed.front() == ';') {
        line.kind = TKind::Comment;
    } else if (trimmed.front() == '[' && trimmed.rfind(']') != std::string_view::npos) {
        // This test comes before the one for "=", so "[a=b]" is a header, while "[a=b" without a
        // closing bracket is an entry named "[a". The last bracket closes the name: "[a]b] x" is
        // named "a]b".
        line.kind = TKind::Header;
        line.name = TrimProfileBlanks(trimmed.substr(1, trimmed.rfind(']') - 1));
    } else if (const size_t equals = text.find('='); equals != std::string_view::npos) {
        line.kind = TKind::Entry;
        line.name = TrimProfileBlanks(text.substr(0, equals));
        const std::string_view afterEquals = text.substr(equals + 1);
        const std::string_view value = TrimLeadingProfileBlanks(afterEquals);
        // In "key =  5 " the "=" is at 4 and the value with its trailing blank is 2 of 9
        // characters, so the offset is 7. Trailing blanks are trimmed only afterwards, as the
        // offset is counted from the end of the text.
        line.valueOffset = text.size() - value.size();
        line.value = TrimTrailingProfileBlanks(value);
    } else {
        line.kind = TKind::Bare;
        line.name = trimmed;
    }
}

std::string TIniDocument::Encode(std::string_view text) const
{
    if (encoding_ == TEncoding::Bytes)
        return std::string(text);
    // Each byte is the low half of a unit with a zero high half, so "=" becomes 3D 00; this works
    // because the 8-bit text is Latin-1.
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

TIniDocument::TLine TIniDocument::MakeLine(std::string_view text) const
{
    TLine line;
    line.text = text;
    line.raw = Encode(std::string(text) + "\r\n");
    line.hasBreak = true;
    Classify(line);
    return line;
}

void TIniDocument::InsertLine(size_t index, TLine line)
{
    // A last line without a break gets one before anything follows it.
    if (index > 0 && !lines_[index - 1].hasBreak) {
        lines_[index - 1].raw += Encode("\r\n");
        lines_[index - 1].hasBreak = true;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

std::optional<TIniDocument::TSectionRange> TIniDocument::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != TKind::Header || !NameMatches(section, lines_[i].name))
            continue;
        // A header with an empty name matches no section, but it still ends the one before it.
        size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != TKind::Header)
            ++end;
        return TSectionRange{i, end};
    }
    return std::nullopt;
}

// Unlike section names, an empty key matches: it finds a "=value" line.
std::optional<size_t> TIniDocument::FindEntry(const TSectionRange& range, std::string_view key) const
{
    const std::string_view trimmed = TrimProfileBlanks(key);
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const TLine& line = lines_[i];
        // Entries without "=" match too, which lets SetValue give them a value and DeleteKey
        // remove them; Value turns them away itself.
        if ((line.kind == TKind::Entry || line.kind == TKind::Bare) && AnsiSameText(trimmed, line.name))
            return i;
    }
    return std::nullopt;
}

// New keys follow the section's last non-blank line, so blank lines that
// separate it from the next section stay where they are.
size_t TIniDocument::InsertionPoint(const TSectionRange& range) const
{
    // With the header at 0, an entry at 1, blanks at 2 and 3 and the next header at 4, the point
    // goes from 4 to 2. It stops right after the header at the latest.
    size_t point = range.end;
    while (point > range.header + 1 && lines_[point - 1].kind == TKind::Blank)
        --point;
    return point;
}

std::optional<std::string> TIniDocument::Value(std::string_view section, std::string_view key) const
{
    const auto range = FindSection(section);
    const auto entry = range ? FindEntry(*range, key) : std::nullopt;
    if (!entry || lines_[*entry].kind != TKind::Entry)
        return std::nullopt;
    return lines_[*entry].value;
}

std::vector<std::string> TIniDocument::KeyNames(std::string_view section) const
{
    std::vector<std::string> names;
    if (const auto range = FindSection(section)) {
        for (size_t i = range->header + 1; i < range->end; ++i)
            if (lines_[i].kind == TKind::Entry && !lines_[i].name.empty())
                names.push_back(lines_[i].name);
    }
    return names;
}

std::vector<std::string> TIniDocument::SectionNames() const
{
    std::vector<std::string> names;
    for (const TLine& line : lines_)
        if (line.kind == TKind::Header && !line.name.empty())
            names.push_back(line.name);
    return names;
}

std::vector<std::string> TIniDocument::SectionLines(std::string_view section) const
{
    std::vector<std::string> entries;
    if (const auto range = FindSection(section)) {
        for (size_t i = range->header + 1; i < range->end; ++i) {
            const TLine& line = lines_[i];
            if (line.kind == TKind::Entry)
                entries.push_back(line.name + "=" + line.value);
            else if (line.kind == TKind::Bare)
                entries.push_back(line.name);
        }
    }
    return entries;
}

TIniDocument::TSectionRange TIniDocument::FindOrAppendSection(std::string_view section)
{
    if (const auto range = FindSection(section))
        return *range;
    InsertLine(lines_.size(), MakeLine("[" + std::string(TrimProfileBlanks(FirstLine(section))) + "]"));
    // The new header is the last line, so its range holds no entries: with 6 lines before, it is
    // {6, 7}.
    return {lines_.size() - 1, lines_.size()};
}

bool TIniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view newValue = FirstLine(TrimLeadingProfileBlanks(value));
    const std::string_view keyName = TrimProfileBlanks(FirstLine(key));
    const auto range = FindOrAppendSection(section);
    if (const auto entry = FindEntry(range, key)) {
        TLine& line = lines_[*entry];
        if (line.kind == TKind::Entry && line.value == newValue)
            return false;
        // The key keeps its place, spelling and spacing, byte for byte (a
        // character the 8-bit text cannot show included); only the value
        // changes.
        const bool hasEquals = line.kind == TKind::Entry;
        // In UTF-16 a value offset of 6 means 12 raw bytes. An entry without "=" keeps its whole
        // text as the prefix and gains the "=".
        const size_t prefixLength = hasEquals ? line.valueOffset : line.text.size();
        const std::string rawPrefix = line.raw.substr(0, prefixLength * UnitSize()) + (hasEquals ? "" : Encode("="));
        const std::string prefix = line.text.substr(0, prefixLength) + (hasEquals ? "" : "=");
        line = MakeLine(prefix + std::string(newValue));
        // MakeLine has encoded the prefix from the 8-bit text, where a character beyond Latin-1 is
        // already '?'; the saved raw prefix puts the file's own bytes back.
        line.raw = rawPrefix + Encode(std::string(newValue) + "\r\n");
        return true;
    }
    InsertLine(InsertionPoint(range), MakeLine(std::string(keyName) + "=" + std::string(newValue)));
    return true;
}

bool TIniDocument::DeleteKey(std::string_view section, std::string_view key)
{
    const auto range = FindSection(section);
    const auto entry = range ? FindEntry(*range, key) : std::nullopt;
    if (!entry)
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*entry));
    return true;
}

bool TIniDocument::DeleteSection(std::string_view section)
{
    const auto range = FindSection(section);
    if (!range)
        return false;
    // Blank and comment lines up to the next header go too. Of duplicate sections the second one
    // is then the first and shows up in later reads.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

bool TIniDocument::ReplaceSection(std::string_view section, const std::vector<std::string>& lines)
{
    // Lines are erased and written anew below, so only comparing the whole text tells whether the
    // result differs; the same lines in the same form give false.
    const std::string before = Serialize();
    const auto range = FindOrAppendSection(section);
    // Going backwards keeps the indices of the lines still to be checked valid while later ones
    // are erased.
    for (size_t i = range.end; i > range.header + 1; --i) {
        const TKind kind = lines_[i - 1].kind;
        if (kind == TKind::Entry || kind == TKind::Bare)
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
    // The erasing may have moved the section's end, so the range is looked up again; comments that
    // stayed come before the new lines.
    size_t point = InsertionPoint(*FindSection(section));
    for (const std::string& text : lines)
        InsertLine(point++, MakeLine(FirstLine(text)));
    return Serialize() != before;
}
