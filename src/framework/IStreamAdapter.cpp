#include "framework/IStreamAdapter.h"

#include <algorithm>

namespace {

// A peer's stream may report more than it was asked for; callers size their
// buffers by what they asked.
int32_t countWithin(uint32_t reported, int32_t asked)
{
    return static_cast<int32_t>(std::min(reported, static_cast<uint32_t>(asked)));
}

}  // namespace

TIStreamAdapter::TIStreamAdapter(IStream* stream) : stream(TInterfacePtr<IStream>::share(stream)) {}

int32_t TIStreamAdapter::Read(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    uint32_t done = 0;
    // A failure is no end of the stream: the caller would take a part for the whole.
    if (stream->Read(buffer, static_cast<uint32_t>(count), &done) < 0)
        throw EStreamError("Error reading stream");
    return countWithin(done, count);
}

int32_t TIStreamAdapter::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    uint32_t done = 0;
    if (stream->Write(buffer, static_cast<uint32_t>(count), &done) < 0)
        throw EStreamError("Error writing stream");
    return countWithin(done, count);
}

int64_t TIStreamAdapter::Seek(int64_t offset, uint16_t origin)
{
    if (origin > soEnd)
        throw EStreamError("Unknown seek origin");
    uint64_t position = 0;
    if (stream->Seek(offset, origin, &position) != S_OK)
        stream->Seek(0, STREAM_SEEK_CUR, &position);
    return static_cast<int64_t>(position);
}

void TIStreamAdapter::SetSize(int64_t size)
{
    if (size < 0 || stream->SetSize(static_cast<uint64_t>(size)) != S_OK)
        throw EStreamError("Error setting stream size");
}
