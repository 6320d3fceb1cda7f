#pragma once

#include "framework/forms/ServerModule.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One remembered filter expression; it may span lines (CR LF).
struct TRecentExpression {
    std::string Expression;
    std::string Description;
};

// The module's recent filter expressions. Entry 0 is always the empty
// expression "(All)". Construction reads the user's file (or, without one,
// the example file of the installation); destruction writes the list into
// the user settings store and then into the user's file. Expressions are
// told apart without regard to case.
class TRecentExpressionList : public TModuleRecentExpressions {
public:
    static constexpr std::size_t MaxCount = 100;
    static constexpr std::string_view RegistryKey = "Software\\Quorel\\Halvorn";

    explicit TRecentExpressionList(std::string moduleName);
    ~TRecentExpressionList() override;

    std::size_t Count() const { return entries_.size(); }
    const TRecentExpression& operator[](std::size_t index) const { return entries_[index]; }
    // Appends; a list grown past MaxCount loses its last entry again.
    void Add(std::string_view expression, std::string_view description);
    // -1 when there is none.
    int IndexOf(std::string_view expression) const;

    std::string SectionName() const;
    std::string UserFileName() const;
    std::string ExampleFileName() const;

    // The file forms: a single "|" stands for a line break, "||" for "|".
    static std::string EncodeExpression(std::string_view expression);
    static std::string DecodeExpression(std::string_view encoded);

private:
    void LoadFile(const std::string& fileName);
    void LoadPlainLines(const std::string& fileName);
    void SaveTo(const std::string& fileName) const;

    std::string moduleName_;
    std::vector<TRecentExpression> entries_;
};

// A load step of the library: the module creates its list from then on.
void InstallRecentExpressionList();
void RemoveRecentExpressionList();
