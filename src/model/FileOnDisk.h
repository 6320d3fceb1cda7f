#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

// What the editor last knew of its file on disk: the stamp (time, size,
// inode) and a hash of the bytes it read or wrote. A new stamp alone (a
// touch) is no change of the text.
class TFileOnDisk {
public:
    // The file as on disk now holds these bytes.
    void Take(const std::string& fileName, std::string_view bytes);
    void TakeStamp(const std::string& fileName);
    void TakeBytes(std::string_view bytes);

    // Whether the file's stamp differs from the one known, which it then
    // becomes, so each change is told once; false for no regular file.
    bool StampChanged(const std::string& fileName);
    // Whether these bytes differ from the ones known, which they then become.
    bool BytesChanged(std::string_view bytes);

private:
    struct TStamp {
        bool exists = false;
        int64_t modified = 0;
        int64_t size = 0;
        ino_t inode = 0;
        bool operator==(const TStamp&) const = default;
    };
    static TStamp StampOf(const std::string& fileName);
    static std::size_t HashOf(std::string_view bytes);

    TStamp stamp_;
    std::size_t bytesHash_ = 0;
};
