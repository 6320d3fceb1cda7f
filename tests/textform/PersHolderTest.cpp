/*
 * Writes a TPersHolder as form text and reads one back. Named entries in Values become properties
 * prefixed with "P.", while the optional Value is written as the property P itself. Reading strips
 * that prefix again, drops properties outside P and lets syntax errors through to the caller.
 */
#include "platform/vcl/PersHolder.h"

#include "platform/vcl/TextFormReader.h"

#include <gtest/gtest.h>

namespace {

using V = TTextFormValue;

TEST(PersHolder, WritesTheHeldValuesUnderP)
{
    TPersHolder holder;
    holder.Values.push_back({"Name", V::FromString("Example")});
    holder.Values.push_back({"SyntaxVersion", V::FromInteger(3)});
    EXPECT_EQ(holder.ToText(),
              "object TPersHolder\r\n"
              "  P.Name = 'Example'\r\n"
              "  P.SyntaxVersion = 3\r\n"
              "end\r\n");
}

TEST(PersHolder, WritesAHeldListAsPItself)
{
    TTextFormItem item;
    item.Properties.push_back({"Name", V::FromString("if")});
    item.Properties.push_back({"Code.Strings", V::FromList({V::FromString("if then"), V::FromString("end if;")})});
    TPersHolder holder;
    holder.Value = V::FromCollection({item});
    EXPECT_EQ(holder.ToText(),
              "object TPersHolder\r\n"
              "  P = <\r\n"
              "    item\r\n"
              "      Name = 'if'\r\n"
              "      Code.Strings = (\r\n"
              "        'if then'\r\n"
              "        'end if;')\r\n"
              "    end>\r\n"
              "end\r\n");
}

TEST(PersHolder, ReadsValuesOfPAndIgnoresTheRest)
{
    // The object and class names are not checked, and p matches P. Px is a different name, so its
    // value is dropped. Just the first part of a dotted name is removed: P.Font.Name is kept as
    // Font.Name.
    const TPersHolder holder = TPersHolder::FromText(
        "object Keeper: TSomethingElse\r\n"
        "  Tag = 5\r\n"
        "  p.Name = 'x'\r\n"
        "  Px.Name = 'y'\r\n"
        "  P.Font.Name = 'Arial'\r\n"
        "  P = <>\r\n"
        "end\r\n");
    // An empty collection still counts as a held value, so P = <> must not look like a missing P.
    ASSERT_TRUE(holder.Value.has_value());
    EXPECT_EQ(*holder.Value, V::FromCollection({}));
    ASSERT_EQ(holder.Values.size(), 2u);
    EXPECT_EQ(holder.Values[0].Name, "Name");
    EXPECT_EQ(holder.Values[0].Value, V::FromString("x"));
    EXPECT_EQ(holder.Values[1].Name, "Font.Name");
}

TEST(PersHolder, PassesReadingErrorsOn)
{
    EXPECT_THROW(TPersHolder::FromText("object TPersHolder\r\n  P.Name = 'x\r\nend\r\n"), ETextFormError);
}

}  // namespace
