/*
 * Detects outside changes to a file in two steps: a cheap stamp comparison first, then a hash of
 * the bytes. Both checks record what they just saw, so asking again without a further change
 * answers false.
 */
#include "model/FileOnDisk.h"

#include <functional>

#include <sys/stat.h>

void TFileOnDisk::Take(const std::string& fileName, std::string_view bytes)
{
    TakeStamp(fileName);
    TakeBytes(bytes);
}

void TFileOnDisk::TakeStamp(const std::string& fileName)
{
    stamp_ = StampOf(fileName);
}

void TFileOnDisk::TakeBytes(std::string_view bytes)
{
    bytesHash_ = HashOf(bytes);
}

bool TFileOnDisk::StampChanged(const std::string& fileName)
{
    const TStamp now = StampOf(fileName);
    // A missing file leaves the known stamp in place, so a file that vanishes and returns with
    // another stamp is still noticed.
    if (!now.exists || now == stamp_)
        return false;
    stamp_ = now;
    return true;
}

bool TFileOnDisk::BytesChanged(std::string_view bytes)
{
    const std::size_t hash = HashOf(bytes);
    if (hash == bytesHash_)
        return false;
    bytesHash_ = hash;
    return true;
}

TFileOnDisk::TStamp TFileOnDisk::StampOf(const std::string& fileName)
{
    struct stat status {};
    if (fileName.empty() || stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Seconds and nanoseconds are joined into one count: 2 s and 5 ns give 2000000005.
    return {true, static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<int64_t>(status.st_size), status.st_ino};
}

std::size_t TFileOnDisk::HashOf(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}
