/*
 * Turns the text form into a value tree by recursive descent with one token of lookahead. next()
 * scans a token into the shared token fields; the read methods look at these, take what they need
 * and call next() again, so each returns with the first token after its construct current. Token
 * text must be taken before that call, since the next scan overwrites it. Failures throw out of
 * the whole parse, and no partial object is returned.
 */
#include "platform/vcl/TextFormReader.h"

#include "platform/vcl/Graphics.h"

#include <charconv>
#include <limits>

namespace {

bool isIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Control characters count as blanks too. The test against zero keeps out NUL and, where char is
// signed, bytes from 128 on, so outside quotes next() refuses them.
bool isBlank(char c) { return c > 0 && static_cast<unsigned char>(c) <= 32; }

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The minus sign is absent because it is only accepted as the start of a number; a lone "-" is an
// invalid character.
constexpr std::string_view symbolChars = "=<>[](),:+";

}  // namespace

ETextFormError::ETextFormError(int line, const std::string& message)
    : std::runtime_error("Line " + std::to_string(line) + ": " + message), line_(line)
{
}

TTextFormObject TTextFormReader::Read(std::string_view text)
{
    TTextFormReader reader(text);
    // The read methods expect a current token, and before the first scan the type is End, so this
    // must come first.
    reader.next();
    return reader.readObject();
}

// Reports the line on which the current token began. No token spans lines, so this is also the
// line of an error found in the middle of one.
void TTextFormReader::fail(const std::string& message) const { throw ETextFormError(tokenLine_, message); }

bool TTextFormReader::isKeyword(std::string_view keyword) const
{
    return type_ == TTokenType::Identifier && SameIdent(tokenText_, keyword);
}

bool TTextFormReader::isObjectKeyword() const
{
    return isKeyword("object") || isKeyword("inherited") || isKeyword("inline");
}

void TTextFormReader::expectSymbol(char symbol)
{
    if (!isSymbol(symbol)) fail(std::string("'") + symbol + "' expected");
    next();
}

void TTextFormReader::expectKeyword(std::string_view keyword)
{
    if (!isKeyword(keyword)) fail("'" + std::string(keyword) + "' expected");
    next();
}

// object [Name:] ClassName properties end
TTextFormObject TTextFormReader::readObject()
{
    if (!isObjectKeyword()) fail("'object' expected");
    next();
    TTextFormObject object;
    if (type_ != TTokenType::Identifier) fail("Class name expected");
    object.ClassName = tokenText_;
    next();
    if (isSymbol(':')) {
        next();
        if (type_ != TTokenType::Identifier) fail("Class name expected");
        // Whether the first identifier was a name or a class shows only at the colon. In "object
        // A: B", A is first stored as the class, then moved to the name when ":" follows.
        object.Name = std::move(object.ClassName);
        object.ClassName = tokenText_;
        next();
    }
    object.Properties = readProperties(0);
    expectKeyword("end");
    // Blanks and line breaks after the closing "end" were already skipped by next(); a further
    // token is an error.
    if (type_ != TTokenType::End) fail("Text after the end of the object");
    return object;
}

// Name = Value, up to the "end" that closes the object or item.
TTextFormProperties TTextFormReader::readProperties(int depth)
{
    TTextFormProperties properties;
    while (type_ == TTokenType::Identifier && !isKeyword("end")) {
        if (isObjectKeyword()) fail("Nested objects are not supported");
        TTextFormProperty property;
        property.Name = tokenText_;
        next();
        expectSymbol('=');
        property.Value = readValue(depth);
        properties.push_back(std::move(property));
    }
    if (type_ == TTokenType::End) fail("Unexpected end of text");
    if (!isKeyword("end")) fail("Property name expected");
    return properties;
}

TTextFormValue TTextFormReader::readValue(int depth)
{
    // Every nested value passes through here, so this one test bounds the recursion. Values of the
    // object itself have depth 0, and depth 32 is still read; 33 fails.
    if (depth > MaxDepth) fail("Values nested too deeply");
    switch (type_) {
    case TTokenType::Integer: {
        TTextFormValue value = TTextFormValue::FromInteger(integer_);
        // The notation is kept because AsInt32 accepts a larger range for hexadecimal integers.
        value.Hexadecimal = hexInteger_;
        next();
        return value;
    }
    case TTokenType::Float: {
        const double value = float_;
        next();
        return TTextFormValue::FromFloat(value);
    }
    case TTokenType::Identifier: {
        TTextFormValue value = TTextFormValue::FromIdentifier(std::move(tokenText_));
        next();
        return value;
    }
    case TTokenType::String: return readString();
    case TTokenType::Symbol:
        if (symbol_ == '[') return readSet();
        if (symbol_ == '<') return readCollection(depth);
        if (symbol_ == '(') return readList(depth);
        // Other symbols, such as a stray "," or ")", leave the switch and fail below.
        break;
    case TTokenType::End: fail("Unexpected end of text");
    }
    fail("Invalid property value");
}

// Text pieces joined with "+".
TTextFormValue TTextFormReader::readString()
{
    std::string text = std::move(tokenText_);
    next();
    // Pieces joined with "+" may stand on different lines, as blanks are skipped between tokens.
    // The sign must be followed by a string.
    while (isSymbol('+')) {
        next();
        if (type_ != TTokenType::String) fail("Text expected after '+'");
        text += tokenText_;
        next();
    }
    return TTextFormValue::FromString(std::move(text));
}

TTextFormValue TTextFormReader::readSet()
{
    next();
    std::vector<std::string> names;
    if (isSymbol(']')) {
        next();
        return TTextFormValue::FromSet(std::move(names));
    }
    for (;;) {
        // Also reached after each comma, so "[a, ]" is refused, while "[]" was handled above.
        if (type_ != TTokenType::Identifier) fail("Set member expected");
        names.push_back(std::move(tokenText_));
        next();
        if (isSymbol(']')) break;
        expectSymbol(',');
    }
    next();
    return TTextFormValue::FromSet(std::move(names));
}

TTextFormValue TTextFormReader::readCollection(int depth)
{
    next();
    std::vector<TTextFormItem> items;
    // At the end of the text the current token is no ">", so expectKeyword throws and the loop
    // cannot run on without input.
    while (!isSymbol('>')) {
        expectKeyword("item");
        skipItemIndex();
        TTextFormItem item;
        item.Properties = readProperties(depth + 1);
        expectKeyword("end");
        items.push_back(std::move(item));
    }
    next();
    return TTextFormValue::FromCollection(std::move(items));
}

// "item[3]": the index only documents the position; items are kept in order.
void TTextFormReader::skipItemIndex()
{
    if (!isSymbol('[')) return;
    next();
    // Only the token type is checked; the number is dropped, so indexes may repeat or be out of
    // order.
    if (type_ != TTokenType::Integer) fail("Item index expected");
    next();
    expectSymbol(']');
}

TTextFormValue TTextFormReader::readList(int depth)
{
    next();
    // Elements have no separators: ('a' 'b') holds two texts, but ('a' + 'b') holds one. A missing
    // ")" ends in readValue, which fails at the end of the text.
    std::vector<TTextFormValue> elements;
    while (!isSymbol(')')) elements.push_back(readValue(depth + 1));
    next();
    return TTextFormValue::FromList(std::move(elements));
}

void TTextFormReader::skipBlanks()
{
    while (!atEnd() && isBlank(text_[pos_])) {
        const char c = text_[pos_++];
        // CR LF counts once: the CR is passed over when LF follows, and the LF then counts. A lone
        // CR or a lone LF is a line break as well.
        if (c == '\n' || (c == '\r' && peek() != '\n')) ++line_;
    }
}

void TTextFormReader::next()
{
    skipBlanks();
    // Taken after the blanks, so that errors name the line of the token and not that of the one
    // before.
    tokenLine_ = line_;
    if (atEnd()) {
        type_ = TTokenType::End;
        return;
    }
    const char c = text_[pos_];
    if (isIdentStart(c)) {
        scanIdentifier();
    } else if (isDigit(c) || c == '$' || (c == '-' && (isDigit(peek(1)) || peek(1) == '$'))) {
        scanNumber();
    } else if (c == '\'' || c == '#') {
        scanString();
    } else if (symbolChars.find(c) != std::string_view::npos) {
        type_ = TTokenType::Symbol;
        symbol_ = c;
        ++pos_;
    } else {
        fail("Invalid character (code " + std::to_string(static_cast<unsigned char>(c)) + ")");
    }
}

// Names may be dotted paths: Font.Name, P.SyntaxBlocks.
void TTextFormReader::scanIdentifier()
{
    const std::size_t start = pos_;
    for (;;) {
        while (!atEnd() && isIdentChar(text_[pos_])) ++pos_;
        // A dot belongs to the name only when another name part follows. In "Font.Name" the loop
        // goes round again; in "Font.1" the token ends at "Font".
        if (peek() != '.' || !isIdentStart(peek(1))) break;
        ++pos_;
    }
    type_ = TTokenType::Identifier;
    tokenText_.assign(text_.substr(start, pos_ - start));
}

void TTextFormReader::scanNumber()
{
    const bool negative = peek() == '-';
    if (negative) ++pos_;
    hexInteger_ = peek() == '$';
    if (hexInteger_) {
        scanHexInteger();
        // The magnitude is at most the int64_t maximum, so negating it cannot overflow. "-$FF"
        // gives -255.
        if (negative) integer_ = -integer_;
        return;
    }
    // The sign stays in the digits given to from_chars, so -9223372036854775808 is read although
    // its positive counterpart is out of range.
    const std::size_t start = negative ? pos_ - 1 : pos_;
    while (isDigit(peek())) ++pos_;
    bool isFloat = false;
    if (peek() == '.' && isDigit(peek(1))) {
        isFloat = true;
        ++pos_;
        while (isDigit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
        const std::size_t sign = (peek(1) == '+' || peek(1) == '-') ? 1 : 0;
        // The exponent is taken only with a digit in it. For "2e-3", sign is 1 and the digit is
        // found two places on; for "2e" nothing is consumed and the "e" is refused below.
        if (isDigit(peek(1 + sign))) {
            isFloat = true;
            pos_ += 1 + sign;
            while (isDigit(peek())) ++pos_;
        }
    }
    // A number must not run into a name or a second dot: "12ab", "1." and "1.5.2" all fail here
    // instead of splitting into two tokens.
    if (isIdentChar(peek()) || peek() == '.') fail("Invalid number");
    const std::string_view digits = text_.substr(start, pos_ - start);
    const char* first = digits.data();
    // from_chars does not take a leading "+" but does take "-".
    if (isFloat) {
        const auto [end, error] = std::from_chars(first, first + digits.size(), float_);
        if (error != std::errc()) fail("Number out of range");
        type_ = TTokenType::Float;
    } else {
        const auto [end, error] = std::from_chars(first, first + digits.size(), integer_);
        if (error != std::errc()) fail("Number out of range");
        type_ = TTokenType::Integer;
    }
}

void TTextFormReader::scanHexInteger()
{
    ++pos_;  // the dollar sign
    uint64_t value = 0;
    int digits = 0;
    for (int digit = hexDigitValue(peek()); digit >= 0; digit = hexDigitValue(peek())) {
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) fail("Number out of range");
        ++digits;
        ++pos_;
    }
    // Refuses a bare "$" and digits followed by other name characters, as in "$FG".
    if (digits == 0 || isIdentChar(peek())) fail("Invalid hexadecimal number");
    type_ = TTokenType::Integer;
    integer_ = static_cast<int64_t>(value);
}

// Quoted runs and #codes written next to each other form one text.
void TTextFormReader::scanString()
{
    type_ = TTokenType::String;
    tokenText_.clear();
    // 'abc'#13'def' takes three rounds that append to the same token text. A blank between the
    // pieces ends the token, and then "+" is needed to join them.
    while (peek() == '\'' || peek() == '#') {
        if (peek() == '\'')
            scanQuotedRun();
        else
            scanCharacterCode();
    }
}

void TTextFormReader::scanQuotedRun()
{
    ++pos_;
    for (;;) {
        // The end is tested apart from peek(), which returns NUL there and could not be told from
        // a NUL byte inside the text.
        if (atEnd() || peek() == '\r' || peek() == '\n') fail("Unterminated text");
        const char c = text_[pos_++];
        if (c != '\'') {
            tokenText_ += c;
        } else if (peek() == '\'') {
            tokenText_ += '\'';
            ++pos_;
        } else {
            return;
        }
    }
}

// #65 or #$41; the text is 8-bit, so codes above 255 are refused.
void TTextFormReader::scanCharacterCode()
{
    ++pos_;
    const bool hex = peek() == '$';
    if (hex) ++pos_;
    int code = 0;
    int digits = 0;
    for (;;) {
        const int digit = hex ? hexDigitValue(peek()) : (isDigit(peek()) ? peek() - '0' : -1);
        if (digit < 0) break;
        code = code * (hex ? 16 : 10) + digit;
        // Tested at each digit, so the code is at most 255 before the next multiplication and
        // cannot overflow, however many digits follow.
        if (code > 255) fail("Character code out of range");
        ++digits;
        ++pos_;
    }
    if (digits == 0) fail("Character code expected");
    tokenText_ += static_cast<char>(code);
}
