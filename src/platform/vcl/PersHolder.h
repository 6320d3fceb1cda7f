#pragma once

#include "platform/vcl/TextFormValue.h"

#include <optional>
#include <string>
#include <string_view>

// The root object of scheme and code template files. It streams one held
// object under the property name "P": either the held object's own values
// ("P.Name = ...", kept here without the prefix) or a value of P itself
// ("P = < ... >" for a list).
class TPersHolder {
public:
    static constexpr std::string_view ClassName = "TPersHolder";
    static constexpr std::string_view HeldName = "P";

    std::optional<TTextFormValue> Value;
    TTextFormProperties Values;

    std::string ToText() const;

    // Throws ETextFormError on malformed text. The root's class and object
    // names are not checked; root values other than P's are ignored.
    static TPersHolder FromText(std::string_view text);
};
