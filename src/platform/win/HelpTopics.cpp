/*
 * Finds a topic's page by matching the context number as decimal text against the table's keys.
 */
#include "platform/win/HelpTopics.h"

#include "platform/win/HelpIdentifiers.h"

#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

std::string HelpTopicPage(const std::string& helpFile, int32_t context)
{
    const std::string wanted = std::to_string(context);
    for (const auto& [key, page] : ReadKeyValueLines(helpFile)) {
        if (key != wanted || page.empty())
            continue;
        // The first match with a page decides, even when its file is missing.
        const fs::path path = fs::path(helpFile).parent_path() / page;
        std::error_code error;
        return fs::is_regular_file(path, error) ? path.string() : std::string();
    }
    return {};
}
