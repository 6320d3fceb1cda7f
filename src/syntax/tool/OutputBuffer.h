#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Collects output and hands it to the stream in large blocks.
class TOutputBuffer {
public:
    explicit TOutputBuffer(std::FILE* stream) : stream_(stream) { text_.reserve(FlushSize + 4096); }
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;
    ~TOutputBuffer() { Flush(); }

    std::string& Text() { return text_; }
    TOutputBuffer& operator<<(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    TOutputBuffer& operator<<(char c)
    {
        text_ += c;
        return *this;
    }
    // Call after each unit of output (a line); writes once enough is collected.
    void Written()
    {
        if (text_.size() >= FlushSize) Flush();
    }
    void Flush()
    {
        if (!text_.empty()) std::fwrite(text_.data(), 1, text_.size(), stream_);
        text_.clear();
    }

private:
    static constexpr std::size_t FlushSize = 1 << 20;
    std::FILE* stream_;
    std::string text_;
};
