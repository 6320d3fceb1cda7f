/*
 * Checks which font and background a parser gives for an attribute number, and when it sends
 * notice of a change. A test fills the fixture's scheme, hands it over with Use, then asks for the
 * resolved values. A style may leave its font or background to the plain text style of its block,
 * then to those of the parent blocks, and at last to the parser's default style. The remaining
 * tests cover the calls to listeners and the tokens passed to OnGetToken.
 */
#include "SyntaxTestSchemes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class TCountingListener : public TParserListener {
public:
    void ParserChanged(TSimpleParser&) override { ++Changes; }
    void ParserDestroyed(TSimpleParser&) override { ++Destroyed; }
    int Changes = 0;
    int Destroyed = 0;
};

TFont NamedFont(const std::string& name, int size, TColor color, TFontStyles style = 0)
{
    TFont font;
    font.Name = name;
    font.SetSize(size);
    font.Color = color;
    font.Style = style;
    return font;
}

TAttrItem& AddStyle(TSyntaxScheme& scheme, int32_t id, const TFont& font, bool useDefFont, int32_t blockID = 0)
{
    TAttrItem& style = scheme.FontTable.Add();
    style.FontID = id;
    style.Font = font;
    style.UseDefFont = useDefFont;
    style.BlockID = blockID;
    return style;
}

class ParserAttributes : public testing::Test {
protected:
    void Use(const TSyntaxScheme& scheme) { parser.SetSyntaxScheme(scheme); }
    const TFont& FontOf(int attr) const { return *parser.GetAttrFont(attr); }
    TColor BackOf(int attr) const
    {
        TColor color = 0;
        // EXPECT rather than ASSERT: a fatal assertion needs a function that returns void.
        EXPECT_TRUE(parser.GetAttrBackColor(attr, color));
        return color;
    }

    TSyntaxScheme scheme;
    TSyntaxParser parser;
};

TEST_F(ParserAttributes, DefaultsComeFromDefaultAttr)
{
    EXPECT_EQ(parser.DefaultAttr().Font.Name, "Courier New");
    EXPECT_EQ(parser.DefaultAttr().Font.Size(), 10);
    EXPECT_EQ(parser.DefaultAttr().FontID, -1);
    parser.DefaultAttr().SetFont(NamedFont("Consolas", 12, clNavy));
    parser.DefaultAttr().SetBackColor(clCream);
    Use(scheme);  // no styles: attribute 0 and unknown ones are the fallback
    for (int attr : {0, 5, -1, 300}) {
        SCOPED_TRACE(attr);
        EXPECT_EQ(FontOf(attr).Name, "Consolas");
        EXPECT_EQ(FontOf(attr).Size(), 12);
        EXPECT_EQ(FontOf(attr).Color, clNavy);
        EXPECT_EQ(FontOf(attr).Style, 0);
        EXPECT_EQ(BackOf(attr), clCream);
    }
    // Attribute 12 is the link style: it takes the default's font name but adds an underline, even
    // though the scheme holds no styles.
    EXPECT_EQ(FontOf(12).Style, fsUnderline);
    EXPECT_EQ(FontOf(12).Name, "Consolas");
}

TEST_F(ParserAttributes, AStyleWithID12ReplacesTheLinkStyle)
{
    AddStyle(scheme, 12, NamedFont("Arial", 9, clRed), false);
    Use(scheme);
    EXPECT_EQ(FontOf(12).Name, "Arial");
    EXPECT_EQ(FontOf(12).Style, 0);
}

TEST_F(ParserAttributes, DuplicateIDsTableHoldsTheLaterSearchFindsTheEarlier)
{
    // Block 0's plain text is style 3; there are two of them.
    scheme.SyntaxBlocks[0].FIText = 3;
    AddStyle(scheme, 3, NamedFont("Arial", 14, clRed), false);
    AddStyle(scheme, 3, NamedFont("Tahoma", 8, clBlue), false);
    AddStyle(scheme, 4, NamedFont("ignored", 20, clGreen, fsBold), true);
    Use(scheme);
    EXPECT_EQ(FontOf(3).Name, "Tahoma");
    EXPECT_EQ(FontOf(3).Color, clBlue);
    // Style 4 inherits its font through block 0's plain text, and that search by ID stops at the
    // first style 3, so name and size are Arial 14. Colour and font style remain its own.
    EXPECT_EQ(FontOf(4).Name, "Arial");
    EXPECT_EQ(FontOf(4).Size(), 14);
    EXPECT_EQ(FontOf(4).Color, clGreen);
    EXPECT_EQ(FontOf(4).Style, fsBold);
}

TEST_F(ParserAttributes, FontAndBackgroundInheritThroughParentBlocks)
{
    scheme.SyntaxVersion = 3;
    scheme.SyntaxBlocks[0].FIText = 1;
    TSyntaxBlock& child = scheme.SyntaxBlocks.Add();
    child.ID = 1;
    child.ParentID = 0;
    child.FIText = 2;
    TAttrItem& outer = AddStyle(scheme, 1, NamedFont("Arial", 14, clRed), false);
    outer.UseDefBack = false;
    outer.BackColor = clYellow;
    AddStyle(scheme, 2, NamedFont("Inherits", 30, clBlue), true, 1);  // child's own text inherits too
    TAttrItem& inner = AddStyle(scheme, 9, NamedFont("Mine", 11, clPurple, fsItalic), true, 1);
    inner.BackColor = clAqua;  // not used: it inherits its background
    Use(scheme);
    // Style 9 asks its block's plain text, style 2, which inherits as well; the search moves on to
    // parent block 0 and ends at style 1, hence Arial 14 on yellow.
    EXPECT_EQ(FontOf(9).Name, "Arial");
    EXPECT_EQ(FontOf(9).Size(), 14);
    EXPECT_EQ(FontOf(9).Color, clPurple);
    EXPECT_EQ(FontOf(9).Style, fsItalic);
    EXPECT_EQ(BackOf(9), clYellow);
    EXPECT_EQ(BackOf(2), clYellow);
}

TEST_F(ParserAttributes, CyclicParentsEndTheSearchWithTheDefaults)
{
    // At version 1 the upgrade would set the first block's parent to -1, and the cycle would be
    // gone before any search.
    scheme.SyntaxVersion = 3;
    scheme.SyntaxBlocks[0].ParentID = 1;
    scheme.SyntaxBlocks[0].FIText = 5;
    TSyntaxBlock& other = scheme.SyntaxBlocks.Add();
    other.ID = 1;
    other.ParentID = 0;
    AddStyle(scheme, 5, NamedFont("Inherits", 30, clBlue), true, 1);
    Use(scheme);
    // Block 1 leads to block 0, whose plain text is style 5 itself and inherits, and from there
    // back to block 1. The search has to end there and take the parser's default style.
    EXPECT_EQ(FontOf(5).Name, "Courier New");
    EXPECT_EQ(FontOf(5).Size(), 10);
    EXPECT_EQ(BackOf(5), clWindow);
}

TEST_F(ParserAttributes, UnknownAttributeBytesAreWrittenAndDrawnWithTheFallback)
{
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    AddStyle(scheme, style::Identifier, NamedFont("Arial", 9, clRed), false);
    Use(scheme);
    const auto coloured = ColourLines(parser, {"x 1"});
    // The digit still gets the integer style's attribute, which the scheme lacks; the fallback
    // comes in only when font and colours are looked up.
    EXPECT_EQ(AttrLetters(coloured[0].Attrs), "nti");
    EXPECT_EQ(FontOf(style::Identifier).Name, "Arial");
    EXPECT_EQ(FontOf(style::Int).Name, "Courier New");
    EXPECT_EQ(FontOf(style::Int).Color, clWindowText);
    EXPECT_EQ(BackOf(style::Int), clWindow);
}

TEST_F(ParserAttributes, ListenersAreToldWhenTheDefaultStyleChanges)
{
    TCountingListener listener;
    parser.AddListener(listener);
    parser.DefaultAttr().SetBackColor(clRed);
    EXPECT_EQ(listener.Changes, 1);
    EXPECT_EQ(BackOf(0), clRed);
    parser.DefaultAttr().SetBackColor(clRed);  // no change, no news
    EXPECT_EQ(listener.Changes, 1);
    parser.DefaultAttr().SetFont(NamedFont("Arial", 9, clBlack));
    EXPECT_EQ(listener.Changes, 2);
    EXPECT_EQ(FontOf(0).Name, "Arial");
    parser.SetUseGlobalOptions(true);
    EXPECT_EQ(listener.Changes, 3);
    // The listener is local to the test body while the parser belongs to the fixture and dies
    // later. It must be taken off here, or the parser's destructor would call a dead object.
    parser.RemoveListener(listener);
}

TEST_F(ParserAttributes, ASchemeChangeResetsAndTellsTheListeners)
{
    TCountingListener listener;
    parser.AddListener(listener);
    scheme.Name = "New";
    Use(scheme);
    EXPECT_EQ(listener.Changes, 1) << "one reset, one repaint";
    EXPECT_EQ(parser.SyntaxScheme().Name, "New");
    const int before = listener.Changes;
    // The scheme's Assign throws when given itself, so the parser has to recognise its own scheme
    // first; the call must neither throw nor send a notice.
    parser.SetSyntaxScheme(parser.SyntaxScheme());  // its own scheme: nothing
    EXPECT_EQ(listener.Changes, before);
    parser.SyntaxScheme().SchemeChanged();
    EXPECT_GT(listener.Changes, before);
    parser.RemoveListener(listener);
}

TEST(SyntaxParserLifetime, ListenersAreToldWhenTheParserGoesAway)
{
    TCountingListener listener;
    {
        // The inner scope makes the parser die before the listener that counts the call.
        TSyntaxParser parser;
        parser.AddListener(listener);
    }
    EXPECT_EQ(listener.Destroyed, 1);
}

TEST(SyntaxParserTokens, OnGetTokenGetsWholeTokensAndOpenOnesOnTheirLastLine)
{
    TSyntaxScheme scheme;
    SetUpCLikeBlock(scheme.SyntaxBlocks[0]);
    TSyntaxParser parser;
    parser.SetSyntaxScheme(scheme);
    std::vector<std::string> tokens;
    parser.OnGetToken = [&](TSyntaxParser& sender, TTokenKind kind, const std::string& text) {
        EXPECT_EQ(&sender, &parser);
        tokens.push_back(std::string(TokenKindName(kind)) + ":" + text);
    };
    // The closing parenthesis belongs to the raw string, so the first line ends inside an open
    // comment. That part raises no token; the comment is reported once, on the line that closes
    // it, with only that line's text.
    ColourLines(parser, {R"(a "b\"c" /*d)", "e*/"});
    EXPECT_THAT(tokens, testing::ElementsAre("Identifier:a", "Text: ", R"(SingleLineString:"b\"c")", "Text: ",
                                             "MultiLineComment:e*/"));
}

}  // namespace
