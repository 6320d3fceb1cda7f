/*
 * Keeps the one shared set of text editor options and moves it between memory and the INI file.
 * Tables pair each key name with a pointer to the field it fills, and ReadField and WriteField
 * pick the INI routine from that field's type; the font and the encoding of new files get separate
 * handling. CreateGlobalPreferences must run before loading or saving, since both reach the
 * instance through GlobalPreferences. Loading chooses between the current section and an older
 * one, while saving writes the current one only. The INI routines need their file set beforehand.
 */
#include "preferences/EditorPreferences.h"

#include "platform/win/AnsiText.h"
#include "platform/win/Folders.h"
#include "preferences/IniRoutines.h"

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <variant>

namespace {

constexpr std::string_view CurrentSection = "Text Preferences";
constexpr std::string_view OlderSection = "TextEditorPreferences";

using T = TTextEditorPreferences;
using TField = std::variant<bool T::*, int32_t T::*, TShortText T::*, double T::*>;

// One stored key and the field behind it. The member pointer's type decides how the value is
// encoded, so changing a field's type also changes what its key holds in the file.
struct TKey {
    std::string_view name;
    TField field;
};

// The keys before the font ones, in the order they are read and written.
// With the font, KeyMapping and NewFileEncoding they cover every field, which
// Assign relies on.
const std::array<TKey, 33> CurrentKeys = {{
    {"InsertMode", &T::InsertMode},
    {"AutoIndentMode", &T::AutoIndentMode},
    {"SmartTab", &T::SmartTab},
    {"BackspaceUnindents", &T::BackspaceUnindents},
    {"ShowLineNumbers", &T::ShowLineNumbers},
    {"GroupUndo", &T::GroupUndo},
    {"CursorBeyondEOF", &T::CursorBeyondEOF},
    {"CursorBeyondEOL", &T::CursorBeyondEOL},
    {"PersistentBlocks", &T::PersistentBlocks},
    {"OverwriteBlocks", &T::OverwriteBlocks},
    {"DoubleClickLine", &T::DoubleClickLine},
    {"FindTextAtCursor", &T::FindTextAtCursor},
    {"UnseSyntaxHighlighting", &T::SyntaxHighlight},  // the stored files spell it so
    {"OverwriteCursorAsBlock", &T::OverwriteCursorAsBlock},
    {"UseTabCharacter", &T::UseTabCharacter},
    {"CursorOnTabs", &T::CursorOnTabs},
    {"OptimalFill", &T::OptimalFill},
    {"DisableDragging", &T::DisableDragging},
    {"UseSpecialSymbols", &T::UseSpecialSymbols},
    {"WindowColor", &T::WindowColor},
    {"BlockIndent", &T::BlockIndent},
    {"TabStops", &T::TabStops},
    {"WordWrap", &T::WordWrap},
    {"WrapAtMargin", &T::WrapAtMargin},
    {"VisibleMargin", &T::VisibleMargin},
    {"MarginWidth", &T::MarginWidth},
    {"PrintHeader", &T::PrintHeader},
    {"PrintLineNumbers", &T::PrintLineNumbers},
    {"PrintSyntax", &T::PrintSyntax},
    {"PrintInColour", &T::PrintInColour},
    {"ShowPrintProgress", &T::ShowPrintProgress},
    {"WrapLinesForPrinting", &T::WrapLinesForPrinting},
    {"PrintIndent", &T::PrintIndent},
}};

// A key of our own beyond the known file: present only while it differs from
// the default, so that a file saved with the defaults stays the known one.
const TKey NewFileEncodingKey{"NewFileEncoding", &T::NewFileEncoding};


// Here SyntaxHighlight is stored under its own name, unlike in CurrentKeys. Fields without an
// entry keep their value when this section is read. The array size must match the list: a spare
// element would hold a null member pointer, which ReadField would then use.
const std::array<TKey, 7> OlderKeys = {{
    {"InsertMode", &T::InsertMode},
    {"AutoIndentMode", &T::AutoIndentMode},
    {"BackspaceUnindents", &T::BackspaceUnindents},
    {"OverwriteBlocks", &T::OverwriteBlocks},
    {"SyntaxHighlight", &T::SyntaxHighlight},
    {"GroupUndo", &T::GroupUndo},
    {"WindowColor", &T::WindowColor},
}};

struct TStyleKey {
    std::string_view name;
    TFontStyle style;
};

// Each style is a separate boolean key in the file but one bit of Font.Style in memory.
const std::array<TStyleKey, 4> StyleKeys = {{
    {"FontBold", fsBold},
    {"FontItalic", fsItalic},
    {"FontUnderline", fsUnderline},
    {"FontStrikeOut", fsStrikeOut},
}};

// A stored font size or height beyond this is damage: the font stays as it
// was rather than taking a clamped measure.
constexpr int32_t MaxFontMeasure = std::numeric_limits<int32_t>::max() / ScreenPixelsPerInch;

// The range is symmetric because heights may be negative as well as positive; within it, a measure
// times ScreenPixelsPerInch still fits an int32_t.
bool IsFontMeasure(int32_t value) { return value >= -MaxFontMeasure && value <= MaxFontMeasure; }

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the lambda whose parameter matches the member pointer held. A new type in TField needs a lambda
// in both visits, or they do not compile.
template <typename... F>
struct TOverloaded : F... {
    using F::operator()...;
};
// Lets TOverloaded{...} take its base types from the lambdas passed to it.
template <typename... F>
TOverloaded(F...) -> TOverloaded<F...>;

// Passes the field's present value as the default, so a missing key changes nothing: a MarginWidth
// of 80 stays 80 when its key is absent or empty.
void ReadField(T& preferences, std::string_view section, const TKey& key)
{
    std::visit(TOverloaded{
                   [&](bool T::*field) { preferences.*field = ReadIniBoolean(section, key.name, preferences.*field); },
                   [&](int32_t T::*field) { preferences.*field = ReadIniInteger(section, key.name, preferences.*field); },
                   [&](TShortText T::*field) {
                       // Text differs from the other types: a key that is present with an empty
                       // value empties the field.
                       preferences.*field = ReadIniString(section, key.name, (preferences.*field).str());
                   },
                   [&](double T::*field) { preferences.*field = ReadIniReal(section, key.name, preferences.*field); },
               },
               key.field);
}

// The counterpart of ReadField, with the same choice by type. Reals lose precision on the way out:
// a PrintIndent of 1.5 is stored as 1.50, with two decimals at most.
void WriteField(const T& preferences, std::string_view section, const TKey& key)
{
    std::visit(TOverloaded{
                   [&](bool T::*field) { WriteIniBoolean(section, key.name, preferences.*field); },
                   [&](int32_t T::*field) { WriteIniInteger(section, key.name, preferences.*field); },
                   [&](TShortText T::*field) { WriteIniString(section, key.name, (preferences.*field).str()); },
                   [&](double T::*field) { WriteIniReal(section, key.name, preferences.*field); },
               },
               key.field);
}

void WriteNewFileEncoding(const T& preferences)
{
    // A fresh instance supplies the default, so a change in SetDefaults also changes which value
    // is left out of the file.
    if (preferences.NewFileEncoding == T().NewFileEncoding)
        DeleteIniKey(CurrentSection, NewFileEncodingKey.name);
    else
        WriteField(preferences, CurrentSection, NewFileEncodingKey);
}

// A stored size wins over the stored height; without one the height stands.
void ReadFont(TFont& font, std::string_view section, bool replaceStyle)
{
    font.Color = ReadIniInteger(section, "FontColor", font.Color);
    if (const int32_t height = ReadIniInteger(section, "FontHeight", font.Height); IsFontMeasure(height))
        font.Height = height;
    font.Name = ReadIniString(section, "FontName", font.Name);
    // A byte above fpFixed names no pitch, so the font keeps the one it has.
    if (const uint8_t pitch = ReadIniByte(section, "FontPitch", static_cast<uint8_t>(font.Pitch));
        pitch <= static_cast<uint8_t>(TFontPitch::fpFixed))
        font.Pitch = static_cast<TFontPitch>(pitch);
    // Set even when it matches the height's size: sizes and heights do not
    // round-trip, and Assign copies by size.
    constexpr int32_t missing = std::numeric_limits<int32_t>::min();
    if (const int32_t size = ReadIniInteger(section, "FontSize", missing); size != missing && IsFontMeasure(size))
        font.SetSize(size);
    // With the style cleared first, the stored keys alone decide it, and a missing key turns its
    // style off. Without that, keys can only add: a font already bold stays bold even when
    // FontBold is False.
    if (replaceStyle)
        font.Style = 0;
    for (const TStyleKey& key : StyleKeys)
        if (ReadIniBoolean(section, key.name, false))
            font.Style |= key.style;
}

// Writes both height and size; ReadFont applies the size last. Styles that are off are written
// too, as False, so the section states all four.
void WriteFont(const TFont& font, std::string_view section)
{
    WriteIniInteger(section, "FontColor", font.Color);
    WriteIniInteger(section, "FontHeight", font.Height);
    WriteIniString(section, "FontName", font.Name);
    WriteIniByte(section, "FontPitch", static_cast<uint8_t>(font.Pitch));
    WriteIniInteger(section, "FontSize", font.Size());
    for (const TStyleKey& key : StyleKeys)
        WriteIniBoolean(section, key.name, (font.Style & key.style) != 0);
}

// Holds null until CreateGlobalPreferences and again after FreeGlobalPreferences. Being a local
// static, it is constructed on first use, whatever the order in which other files' statics are set
// up.
std::unique_ptr<TTextEditorPreferences>& GlobalInstance()
{
    static std::unique_ptr<TTextEditorPreferences> instance;
    return instance;
}

}  // namespace

// The constructor relies on this for the first value of the plain fields, which have no
// initialisers of their own. A new field needs a line here, and an entry in CurrentKeys if it is
// to be saved and copied.
void TTextEditorPreferences::SetDefaults()
{
    InsertMode = true;
    AutoIndentMode = true;
    SmartTab = false;
    BackspaceUnindents = true;
    ShowLineNumbers = false;
    GroupUndo = true;
    CursorBeyondEOF = true;
    CursorBeyondEOL = true;
    PersistentBlocks = false;
    OverwriteBlocks = true;
    DoubleClickLine = false;
    FindTextAtCursor = false;
    SyntaxHighlight = true;
    OverwriteCursorAsBlock = false;
    UseTabCharacter = false;
    CursorOnTabs = false;
    OptimalFill = false;
    DisableDragging = false;
    UseSpecialSymbols = false;
    BlockIndent = 1;
    TabStops = "4,7";
    WindowColor = RGBColor(255, 255, 232);
    Font.Color = clWindowText;
    Font.Name = "Courier New";
    Font.Pitch = TFontPitch::fpDefault;
    Font.SetSize(10);
    Font.Style = 0;
    WordWrap = false;
    WrapAtMargin = false;
    VisibleMargin = false;
    MarginWidth = 80;
    KeyMapping = "Default";
    NewFileEncoding = "UTF-8";
    PrintHeader = true;
    PrintLineNumbers = false;
    PrintSyntax = true;
    PrintInColour = false;
    ShowPrintProgress = true;
    WrapLinesForPrinting = false;
    PrintIndent = 0.0;
}

// Runs through CurrentKeys with one member pointer for both sides, so a field added to that table
// is copied without a change here. Fields outside the table must be copied by hand below.
void TTextEditorPreferences::Assign(const TTextEditorPreferences& source)
{
    if (&source == this)
        return;
    for (const TKey& key : CurrentKeys)
        std::visit([&](auto field) { this->*field = source.*field; }, key.field);
    KeyMapping = source.KeyMapping;
    NewFileEncoding = source.NewFileEncoding;
    Font.Color = source.Font.Color;
    Font.Name = source.Font.Name;
    Font.Pitch = source.Font.Pitch;
    Font.SetSize(source.Font.Size());
    Font.Style = source.Font.Style;
}

TTextEditorPreferences& GlobalPreferences()
{
    // Fails loudly instead of creating the instance on demand, which keeps its lifetime in the
    // hands of the create and free calls.
    if (!GlobalInstance())
        throw std::logic_error("GlobalPreferences used outside CreateGlobalPreferences/FreeGlobalPreferences");
    return *GlobalInstance();
}

// A second call replaces the instance with one holding the defaults, and references obtained
// earlier then dangle.
void CreateGlobalPreferences() { GlobalInstance() = std::make_unique<TTextEditorPreferences>(); }

// Ends the life of references handed out by GlobalPreferences; calling it with no instance does
// nothing.
void FreeGlobalPreferences() { GlobalInstance().reset(); }

std::string PreferencesFileName()
{
    return MakerDataFolder() + "/TextEditQuillon.INI";
}

void LoadPreferences()
{
    TTextEditorPreferences& preferences = GlobalPreferences();
    // One key in the current section is enough to select it. Keys missing there are not looked up
    // in the older section, so the two are never mixed, and after a successful save the older one
    // is no longer consulted.
    const bool current = IniSectionExists(CurrentSection);
    const std::string_view section = current ? CurrentSection : OlderSection;
    const std::span<const TKey> keys = current ? std::span<const TKey>(CurrentKeys) : std::span<const TKey>(OlderKeys);
    for (const TKey& key : keys)
        ReadField(preferences, section, key);
    ReadField(preferences, CurrentSection, NewFileEncodingKey);
    ReadFont(preferences.Font, section, current);
}

void SavePreferences()
{
    const TTextEditorPreferences& preferences = GlobalPreferences();
    // Each key is a write of its own and failures are not reported, so the keys do not reach the
    // file as one unit.
    for (const TKey& key : CurrentKeys)
        WriteField(preferences, CurrentSection, key);
    WriteFont(preferences.Font, CurrentSection);
    WriteNewFileEncoding(preferences);
}

bool ReloadPreferencesOnChange(std::string_view notifyingModuleName, std::string_view ownModuleName)
{
    // The module that sent the notification already holds the new values, having assigned and
    // saved them in ConfirmEditedPreferences, so it has nothing to read.
    if (AnsiSameText(notifyingModuleName, ownModuleName))
        return false;
    LoadPreferences();
    return true;
}
