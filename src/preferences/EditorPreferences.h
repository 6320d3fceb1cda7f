#pragma once

#include "platform/vcl/Graphics.h"
#include "preferences/ShortText.h"

#include <cstdint>
#include <string>
#include <string_view>

// The editor options that every text window shares. Each editor control keeps
// a private copy; copies are made with Assign, never by C++ copying.
class TTextEditorPreferences {
public:
    TTextEditorPreferences() { SetDefaults(); }
    TTextEditorPreferences(const TTextEditorPreferences&) = delete;
    TTextEditorPreferences& operator=(const TTextEditorPreferences&) = delete;

    void SetDefaults();
    // Copies every field, KeyMapping included; the font by colour, name,
    // pitch, size and style, so its height follows from the size.
    void Assign(const TTextEditorPreferences& source);

    bool InsertMode;
    bool AutoIndentMode;
    bool SmartTab;
    bool BackspaceUnindents;
    bool ShowLineNumbers;
    bool GroupUndo;
    bool CursorBeyondEOF;
    bool CursorBeyondEOL;
    bool PersistentBlocks;
    bool OverwriteBlocks;
    bool DoubleClickLine;
    bool FindTextAtCursor;
    bool SyntaxHighlight;
    bool OverwriteCursorAsBlock;
    bool UseTabCharacter;
    bool CursorOnTabs;
    bool OptimalFill;
    bool DisableDragging;
    bool UseSpecialSymbols;
    int32_t BlockIndent;
    TShortText TabStops;  // tab stop columns, "4,7", handed to the editor unchanged
    TColor WindowColor;   // background behind the text
    TFont Font;
    bool WordWrap;
    bool WrapAtMargin;  // wrap at the margin rather than the window; only with WordWrap
    bool VisibleMargin;
    int32_t MarginWidth;
    TShortText KeyMapping;  // key binding set; in memory only, never in the file
    bool PrintHeader;
    bool PrintLineNumbers;
    bool PrintSyntax;
    bool PrintInColour;
    bool ShowPrintProgress;
    bool WrapLinesForPrinting;
    double PrintIndent;  // left print margin in inches
    TShortText NewFileEncoding;  // "UTF-8" or "Latin-1": how a new document is written; saved only when not the default
};

// The process-wide preferences. The library's load/unload object calls
// CreateGlobalPreferences at load (after the dialog placement rules) and
// FreeGlobalPreferences at unload (before removing them). GlobalPreferences
// between the two; outside them it throws std::logic_error.
TTextEditorPreferences& GlobalPreferences();
void CreateGlobalPreferences();
void FreeGlobalPreferences();

// The preferences file in the application-data folder, "Quorel" below it
// created when missing. The text module passes it to SetProfileFile
// (preferences/IniRoutines.h) before the first LoadPreferences.
std::string PreferencesFileName();

// Reads GlobalPreferences from the section "Text Preferences", or when that
// holds no key from the older "TextEditorPreferences". Missing keys leave
// their fields as they are.
void LoadPreferences();
// Writes GlobalPreferences to "Text Preferences"; the older section stays.
void SavePreferences();

// The answer to a code-5 (editor settings changed) notification: reloads the
// file when the notifying document's module is not this one (module names
// compared without regard to case). Returns whether it reloaded.
bool ReloadPreferencesOnChange(std::string_view notifyingModuleName, std::string_view ownModuleName);
