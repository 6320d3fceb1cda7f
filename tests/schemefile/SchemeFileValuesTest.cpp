/*
 * Checks the written form of a scheme value by value: which values appear, in what order and
 * notation, and what comes back when the text is read. Most round trips go through one fixture,
 * which changes a scheme in memory, looks at its saved text and loads that text into a second
 * scheme. The later tests start from handwritten text instead, to cover spellings the writer does
 * not produce and values of the wrong kind, which leave the default in place. Expected texts are
 * exact, including indentation and line ends, so a change to the writer has to be matched here.
 */
#include "syntax/SyntaxScheme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

using testing::HasSubstr;
using testing::Not;

// A scheme of one block and no styles, read back from its own text.
class SchemeRoundTrip : public testing::Test {
protected:
    TSyntaxBlock& block() { return scheme.SyntaxBlocks[0]; }
    std::string saved() const { return scheme.SaveToText(); }
    // Saves the scheme as it is now and loads it over the same copy on each call. References taken
    // from an earlier result refer to that copy, so don't keep them across another call.
    const TSyntaxScheme& reread()
    {
        copy.LoadFromText(scheme.SaveToText());
        return copy;
    }
    const TSyntaxBlock& rereadBlock() { return reread().SyntaxBlocks[0]; }

    TSyntaxScheme scheme;
    TSyntaxScheme copy;
};

TEST_F(SchemeRoundTrip, SwitchedOffListIsLost)
{
    // UseComments alone is not enough: the list also needs its own switch, UseSingleLineComments.
    // With that off, the delimiter added here exists only in memory and is gone after a save and
    // load.
    block().UseComments = true;
    block().SingleLineCommentDelimiters.Add().LeftDelimiter = "//";
    EXPECT_THAT(saved(), Not(HasSubstr("SingleLineCommentDelimiters")));
    EXPECT_TRUE(rereadBlock().SingleLineCommentDelimiters.Empty());

    // The list was still in the original scheme, so turning on the switch is enough to get it
    // written.
    block().UseSingleLineComments = true;
    ASSERT_EQ(rereadBlock().SingleLineCommentDelimiters.Count(), 1);
    EXPECT_EQ(rereadBlock().SingleLineCommentDelimiters[0].LeftDelimiter, "//");
}

TEST_F(SchemeRoundTrip, MetaSymbolIsWrittenOnlyWithUseMetaSymbol)
{
    // Both values depend on UseMetaSymbol, which is still off. They are left out of the text, and
    // the reader falls back to its defaults, no symbol and wrapping on, instead of the values set
    // here.
    block().MetaSymbol = '\\';
    block().UseMetaToWrapLines = false;
    EXPECT_THAT(saved(), Not(HasSubstr("MetaSymbol")));
    EXPECT_THAT(saved(), Not(HasSubstr("UseMetaToWrapLines")));
    EXPECT_EQ(rereadBlock().MetaSymbol, '\0');
    EXPECT_TRUE(rereadBlock().UseMetaToWrapLines);

    block().UseMetaSymbol = true;
    // The doubled backslash is C++ notation; the file holds a single one between the quotes, with
    // no escape of its own.
    EXPECT_THAT(saved(), HasSubstr("      UseMetaSymbol = True\r\n"
                                   "      UseMetaToWrapLines = False\r\n"
                                   "      MetaSymbol = '\\'\r\n"));
    EXPECT_EQ(rereadBlock().MetaSymbol, '\\');
    EXPECT_FALSE(rereadBlock().UseMetaToWrapLines);

    // With the switch on, even the empty symbol is written. A zero character cannot stand between
    // quotes, so it appears as the character code #0.
    block().MetaSymbol = '\0';
    EXPECT_THAT(saved(), HasSubstr("      MetaSymbol = #0\r\n"));
    EXPECT_EQ(rereadBlock().MetaSymbol, '\0');
}

// Every value of a block set away from its default, in the order written.
TEST_F(SchemeRoundTrip, BlockValuesAreWrittenInTheirOrder)
{
    scheme.SyntaxVersion = 3;  // no upgrade on reading, which would reset ParentID
    TSyntaxBlock& b = block();
    b.Name = "All";
    b.ParentID = 4;
    b.CaseSensitive = b.UseMetaSymbol = true;
    b.MetaSymbol = '^';
    b.FIText = 0;
    b.FIIntNum = 1;
    b.FIFloatNum = 2;
    b.FIHexNum = 3;
    b.FIDirective = 4;
    b.FISymbol = 5;
    b.FIIdentifier = 6;
    // UseMultipleNumSuffixes and UsePSNumComposition are left out of this list on purpose of the
    // expected text: they stay False and are written all the same, because the suffix switches
    // they go with are on. UseMetaToWrapLines likewise appears with its default of True.
    for (bool* flag : {&b.UseSymbols, &b.UseLineDirectives, &b.UseComments, &b.UseSingleLineComments, &b.UseMultiLineComments,
                       &b.UseFullLineComments, &b.UseStrings, &b.UseSingleLineStrings, &b.UseMultiLineStrings, &b.UseNumbers,
                       &b.UsePrefixedNumbers, &b.UseSuffixedNumbers, &b.UsePrefixedSuffixedNumbers, &b.UseIdentifiers,
                       &b.UsePrefixedIdentifiers, &b.UseSuffixedIdentifiers, &b.UsePrefixedSuffixedIdentifiers, &b.UseKeywords})
        *flag = true;
    TDelimiters& pair = b.BlockDelimiters.Add();
    pair.LeftDelimiter = "<%";
    pair.RightDelimiter = "%>";
    pair.DelimitersArePartOfBlock = true;
    // UseToken is True by default and is written only when False, which is why the number prefix
    // added below, left at its defaults, shows nothing but its LeftDelimiter.
    pair.UseToken = false;
    b.LineDirectivePrefix = "#";
    b.NumPrefixes.Add().LeftDelimiter = "$";
    TBlockToken& string = b.SingleLineStringDelimiters.Add();
    string.FontID = 7;
    string.UseToken = false;
    string.LeftDelimiter = string.RightDelimiter = "\"";
    TKeywordSet& keywords = b.KeywordSets.Add();
    keywords.FontID = 8;
    keywords.Name = "Reserved";
    keywords.Keywords = "begin,end";
    // Sets are written in character code order with runs shortened to ranges. '$' sorts before
    // 'A', so the first set becomes '$A-Z_a-z'; taking '_' out of the second leaves '0-9A-Za-z'.
    b.FirstIdentChars.set('$');
    b.OtherIdentChars.reset('_');

    // A list whose switch is on but which has no items is written as <>, not left out. The lists
    // come in a fixed order after the switches, and the character sets close the block.
    EXPECT_EQ(saved(),
              "object TPersHolder\r\n"
              "  P.SyntaxBlocks = <\r\n"
              "    item\r\n"
              "      Name = 'All'\r\n"
              "      ID = 0\r\n"
              "      ParentID = 4\r\n"
              "      CaseSensitive = True\r\n"
              "      UseMetaSymbol = True\r\n"
              "      UseMetaToWrapLines = True\r\n"
              "      MetaSymbol = '^'\r\n"
              "      FIText = 0\r\n"
              "      FIIntNum = 1\r\n"
              "      FIFloatNum = 2\r\n"
              "      FIHexNum = 3\r\n"
              "      FIDirective = 4\r\n"
              "      FISymbol = 5\r\n"
              "      FIIdentifier = 6\r\n"
              "      UseSymbols = True\r\n"
              "      UseLineDirectives = True\r\n"
              "      UseComments = True\r\n"
              "      UseSingleLineComments = True\r\n"
              "      UseMultiLineComments = True\r\n"
              "      UseFullLineComments = True\r\n"
              "      UseStrings = True\r\n"
              "      UseSingleLineStrings = True\r\n"
              "      UseMultiLineStrings = True\r\n"
              "      UseNumbers = True\r\n"
              "      UsePrefixedNumbers = True\r\n"
              "      UseSuffixedNumbers = True\r\n"
              "      UseMultipleNumSuffixes = False\r\n"
              "      UsePrefixedSuffixedNumbers = True\r\n"
              "      UsePSNumComposition = False\r\n"
              "      UseIdentifiers = True\r\n"
              "      UsePrefixedIdentifiers = True\r\n"
              "      UseSuffixedIdentifiers = True\r\n"
              "      UsePrefixedSuffixedIdentifiers = True\r\n"
              "      UseKeywords = True\r\n"
              "      BlockDelimiters = <\r\n"
              "        item\r\n"
              "          LeftDelimiter = '<%'\r\n"
              "          RightDelimiter = '%>'\r\n"
              "          DelimitersArePartOfBlock = True\r\n"
              "          UseToken = False\r\n"
              "        end>\r\n"
              "      LineDirectivePrefix = '#'\r\n"
              "      SingleLineCommentDelimiters = <>\r\n"
              "      MultiLineCommentDelimiters = <>\r\n"
              "      FullLineCommentDelimiters = <>\r\n"
              "      SingleLineStringDelimiters = <\r\n"
              "        item\r\n"
              "          FontID = 7\r\n"
              "          UseToken = False\r\n"
              "          LeftDelimiter = '\"'\r\n"
              "          RightDelimiter = '\"'\r\n"
              "        end>\r\n"
              "      MultiLineStringDelimiters = <>\r\n"
              "      NumPrefixes = <\r\n"
              "        item\r\n"
              "          LeftDelimiter = '$'\r\n"
              "        end>\r\n"
              "      NumSuffixes = <>\r\n"
              "      NumPrefixesSuffixes = <>\r\n"
              "      IdentPrefixes = <>\r\n"
              "      IdentSuffixes = <>\r\n"
              "      IdentPrefixesSuffixes = <>\r\n"
              "      KeywordSets = <\r\n"
              "        item\r\n"
              "          FontID = 8\r\n"
              "          Name = 'Reserved'\r\n"
              "          Keywords = 'begin,end'\r\n"
              "        end>\r\n"
              "      FirstIdentChars = '$A-Z_a-z'\r\n"
              "      OtherIdentChars = '0-9A-Za-z'\r\n"
              "    end>\r\n"
              "  P.FontTable = <>\r\n"
              "  P.SyntaxVersion = 3\r\n"
              "end\r\n");

    // Read back and written again, nothing changes.
    TSyntaxScheme again;
    // Comparing the second text with the first catches a value that is written but not read, since
    // it would fall back to its default and change the text.
    again.LoadFromText(saved());
    EXPECT_EQ(again.SaveToText(), saved());
}

TEST_F(SchemeRoundTrip, LineDirectivePrefixNeedsItsSwitchAndAText)
{
    // Two conditions apply: the switch must be on and the text must not be empty. An empty prefix
    // is left out altogether, unlike an empty list, which is written as <>.
    block().LineDirectivePrefix = "#";
    EXPECT_THAT(saved(), Not(HasSubstr("LineDirectivePrefix")));
    block().UseLineDirectives = true;
    EXPECT_THAT(saved(), HasSubstr("LineDirectivePrefix = '#'"));
    block().LineDirectivePrefix.clear();
    EXPECT_THAT(saved(), Not(HasSubstr("LineDirectivePrefix")));
}

TEST_F(SchemeRoundTrip, LongKeywordTextIsContinuedAndReadBack)
{
    block().UseKeywords = true;
    TKeywordSet& set = block().KeywordSets.Add();
    // A line takes 64 characters of text: 35 + 1 + 28 = 64 go on the first line and the remaining
    // 6 on the next. The break falls inside the second keyword, so the reader has to join the
    // pieces without adding anything.
    set.Keywords = std::string(35, 'a') + "," + std::string(34, 'b');  // 70 characters
    EXPECT_THAT(saved(), HasSubstr("          Keywords = \r\n"
                                   "            '" + std::string(35, 'a') + "," + std::string(28, 'b') + "' +\r\n"
                                   "            '" + std::string(6, 'b') + "'\r\n"
                                   "        end>"));
    // The comparison with the original text shows that the line break and the + leave no trace in
    // the value.
    EXPECT_EQ(rereadBlock().KeywordSets[0].Keywords, set.Keywords);
}

TEST_F(SchemeRoundTrip, QuotesAndControlCharactersUseCodes)
{
    // The apostrophe would end the quoted text, and the tab is a control character, so each
    // interrupts the quotes with its code, #39 and #9. Double quotes need no such care and stay as
    // they are.
    scheme.Name = "Designer's \"own\"\tlanguage";
    EXPECT_THAT(saved(), HasSubstr("  P.Name = 'Designer'#39's \"own\"'#9'language'\r\n"));
    EXPECT_EQ(reread().Name, scheme.Name);
}

TEST_F(SchemeRoundTrip, CharacterSetsWithEscapes)
{
    // The default set for later characters is used here as the set for first characters. It
    // differs from that member's own default, so it is written out, with '$' in front of the
    // digits by character code.
    TCharSet dollarIdent = DefaultOtherIdentChars();
    dollarIdent.set('$');
    block().FirstIdentChars = dollarIdent;
    // '-' marks a range and the backslash marks an escape, so as members of the set both get a
    // backslash in front. The file holds four characters between the quotes for these two; the C++
    // literal doubles each backslash again.
    TCharSet minusAndBackslash;
    minusAndBackslash.set('-');
    minusAndBackslash.set('\\');
    block().OtherIdentChars = minusAndBackslash;
    EXPECT_THAT(saved(), HasSubstr("      FirstIdentChars = '$0-9A-Z_a-z'\r\n"
                                   "      OtherIdentChars = '\\-\\\\'\r\n"));
    EXPECT_EQ(rereadBlock().FirstIdentChars, dollarIdent);
    EXPECT_EQ(rereadBlock().OtherIdentChars, minusAndBackslash);
}

// Any set of byte values, control characters, quotes and bytes above 127
// included, comes back from the file as it was.
TEST_F(SchemeRoundTrip, RandomCharacterSetsComeBack)
{
    // The fixed seed gives the same 200 sets on each run, so a failing round can be repeated.
    std::mt19937 random(4101);
    for (int round = 0; round < 200; ++round) {
        TCharSet set;
        // A character is taken with a chance of one in density, from 1 to 8. Density 1 takes all
        // 256 codes, density 8 about 32 of them, so both long ranges and scattered single
        // characters are tried.
        const unsigned density = 1 + random() % 8;
        for (unsigned code = 0; code < 256; ++code)
            if (random() % density == 0)
                set.set(code);
        block().FirstIdentChars = set;
        // On failure the encoded form of the set is printed, as the set itself would be hard to
        // read. Stopping at the first bad round keeps the output to one case.
        ASSERT_EQ(rereadBlock().FirstIdentChars, set) << EncodeCharSet(set);
    }
}

TEST_F(SchemeRoundTrip, DefaultCharacterSetsAreNotWritten)
{
    // The shorter text "IdentChars" is part of both names, so one check covers both sets.
    EXPECT_THAT(saved(), Not(HasSubstr("IdentChars")));
    // Each set is compared with its own default: changing the first one writes that one only.
    block().FirstIdentChars.reset('_');
    EXPECT_THAT(saved(), HasSubstr("FirstIdentChars = 'A-Za-z'"));
    EXPECT_THAT(saved(), Not(HasSubstr("OtherIdentChars")));
}

TEST_F(SchemeRoundTrip, StyleValuesAreWrittenInTheirOrder)
{
    // This reference is used again after the second Add, so the test counts on Add leaving earlier
    // items where they are.
    TAttrItem& plain = scheme.FontTable.Add();
    TAttrItem& full = scheme.FontTable.Add();
    full.FontID = 200;
    full.GlobalAttrID = "Keyword";
    full.BlockID = 3;
    full.Font.Charset = 3;
    // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121. That colour has no identifier, so
    // the number is what the file shows.
    full.Font.Color = RGBColor(1, 2, 3);
    full.Font.Height = -16;
    full.Font.Name = "Liberation Mono";
    full.Font.Pitch = TFontPitch::fpFixed;
    full.Font.Style = fsBold | fsUnderline | fsStrikeOut;
    full.BackColor = clInfoBk;
    full.UseDefFont = full.UseDefBack = false;
    ASSERT_EQ(plain.FontID, 1);
    // Font values are written even at their defaults, except for the pitch, while GlobalAttrID,
    // BlockID, BackColor and the two UseDef switches appear only when changed. The default height
    // and font name are taken from the plain item, so the test does not depend on what they are.
    EXPECT_THAT(saved(), HasSubstr("  P.FontTable = <\r\n"
                                   "    item\r\n"
                                   "      FontID = 1\r\n"
                                   "      Font.Charset = DEFAULT_CHARSET\r\n"
                                   "      Font.Color = clWindowText\r\n"
                                   "      Font.Height = " + std::to_string(plain.Font.Height) + "\r\n"
                                   "      Font.Name = '" + plain.Font.Name + "'\r\n"
                                   "      Font.Style = []\r\n"
                                   "    end\r\n"
                                   "    item\r\n"
                                   "      FontID = 200\r\n"
                                   "      GlobalAttrID = 'Keyword'\r\n"
                                   "      BlockID = 3\r\n"
                                   "      Font.Charset = 3\r\n"
                                   "      Font.Color = 197121\r\n"
                                   "      Font.Height = -16\r\n"
                                   "      Font.Name = 'Liberation Mono'\r\n"
                                   "      Font.Pitch = fpFixed\r\n"
                                   "      Font.Style = [fsBold, fsUnderline, fsStrikeOut]\r\n"
                                   "      BackColor = clInfoBk\r\n"
                                   "      UseDefFont = False\r\n"
                                   "      UseDefBack = False\r\n"
                                   "    end>\r\n"));
    // One reread serves all the checks below; the reference stays good because nothing loads into
    // the copy again before the test ends.
    const TAttrItem& back = reread().FontTable[1];
    EXPECT_EQ(back.FontID, 200);
    EXPECT_EQ(back.GlobalAttrID, "Keyword");
    EXPECT_EQ(back.BlockID, 3);
    EXPECT_EQ(back.Font, full.Font);
    EXPECT_EQ(back.BackColor, clInfoBk);
    EXPECT_FALSE(back.UseDefFont);
    EXPECT_FALSE(back.UseDefBack);
}

// A style without an ID (-1) keeps none: read without one it would take the
// smallest free ID, and saving twice would change the scheme.
TEST_F(SchemeRoundTrip, AStyleWithoutIDComesBackWithoutOne)
{
    scheme.FontTable.Add();
    // Add has already given this style an ID, which is then taken away again. The first style
    // keeps 1, so the two cases stand side by side in one table.
    scheme.FontTable.Add().FontID = -1;
    const TSyntaxScheme& back = reread();
    ASSERT_EQ(back.FontTable.Count(), 2);
    EXPECT_EQ(back.FontTable[0].FontID, 1);
    EXPECT_EQ(back.FontTable[1].FontID, -1);
    TSyntaxScheme again;
    again.LoadFromText(back.SaveToText());
    EXPECT_EQ(again.SaveToText(), back.SaveToText());
}

// Reading: values by identifier or number, and the tolerance of the reader.
std::unique_ptr<TSyntaxScheme> readStyleAndBlock(const std::string& styleValues, const std::string& blockValues = "")
{
    auto scheme = std::make_unique<TSyntaxScheme>();
    // Both arguments are inserted as they are and must bring their own indentation and line ends.
    // The text names no SyntaxVersion, so the upgrade runs over the result; values that it resets,
    // such as ParentID, cannot be tested through this helper.
    scheme->LoadFromText("object TPersHolder\r\n"
                        "  P.SyntaxBlocks = <\r\n"
                        "    item\r\n"
                        "      ID = 0\r\n" +
                        blockValues +
                        "    end>\r\n"
                        "  P.FontTable = <\r\n"
                        "    item\r\n" +
                        styleValues +
                        "    end>\r\n"
                        "end\r\n");
    return scheme;
}

struct ColourCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* title;
    // Goes into the file text unchanged, so a case that means quoted text has to bring the quotes.
    std::string written;
    TColor colour;
};

class ReadColour : public testing::TestWithParam<ColourCase> {};

TEST_P(ReadColour, ByIdentifierOrNumber)
{
    const auto scheme = readStyleAndBlock("      BackColor = " + GetParam().written + "\r\n");
    EXPECT_EQ(scheme->FontTable[0].BackColor, GetParam().colour);
}

// The numbers follow the byte order blue, green, red: $00FF0000 has only the blue byte set.
// -2147483624 is -2147483648 + 24, the signed reading of $80000018, so both spell the same system
// colour. The last two cases expect clWindow, the default, because an unknown name or a quoted
// text is passed over without failing the load.
INSTANTIATE_TEST_SUITE_P(Colours, ReadColour,
                         testing::Values(ColourCase{"Identifier", "clRed", clRed},
                                         ColourCase{"IdentifierInAnyCase", "CLHOTLIGHT", clHotLight},
                                         ColourCase{"Decimal", "197121", RGBColor(1, 2, 3)},
                                         ColourCase{"Hexadecimal", "$00FF0000", clBlue},
                                         ColourCase{"SystemColourAsNumber", "-2147483624", clInfoBk},
                                         ColourCase{"SystemColourAsHexadecimal", "$80000018", clInfoBk},
                                         ColourCase{"UnknownIdentifierIsSkipped", "clPink", clWindow},
                                         ColourCase{"TextIsSkipped", "'clRed'", clWindow}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return info.param.title; });

TEST(SchemeFileReading, WrongKindsAndUnknownNamesAreSkipped)
{
    // Each line is well formed, so parsing succeeds and the decision falls value by value. One
    // unknown name spoils a whole set: fsBold is not kept when fsShadow stands beside it. The
    // unknown Outline holds a nested list that has to be read to its end before the block after it
    // can be found. CaseSensitive comes last to show that reading goes on after the skipped
    // values.
    const auto scheme = readStyleAndBlock(
        "      Font.Style = [fsBold, fsShadow]\r\n"
        "      Font.Pitch = 2\r\n"
        "      Font.Charset = RUSSIAN_CHARSET\r\n"
        "      Font.Colour = clRed\r\n"
        "      Outline = <item A = 1 end>\r\n",
        "      Name = Default\r\n"
        "      FIText = 'x'\r\n"
        "      UseComments = 1\r\n"
        "      usestrings = true\r\n"
        "      MetaSymbol = 'ab'\r\n"
        "      CaseSensitive = True\r\n");
    const TAttrItem& style = scheme->FontTable[0];
    EXPECT_EQ(style.Font.Style, 0);
    EXPECT_EQ(style.Font.Pitch, TFontPitch::fpDefault);
    EXPECT_EQ(style.Font.Charset, RUSSIAN_CHARSET);
    EXPECT_EQ(style.Font.Color, clWindowText);
    const TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    // Default without quotes is an identifier, not a text, so the name stays empty. The empty
    // result also shows that a block read from a file does not start with the name a new scheme
    // gives its first block.
    EXPECT_EQ(block.Name, "");
    EXPECT_EQ(block.FIText, -1);
    // A number is not taken for a Boolean, even 1.
    EXPECT_FALSE(block.UseComments);
    // Neither the value's name nor the word true has to match in case.
    EXPECT_TRUE(block.UseStrings);
    // Two characters do not fit a single symbol, and the first is not taken in their place.
    EXPECT_EQ(block.MetaSymbol, '\0');
    EXPECT_TRUE(block.CaseSensitive);
}

TEST(SchemeFileReading, StylesWithoutFontIDKeepTheIDTheyGotWhenAdded)
{
    TSyntaxScheme scheme;
    // The second style gets the smallest free ID when it is added, which is 2, as only 1 is in use
    // by then. The third then names 2 itself. The reader keeps both, so FontID is not unique after
    // such a file. The index in brackets after item is accepted too.
    scheme.LoadFromText(
        "object TPersHolder\r\n"
        "  P.FontTable = <\r\n"
        "    item [0]\r\n"
        "      FontID = 1\r\n"
        "    end\r\n"
        "    item [1]\r\n"
        "      Font.Name = 'Arial'\r\n"
        "    end\r\n"
        "    item [2]\r\n"
        "      FontID = 2\r\n"
        "    end>\r\n"
        "end\r\n");
    ASSERT_EQ(scheme.FontTable.Count(), 3);
    EXPECT_EQ(scheme.FontTable[0].FontID, 1);
    EXPECT_EQ(scheme.FontTable[1].FontID, 2);
    EXPECT_EQ(scheme.FontTable[1].Font.Name, "Arial");
    EXPECT_EQ(scheme.FontTable[2].FontID, 2);
}

TEST(SchemeFileReading, EmptyBlockListKeepsTheDefaultBlock)
{
    TSyntaxScheme scheme;
    // An empty list says the same as no list: the scheme is left with its one default block, never
    // with none. The name shows that the rest of the text was applied.
    scheme.LoadFromText(
        "object TPersHolder\r\n"
        "  P.Name = 'Empty'\r\n"
        "  P.SyntaxBlocks = <>\r\n"
        "  P.FontTable = <>\r\n"
        "  P.SyntaxVersion = 3\r\n"
        "end\r\n");
    EXPECT_EQ(scheme.Name, "Empty");
    ASSERT_EQ(scheme.SyntaxBlocks.Count(), 1);
    EXPECT_EQ(scheme.SyntaxBlocks[0].Name, "Default");
    EXPECT_EQ(scheme.SyntaxBlocks[0].ID, 0);
}

TEST(SchemeFileReading, ContinuedTextsOverSeveralLines)
{
    // A value may start on the line after its =, and blank lines may stand between a + and the
    // next piece. 'Very' and ' long' are joined, #32 adds a space, and 'name' follows after a + on
    // the same line.
    const auto scheme = readStyleAndBlock(
        "", "      Name = \r\n        'Very' +\r\n\r\n   ' long'#32 + 'name'\r\n");
    EXPECT_EQ(scheme->SyntaxBlocks[0].Name, "Very long name");
}

}  // namespace
