#pragma once

#include "platform/vcl/TextFormValue.h"

#include <string>
#include <string_view>

// Prints an object in the component text form: CR LF line ends, two blanks
// per nesting level, texts longer than 64 characters cut into continued
// lines. Values are written in the order the tree holds them.
class TTextFormWriter {
public:
    static std::string Write(const TTextFormObject& object);

    static constexpr std::size_t MaxTextLine = 64;  // characters of a text per written line

private:
    void writeProperties(const TTextFormProperties& properties, int level);
    void writeValue(const TTextFormValue& value, int level);
    void writeText(std::string_view text, int level);
    void writeTextLines(std::string_view text, int level);
    void writeTextPieces(std::string_view text);
    void writeSet(const TTextFormValue& value);
    void writeCollection(const TTextFormValue& value, int level);
    void writeList(const TTextFormValue& value, int level);
    void writeFloat(double value);
    void newLine(int level);

    std::string out_;
};
