/*
 * Checks language names, converts them between stored bytes and shown text, and turns the
 * extension list of a language into comma text and back. The functions share no state, and the
 * sorted list belongs to the caller.
 */
#include "languages/dialogs/LanguageNames.h"

#include "framework/TextUtilities.h"
#include "languages/LanguageManager.h"
#include "platform/vcl/qt/QtText.h"
#include "syntax/CommaText.h"

#include <algorithm>

namespace {

constexpr std::string_view forbiddenCharacters = ".\\/:*?\"><|";

bool CaselessLess(const std::string& a, const std::string& b)
{
    // Must order names the way TextEquals matches them, since AddSortedExtension uses both on one
    // list.
    return UpperCaseASCII(a) < UpperCaseASCII(b);
}

}  // namespace

bool IsValidLanguageNameText(std::string_view name)
{
    return !TrimmedView(name).empty() && name.find_first_of(forbiddenCharacters) == std::string_view::npos &&
           IsValidLanguageName(name);
}

std::string InvalidLanguageNameMessage()
{
    std::string message = "Language names cannot contain any of the following characters:\n";
    for (const char c : forbiddenCharacters) {
        message += c;
        message += ' ';
    }
    return message;
}

QString LanguageNameText(std::string_view name)
{
    return ToQString(name, EncodingOf(name));
}

std::string LanguageNameOf(const QString& text)
{
    return FromQString(text, TTextEncoding::Utf8);
}

std::vector<std::string> ReadAssociationText(std::string_view text)
{
    std::vector<std::string> extensions = SplitCommaText(text);
    // Pieces of nothing but blanks, as between two commas, are dropped.
    std::erase_if(extensions, [](const std::string& extension) { return TrimmedView(extension).empty(); });
    return extensions;
}

std::string AssociationText(const std::vector<std::string>& extensions)
{
    return JoinCommaText(extensions);
}

// The list must already be in CaselessLess order. Adding "CPP" to "c", "h" inserts it at 1; adding
// "H" instead changes nothing and answers 1, the place of "h".
int AddSortedExtension(std::vector<std::string>& list, const std::string& extension)
{
    const auto at = std::lower_bound(list.begin(), list.end(), extension, CaselessLess);
    if (at != list.end() && TextEquals(*at, extension))
        return static_cast<int>(at - list.begin());
    return static_cast<int>(list.insert(at, extension) - list.begin());
}
