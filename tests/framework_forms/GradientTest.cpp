/*
 * Checks the colours of a vertical gradient's bands, the pixels it paints into an image, and the
 * colour pair derived for panels. GradientBandColor is tested at both ends and near the middle,
 * FillVerticalGradient by reading pixels just inside and just outside its rectangle. A TColor
 * holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
 */
#include "framework/forms/Gradient.h"
#include "platform/vcl/qt/QtColors.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(Gradient, BandColoursRunFromTopToBottom)
{
    const TColor top = 0x102030;
    const TColor bottom = 0xF0E0D0;
    EXPECT_EQ(GradientBandColor(top, bottom, 0), top);
    EXPECT_EQ(GradientBandColor(top, bottom, 255), bottom);
    // Red channel 0x30 to 0xD0: 48 + 160 * 128 / 255 rounds to 128.
    EXPECT_EQ(GradientBandColor(top, bottom, 128) & 0xFF, 128);
}

TEST(Gradient, FillsTheWholeRectangleAndNothingElse)
{
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        // The rectangle covers columns 5 to 14 and rows 10 to 29, so 256 bands share 20 rows,
        // about 13 to a row.
        FillVerticalGradient(painter, QRect(5, 10, 10, 20), 0x0000FF, 0xFF0000);
    }
    // Bands are thinner than a pixel here: each row shows the last band
    // that starts on it.
    const QColor topRow(image.pixel(5, 10));
    const QColor bottomRow(image.pixel(14, 29));
    // Band 12 is the last to start on the top row, so red has dropped to about 243 and blue risen
    // to about 12; the limits leave room for that.
    EXPECT_GT(topRow.red(), 240);
    EXPECT_LT(topRow.blue(), 15);
    EXPECT_GT(bottomRow.blue(), 240);
    EXPECT_LT(bottomRow.red(), 15);
    // These three pixels lie one step left of, above and below the rectangle.
    EXPECT_EQ(QColor(image.pixel(4, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(5, 9)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(5, 30)), QColor(Qt::black));
    const QColor middle(image.pixel(10, 20));
    EXPECT_GT(middle.red(), 64);
    EXPECT_GT(middle.blue(), 64);
}

TEST(PanelGradient, AGreyShadowBecomesAWarmTintOfItsBrightness)
{
    constexpr TColor face = RGBColor(240, 240, 240);
    // A grey turns into itself plus 4 in red and minus 7 in blue: 160 gives 164, 160, 153. At 253
    // red would be 257 and stops at 255. The shadow 100, 102, 98 still counts as grey although its
    // green and blue are 4 apart.
    const struct {
        TColor shadow;
        TColor end;
    } cases[] = {
        {RGBColor(160, 160, 160), RGBColor(164, 160, 153)},
        {RGBColor(100, 102, 98), RGBColor(154, 150, 143)},   // darker than 150: lifted to it
        {RGBColor(253, 253, 253), RGBColor(255, 253, 246)},  // kept to a byte
        {RGBColor(160, 164, 160), RGBColor(160, 164, 160)},  // green differs by 4: not grey
        {RGBColor(160, 160, 156), RGBColor(160, 160, 156)},
        {RGBColor(10, 80, 200), RGBColor(10, 80, 200)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelGradientFrom(face, c.shadow), (TGradientColors{face, c.end})) << std::hex << c.shadow;
    EXPECT_EQ(PanelGradientColors().start, ColorToRGB(clBtnFace));
}

}  // namespace
