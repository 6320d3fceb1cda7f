/*
 * Checks the conversion between font sizes in points and pixel heights, which is size * ppi / 72
 * with the sign reversed. Two tables cover one direction each, because rounding and clamping make
 * some pairs irreversible. The last test sends sizes through TFont and expects them back.
 */
#include "platform/vcl/Graphics.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct MeasureCase {
    int32_t size;
    int ppi;
    int32_t height;
};

// Heights are negated pixel heights; halves round away from zero.
const MeasureCase sizeCases[] = {
    {10, 96, -13},
    {8, 96, -11},
    {12, 96, -16},
    {0, 96, 0},
    {-10, 96, 13},
    {2, 90, -3},   // 2.5 pixels
    {-2, 90, 3},
    {INT32_MAX / 96 + 1, 96, -29826163},  // the product no longer fits 32 bits
    {INT32_MAX, 96, INT32_MIN},
    {INT32_MIN, 96, INT32_MAX},
    {INT32_MAX, INT32_MAX, INT32_MIN},
};

TEST(FontMeasure, HeightFromSizeRoundsAndClamps)
{
    for (const MeasureCase& c : sizeCases)
        EXPECT_EQ(FontHeightFromSize(c.size, c.ppi), c.height) << "size " << c.size << " at " << c.ppi << " ppi";
}

// Read from height to size here: 5 pixels at 144 ppi are 5 * 72 / 144 = 2.5 points, which rounds
// away from zero to 3.
const MeasureCase heightCases[] = {
    {10, 96, -13},
    {8, 96, -11},
    {0, 96, 0},
    {-10, 96, 13},
    {1610612736, 96, INT32_MIN},   // -height * 72 needs 64 bits
    {-1610612735, 96, INT32_MAX},
    {INT32_MAX, 1, INT32_MIN},
    {INT32_MIN, 1, INT32_MAX},
    {3, 144, -5},  // 2.5 points
    {-3, 144, 5},
};

TEST(FontMeasure, SizeFromHeightRoundsAndClamps)
{
    for (const MeasureCase& c : heightCases)
        EXPECT_EQ(FontSizeFromHeight(c.height, c.ppi), c.size) << "height " << c.height << " at " << c.ppi << " ppi";
}

TEST(FontMeasure, ScreenSizesSurviveTheRoundTrip)
{
    for (int32_t size = -200; size <= 200; ++size) {
        TFont font;
        font.SetSize(size);
        EXPECT_EQ(font.Size(), size);
    }
}

}  // namespace
