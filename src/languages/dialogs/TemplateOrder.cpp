/*
 * Finds where a template name belongs or whether it is taken, and turns template bodies into
 * editor text and back. The searches are linear scans that return an index into the templates' own
 * order.
 */
#include "languages/dialogs/TemplateOrder.h"

#include "framework/TextUtilities.h"
#include "platform/memo/MemoText.h"

int NaturalInsertPosition(const TMemoCodeTemplates& templates, std::string_view name)
{
    // The comparison is strict, so a name equal to existing ones goes after them.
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
    for (const std::string& line : code)
        text += line + '\n';
    return text;
}

std::vector<std::string> BodyLines(const MemoText& text)
{
    // An empty text still counts one line, which would otherwise come back as a single empty
    // string.
    if (text.LineCount() == 1 && text.LineLength(0) == 0)
        return {};
    std::vector<std::string> lines;
    for (int32_t line = 0; line < text.LineCount(); ++line)
        lines.emplace_back(text.Line(line));
    return lines;
}
