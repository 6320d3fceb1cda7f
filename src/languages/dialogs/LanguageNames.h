#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// A name the language setup takes: not blank once trimmed, none of the ten
// characters of InvalidLanguageNameMessage, and one the language manager can
// give files and an index key.
bool IsValidLanguageNameText(std::string_view name);
std::string InvalidLanguageNameMessage();

// A language name as the user sees it: UTF-8 when its bytes are UTF-8, else
// Latin-1, so that every byte shows as a character. A name the user types
// is UTF-8, as the file names made from it are.
QString LanguageNameText(std::string_view name);
std::string LanguageNameOf(const QString& text);

// The associations edit's comma text and back.
std::vector<std::string> ReadAssociationText(std::string_view text);
std::string AssociationText(const std::vector<std::string>& extensions);

// A sorted list of extensions without duplicates, both without regard to
// case; answers the position of `extension` after adding it.
int AddSortedExtension(std::vector<std::string>& list, const std::string& extension);
