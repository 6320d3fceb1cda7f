/*
 * Orders keywords for display and converts them to and from the text of a keyword file.
 * KeywordCompare walks two words side by side and hands runs of digits to CompareDigitRuns.
 * SortedKeywords uses that order, while ReadKeywordText sorts by plain upper-case text.
 */
#include "languages/dialogs/KeywordOrder.h"

#include "framework/TextUtilities.h"
#include "syntax/CommaText.h"

#include <algorithm>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char LowerASCII(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Compares the digit runs starting at a[i] and b[j] and moves past them.
int CompareDigitRuns(std::string_view a, size_t& i, std::string_view b, size_t& j)
{
    const auto skipZeros = [](std::string_view text, size_t& at) {
        // Stops before the last digit, so "007" becomes "7" and "000" keeps one "0".
        while (at + 1 < text.size() && text[at] == '0' && IsDigit(text[at + 1]))
            ++at;
    };
    const size_t startA = i;
    const size_t startB = j;
    skipZeros(a, i);
    skipZeros(b, j);
    const size_t digitsA = static_cast<size_t>(std::find_if_not(a.begin() + i, a.end(), IsDigit) - a.begin()) - i;
    const size_t digitsB = static_cast<size_t>(std::find_if_not(b.begin() + j, b.end(), IsDigit) - b.begin()) - j;
    // Without leading zeros the longer run is the larger number: "10" has two digits and beats
    // "9". Runs of equal length compare as text, so no number is built and long runs cannot
    // overflow.
    int result = Sign(static_cast<int>(digitsA) - static_cast<int>(digitsB));
    if (result == 0)
        result = Sign(a.substr(i, digitsA).compare(b.substr(j, digitsB)));
    i += digitsA;
    j += digitsB;
    // Equal values are told apart by the whole run, zeros included: for "x01" against "x1" that is
    // 2 against 1, so "x01" comes after.
    if (result == 0)
        result = Sign(static_cast<int>(i - startA) - static_cast<int>(j - startB));
    return result;
}

}  // namespace

int KeywordCompare(std::string_view a, std::string_view b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            if (const int result = CompareDigitRuns(a, i, b, j))
                return result;
            continue;
        }
        // As unsigned values, bytes above 127 sort after the ASCII characters whether or not char
        // is signed.
        const auto ca = static_cast<unsigned char>(LowerASCII(a[i]));
        const auto cb = static_cast<unsigned char>(LowerASCII(b[j]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // One word is used up here. The one with characters left comes after, as "abc" after "ab".
    return Sign(static_cast<int>(a.size() - i) - static_cast<int>(b.size() - j));
}

std::vector<std::string> SortedKeywords(std::string_view commaText)
{
    std::vector<std::string> words = SplitCommaText(commaText);
    // Words that differ only in case compare equal, and the stable sort keeps them in their given
    // order.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return KeywordCompare(a, b) < 0; });
    return words;
}

std::vector<std::string> ReadKeywordText(std::string_view text)
{
    std::vector<std::string> words = SplitCommaText(text);
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    const auto caseless = [](const std::string& a, const std::string& b) {
        return UpperCaseASCII(a) < UpperCaseASCII(b);
    };
    // The sort must come before std::unique, which drops only neighbouring duplicates. As it is
    // stable, the spelling that came first in the text is kept: "If if" leaves "If".
    std::stable_sort(words.begin(), words.end(), caseless);
    words.erase(std::unique(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
                    return TextEquals(a, b);
                }),
                words.end());
    return words;
}

std::string WriteKeywordText(const std::vector<std::string>& keywords)
{
    std::string text;
    for (const std::string& keyword : keywords)
        text += keyword + "\n";
    return text;
}
