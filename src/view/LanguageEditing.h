#pragma once

#include "platform/vcl/Graphics.h"

#include <functional>
#include <string>

class TLanguageManager;

// The language dialogs a text window's commands open on the languages of
// its text storage. The index file is written only when a dialog changed
// what it records, so looking at the languages writes nothing.

// The scheme editor on the scheme file of the extension's language, saved
// when confirmed; says so when the extension has no language.
void EditSchemeOfExtension(TLanguageManager& manager, const std::string& extension, TColor fontColor,
                           TColor backColor);
// The language setup dialog; schemeSaved runs whenever a scheme edited from
// it is saved.
void EditLanguageSetup(TLanguageManager& manager, const std::string& extension, TColor fontColor,
                       TColor backColor, std::function<void()> schemeSaved);
