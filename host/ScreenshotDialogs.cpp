#include "ScreenshotDialogs.h"

namespace {

// One line a dialog: its name, the process that opens it, the buttons that
// lead to it.
constexpr TScreenshotDialog screenshotDialogs[] = {
    {"Find", "TextEdit:Find"},
    {"Replace", "TextEdit:FindAndReplace"},
    {"GotoLine", "TextEdit:GotoLineNumber"},
    {"Preferences", "TextEdit:SetupPreferences"},
    {"PrintOptions", "TextEdit:SetupPrinter"},
    {"LanguageSetup", "TextEdit:SetupLanguage"},
    {"Associations", "TextEdit:SetupLanguage", "Associations"},
    {"SyntaxScheme", "TextEdit:EditSyntax"},
    {"CodeTemplates", "TextEdit:SetupLanguage", "Templates"},
    {"MessageBox", "TextEdit:ReloadTextFile"},
};

}  // namespace

std::span<const TScreenshotDialog> ScreenshotDialogs()
{
    return screenshotDialogs;
}
