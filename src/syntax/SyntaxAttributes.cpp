// Resolving the styles of a scheme into the fonts and backgrounds drawn for
// each attribute byte.
#include "syntax/SyntaxScheme.h"

namespace {

struct TDefaults {
    TFont Font;  // name, size and colour
    TColor Back = clWindow;
};

TDefaults DefaultsOf(const TSchemeListener* listener)
{
    TDefaults defaults;
    if (listener) {
        const TAttrItem& attr = listener->DefaultStyle();
        defaults.Font.Name = attr.Font.Name;
        defaults.Font.Height = attr.Font.Height;
        defaults.Font.Color = attr.Font.Color;
        defaults.Back = attr.BackColor;
    }
    return defaults;
}

TFont FontFrom(const TFont& measures, TColor color, TFontStyles style)
{
    TFont font;
    font.Name = measures.Name;
    font.Height = measures.Height;
    font.Charset = measures.Charset;
    font.Pitch = measures.Pitch;
    font.Color = color;
    font.Style = style;
    return font;
}

// The style that lends a style with inherited values its font or background:
// the plain-text style of its block or of the nearest enclosing block whose
// plain-text style does not inherit that value itself.
const TAttrItem* InheritedSource(const TSyntaxScheme& scheme, const TAttrItem& style, bool TAttrItem::*inherits)
{
    const TSyntaxBlock* block = FindBlock(scheme, style.BlockID);
    // Parent links may form a cycle; no chain is longer than the block list.
    for (int step = 0; block && step <= scheme.SyntaxBlocks.Count(); ++step) {
        if (block->FIText >= 0)
            if (const TAttrItem* source = FindStyle(scheme.FontTable, block->FIText); source && !(source->*inherits))
                return source;
        block = FindBlock(scheme, block->ParentID);
    }
    return nullptr;
}

}  // namespace

void TSyntaxScheme::BuildAttributes()
{
    attrTable_.fill(nullptr);
    const TDefaults defaults = DefaultsOf(listener_);
    linkStyle_.ResolvedFont = FontFrom(defaults.Font, defaults.Font.Color, fsUnderline);
    linkStyle_.ResolvedBack = defaults.Back;
    fallbackStyle_.ResolvedFont = FontFrom(defaults.Font, defaults.Font.Color, 0);
    fallbackStyle_.ResolvedBack = defaults.Back;
    attrTable_[12] = &linkStyle_;
    if (FontTable.Empty()) {
        attrTable_[0] = &fallbackStyle_;
        return;
    }
    for (TAttrItem& style : FontTable) {
        if (style.FontID >= 0 && style.FontID < 256)
            attrTable_[static_cast<size_t>(style.FontID)] = &style;
        const TAttrItem* fontSource = style.UseDefFont ? InheritedSource(*this, style, &TAttrItem::UseDefFont) : &style;
        style.ResolvedFont = FontFrom(fontSource ? fontSource->Font : defaults.Font, style.Font.Color, style.Font.Style);
        if (!style.UseDefBack)
            style.ResolvedBack = style.BackColor;
        else if (const TAttrItem* backSource = InheritedSource(*this, style, &TAttrItem::UseDefBack))
            style.ResolvedBack = backSource->BackColor;
        else
            style.ResolvedBack = defaults.Back;
    }
}
