/*
 * Parses the text description of a server: its name and library, the processes it offers, and the
 * menu items, tool buttons and keys that present them. read loads the file and passes its text to
 * parse, which tracks the current section and gives each line to parseLine. Presentation lines go
 * on to parsePresentationLine. Once all lines are in, checkPresentedProcesses verifies that each
 * presented process is offered. The first problem ends parsing with no description and a message
 * in error.
 */
#include "ServerDescription.h"

#include "framework/TextUtilities.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // A character to keep was found above, so the search from the end finds one too and the length
    // is at least 1.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// At most `count` fields; the last one keeps any further "|".
std::vector<std::string> splitFields(const std::string& line, std::size_t count)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    // With a count of 4, "a|b|c|d|e" gives "a", "b", "c" and "d|e". A line with fewer bars gives
    // fewer fields, which callers must check.
    while (fields.size() + 1 < count) {
        const auto bar = line.find('|', start);
        if (bar == std::string::npos)
            break;
        fields.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    fields.push_back(trimmed(line.substr(start)));
    return fields;
}

// Every caption, empty ones too ("Edit>" has two).
std::vector<std::string> splitMenuPath(const std::string& path)
{
    std::vector<std::string> captions;
    std::string::size_type start = 0;
    // "File>Export" gives "File" and "Export". An empty path gives a single empty caption, so the
    // result is never an empty list.
    for (auto mark = path.find('>'); mark != std::string::npos; mark = path.find('>', start)) {
        captions.push_back(trimmed(path.substr(start, mark - start)));
        start = mark + 1;
    }
    captions.push_back(trimmed(path.substr(start)));
    return captions;
}

bool hasEmptyField(const std::vector<std::string>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}

}  // namespace

std::optional<TServerDescription> TServerDescription::read(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the server description " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto description = parse(text.str(), error);
    // Adds the path in front of the message from parse, which knows only line numbers.
    if (!description)
        error = path + ": " + error;
    return description;
}

std::optional<TServerDescription> TServerDescription::parse(const std::string& text, std::string& error)
{
    TServerDescription description;
    std::istringstream lines(text);
    std::string section;
    std::string line;
    // Blank lines and comments are counted as well, so the number in a message matches the one an
    // editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Trimming also removes the carriage return that a file with Windows line ends leaves on
        // each line.
        line = trimmed(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        std::string problem;
        if (!description.parseLine(section, line, problem)) {
            error = "line " + std::to_string(number) + " " + problem + ": " + line;
            return std::nullopt;
        }
    }
    if (description.name_.empty()) {
        error = "no server name";
        return std::nullopt;
    }
    // Checked only after the last line, so the sections may come in any order.
    if (!description.checkPresentedProcesses(error))
        return std::nullopt;
    return description;
}

bool TServerDescription::parseLine(const std::string& section, const std::string& line, std::string& error)
{
    const auto equals = line.find('=');
    // A process line is stored whole. One that contains "=" matches no branch and is refused.
    if (section == "Processes" && equals == std::string::npos) {
        processes_.push_back(line);
        return true;
    }
    if (section == "Server" && equals != std::string::npos) {
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key == "Name")
            name_ = value;
        else if (key == "Library")
            library_ = value;
        // Keys other than Name and Library are accepted and ignored.
        return true;
    }
    if (section == "Menus" || section == "ToolBar" || section == "Keys")
        return parsePresentationLine(section, line, error);
    error = "is not understood";
    return false;
}

bool TServerDescription::parsePresentationLine(const std::string& section, const std::string& line,
                                               std::string& error)
{
    // Set in advance for the returns below that find a field missing; the text means something
    // only when the result is false.
    error = "lacks a field";
    if (section == "Menus") {
        auto fields = splitFields(line, 4);
        // Missing fields become empty strings, so the fields can be read by index. "Edit|-" thus
        // has the caption "-" and no process, which makes it a separator; any other item needs
        // both.
        fields.resize(4);
        TMenuItem item{splitMenuPath(fields[0]), fields[1], fields[2], fields[3]};
        const bool separator = item.Caption == "-" && item.Process.empty();
        if (hasEmptyField(item.MenuPath) || (!separator && (item.Caption.empty() || item.Process.empty())))
            return false;
        menuItems_.push_back(std::move(item));
        return true;
    }
    const auto fields = splitFields(line, section == "ToolBar" ? 3 : 2);
    // The size is tested because splitFields does not pad: "Ctrl+F" alone is one field that is not
    // empty, yet a key line needs two.
    if (hasEmptyField(fields) || fields.size() < (section == "ToolBar" ? 3u : 2u))
        return false;
    if (section == "ToolBar") {
        toolButtons_.push_back({fields[0], fields[1], fields[2]});
        return true;
    }
    const auto chord = ParseKeyChord(fields[0]);
    if (!chord) {
        error = "names no key";
        return false;
    }
    keys_.push_back({*chord, fields[1]});
    return true;
}

bool TServerDescription::checkPresentedProcesses(std::string& error) const
{
    std::vector<std::string> named;
    // Separators are skipped because their process is empty and would never be found.
    for (const auto& item : menuItems_)
        if (!item.IsSeparator())
            named.push_back(item.Process);
    for (const auto& button : toolButtons_)
        named.push_back(button.Process);
    for (const auto& key : keys_)
        named.push_back(key.Process);
    for (const auto& process : named)
        if (!findProcess(process)) {
            error = "the process " + process + " is presented but not offered";
            return false;
        }
    return true;
}

std::optional<std::string> TServerDescription::findProcess(const std::string& bareName) const
{
    // Returns the spelling from the Processes section, not the one the caller passed.
    for (const auto& process : processes_)
        if (TextEquals(process, bareName))
            return process;
    return std::nullopt;
}
