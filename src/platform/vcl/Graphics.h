/*
 * Defines the value types for colours and fonts with the arithmetic behind them, constexpr so that
 * the constants are built by the same functions callers use. Colours are plain integers whose top
 * byte tells a system colour from a direct one. A TFont stores its height alone and derives the
 * point size from it through the rounding and clamping helpers. The tables declared at the end map
 * such numbers to the names used in stored text and back.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Colours keep the Windows encoding because scheme, template and INI files
// store them as such: red + green * 256 + blue * 65536, or 0x80000000 plus a
// system-colour index.
using TColor = int32_t;

// Expects components from 0 to 255, as a larger one would spill into the bits of the next.
// RGBColor(255, 251, 240) is 0x00F0FBFF.
constexpr TColor RGBColor(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
// Built unsigned because 0x80000000 does not fit a signed 32-bit integer; the resulting TColor is
// negative. SystemColor(5) is 0x80000005.
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }
// Tests the whole top byte, not just the sign: 0x80000005 passes, while 0xFF000005, negative as
// well, does not.
constexpr bool IsSystemColor(TColor color) { return (static_cast<uint32_t>(color) & 0xFF000000u) == 0x80000000u; }

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);
constexpr TColor clSkyBlue = RGBColor(166, 202, 240);
constexpr TColor clCream = RGBColor(255, 251, 240);
constexpr TColor clMedGray = RGBColor(160, 160, 164);

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
// Index 25 has no constant here, so the numbering goes from 24 to 26.
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);
// IsSystemColor is false for this and clDefault, and since their top byte is not zero, no colour
// built from components in range equals them.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// Powers of two, so that styles combine into a set: bold and underline together are 5.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;  // a set of TFontStyle bits

enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

constexpr int32_t ANSI_CHARSET = 0;
constexpr int32_t DEFAULT_CHARSET = 1;
constexpr int32_t SYMBOL_CHARSET = 2;
constexpr int32_t MAC_CHARSET = 77;
constexpr int32_t SHIFTJIS_CHARSET = 128;
constexpr int32_t HANGEUL_CHARSET = 129;
constexpr int32_t JOHAB_CHARSET = 130;
constexpr int32_t GB2312_CHARSET = 134;
constexpr int32_t CHINESEBIG5_CHARSET = 136;
constexpr int32_t GREEK_CHARSET = 161;
constexpr int32_t TURKISH_CHARSET = 162;
constexpr int32_t HEBREW_CHARSET = 177;
constexpr int32_t ARABIC_CHARSET = 178;
constexpr int32_t BALTIC_CHARSET = 186;
constexpr int32_t RUSSIAN_CHARSET = 204;
constexpr int32_t THAI_CHARSET = 222;
constexpr int32_t EASTEUROPE_CHARSET = 238;
constexpr int32_t OEM_CHARSET = 255;
constexpr int ScreenPixelsPerInch = 96;

namespace font_measure {
// value / divisor with halves rounded away from zero (divisor > 0).
constexpr int64_t DivideRounded(int64_t value, int64_t divisor)
{
    // Integer division truncates towards zero, so half the divisor is added on the side of the
    // value's sign: 960 by 72 is 996 / 72 = 13, and -960 gives -13.
    return (value >= 0 ? value + divisor / 2 : value - divisor / 2) / divisor;
}
constexpr int32_t ClampToInt32(int64_t value)
{
    // The bounds are applied in 64 bits, before the cast could cut off the high half.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace font_measure

// Size and height describe one measure: height is the character height in
// pixels, negated; size is in points. Computed in 64 bits, so that sizes
// from a file cannot overflow; results beyond 32 bits are clamped.
constexpr int32_t FontHeightFromSize(int32_t size, int ppi = ScreenPixelsPerInch)
{
    // Size 10 at 96 pixels per inch is 960 / 72 = 13.33, rounded to 13 and negated to -13.
    return font_measure::ClampToInt32(-font_measure::DivideRounded(int64_t{size} * ppi, 72));
}
constexpr int32_t FontSizeFromHeight(int32_t height, int ppi = ScreenPixelsPerInch)
{
    // The height is widened before it is negated, as INT32_MIN has no positive counterpart in 32
    // bits. Several heights can share a size: -14 and -15 both give 11 at 96 pixels per inch. The
    // ppi must be above zero.
    return font_measure::ClampToInt32(font_measure::DivideRounded(-int64_t{height} * 72, ppi));
}

struct TFont {
    std::string Name = "Courier New";
    int32_t Height = FontHeightFromSize(10);
    TColor Color = clWindowText;
    TFontStyles Style = 0;
    int32_t Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = TFontPitch::fpDefault;

    // Size and SetSize both assume 96 pixels per inch, so a size set reads back unchanged unless
    // its height was clamped: 8 is stored as -11, which gives 8 again.
    int32_t Size() const { return FontSizeFromHeight(Height); }
    void SetSize(int32_t size) { Height = FontHeightFromSize(size); }

    // Compares all fields, the name with regard to case.
    bool operator==(const TFont&) const = default;
};

// Identifier tables of the component text form. Identifiers are looked up
// without regard to ASCII case, as the stored files were written by hand too.
struct TIdentMapEntry {
    int32_t Value;
    // A view, so the text it refers to must outlive the entry.
    std::string_view Name;
};

std::span<const TIdentMapEntry> ColorIdents();
std::span<const TIdentMapEntry> CharsetIdents();
std::span<const TIdentMapEntry> FontPitchIdents();
std::span<const TIdentMapEntry> FontStyleIdents();  // one entry per TFontStyle bit

bool SameIdent(std::string_view a, std::string_view b);  // equal but for ASCII case
std::optional<std::string_view> IntToIdent(std::span<const TIdentMapEntry> table, int32_t value);
std::optional<int32_t> IdentToInt(std::span<const TIdentMapEntry> table, std::string_view name);
