#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <type_traits>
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
    struct Unchanged {};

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

    std::size_t GapStart() const { return gapStart_; }

    // Room for count elements in all, for a run of PushBack.
    void Reserve(std::size_t count) { body_.reserve(count); }

    // Adds value at the end, where the gap must be; into the gap while it
    // has room, else into the storage, which grows as a vector grows.
    void PushBack(const T& value)
    {
        assert(gapStart_ == size());
        if (gapLength_ == 0) {
            body_.push_back(value);
        } else {
            body_[gapStart_] = value;
            --gapLength_;
        }
        ++gapStart_;
    }

    // Moves the gap to index. Each element that crosses it is stored as
    // convert(its index, itself) gives it, nearest the gap first, so that a
    // sequence may keep the elements on either side of the gap in terms of
    // their own.
    template <typename Convert = Unchanged>
    void MoveGap(std::size_t index, Convert convert = {})
    {
        assert(index <= size());
        if constexpr (std::is_same_v<Convert, Unchanged>) {
            if (gapLength_ == 0) {
                // Nothing to move; moving would assign elements to themselves.
            } else if (index < gapStart_) {
                std::move_backward(body_.begin() + index, body_.begin() + gapStart_, body_.begin() + gapStart_ + gapLength_);
            } else if (index > gapStart_) {
                std::move(body_.begin() + gapStart_ + gapLength_, body_.begin() + index + gapLength_, body_.begin() + gapStart_);
            }
        } else if (index < gapStart_) {
            for (std::size_t i = gapStart_; i-- > index;)
                body_[i + gapLength_] = convert(i, std::move(body_[i]));
        } else {
            for (std::size_t i = gapStart_; i < index; ++i)
                body_[i] = convert(i, std::move(body_[i + gapLength_]));
        }
        gapStart_ = index;
    }

private:
    std::size_t Physical(std::size_t index) const
    {
        assert(index < size());
        return index < gapStart_ ? index : index + gapLength_;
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
