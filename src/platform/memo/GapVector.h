#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

// A sequence with one gap in its storage, kept at the last place edited, so
// that runs of insertions and deletions near one place cost only the moved
// gap, not a shift of everything after it.
//
// Invariant: body_ holds size() elements and gapLength_ unused slots; the
// elements are body_[0, gapStart_) followed by body_[gapStart_ + gapLength_,
// body_.size()).
template <typename T>
class GapVector {
public:
    GapVector() = default;
    explicit GapVector(std::vector<T> elements) : body_(std::move(elements)), gapStart_(body_.size()) {}

    std::size_t size() const { return body_.size() - gapLength_; }
    bool empty() const { return size() == 0; }

    const T& operator[](std::size_t index) const { return body_[Physical(index)]; }
    T& operator[](std::size_t index) { return body_[Physical(index)]; }

    void Insert(std::size_t index, const T& value) { Insert(index, 1, value); }

    void Insert(std::size_t index, std::size_t count, const T& value)
    {
        assert(index <= size());
        OpenGap(index, count);
        std::fill_n(body_.begin() + gapStart_, count, value);
        gapStart_ += count;
        gapLength_ -= count;
    }

    // Erased slots are reset, so that they hold no resources in the gap.
    void Erase(std::size_t index, std::size_t count)
    {
        assert(index + count <= size());
        MoveGap(index);
        std::fill_n(body_.begin() + gapStart_ + gapLength_, count, T{});
        gapLength_ += count;
    }

    // Also gives the storage back.
    void Clear()
    {
        std::vector<T>().swap(body_);
        gapStart_ = 0;
        gapLength_ = 0;
    }

    void Assign(std::vector<T> elements)
    {
        body_ = std::move(elements);
        gapStart_ = body_.size();
        gapLength_ = 0;
    }

private:
    std::size_t Physical(std::size_t index) const
    {
        assert(index < size());
        return index < gapStart_ ? index : index + gapLength_;
    }

    void MoveGap(std::size_t index)
    {
        if (gapLength_ == 0) {
            // Nothing to move; moving would assign elements to themselves.
        } else if (index < gapStart_) {
            std::move_backward(body_.begin() + index, body_.begin() + gapStart_, body_.begin() + gapStart_ + gapLength_);
        } else if (index > gapStart_) {
            std::move(body_.begin() + gapStart_ + gapLength_, body_.begin() + index + gapLength_, body_.begin() + gapStart_);
        }
        gapStart_ = index;
    }

    // Moves the gap to index and makes it at least count long; a grown gap
    // is a quarter of the size, so that growth is amortised.
    void OpenGap(std::size_t index, std::size_t count)
    {
        MoveGap(index);
        if (gapLength_ >= count)
            return;
        const std::size_t grow = std::max(count - gapLength_ + size() / 4, std::size_t{16});
        const std::size_t tail = body_.size() - gapStart_ - gapLength_;
        body_.resize(body_.size() + grow);
        std::move_backward(body_.end() - grow - tail, body_.end() - grow, body_.end());
        gapLength_ += grow;
    }

    std::vector<T> body_;
    std::size_t gapStart_ = 0;
    std::size_t gapLength_ = 0;
};
