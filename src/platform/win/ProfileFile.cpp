/*
 * Wraps the private-profile functions for callers that use C++ strings, copying string views into
 * NUL-terminated strings and passing on the stored file name. Reads go through ReadGrowing, which
 * repeats the call with a larger buffer until the result is known to be whole or the size limit is
 * reached, and SplitList turns lists into vectors. Writes and deletions all use
 * WritePrivateProfileStringA, where null arguments choose what is deleted.
 */
#include "platform/win/ProfileFile.h"

#include "platform/win/PrivateProfile.h"

#include <functional>

namespace {

constexpr uint32_t FirstBufferSize = 1024;
constexpr uint32_t LargestBufferSize = 1u << 31;

// Calls `read` with growing buffers until its result is known to be whole:
// a value shorter than size-1, a list shorter than size-2 characters.
std::string ReadGrowing(uint32_t slack, const std::function<uint32_t(char*, uint32_t)>& read)
{
    for (uint32_t size = FirstBufferSize;; size *= 2) {
        std::string buffer(size, '\0');
        const uint32_t length = read(buffer.data(), size);
        // With slack 2 and size 1024 a length of 1022 may be a cut list, so 2048 is tried next;
        // 1021 is surely whole. The size test ends the loop before doubling 2^31 would wrap to 0.
        if (length + slack < size || size == LargestBufferSize) {
            buffer.resize(length);
            return buffer;
        }
    }
}

std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> items;
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find('\0', start);
        // When `end` is npos, substr stops at the end of the list, so a last item without its NUL
        // is still kept.
        items.push_back(list.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return items;
}

}  // namespace

TProfileFile::TProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TProfileFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    const std::string sectionName(section), keyName(key), fallback(defaultValue);
    return ReadGrowing(1, [&](char* buffer, uint32_t size) {
        return GetPrivateProfileStringA(sectionName.c_str(), keyName.c_str(), fallback.c_str(), buffer, size,
                                        fileName_.c_str());
    });
}

std::vector<std::string> TProfileFile::ReadKeyNames(std::string_view section) const
{
    const std::string sectionName(section);
    return SplitList(ReadGrowing(2, [&](char* buffer, uint32_t size) {
        return GetPrivateProfileStringA(sectionName.c_str(), nullptr, "", buffer, size, fileName_.c_str());
    }));
}

std::vector<std::string> TProfileFile::ReadSectionNames() const
{
    return SplitList(ReadGrowing(2, [&](char* buffer, uint32_t size) {
        return GetPrivateProfileSectionNamesA(buffer, size, fileName_.c_str());
    }));
}

bool TProfileFile::SectionExists(std::string_view section) const
{
    // A header without named keys gives false, as only entries with a name and "=" are listed.
    return !ReadKeyNames(section).empty();
}

bool TProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    // The temporary strings live until the whole call expression ends, so the pointers stay valid.
    return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                      std::string(value).c_str(), fileName_.c_str());
}

bool TProfileFile::DeleteKey(std::string_view section, std::string_view key) const
{
    return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), nullptr,
                                      fileName_.c_str());
}

bool TProfileFile::EraseSection(std::string_view section) const
{
    return WritePrivateProfileStringA(std::string(section).c_str(), nullptr, nullptr, fileName_.c_str());
}

void TProfileFile::Flush() const
{
    // With section and key null the call returns false without touching the file.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, fileName_.c_str());
}
