/*
 * Checks the editing of a syntax scheme without opening a window, and the sorting and text form of
 * keyword lists. The session tests fill a scheme, hand it to Load, change it through the session's
 * methods or straight in EditedBlock, and then look at the grid rows, the edited block or what
 * Finish returns. Finish gives the scheme to store, or null when nothing was changed, so Load
 * comes first and the edits go in between. Expected and stored schemes are compared as saved text.
 */
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/KeywordOrder.h"
#include "languages/dialogs/SchemeEditSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TColor foreground = clNavy;
constexpr TColor background = clCream;

TAttrItem& AddStyle(TSyntaxScheme& scheme, int32_t id)
{
    TAttrItem& style = scheme.FontTable.Add();
    style.FontID = id;
    return style;
}

// Works on lists whose Add() yields an item with LeftDelimiter and FontID, so comment, string and
// number lists share it. The returned reference lets the caller set RightDelimiter where an entry
// needs one.
template <class List>
auto& AddEntry(List& list, const std::string& left, int32_t id)
{
    auto& entry = list.Add();
    entry.LeftDelimiter = left;
    entry.FontID = id;
    return entry;
}

// Joins both grid columns into one text per row, such as "#|Single line", so one matcher checks
// names, kinds and order together.
std::vector<std::string> RowNames(TSchemeEditSession& session, TDelimiterCategory category)
{
    std::vector<std::string> names;
    for (const TDelimiterRow& row : session.Rows(category))
        names.push_back(row.Name + "|" + row.Type);
    return names;
}

TEST(SchemeEditSession, CategoryStylesComeFromTheFirstEntryOrAreMade)
{
    auto scheme = NewEmptyScheme();
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    // The IDs taken are 4, 9 and 12, which leaves 0 to 3 free for the four categories that come
    // without a style.
    AddStyle(*scheme, 4);
    AddStyle(*scheme, 9);
    AddStyle(*scheme, 12);
    block.FIText = 4;
    AddEntry(block.FullLineCommentDelimiters, "*", 9);
    AddEntry(block.MultiLineCommentDelimiters, "(*", 12).RightDelimiter = "*)";
    AddEntry(block.NumSuffixes, "h", 9);
    block.FIFloatNum = 12;

    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    const TSyntaxBlock& edited = session.EditedBlock();
    // Load clears the plain-text style in the edited block although the scheme gave 4. What Finish
    // stores still has the one read, as the cases further down expect.
    EXPECT_EQ(edited.FIText, -1);
    EXPECT_EQ(session.CategoryStyleID(TDelimiterCategory::Comments), 12);  // multi line before full line
    EXPECT_EQ(session.CategoryStyleID(TDelimiterCategory::Numbers), 12);   // FIFloatNum before the suffix
    EXPECT_EQ(edited.FIIntNum, 12);
    EXPECT_EQ(edited.FIHexNum, 12);
    // Symbols, directives, identifiers and strings had none: new styles in
    // that order take the smallest free IDs.
    EXPECT_EQ(edited.FISymbol, 0);
    EXPECT_EQ(edited.FIDirective, 1);
    EXPECT_EQ(edited.FIIdentifier, 2);
    EXPECT_EQ(session.CategoryStyleID(TDelimiterCategory::Strings), 3);
    const TAttrItem& made = session.StyleOf(3);
    EXPECT_TRUE(made.UseDefFont && made.UseDefBack);
    EXPECT_EQ(made.Font.Color, foreground);
    EXPECT_EQ(made.BackColor, background);
    EXPECT_TRUE(edited.UseSingleLineStrings && edited.UsePrefixedSuffixedNumbers && edited.UseFullLineComments);
}

TEST(SchemeEditSession, AStyleIDNamingNoStyleGetsAStyleOfThatID)
{
    auto scheme = NewEmptyScheme();
    // The delimiter refers to style 40, which was never added to the font table. The ID is kept
    // and a style made for it, so the reference in the entry holds.
    AddEntry(scheme->SyntaxBlocks[0].SingleLineStringDelimiters, "'", 40).RightDelimiter = "'";
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    EXPECT_EQ(session.CategoryStyleID(TDelimiterCategory::Strings), 40);
    ASSERT_NE(FindStyle(session.WorkScheme().FontTable, 40), nullptr);
}

TEST(SchemeEditSession, NoCommentDelimitersSwitchesCommentsOffOnFinish)
{
    auto scheme = NewEmptyScheme();
    scheme->SyntaxBlocks[0].UseComments = true;
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    // An empty list leaves the switch on while editing goes on, so comments can be ticked before
    // the first delimiter is added. The correction waits for Finish.
    EXPECT_TRUE(session.CategorySwitch(TDelimiterCategory::Comments));
    EXPECT_THAT(session.Rows(TDelimiterCategory::Comments), IsEmpty());
    session.Finish();
    EXPECT_FALSE(session.EditedBlock().UseComments);
}

TEST(SchemeEditSession, EditingAnEntryIntoAnotherKindMovesItToTheEndOfThatList)
{
    auto scheme = NewEmptyScheme();
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    AddStyle(*scheme, 5);
    AddEntry(block.SingleLineCommentDelimiters, "//", 5);
    AddEntry(block.SingleLineCommentDelimiters, "#", 5);
    AddEntry(block.MultiLineCommentDelimiters, "/*", 5).RightDelimiter = "*/";
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);

    const int row = session.ReplaceEntry(TDelimiterCategory::Comments, 0, 1, "{", "}");
    EXPECT_THAT(RowNames(session, TDelimiterCategory::Comments),
                ElementsAre("#|Single line", "/* and */|Multi line", "{ and }|Multi line"));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(session.EditedBlock().MultiLineCommentDelimiters[1].FontID, 5);
    EXPECT_EQ(session.EditedBlock().SingleLineCommentDelimiters.Count(), 1);
}

TEST(SchemeEditSession, NewEntriesTakeTheCategoryStyleAndRemovingTakesTheRow)
{
    auto scheme = NewEmptyScheme();
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    const int32_t numbers = session.CategoryStyleID(TDelimiterCategory::Numbers);
    // The kinds are 0 for prefix, 1 for suffix and 2 for both, and rows are listed in that order
    // whatever the order of adding. So "h" gets row 0, "$" then takes row 0 and pushes "h" to 1,
    // and "16#" lands in row 2. The right text given for a prefix does not show in its row.
    EXPECT_EQ(session.AddEntry(TDelimiterCategory::Numbers, 1, "h", ""), 0);
    EXPECT_EQ(session.AddEntry(TDelimiterCategory::Numbers, 0, "$", "ignored"), 0);
    EXPECT_EQ(session.AddEntry(TDelimiterCategory::Numbers, 2, "16#", "#"), 2);
    EXPECT_THAT(RowNames(session, TDelimiterCategory::Numbers),
                ElementsAre("$|Prefix", "h|Suffix", "16# and #|Prefix and Suffix"));
    EXPECT_EQ(session.EditedBlock().NumPrefixesSuffixes[0].FontID, numbers);
    session.RemoveEntry(TDelimiterCategory::Numbers, 0);
    EXPECT_THAT(RowNames(session, TDelimiterCategory::Numbers), ElementsAre("h|Suffix", "16# and #|Prefix and Suffix"));
}

TEST(SchemeEditSession, CompositionHidesPairsButKeepsThemInTheScheme)
{
    auto scheme = NewEmptyScheme();
    AddEntry(scheme->SyntaxBlocks[0].NumPrefixesSuffixes, "0x", -1).RightDelimiter = "h";
    AddEntry(scheme->SyntaxBlocks[0].NumPrefixes, "$", -1);
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    // Set directly in the block, the switch counts at the next Rows call. Row 0 then means "$",
    // and removing it must hit the prefix list and leave the hidden pair alone.
    session.EditedBlock().UsePSNumComposition = true;
    EXPECT_THAT(RowNames(session, TDelimiterCategory::Numbers), ElementsAre("$|Prefix"));
    EXPECT_EQ(session.EditedBlock().NumPrefixesSuffixes.Count(), 1);
    session.RemoveEntry(TDelimiterCategory::Numbers, 0);
    EXPECT_EQ(session.EditedBlock().NumPrefixes.Count(), 0);
    EXPECT_EQ(session.EditedBlock().NumPrefixesSuffixes.Count(), 1);
}

TEST(SchemeEditSession, KeywordsStaySortedAndRefuseBlanksAndDuplicates)
{
    TKeywordSet set;
    set.Keywords = "BEGIN,end,item10,item2";
    // Reading sorts the result but not the stored text: item2 comes before item10 here, while
    // set.Keywords is still in its first order after the two refused additions.
    EXPECT_THAT(TSchemeEditSession::Keywords(set), ElementsAre("BEGIN", "end", "item2", "item10"));
    EXPECT_EQ(TSchemeEditSession::AddKeyword(set, " begin "), -1);
    EXPECT_EQ(TSchemeEditSession::AddKeyword(set, "   "), -1);
    EXPECT_EQ(set.Keywords, "BEGIN,end,item10,item2");
    EXPECT_EQ(TSchemeEditSession::AddKeyword(set, " item9 "), 3);
    EXPECT_THAT(TSchemeEditSession::Keywords(set), ElementsAre("BEGIN", "end", "item2", "item9", "item10"));
    // The word being replaced counts as a duplicate too, so a change of capitals alone does not go
    // through.
    EXPECT_EQ(TSchemeEditSession::ReplaceKeyword(set, 1, "END"), -1);  // equal to itself
    EXPECT_EQ(TSchemeEditSession::ReplaceKeyword(set, 0, "while"), 4);
    EXPECT_THAT(TSchemeEditSession::Keywords(set), ElementsAre("end", "item2", "item9", "item10", "while"));
    // The result is an index that still fits the shorter list: removing the last of five gives 3,
    // the new last one, and removing row 0 gives 0, where the next word has moved up.
    EXPECT_EQ(TSchemeEditSession::RemoveKeyword(set, 4), 3);
    EXPECT_EQ(TSchemeEditSession::RemoveKeyword(set, 0), 0);
    EXPECT_THAT(TSchemeEditSession::Keywords(set), ElementsAre("item2", "item9", "item10"));
}

TEST(SchemeEditSession, NewKeywordSetsGetAStyleOfTheirOwn)
{
    auto scheme = NewEmptyScheme();
    scheme->SyntaxBlocks[0].KeywordSets.Add().Name = "old";
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    const int32_t old = session.EditedBlock().KeywordSets[0].FontID;
    const TKeywordSet& added = session.AddKeywordSet("new");
    EXPECT_NE(old, -1);
    EXPECT_NE(added.FontID, old);
    EXPECT_NE(FindStyle(session.WorkScheme().FontTable, added.FontID), nullptr);
}

// A scheme with what the editor cannot show: a plain-text style, a style
// nothing refers to, float and hex numbers in styles of their own, symbols
// without a style and a keyword set without one.
std::unique_ptr<TSyntaxScheme> SchemeWithHiddenValues()
{
    auto scheme = NewEmptyScheme();
    scheme->SyntaxVersion = TSyntaxScheme::CurrentVersion;  // as read from a file
    TSyntaxBlock& block = scheme->SyntaxBlocks[0];
    // The backgrounds all differ, 0x200 for style 2 and 0x700 for style 7, so styles mixed up
    // while storing show in the saved text. Style 7 is the one nothing refers to.
    for (int32_t id : {1, 2, 3, 4, 5, 7})
        AddStyle(*scheme, id).BackColor = static_cast<TColor>(0x100 * id);
    block.FIText = 1;
    block.UseNumbers = true;
    block.FIIntNum = 2;
    block.FIFloatNum = 3;
    block.FIHexNum = 4;
    block.UseSymbols = true;
    block.UseKeywords = true;
    TKeywordSet& styled = block.KeywordSets.Add();
    styled.Name = "styled";
    styled.Keywords = "begin";
    styled.FontID = 5;
    block.KeywordSets.Add().Name = "plain";
    return scheme;
}

// The scheme stored after `edit`, and the one expected: as read, with
// `expect` applied.
struct TStoredEdit {
    const char* name;
    std::function<void(TSchemeEditSession&)> edit;
    std::function<void(TSyntaxScheme&)> expect;
};

void SetBack(TAttrItem& style)
{
    style.BackColor = clRed;
}

TEST(SchemeEditSession, OkStoresTheSchemeAsReadWithOnlyTheEditsMade)
{
    const TStoredEdit cases[] = {
        {"number style: float and hex keep theirs",
         [](TSchemeEditSession& session) { SetBack(session.StyleOf(session.CategoryStyleID(TDelimiterCategory::Numbers))); },
         [](TSyntaxScheme& scheme) { SetBack(*FindStyle(scheme.FontTable, 2)); }},
        {"symbol style made for the dialog",
         [](TSchemeEditSession& session) { SetBack(session.StyleOf(session.EditedBlock().FISymbol)); },
         [](TSyntaxScheme& scheme) {
             // ID 0 is the smallest one free beside 1 to 5 and 7. Styles made for other categories
             // or for the "plain" set must not be stored, since the edit did not touch them.
             TAttrItem& made = scheme.FontTable.Add();
             made.FontID = 0;
             made.Font.Color = foreground;
             made.BackColor = clRed;
             scheme.SyntaxBlocks[0].FISymbol = 0;
         }},
        {"removed keyword set: its style goes, the other keeps none",
         [](TSchemeEditSession& session) { session.EditedBlock().KeywordSets.Delete(0); },
         [](TSyntaxScheme& scheme) {
             // Style 5 had no other user, so it goes with its set. Style 7 had none to begin with
             // and is kept as read.
             scheme.SyntaxBlocks[0].KeywordSets.Delete(0);
             scheme.FontTable.Delete(FindStyle(scheme.FontTable, 5)->Index());
         }},
        {"a switch",
         [](TSchemeEditSession& session) { session.EditedBlock().CaseSensitive = true; },
         [](TSyntaxScheme& scheme) { scheme.SyntaxBlocks[0].CaseSensitive = true; }},
        {"numbers off",
         [](TSchemeEditSession& session) { session.EditedBlock().UseNumbers = false; },
         [](TSyntaxScheme& scheme) {
             TSyntaxBlock& block = scheme.SyntaxBlocks[0];
             block.UseNumbers = false;
             block.FIIntNum = block.FIFloatNum = block.FIHexNum = -1;
             for (int32_t id : {2, 3, 4})
                 scheme.FontTable.Delete(FindStyle(scheme.FontTable, id)->Index());
         }},
    };
    for (const TStoredEdit& c : cases) {
        const auto scheme = SchemeWithHiddenValues();
        TSchemeEditSession session(foreground, background);
        session.Load(*scheme);
        c.edit(session);
        const auto stored = session.Finish();
        ASSERT_NE(stored, nullptr) << c.name;
        // Applied after Finish to the very scheme that was loaded, so the comparison also relies
        // on the session leaving its source as it was.
        c.expect(*scheme);
        EXPECT_EQ(stored->SaveToText(), scheme->SaveToText()) << c.name;
    }
}

TEST(SchemeEditSession, NoEditOrAnEditUndoneStoresNothing)
{
    const auto scheme = SchemeWithHiddenValues();
    TSchemeEditSession session(foreground, background);
    session.Load(*scheme);
    EXPECT_EQ(session.Finish(), nullptr);

    session.Load(*scheme);
    TKeywordSet& set = session.EditedBlock().KeywordSets[0];
    // AddKeyword runs first and puts "end" at 1 after "begin"; removing index 1 returns 0 and
    // restores the text as read. The final state decides, not whether something was changed in
    // between.
    EXPECT_EQ(TSchemeEditSession::RemoveKeyword(set, TSchemeEditSession::AddKeyword(set, "end")), 0);
    session.EditedBlock().UseSymbols = false;
    session.EditedBlock().UseSymbols = true;
    EXPECT_EQ(session.Finish(), nullptr);
}

TEST(KeywordOrder, ComparesLettersCaselessAndDigitRunsByValue)
{
    struct {
        const char* a;
        const char* b;
        // Expected result for a against b. Digit runs compare by value, so 2 is below 10; "x01"
        // and "x1" have the same value, and the spelling without the zero goes first, so the two
        // are not equal.
        int order;
    } const cases[] = {{"a2", "a10", -1}, {"ABC", "abd", -1}, {"Begin", "BEGIN", 0}, {"x01", "x1", 1},
                       {"end", "endif", -1}, {"z", "a9", 1},     {"9", "10", -1},       {"_a", "a", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeywordCompare(c.a, c.b), c.order) << c.a << " " << c.b;
        // Sorting relies on swapped arguments giving the opposite sign.
        EXPECT_EQ(KeywordCompare(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
}

TEST(KeywordOrder, AKeywordFileIsSplitSortedAndFreedOfDuplicates)
{
    EXPECT_THAT(ReadKeywordText("if\r\nthen, else\r\nif\r\n"), ElementsAre("else", "if", "then"));
    // Quotes hold "end if" together, the gap between two commas yields no word, and of "End" and
    // "end" the first spelling stays.
    EXPECT_THAT(ReadKeywordText("\"end if\" End,,end\nIF"), ElementsAre("End", "end if", "IF"));
    EXPECT_THAT(ReadKeywordText(""), IsEmpty());
    EXPECT_EQ(WriteKeywordText({"else", "if"}), "else\nif\n");
}

}  // namespace
