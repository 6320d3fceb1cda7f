/*
 * Builds and queries the nodes of the value tree. A factory sets the kind and the one field that
 * carries it, leaving the others at their defaults; the conversions and the comparison look at the
 * kind first and then read only the matching field. A value whose fields are set by hand must keep
 * the two in step.
 */
#include "platform/vcl/TextFormValue.h"

#include "platform/vcl/Graphics.h"

#include <limits>

TTextFormValue TTextFormValue::FromInteger(int64_t value)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::Integer;
    result.Integer = value;
    return result;
}

TTextFormValue TTextFormValue::FromFloat(double value)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::Float;
    result.Float = value;
    return result;
}

TTextFormValue TTextFormValue::FromIdentifier(std::string name)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::Identifier;
    result.Text = std::move(name);
    return result;
}

// Booleans have no kind of their own; they are identifiers that AsBoolean recognizes.
TTextFormValue TTextFormValue::FromBoolean(bool value) { return FromIdentifier(value ? "True" : "False"); }

TTextFormValue TTextFormValue::FromString(std::string text)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::String;
    result.Text = std::move(text);
    return result;
}

TTextFormValue TTextFormValue::FromSet(std::vector<std::string> names)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::Set;
    result.Names = std::move(names);
    return result;
}

TTextFormValue TTextFormValue::FromCollection(std::vector<TTextFormItem> items)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::Collection;
    result.Items = std::move(items);
    return result;
}

TTextFormValue TTextFormValue::FromList(std::vector<TTextFormValue> elements)
{
    TTextFormValue result;
    result.Kind = TTextFormKind::List;
    result.Elements = std::move(elements);
    return result;
}

std::optional<int32_t> TTextFormValue::AsInt32() const
{
    if (Kind != TTextFormKind::Integer) return std::nullopt;
    if (Integer >= std::numeric_limits<int32_t>::min() && Integer <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(Integer);
    // $80000005 is 2147483653, above the signed range, and comes back as -2147483643 with the same
    // 32 bits. $100000000 needs more than 32 bits and gives nullopt.
    if (Hexadecimal && Integer >= 0 && Integer <= std::numeric_limits<uint32_t>::max())
        return static_cast<int32_t>(static_cast<uint32_t>(Integer));
    return std::nullopt;
}

std::optional<bool> TTextFormValue::AsBoolean() const
{
    // The quoted text 'True' is a string, not an identifier, and so is no boolean.
    if (Kind != TTextFormKind::Identifier) return std::nullopt;
    if (SameIdent(Text, "True")) return true;
    if (SameIdent(Text, "False")) return false;
    return std::nullopt;
}

// The pointer refers into this value, so it must not outlive it.
const std::string* TTextFormValue::AsString() const { return Kind == TTextFormKind::String ? &Text : nullptr; }

const std::string* TTextFormValue::AsIdentifier() const { return Kind == TTextFormKind::Identifier ? &Text : nullptr; }

bool TTextFormValue::operator==(const TTextFormValue& other) const
{
    // Kinds are never converted for the comparison: the integer 1 differs from the float 1.0.
    if (Kind != other.Kind) return false;
    switch (Kind) {
    // The notation does not count, so $FF equals 255.
    case TTextFormKind::Integer: return Integer == other.Integer;
    case TTextFormKind::Float: return Float == other.Float;
    case TTextFormKind::Identifier:
    case TTextFormKind::String: return Text == other.Text;
    case TTextFormKind::Set: return Names == other.Names;
    // Compares item by item and property by property, coming back to this operator for the nested
    // values; order matters.
    case TTextFormKind::Collection: return Items == other.Items;
    case TTextFormKind::List: return Elements == other.Elements;
    }
    return false;
}
