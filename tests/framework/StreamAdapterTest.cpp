/*
 * Checks the adapter that offers a COM stream through Read, Write, Seek and SetSize calls with
 * plain counts. Each test wraps a fresh in-memory stream whose public fields hold its bytes and
 * position and make it refuse, fail or misreport. Failed reads, writes and size changes surface as
 * EStreamError, whereas a failed seek only answers the old position.
 */
#include "framework/IStreamAdapter.h"
#include "support/MemoryIStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class StreamAdapterTest : public testing::Test {
protected:
    TInterfacePtr<TMemoryIStream> com = TInterfacePtr<TMemoryIStream>::share(new TMemoryIStream);
};

TEST_F(StreamAdapterTest, ReadsAndWritesThroughTheStream)
{
    TIStreamAdapter adapter(com.get());
    EXPECT_EQ(adapter.Write("line one\r\n", 10), 10);
    EXPECT_EQ(com->bytes, "line one\r\n");
    EXPECT_EQ(adapter.Seek(5, soBeginning), 5);
    char buffer[16] = {};
    EXPECT_EQ(adapter.Read(buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "one\r\n");
    // Three before the end of ten bytes is 7, and one further is 8.
    EXPECT_EQ(adapter.Seek(-3, soEnd), 7);
    EXPECT_EQ(adapter.Seek(1, soCurrent), 8);
    EXPECT_EQ(adapter.Size(), 10);
}

TEST_F(StreamAdapterTest, HoldsTheStreamCounted)
{
    EXPECT_EQ(com->RefCount(), 1);
    {
        TIStreamAdapter adapter(com.get());
        // The adapter takes a reference of its own and gives it back when the block ends, so the
        // stream can't vanish under it.
        EXPECT_EQ(com->RefCount(), 2);
    }
    EXPECT_EQ(com->RefCount(), 1);
}

TEST_F(StreamAdapterTest, AnUnknownOriginRaises)
{
    TIStreamAdapter adapter(com.get());
    try {
        // 3 lies outside the three known origins, and the error must name that instead of seeking
        // somewhere.
        adapter.Seek(0, 3);
        FAIL() << "no error";
    } catch (const EStreamError& error) {
        EXPECT_STREQ(error.what(), "Unknown seek origin");
    }
}

TEST_F(StreamAdapterTest, AFailedSeekAnswersTheCurrentPosition)
{
    com->bytes = "abcdef";
    com->position = 2;
    com->refuseSeek = true;
    TIStreamAdapter adapter(com.get());
    // The target was 4, but the stream stays at 2, and that is the answer.
    EXPECT_EQ(adapter.Seek(4, soBeginning), 2);
}

TEST_F(StreamAdapterTest, ARefusedSizeRaises)
{
    TIStreamAdapter adapter(com.get());
    adapter.SetSize(3);
    EXPECT_EQ(com->bytes.size(), 3u);
    com->refuseSize = true;
    try {
        adapter.SetSize(1);
        FAIL() << "no error";
    } catch (const EStreamError& error) {
        EXPECT_STREQ(error.what(), "Error setting stream size");
    }
}

TEST_F(StreamAdapterTest, AnOverReportedCountStaysWithinTheRequest)
{
    com->bytes = "abc";
    // The stream now claims more bytes than were asked for. Passing that on would lead a caller to
    // use data beyond its buffer.
    com->overReport = true;
    TIStreamAdapter adapter(com.get());
    char buffer[8] = {};
    EXPECT_EQ(adapter.Read(buffer, 2), 2);
    EXPECT_EQ(adapter.Write("xy", 2), 2);
}

// A failure passed on as a short count would look like the end of the stream.
TEST_F(StreamAdapterTest, AFailedReadOrWriteRaises)
{
    com->bytes = "abcdef";
    // Access fails from offset 4 on. The first read still delivers four bytes, and the next one,
    // with nothing to deliver, raises.
    com->failAt = 4;
    TIStreamAdapter adapter(com.get());
    char buffer[8] = {};
    EXPECT_EQ(adapter.Read(buffer, sizeof buffer), 4) << "the part before the failure arrives";
    try {
        adapter.Read(buffer, sizeof buffer);
        ADD_FAILURE() << "the read did not raise";
    } catch (const EStreamError& error) {
        EXPECT_STREQ(error.what(), "Error reading stream");
    }
    adapter.SetPosition(2);
    // From position 2 only "xy" fits before offset 4, replacing "cd"; the following write has no
    // room and raises.
    EXPECT_EQ(adapter.Write("xyz", 3), 2);
    try {
        adapter.Write("z", 1);
        ADD_FAILURE() << "the write did not raise";
    } catch (const EStreamError& error) {
        EXPECT_STREQ(error.what(), "Error writing stream");
    }
    EXPECT_EQ(com->bytes, "abxyef");
}

}  // namespace
