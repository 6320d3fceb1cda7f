/*
 * Keeps a module's filter expressions in memory and carries them between runs in profile files.
 * The constructor puts the empty expression in place and then adds what one file holds; the
 * destructor writes the list out, so changes reach the disk only when the object is destroyed.
 * Loading accepts the numbered keys that SaveTo writes and an older form of plain text blocks.
 * Expressions of several lines are folded into one line for a profile value and unfolded on
 * loading.
 */
#include "server/RecentExpressionList.h"

#include "platform/win/Folders.h"
#include "framework/TextUtilities.h"
#include "platform/memo/LineBreaks.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/UserSettings.h"
#include "platform/win/ProfileFile.h"

#include <algorithm>

namespace {

// SaveTo skips entry 0, so this text comes from here at each construction and not from a file.
constexpr std::string_view allExpressionsDescription = "(All)";

}  // namespace

TRecentExpressionList::TRecentExpressionList(std::string moduleName) : moduleName_(std::move(moduleName))
{
    // Has to come before loading, since Add appends and the empty expression must be entry 0. A
    // user file that exists keeps the example file from being read, even if it holds no
    // expressions.
    Add("", allExpressionsDescription);
    if (RegularFileExists(UserFileName()))
        LoadFile(UserFileName());
    else if (RegularFileExists(ExampleFileName()))
        LoadFile(ExampleFileName());
}

TRecentExpressionList::~TRecentExpressionList()
{
    // An empty name skips the settings store; the user's file is written either way.
    const std::string settingsFile = UserSettingsFile(RegistryKey);
    if (!settingsFile.empty())
        SaveTo(settingsFile);
    SaveTo(UserFileName());
}

void TRecentExpressionList::Add(std::string_view expression, std::string_view description)
{
    entries_.push_back({std::string(expression), std::string(description)});
    // With 100 entries present the 101st is dropped at once, so the earlier ones stay.
    if (entries_.size() > MaxCount)
        entries_.pop_back();
}

int TRecentExpressionList::IndexOf(std::string_view expression) const
{
    // The first match wins; IndexOf("") gives 0 because entry 0 is empty.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const TRecentExpression& entry) { return TextEquals(entry.Expression, expression); });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::string TRecentExpressionList::SectionName() const
{
    return "Recent " + moduleName_ + " Filter Expressions";
}

std::string TRecentExpressionList::UserFileName() const
{
    return MakerDataFolder() + "/" + moduleName_ + "RecentFilters.Txt";
}

std::string TRecentExpressionList::ExampleFileName() const
{
    // No separator is added here, unlike in UserFileName, so the folder text has to end with one.
    return ExecutableFolder() + "System/Example" + moduleName_ + "Filters.Txt";
}

std::string TRecentExpressionList::EncodeExpression(std::string_view expression)
{
    // The text a|b, a CR LF and c becomes "a||b|c". A CR or LF on its own passes through
    // unchanged.
    std::string encoded;
    for (std::size_t at = 0; at < expression.size(); ++at) {
        if (expression[at] == '|')
            encoded += "||";
        else if (expression.substr(at, 2) == "\r\n") {
            encoded += '|';
            // Steps over the LF, as the pair counts as one break.
            ++at;
        } else
            encoded += expression[at];
    }
    return encoded;
}

std::string TRecentExpressionList::DecodeExpression(std::string_view encoded)
{
    std::string expression;
    // Two bars in a row are tried before a single one: "a||b|c" gives a|b, a line break and c.
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '|')
            expression += encoded[at];
        else if (at + 1 < encoded.size() && encoded[at + 1] == '|') {
            expression += '|';
            ++at;
        } else
            expression += "\r\n";
    }
    return expression;
}

void TRecentExpressionList::LoadFile(const std::string& fileName)
{
    const TProfileFile file(fileName);
    const std::string section = SectionName();
    // A file without the marker key reads as "" here and is taken as the old form.
    if (!TextEquals(file.ReadString(section, "NewFileFormat", ""), "True"))
        return LoadPlainLines(fileName);
    int32_t count = 0;
    if (!TextToInteger(file.ReadString(section, "RecentExpressionCount", "0"), count))
        count = 0;
    for (int32_t index = 1; index <= count; ++index) {
        const std::string number = IntegerToText(index);
        // SaveTo writes no key number 1, so index 1 reads as empty and is skipped; the constructor
        // has already added that entry.
        const std::string expression = DecodeExpression(file.ReadString(section, "RecentExpression" + number, ""));
        if (!expression.empty())
            Add(expression, file.ReadString(section, "RecentDescription" + number, ""));
    }
}

// The old form: blocks of non-empty lines, each block one expression, each
// ended by an empty line.
void TRecentExpressionList::LoadPlainLines(const std::string& fileName)
{
    std::string bytes;
    if (ReadWholeFile(fileName, bytes) != TFileReadResult::Read)
        return;
    std::vector<std::string_view> lines;
    SplitLines(bytes, [&](std::string_view line) { lines.push_back(line); });
    if (lines.back().empty())
        lines.pop_back();  // the piece after the file's final break
    // The lines "A", "B" and "" add one expression, A and B joined by CR LF. Further empty lines
    // add nothing, since nothing is collected by then.
    std::string collected;
    for (const std::string_view line : lines) {
        if (!line.empty()) {
            collected += collected.empty() ? "" : "\r\n";
            collected += line;
        } else if (!collected.empty()) {
            Add(collected, "");
            collected.clear();
        }
    }
}

void TRecentExpressionList::SaveTo(const std::string& fileName) const
{
    const TProfileFile file(fileName);
    const std::string section = SectionName();
    // Without this, numbered keys of an earlier, longer list would stay in the section.
    file.EraseSection(section);
    file.WriteString(section, "NewFileFormat", "True");
    file.WriteString(section, "RecentExpressionCount", IntegerToText(static_cast<int32_t>(entries_.size())));
    // The count includes entry 0 but the keys start at 2: "(All)", A and B give a count of 3,
    // RecentExpression2 = A and RecentExpression3 = B.
    for (std::size_t index = 1; index < entries_.size(); ++index) {
        const std::string number = IntegerToText(static_cast<int32_t>(index + 1));
        file.WriteString(section, "RecentExpression" + number, EncodeExpression(entries_[index].Expression));
        file.WriteString(section, "RecentDescription" + number, entries_[index].Description);
    }
}

void InstallRecentExpressionList()
{
    SetRecentExpressionsFactory(
        [](const std::string& moduleName) { return std::make_unique<TRecentExpressionList>(moduleName); });
}

void RemoveRecentExpressionList()
{
    // The factory is code of this library, so it has to be withdrawn before the library is
    // unloaded.
    SetRecentExpressionsFactory(nullptr);
}
