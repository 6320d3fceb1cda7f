// A first-in first-out queue of bus words, as the test bench drives it.
#include <array>
#include <cstdint>

/* Depth must be a power of two:
   the read and write indices wrap with a mask. */
template <std::size_t Depth>
class Fifo {
public:
    bool push(std::uint32_t word)
    {
        if (count_ == Depth)
            return false;
        words_[write_++ & (Depth - 1)] = word;
        ++count_;
        return true;
    }
    std::uint32_t pop() { --count_; return words_[read_++ & (Depth - 1)]; }

private:
    std::array<std::uint32_t, Depth> words_{};
    std::size_t read_ = 0, write_ = 0, count_ = 0;
};

const char* const banner = "fifo \"16 x 32\"";
const char newline = '\n';
const unsigned long long pattern = 0xDEADBEEFULL + 1.5e3 + 017;
