#include "ServerDescription.h"

#include "framework/TextUtilities.h"

#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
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
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (section == "Processes" && equals == std::string::npos) {
            description.processes_.push_back(line);
        } else if (section == "Server" && equals != std::string::npos) {
            const std::string key = trimmed(line.substr(0, equals));
            const std::string value = trimmed(line.substr(equals + 1));
            if (key == "Name")
                description.name_ = value;
            else if (key == "Library")
                description.library_ = value;
        } else {
            error = "line " + std::to_string(number) + " is not understood: " + line;
            return std::nullopt;
        }
    }
    if (description.name_.empty()) {
        error = "no server name";
        return std::nullopt;
    }
    return description;
}

std::optional<std::string> TServerDescription::findProcess(const std::string& bareName) const
{
    for (const auto& process : processes_)
        if (TextEquals(process, bareName))
            return process;
    return std::nullopt;
}
