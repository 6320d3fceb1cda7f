/*
 * Turns code templates into the component text form and back, in memory and as files. Loading goes
 * from the file to its text, from there to a TPersHolder, and from the holder's collection items
 * through FromItem to templates; saving goes back the same way through ToItem. The file methods
 * just carry bytes and leave the form to the text methods.
 */
#include "platform/memo/MemoCodeTemplates.h"

#include "platform/vcl/Graphics.h"
#include "platform/vcl/PersHolder.h"
#include "platform/vcl/TextFormReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::string_view NameKey = "Name";
constexpr std::string_view DescriptionKey = "Description";
constexpr std::string_view CodeKey = "Code.Strings";

std::vector<std::string> CodeLines(const TTextFormValue& value)
{
    std::vector<std::string> lines;
    // A value of another kind counts as no code, and list elements that are not strings are
    // skipped.
    if (value.Kind != TTextFormKind::List)
        return lines;
    for (const TTextFormValue& element : value.Elements)
        if (const std::string* text = element.AsString())
            lines.push_back(*text);
    return lines;
}

TMemoCodeTemplate FromItem(const TTextFormItem& item)
{
    TMemoCodeTemplate code;
    // Properties are matched by name, in whatever order they come. Unknown ones, and a Name or
    // Description that is not a string, are passed over; of two with the same name the later one
    // counts.
    for (const TTextFormProperty& property : item.Properties) {
        const std::string* text = property.Value.AsString();
        if (SameIdent(property.Name, NameKey) && text)
            code.Name = *text;
        else if (SameIdent(property.Name, DescriptionKey) && text)
            code.Description = *text;
        else if (SameIdent(property.Name, CodeKey))
            code.Code = CodeLines(property.Value);
    }
    return code;
}

TTextFormItem ToItem(const TMemoCodeTemplate& code)
{
    TTextFormItem item;
    item.Properties.push_back({std::string(NameKey), TTextFormValue::FromString(code.Name)});
    item.Properties.push_back({std::string(DescriptionKey), TTextFormValue::FromString(code.Description)});
    if (!code.Code.empty()) {
        std::vector<TTextFormValue> lines;
        for (const std::string& line : code.Code)
            lines.push_back(TTextFormValue::FromString(line));
        item.Properties.push_back({std::string(CodeKey), TTextFormValue::FromList(std::move(lines))});
    }
    return item;
}

}  // namespace

int TMemoCodeTemplates::IndexOf(std::string_view name) const
{
    // When several names match, the first template in the list is found.
    const auto found = std::ranges::find_if(items_, [name](const auto& code) { return SameIdent(code.Name, name); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TMemoCodeTemplates::LoadFromText(std::string_view text)
{
    const TPersHolder holder = TPersHolder::FromText(text);
    std::vector<TMemoCodeTemplate> loaded;
    // A holder without a value is no error: it loads as an empty list.
    if (holder.Value && holder.Value->Kind != TTextFormKind::Collection)
        throw ETextFormError(1, "The code templates are not a list");
    if (holder.Value)
        for (const TTextFormItem& item : holder.Value->Items)
            loaded.push_back(FromItem(item));
    // Replaced last, so that an exception from the parsing or the conversion leaves items_
    // untouched.
    items_ = std::move(loaded);
}

std::string TMemoCodeTemplates::SaveToText() const
{
    std::vector<TTextFormItem> items;
    for (const TMemoCodeTemplate& code : items_)
        items.push_back(ToItem(code));
    TPersHolder holder;
    holder.Value = TTextFormValue::FromCollection(std::move(items));
    return holder.ToText();
}

void TMemoCodeTemplates::LoadFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open file \"" + path + "\"");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        throw std::runtime_error("Cannot read file \"" + path + "\"");
    LoadFromText(text.str());
}

void TMemoCodeTemplates::SaveToFile(const std::string& path) const
{
    // Built before the file is opened, because opening empties the file: if building the text
    // throws, the old content is still there.
    const std::string text = SaveToText();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The stream buffers its output, so without the flush a failed write might show up only in the
    // destructor, which reports nothing.
    if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())) || !file.flush())
        throw std::runtime_error("Cannot write file \"" + path + "\"");
}
