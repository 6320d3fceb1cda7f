/*
 * Ties a syntax scheme to the fonts and backgrounds looked up by attribute byte. Changing the
 * default style or the global option rebuilds the scheme's attribute table, from which the lookups
 * read resolved styles.
 */
#include "syntax/SyntaxParser.h"

TSyntaxParser::TSyntaxParser() : defaultAttr_(this)
{
    TFont font;
    font.Name = "Courier New";
    font.SetSize(10);
    defaultAttr_.Font = font;
    scheme_.SetListener(this);
    // Ready to colour as soon as it exists, as a parser read from a form is.
    Reset();
}

TSyntaxParser::~TSyntaxParser() = default;

void TSyntaxParser::SetSyntaxScheme(const TSyntaxScheme& scheme)
{
    if (&scheme != &scheme_)
        scheme_.Assign(scheme);  // resets through SchemeChanged
}

void TSyntaxParser::SetDefaultAttr(const TAttrItem& attr)
{
    defaultAttr_.Assign(attr);
    UpdateFonts();
}

void TSyntaxParser::SetUseGlobalOptions(bool use)
{
    if (scheme_.UseGlobalOptions == use)
        return;
    scheme_.UseGlobalOptions = use;
    UpdateFonts();
}

const TAttrItem& TSyntaxParser::StyleOfAttr(int attr) const
{
    // A value outside 0 to 255, or one without a style, gets the fallback style.
    const TAttrItem* style = attr >= 0 && attr < 256 ? scheme_.AttrTable()[static_cast<size_t>(attr)] : nullptr;
    return style ? *style : scheme_.FallbackStyle();
}

const TFont* TSyntaxParser::GetAttrFont(int attr) const
{
    // Points into the style itself, so it must not be kept beyond that style.
    return &StyleOfAttr(attr).ResolvedFont;
}

bool TSyntaxParser::GetAttrBackColor(int attr, TColor& color) const
{
    color = StyleOfAttr(attr).ResolvedBack;
    return true;
}

void TSyntaxParser::Reset()
{
    scheme_.Prepare();
}

void TSyntaxParser::UpdateFonts()
{
    // Rebuilt first, so that listeners asking for fonts when told get the new ones.
    scheme_.BuildAttributes();
    NotifyListeners();
}
