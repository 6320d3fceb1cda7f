#include "platform/vcl/TextFormWriter.h"

#include <charconv>

std::string TTextFormWriter::Write(const TTextFormObject& object)
{
    TTextFormWriter writer;
    writer.out_ += "object ";
    if (!object.Name.empty()) writer.out_ += object.Name + ": ";
    writer.out_ += object.ClassName;
    writer.writeProperties(object.Properties, 1);
    writer.newLine(0);
    writer.out_ += "end\r\n";
    return std::move(writer.out_);
}

void TTextFormWriter::newLine(int level)
{
    out_ += "\r\n";
    out_.append(static_cast<std::size_t>(level) * 2, ' ');
}

// Each property starts on a new line; the caller ends the last one.
void TTextFormWriter::writeProperties(const TTextFormProperties& properties, int level)
{
    for (const TTextFormProperty& property : properties) {
        newLine(level);
        out_ += property.Name;
        out_ += " = ";
        writeValue(property.Value, level);
    }
}

void TTextFormWriter::writeValue(const TTextFormValue& value, int level)
{
    switch (value.Kind) {
    case TTextFormKind::Integer: out_ += std::to_string(value.Integer); break;
    case TTextFormKind::Float: writeFloat(value.Float); break;
    case TTextFormKind::Identifier: out_ += value.Text; break;
    case TTextFormKind::String: writeText(value.Text, level); break;
    case TTextFormKind::Set: writeSet(value); break;
    case TTextFormKind::Collection: writeCollection(value, level); break;
    case TTextFormKind::List: writeList(value, level); break;
    }
}

void TTextFormWriter::writeFloat(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out_ += text;
    // A float must read back as a float, not as an integer.
    if (text.find_first_of(".eE") == std::string_view::npos && text.find_first_of("0123456789") != std::string_view::npos)
        out_ += ".0";
}

// A long text starts on the next line, one level deeper than its property.
void TTextFormWriter::writeText(std::string_view text, int level)
{
    if (text.size() <= MaxTextLine) {
        writeTextPieces(text);
        return;
    }
    newLine(level + 1);
    writeTextLines(text, level + 1);
}

// Writes from the current position; continuation lines at level, every line
// but the last ended with " +".
void TTextFormWriter::writeTextLines(std::string_view text, int level)
{
    if (text.empty()) writeTextPieces(text);
    for (std::size_t start = 0; start < text.size(); start += MaxTextLine) {
        if (start > 0) {
            out_ += " +";
            newLine(level);
        }
        writeTextPieces(text.substr(start, MaxTextLine));
    }
}

// Quoted runs for printable characters, #code for control characters and the
// quote itself; bytes from 128 on are written as they are.
void TTextFormWriter::writeTextPieces(std::string_view text)
{
    if (text.empty()) {
        out_ += "''";
        return;
    }
    bool quoted = false;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const bool asCode = code < 32 || c == '\'';
        if (asCode == quoted) {
            out_ += '\'';
            quoted = !quoted;
        }
        if (asCode) {
            out_ += '#';
            out_ += std::to_string(code);
        } else {
            out_ += c;
        }
    }
    if (quoted) out_ += '\'';
}

void TTextFormWriter::writeSet(const TTextFormValue& value)
{
    out_ += '[';
    for (std::size_t i = 0; i < value.Names.size(); ++i) {
        if (i > 0) out_ += ", ";
        out_ += value.Names[i];
    }
    out_ += ']';
}

// "end>" closes the last item on its line; an empty collection is "<>".
void TTextFormWriter::writeCollection(const TTextFormValue& value, int level)
{
    out_ += '<';
    for (const TTextFormItem& item : value.Items) {
        newLine(level + 1);
        out_ += "item";
        writeProperties(item.Properties, level + 2);
        newLine(level + 1);
        out_ += "end";
    }
    out_ += '>';
}

// One element per line, one level deeper; ")" follows the last directly.
void TTextFormWriter::writeList(const TTextFormValue& value, int level)
{
    out_ += '(';
    for (const TTextFormValue& element : value.Elements) {
        newLine(level + 1);
        if (element.Kind == TTextFormKind::String)
            writeTextLines(element.Text, level + 1);
        else
            writeValue(element, level + 1);
    }
    out_ += ')';
}
