#pragma once

#include "platform/vcl/TextFormValue.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Malformed text form; Line() is the 1-based line where reading stopped.
class ETextFormError : public std::runtime_error {
public:
    ETextFormError(int line, const std::string& message);
    int Line() const { return line_; }

private:
    int line_;
};

// Reads one object in the component text form into a value tree. Blanks and
// line breaks may stand between any two tokens; texts may be joined with "+";
// collection items may carry an index ("item[3]"). Anything else that does
// not fit the form throws ETextFormError, as does nesting deeper than
// MaxDepth, so hostile input can neither crash nor exhaust the stack.
class TTextFormReader {
public:
    static TTextFormObject Read(std::string_view text);

    static constexpr int MaxDepth = 32;

private:
    enum class TTokenType : uint8_t { End, Symbol, Identifier, Integer, Float, String };

    explicit TTextFormReader(std::string_view text) : text_(text) {}

    TTextFormObject readObject();
    TTextFormProperties readProperties(int depth);
    TTextFormValue readValue(int depth);
    TTextFormValue readString();
    TTextFormValue readSet();
    TTextFormValue readCollection(int depth);
    TTextFormValue readList(int depth);
    void skipItemIndex();

    bool isSymbol(char symbol) const { return type_ == TTokenType::Symbol && symbol_ == symbol; }
    bool isKeyword(std::string_view keyword) const;
    bool isObjectKeyword() const;
    void expectSymbol(char symbol);
    void expectKeyword(std::string_view keyword);
    [[noreturn]] void fail(const std::string& message) const;

    void next();
    void skipBlanks();
    void scanIdentifier();
    void scanNumber();
    void scanHexInteger();
    void scanString();
    void scanQuotedRun();
    void scanCharacterCode();
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;

    // The current token.
    TTokenType type_ = TTokenType::End;
    char symbol_ = 0;
    std::string tokenText_;
    int64_t integer_ = 0;
    bool hexInteger_ = false;
    double float_ = 0;
    int tokenLine_ = 1;
};
