/*
 * Turns the holder into a form object and back, leaving the text syntax to TTextFormWriter and
 * TTextFormReader. Writing puts "P." before each held name, and reading strips it again.
 */
#include "platform/vcl/PersHolder.h"

#include "platform/vcl/Graphics.h"
#include "platform/vcl/TextFormReader.h"
#include "platform/vcl/TextFormWriter.h"

std::string TPersHolder::ToText() const
{
    TTextFormObject root;
    root.ClassName = ClassName;
    if (Value) root.Properties.push_back({std::string(HeldName), *Value});
    const std::string prefix = std::string(HeldName) + ".";
    for (const TTextFormProperty& value : Values) root.Properties.push_back({prefix + value.Name, value.Value});
    return TTextFormWriter::Write(root);
}

TPersHolder TPersHolder::FromText(std::string_view text)
{
    TTextFormObject root = TTextFormReader::Read(text);
    TPersHolder holder;
    for (TTextFormProperty& property : root.Properties) {
        const std::string_view name = property.Name;
        // If P itself occurs more than once, the last value wins.
        if (SameIdent(name, HeldName)) {
            holder.Value = std::move(property.Value);
        } else if (name.size() > HeldName.size() + 1 && name[HeldName.size()] == '.' &&
                   SameIdent(name.substr(0, HeldName.size()), HeldName)) {
            // Something must follow the dot, so a bare "P." is ignored, while "p.Name" is kept as
            // "Name".
            holder.Values.push_back({std::string(name.substr(HeldName.size() + 1)), std::move(property.Value)});
        }
    }
    return holder;
}
