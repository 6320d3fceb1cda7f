/*
 * Checks the case conversion of Latin-1 bytes, where the two cases of an accented letter lie 0x20
 * apart, as \xE9 and \xC9 do.
 */
#include "platform/memo/Latin1Case.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1Case, ConvertsAsciiAndAccentedLetters)
{
    EXPECT_EQ(latin1::Upper("abc xyz \xE9\xE0\xFE"), "ABC XYZ \xC9\xC0\xDE");
    EXPECT_EQ(latin1::Lower("ABC XYZ \xC9\xC0\xDE"), "abc xyz \xE9\xE0\xFE");
}

// \xF7 and \xD7 also lie 0x20 apart but are signs, so neither may change. The literal is split
// before the "1" because a hex escape would otherwise take in that digit.
TEST(Latin1Case, LeavesSignsAndUnpairedLettersAlone)
{
    EXPECT_EQ(latin1::Upper("\xF7\xDF\xFF\xB5""1_@["), "\xF7\xDF\xFF\xB5""1_@[");
    EXPECT_EQ(latin1::Lower("\xD7\xDF@[{"), "\xD7\xDF@[{");
}

}  // namespace
