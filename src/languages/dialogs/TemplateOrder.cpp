#include "languages/dialogs/TemplateOrder.h"

#include "framework/TextUtilities.h"

int NaturalInsertPosition(const TMemoCodeTemplates& templates, std::string_view name)
{
    const auto& items = templates.Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (NaturalCompare(items[i].Name, name) > 0)
            return static_cast<int>(i);
    return templates.Count();
}

int OtherTemplateNamed(const TMemoCodeTemplates& templates, std::string_view name, int self)
{
    const auto& items = templates.Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (static_cast<int>(i) != self && TextEquals(items[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

std::string BodyText(const std::vector<std::string>& code)
{
    std::string text;
    for (size_t i = 0; i < code.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += code[i];
    }
    return text;
}

std::vector<std::string> BodyLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
