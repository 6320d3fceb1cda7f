/*
 * Checks both directions of the colour dialog's exchange with the host: the request text that
 * ChooseColor sends, and how it reads the reply left in the same buffer. The fixture installs a
 * fake client as CurrentClient, and a scripted reply plays the user's answer. Whenever no colour
 * is chosen, the caller's variable must keep its value.
 */
#include "FakeHostTest.h"

#include "framework/HostColorDialog.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Has the top bit set, so it shows whether the colour is sent unsigned, as 2147483653, and not as
// a negative number.
constexpr TColor SystemWindowColor = static_cast<TColor>(0x80000005u);

using ChooseColorTest = FakeHostTest;

// No reply is scripted, so the fake host answers HostFalse and the colour stays.
TEST_F(ChooseColorTest, AsksTheHostWithTheColourAsUnsignedNumber)
{
    TColor color = SystemWindowColor;
    EXPECT_FALSE(ChooseColor(color));
    ASSERT_EQ(client->runs.size(), 1u);
    EXPECT_EQ(client->runs[0].name, "CLient:RunCommonDialog");
    EXPECT_EQ(client->runs[0].parameters, "Dialog = Color | Color = 2147483653");
    EXPECT_EQ(client->runs[0].capacity, 4048);
    EXPECT_EQ(color, SystemWindowColor);
}

struct ReplyCase {
    std::string reply;
    bool chosen;
    TColor color;
};

class ChooseColorReplyTest : public ChooseColorTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(ChooseColorReplyTest, TakesTheColourOnlyFromAConfirmedReply)
{
    replyWith(GetParam().reply);
    // A starting value that no reply contains, so an unwanted write would show.
    TColor color = 0x123456;
    EXPECT_EQ(ChooseColor(color), GetParam().chosen);
    EXPECT_EQ(color, GetParam().color);
}

// Numbers wrap to 32 bits: 4294967551 is 2^32 + 255 and gives 255.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseColorReplyTest,
                         testing::Values(ReplyCase{"Result=True|Color=255", true, 255},
                                         ReplyCase{"Result = true | Color = 2147483653", true, SystemWindowColor},
                                         ReplyCase{"Result=TRUE|Color=-1", true, -1},
                                         ReplyCase{"Result=True|Color=4294967551", true, 255},
                                         ReplyCase{"Result=False|Color=255", false, 0x123456},
                                         ReplyCase{"Result=True", false, 0x123456},
                                         ReplyCase{"Result=True|Color=red", false, 0x123456},
                                         ReplyCase{"Color=255", false, 0x123456}));

// A reply that fills the whole buffer, with no terminator: read up to the
// buffer's end and not beyond.
TEST_F(ChooseColorTest, AReplyFillingTheWholeBufferIsReadWithinIt)
{
    client->reply = [](char* parameters, int32_t capacity) {
        const std::string reply = "Result=True|Color=255";
        // Spaces up to the last byte leave no terminator anywhere.
        std::fill(parameters, parameters + capacity, ' ');
        std::copy(reply.begin(), reply.end(), parameters);
        return HostTrue;
    };
    TColor color = 0x123456;
    EXPECT_TRUE(ChooseColor(color));
    EXPECT_EQ(color, 255);
}

// Uses no fixture, whose SetUp would install a client.
TEST(ChooseColorWithoutHost, LeavesTheColour)
{
    CurrentClient = nullptr;
    TColor color = 7;
    EXPECT_FALSE(ChooseColor(color));
    EXPECT_EQ(color, 7);
}

}  // namespace
