/*
 * Holds the tables that pair numbers with identifiers for colours, character sets, font pitches
 * and font styles, and the searches over them. The accessors hand out spans of constant arrays,
 * which stay valid for the whole run of the program. IntToIdent and IdentToInt walk such a span
 * from the front, so the first match decides, and both report a missing entry as nullopt, leaving
 * the fallback to the caller.
 */
#include "platform/vcl/Graphics.h"

#include <algorithm>
#include <array>

namespace {

// A colour constant added to the header needs an entry here to be found by name. Colours outside
// the table have no identifier: RGBColor(1, 2, 3) gives nullopt.
constexpr std::array colorIdents{
    TIdentMapEntry{clBlack, "clBlack"},
    TIdentMapEntry{clMaroon, "clMaroon"},
    TIdentMapEntry{clGreen, "clGreen"},
    TIdentMapEntry{clOlive, "clOlive"},
    TIdentMapEntry{clNavy, "clNavy"},
    TIdentMapEntry{clPurple, "clPurple"},
    TIdentMapEntry{clTeal, "clTeal"},
    TIdentMapEntry{clGray, "clGray"},
    TIdentMapEntry{clSilver, "clSilver"},
    TIdentMapEntry{clRed, "clRed"},
    TIdentMapEntry{clLime, "clLime"},
    TIdentMapEntry{clYellow, "clYellow"},
    TIdentMapEntry{clBlue, "clBlue"},
    TIdentMapEntry{clFuchsia, "clFuchsia"},
    TIdentMapEntry{clAqua, "clAqua"},
    TIdentMapEntry{clWhite, "clWhite"},
    TIdentMapEntry{clMoneyGreen, "clMoneyGreen"},
    TIdentMapEntry{clSkyBlue, "clSkyBlue"},
    TIdentMapEntry{clCream, "clCream"},
    TIdentMapEntry{clMedGray, "clMedGray"},
    TIdentMapEntry{clScrollBar, "clScrollBar"},
    TIdentMapEntry{clBackground, "clBackground"},
    TIdentMapEntry{clActiveCaption, "clActiveCaption"},
    TIdentMapEntry{clInactiveCaption, "clInactiveCaption"},
    TIdentMapEntry{clMenu, "clMenu"},
    TIdentMapEntry{clWindow, "clWindow"},
    TIdentMapEntry{clWindowFrame, "clWindowFrame"},
    TIdentMapEntry{clMenuText, "clMenuText"},
    TIdentMapEntry{clWindowText, "clWindowText"},
    TIdentMapEntry{clCaptionText, "clCaptionText"},
    TIdentMapEntry{clActiveBorder, "clActiveBorder"},
    TIdentMapEntry{clInactiveBorder, "clInactiveBorder"},
    TIdentMapEntry{clAppWorkSpace, "clAppWorkSpace"},
    TIdentMapEntry{clHighlight, "clHighlight"},
    TIdentMapEntry{clHighlightText, "clHighlightText"},
    TIdentMapEntry{clBtnFace, "clBtnFace"},
    TIdentMapEntry{clBtnShadow, "clBtnShadow"},
    TIdentMapEntry{clGrayText, "clGrayText"},
    TIdentMapEntry{clBtnText, "clBtnText"},
    TIdentMapEntry{clInactiveCaptionText, "clInactiveCaptionText"},
    TIdentMapEntry{clBtnHighlight, "clBtnHighlight"},
    TIdentMapEntry{cl3DDkShadow, "cl3DDkShadow"},
    TIdentMapEntry{cl3DLight, "cl3DLight"},
    TIdentMapEntry{clInfoText, "clInfoText"},
    TIdentMapEntry{clInfoBk, "clInfoBk"},
    TIdentMapEntry{clHotLight, "clHotLight"},
    TIdentMapEntry{clGradientActiveCaption, "clGradientActiveCaption"},
    TIdentMapEntry{clGradientInactiveCaption, "clGradientInactiveCaption"},
    TIdentMapEntry{clMenuHighlight, "clMenuHighlight"},
    TIdentMapEntry{clMenuBar, "clMenuBar"},
    TIdentMapEntry{clNone, "clNone"},
    TIdentMapEntry{clDefault, "clDefault"},
};

// The values have gaps, so an entry is found by search and its position in the table means
// nothing.
constexpr std::array charsetIdents{
    TIdentMapEntry{ANSI_CHARSET, "ANSI_CHARSET"},
    TIdentMapEntry{DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    TIdentMapEntry{SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    TIdentMapEntry{MAC_CHARSET, "MAC_CHARSET"},
    TIdentMapEntry{SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    TIdentMapEntry{HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    TIdentMapEntry{JOHAB_CHARSET, "JOHAB_CHARSET"},
    TIdentMapEntry{GB2312_CHARSET, "GB2312_CHARSET"},
    TIdentMapEntry{CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    TIdentMapEntry{GREEK_CHARSET, "GREEK_CHARSET"},
    TIdentMapEntry{TURKISH_CHARSET, "TURKISH_CHARSET"},
    TIdentMapEntry{HEBREW_CHARSET, "HEBREW_CHARSET"},
    TIdentMapEntry{ARABIC_CHARSET, "ARABIC_CHARSET"},
    TIdentMapEntry{BALTIC_CHARSET, "BALTIC_CHARSET"},
    TIdentMapEntry{RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    TIdentMapEntry{THAI_CHARSET, "THAI_CHARSET"},
    TIdentMapEntry{EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    TIdentMapEntry{OEM_CHARSET, "OEM_CHARSET"},
};

// The casts are needed because a scoped enum does not convert to int32_t by itself.
constexpr std::array fontPitchIdents{
    TIdentMapEntry{static_cast<int32_t>(TFontPitch::fpDefault), "fpDefault"},
    TIdentMapEntry{static_cast<int32_t>(TFontPitch::fpVariable), "fpVariable"},
    TIdentMapEntry{static_cast<int32_t>(TFontPitch::fpFixed), "fpFixed"},
};

// Each entry is a single bit, not a set. Bold and italic together are 3, which matches no entry,
// so a set has to be taken apart bit by bit before it is looked up.
constexpr std::array fontStyleIdents{
    TIdentMapEntry{fsBold, "fsBold"},
    TIdentMapEntry{fsItalic, "fsItalic"},
    TIdentMapEntry{fsUnderline, "fsUnderline"},
    TIdentMapEntry{fsStrikeOut, "fsStrikeOut"},
};

}  // namespace

// Folds A to Z alone, so the result does not depend on the locale, and bytes from 0x80 up must
// match exactly. Names of different length are unequal: "clRed" equals "CLRED" but not "clRe".
bool SameIdent(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

std::span<const TIdentMapEntry> ColorIdents() { return colorIdents; }
std::span<const TIdentMapEntry> CharsetIdents() { return charsetIdents; }
std::span<const TIdentMapEntry> FontPitchIdents() { return fontPitchIdents; }
std::span<const TIdentMapEntry> FontStyleIdents() { return fontStyleIdents; }

// The view returned is the entry's own; for the tables above it refers to a string literal and so
// outlives the span.
std::optional<std::string_view> IntToIdent(std::span<const TIdentMapEntry> table, int32_t value)
{
    const auto found = std::ranges::find(table, value, &TIdentMapEntry::Value);
    if (found == table.end()) return std::nullopt;
    return found->Name;
}

// The whole name must match, as no blanks are trimmed and no numbers are parsed. "CLNAVY" looked
// up in ColorIdents() gives 0x00800000.
std::optional<int32_t> IdentToInt(std::span<const TIdentMapEntry> table, std::string_view name)
{
    const auto found = std::ranges::find_if(table, [name](const TIdentMapEntry& entry) { return SameIdent(entry.Name, name); });
    if (found == table.end()) return std::nullopt;
    return found->Value;
}
