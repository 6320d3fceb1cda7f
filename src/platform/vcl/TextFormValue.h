#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The component text form as a tree of values, independent of what the
// values mean: the reader fills it, the writer prints it, and scheme and
// code template files map their objects onto it.

enum class TTextFormKind : uint8_t {
    Integer,     // -12, $FF when read
    Float,       // 1.5, 2e3
    Identifier,  // clRed, True, fsBold
    String,      // 'abc'#13'def'
    Set,         // [fsBold, fsItalic]
    Collection,  // < item ... end >
    List,        // ( 'a' 'b' )
};

struct TTextFormProperty;
struct TTextFormItem;

struct TTextFormValue {
    TTextFormKind Kind = TTextFormKind::Integer;
    int64_t Integer = 0;
    bool Hexadecimal = false;  // an integer read in the "$" form
    double Float = 0;
    std::string Text;                  // identifier or string
    std::vector<std::string> Names;    // members of a set
    std::vector<TTextFormItem> Items;  // items of a collection
    std::vector<TTextFormValue> Elements;  // values of a list

    static TTextFormValue FromInteger(int64_t value);
    static TTextFormValue FromFloat(double value);
    static TTextFormValue FromIdentifier(std::string name);
    static TTextFormValue FromBoolean(bool value);
    static TTextFormValue FromString(std::string text);
    static TTextFormValue FromSet(std::vector<std::string> names);
    static TTextFormValue FromCollection(std::vector<TTextFormItem> items);
    static TTextFormValue FromList(std::vector<TTextFormValue> elements);

    // Conversions for readers of the tree: nullopt when the kind is wrong.
    // An integer fits 32 bits when it is a signed 32-bit value or a 32-bit
    // pattern written in hexadecimal ($80000005); a decimal beyond the signed
    // range (4294967295) is no 32-bit value.
    std::optional<int32_t> AsInt32() const;
    std::optional<bool> AsBoolean() const;
    const std::string* AsString() const;
    const std::string* AsIdentifier() const;

    bool operator==(const TTextFormValue&) const;
};

struct TTextFormProperty {
    std::string Name;  // dotted path as written: Font.Name
    TTextFormValue Value;

    bool operator==(const TTextFormProperty&) const = default;
};

using TTextFormProperties = std::vector<TTextFormProperty>;

struct TTextFormItem {
    TTextFormProperties Properties;

    bool operator==(const TTextFormItem&) const = default;
};

struct TTextFormObject {
    std::string Name;  // empty for a root written without a name
    std::string ClassName;
    TTextFormProperties Properties;

    bool operator==(const TTextFormObject&) const = default;
};
