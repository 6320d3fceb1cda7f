/*
 * Turns comma text into words and back. Splitting moves one shared position through the text, each
 * helper starting where the last one stopped. Joining quotes the words that splitting would
 * otherwise break up or misread.
 */
#include "syntax/CommaText.h"

#include <algorithm>

namespace {

constexpr char kQuote = '"';

bool IsBlankOrControl(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// Reads a quoted word starting at the opening quote; an unclosed quote runs
// to the end of the text.
std::string ReadQuoted(std::string_view text, size_t& at)
{
    std::string word;
    ++at;
    while (at < text.size()) {
        const char c = text[at++];
        if (c != kQuote) {
            word += c;
        } else if (at < text.size() && text[at] == kQuote) {
            // A doubled quote stands for one: "a""b" reads as a"b.
            word += kQuote;
            ++at;
        } else {
            break;
        }
    }
    return word;
}

std::string ReadPlain(std::string_view text, size_t& at)
{
    const size_t start = at;
    // The cast keeps bytes from 128 up from ending a word where char is signed.
    while (at < text.size() && static_cast<unsigned char>(text[at]) > 32 && text[at] != ',')
        ++at;
    return std::string(text.substr(start, at - start));
}

void SkipBlanks(std::string_view text, size_t& at)
{
    while (at < text.size() && IsBlankOrControl(text[at]))
        ++at;
}

bool NeedsQuotes(const std::string& word)
{
    return std::any_of(word.begin(), word.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 32 || c == ',' || c == kQuote;
    });
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text)
{
    // A zero byte ends the text, as it ends a zero-terminated one.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> words;
    size_t at = 0;
    SkipBlanks(text, at);
    while (at < text.size()) {
        // Every pass moves on: a plain read is empty only at a comma, which is consumed below, so
        // a,,b gives a, an empty word and b.
        words.push_back(text[at] == kQuote ? ReadQuoted(text, at) : ReadPlain(text, at));
        SkipBlanks(text, at);
        if (at < text.size() && text[at] == ',') {
            // A comma as the very last character still has an empty word after it: "a," gives two
            // words.
            if (at + 1 == text.size())
                words.emplace_back();
            ++at;
            SkipBlanks(text, at);
        }
    }
    return words;
}

std::string JoinCommaText(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        // Compared by address, so a later word equal to the first still gets its comma.
        if (&word != &words.front())
            text += ',';
        if (!NeedsQuotes(word)) {
            text += word;
            continue;
        }
        text += kQuote;
        for (char c : word) {
            text += c;
            if (c == kQuote)
                text += kQuote;
        }
        text += kQuote;
    }
    return text;
}
