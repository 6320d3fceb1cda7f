#pragma once

#include <string>
#include <string_view>
#include <vector>

// A named snippet of text lines, offered while typing.
struct TMemoCodeTemplate {
    std::string Name;
    std::string Description;
    std::vector<std::string> Code;

    bool operator==(const TMemoCodeTemplate&) const = default;
};

// The code templates of one language, in their order. The file form is the
// component text form: a TPersHolder whose list P holds one item per
// template with Name, Description and Code.Strings (an empty Code is not
// written). Names are told apart without regard to case.
class TMemoCodeTemplates {
public:
    std::vector<TMemoCodeTemplate>& Items() { return items_; }
    const std::vector<TMemoCodeTemplate>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    // The index of the template with that name, -1 when none.
    int IndexOf(std::string_view name) const;

    // Throw ETextFormError for text not in the form and std::runtime_error
    // for a file that cannot be read or written; the templates stay as they
    // were when loading fails.
    void LoadFromText(std::string_view text);
    std::string SaveToText() const;
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    bool operator==(const TMemoCodeTemplates&) const = default;

private:
    std::vector<TMemoCodeTemplate> items_;
};
