/*
 * Looks up colours, charsets, font pitches and font styles by value and by name in their
 * identifier tables. Spot checks pin single entries and misses, which give nullopt. A sweep over
 * the four tables then expects each entry to be found from both sides.
 */
#include "platform/vcl/Graphics.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicsIdents, ColoursHaveTheirIdentifiersBothWays)
{
    EXPECT_EQ(IntToIdent(ColorIdents(), clGreen), "clGreen");
    EXPECT_EQ(IntToIdent(ColorIdents(), clWindow), "clWindow");
    EXPECT_EQ(IntToIdent(ColorIdents(), clMenuBar), "clMenuBar");
    EXPECT_EQ(IntToIdent(ColorIdents(), RGBColor(1, 2, 3)), std::nullopt);
    // Lookup by name ignores letter case, but clGreenish below must not match on its clGreen
    // prefix.
    EXPECT_EQ(IdentToInt(ColorIdents(), "CLWINDOWTEXT"), clWindowText);
    EXPECT_EQ(IdentToInt(ColorIdents(), "clDefault"), 0x20000000);
    EXPECT_EQ(IdentToInt(ColorIdents(), "clNone"), 0x1FFFFFFF);
    EXPECT_EQ(IdentToInt(ColorIdents(), "clGreenish"), std::nullopt);
}

TEST(GraphicsIdents, EveryTableMapsEachValueToOneName)
{
    for (const auto table : {ColorIdents(), CharsetIdents(), FontPitchIdents(), FontStyleIdents()}) {
        for (const TIdentMapEntry& entry : table) {
            // Two entries sharing a value would fail here, since the lookup can return just one of
            // their names.
            EXPECT_EQ(IntToIdent(table, entry.Value), entry.Name);
            EXPECT_EQ(IdentToInt(table, entry.Name), entry.Value);
        }
    }
    EXPECT_EQ(ColorIdents().size(), 52u);
    EXPECT_EQ(CharsetIdents().size(), 18u);
}

TEST(GraphicsIdents, CharsetsPitchesAndStyles)
{
    EXPECT_EQ(IntToIdent(CharsetIdents(), 238), "EASTEUROPE_CHARSET");
    EXPECT_EQ(IntToIdent(CharsetIdents(), 3), std::nullopt);
    EXPECT_EQ(IdentToInt(FontPitchIdents(), "fpFixed"), static_cast<int32_t>(TFontPitch::fpFixed));
    EXPECT_EQ(IdentToInt(FontStyleIdents(), "fsStrikeOut"), fsStrikeOut);
}

}  // namespace
