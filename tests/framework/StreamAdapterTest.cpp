#include "framework/IStreamAdapter.h"
#include "framework/InterfacedObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// An IStream over a string that can be told to refuse seeking or resizing.
class TMemoryIStream : public TImplements<TInterfacedObject, IStream> {
public:
    HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override
    {
        const size_t done = std::min<size_t>(count, bytes.size() - std::min(bytes.size(), position));
        std::memcpy(buffer, bytes.data() + position, done);
        position += done;
        *read = overReport ? count + 100 : static_cast<uint32_t>(done);
        return S_OK;
    }
    HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override
    {
        if (bytes.size() < position + count)
            bytes.resize(position + count);
        std::memcpy(bytes.data() + position, buffer, count);
        position += count;
        *written = overReport ? count + 100 : count;
        return S_OK;
    }
    HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) override
    {
        const int64_t base = origin == STREAM_SEEK_SET   ? 0
                             : origin == STREAM_SEEK_CUR ? static_cast<int64_t>(position)
                                                         : static_cast<int64_t>(bytes.size());
        if ((refuseSeek && !(origin == STREAM_SEEK_CUR && move == 0)) || base + move < 0)
            return E_FAIL;
        position = static_cast<size_t>(base + move);
        *newPosition = position;
        return S_OK;
    }
    HRESULT SetSize(uint64_t size) override
    {
        if (refuseSize)
            return E_FAIL;
        bytes.resize(size);
        return S_OK;
    }
    HRESULT CopyTo(IStream*, uint64_t, uint64_t*, uint64_t*) override { return E_FAIL; }
    HRESULT Commit(uint32_t) override { return S_OK; }
    HRESULT Revert() override { return E_FAIL; }
    HRESULT LockRegion(uint64_t, uint64_t, uint32_t) override { return E_FAIL; }
    HRESULT UnlockRegion(uint64_t, uint64_t, uint32_t) override { return E_FAIL; }
    HRESULT Stat(TStatStg*, uint32_t) override { return E_FAIL; }
    HRESULT Clone(IStream**) override { return E_FAIL; }

    std::string bytes;
    size_t position = 0;
    bool refuseSeek = false;
    bool refuseSize = false;
    bool overReport = false;
};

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
    EXPECT_EQ(adapter.Seek(-3, soEnd), 7);
    EXPECT_EQ(adapter.Seek(1, soCurrent), 8);
    EXPECT_EQ(adapter.Size(), 10);
}

TEST_F(StreamAdapterTest, HoldsTheStreamCounted)
{
    EXPECT_EQ(com->RefCount(), 1);
    {
        TIStreamAdapter adapter(com.get());
        EXPECT_EQ(com->RefCount(), 2);
    }
    EXPECT_EQ(com->RefCount(), 1);
}

TEST_F(StreamAdapterTest, AnUnknownOriginRaises)
{
    TIStreamAdapter adapter(com.get());
    try {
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
    com->overReport = true;
    TIStreamAdapter adapter(com.get());
    char buffer[8] = {};
    EXPECT_EQ(adapter.Read(buffer, 2), 2);
    EXPECT_EQ(adapter.Write("xy", 2), 2);
}

}  // namespace
