/*
 * Checks the helper functions of the template and language dialogs directly, with no form open.
 * The template part covers where a new name is inserted, whether another template already has a
 * name, and the way of a body into a memo text and back. The language part covers which names are
 * accepted and how extension lists are built, read and written.
 */
#include "languages/dialogs/LanguageNames.h"
#include "languages/dialogs/TemplateOrder.h"
#include "platform/memo/MemoText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TMemoCodeTemplates Named(std::initializer_list<const char*> names)
{
    TMemoCodeTemplates templates;
    for (const char* name : names)
        templates.Items().push_back({name, "", {}});
    return templates;
}

TEST(TemplateOrder, NewTemplatesGoBeforeTheFirstGreaterNameInNaturalOrder)
{
    const TMemoCodeTemplates templates = Named({"item2", "item10", "while"});
    EXPECT_EQ(NaturalInsertPosition(templates, "item9"), 1);
    // An equal name is not greater, so the position is behind the existing "item10" and before
    // "while". Where no name is greater, as for "zz", the result is the count, 3.
    EXPECT_EQ(NaturalInsertPosition(templates, "item10"), 2);
    EXPECT_EQ(NaturalInsertPosition(templates, "alpha"), 0);
    EXPECT_EQ(NaturalInsertPosition(templates, "zz"), 3);
    EXPECT_EQ(NaturalInsertPosition(Named({}), "x"), 0);
}

TEST(TemplateOrder, OtherTemplateNamedIgnoresCaseAndItself)
{
    const TMemoCodeTemplates templates = Named({"For", "if"});
    // The last argument is the index to leave out, so a template being renamed does not match
    // itself; -1 leaves none out. A result of -1 means the name is free.
    EXPECT_EQ(OtherTemplateNamed(templates, "FOR", 1), 0);
    EXPECT_EQ(OtherTemplateNamed(templates, "FOR", 0), -1);
    EXPECT_EQ(OtherTemplateNamed(templates, "case", -1), -1);
}

TEST(TemplateOrder, BodiesComeBackFromTheBodyEditorLineForLine)
{
    // The edge cases are a trailing empty line, a leading one, and no lines at all, which must not
    // come back as one empty line.
    const std::vector<std::vector<std::string>> bodies = {
        {"begin", "  |", "end"}, {"a", ""}, {"", "x"}, {}, {"\tindented"}};
    for (const auto& body : bodies) {
        MemoText text;
        text.LoadFromBytes(BodyText(body));
        EXPECT_EQ(BodyLines(text), body) << BodyText(body);
    }
}

TEST(LanguageNames, NamesAreRefusedForBlanksAndTheTenCharacters)
{
    for (const char* name : {"", "   ", "a.b", "a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a>b", "a<b", "a|b"})
        EXPECT_FALSE(IsValidLanguageNameText(name)) << name;
    for (const char* name : {"VHDL", "Plain Text", "C++", "Copy of A"})
        EXPECT_TRUE(IsValidLanguageNameText(name)) << name;
    EXPECT_EQ(InvalidLanguageNameMessage(),
              "Language names cannot contain any of the following characters:\n. \\ / : * ? \" > < | ");
}

TEST(LanguageNames, AssociationsAreSortedWithoutCaseDuplicates)
{
    std::vector<std::string> list;
    for (const char* extension : {"vhd", "C", "VHD", "abel", "c"})
        AddSortedExtension(list, extension);
    // The first spelling wins: "VHD" and "c" are dropped because "vhd" and "C" were there before
    // them.
    EXPECT_THAT(list, ElementsAre("abel", "C", "vhd"));
    // The result is the entry's index; "VHDL" sorts behind "vhd" and so gets 3.
    EXPECT_EQ(AddSortedExtension(list, "VHDL"), 3);
    // Blanks around an entry are cut off and the empty entry between two commas is skipped.
    EXPECT_THAT(ReadAssociationText("vhd, vhdl,,vho"), ElementsAre("vhd", "vhdl", "vho"));
    EXPECT_EQ(AssociationText({"vhd", "vhdl"}), "vhd,vhdl");
}

}  // namespace
