#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of a file for reading in one piece: mapped into memory when the
// file allows it, so nothing is copied; read otherwise (a pipe, a device).
class TTextFile {
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit TTextFile(const std::string& fileName);
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    std::string_view Text() const { return text_; }

private:
    bool Map(int descriptor);
    void Read(int descriptor, const std::string& fileName);

    void* mapping_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::string read_;
    std::string_view text_;
};
