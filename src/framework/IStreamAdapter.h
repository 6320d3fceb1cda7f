#pragma once

#include "framework/ComStream.h"
#include "framework/InterfacePtr.h"
#include "framework/Stream.h"

// A TStream over a COM IStream, which it holds counted.
class TIStreamAdapter : public TStream {
public:
    explicit TIStreamAdapter(IStream* stream);  // not null

    // Raise "Error reading stream" or "Error writing stream" when the stream
    // answers a failure code.
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    // Origins 0, 1, 2 only; an other one raises "Unknown seek origin". When
    // the stream cannot seek, answers its current position.
    int64_t Seek(int64_t offset, uint16_t origin) override;
    // Raises "Error setting stream size" when the stream refuses.
    void SetSize(int64_t size) override;

private:
    TInterfacePtr<IStream> stream;
};
