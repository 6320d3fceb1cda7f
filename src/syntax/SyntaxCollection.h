#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

class TCollectionBase;

// An item of an ordered owning list: it knows the list it belongs to and its
// position there. Items are created by their list, never copied by value.
class TCollectionItem {
public:
    TCollectionItem() = default;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;
    virtual ~TCollectionItem() = default;

    const TCollectionBase* Collection() const { return collection_; }
    // -1 outside any list. Kept up to date by the list, so that asking costs
    // nothing: the tokenizer asks for every block and entry.
    int Index() const { return collection_ ? index_ : -1; }

private:
    friend class TCollectionBase;
    TCollectionBase* collection_ = nullptr;
    int index_ = -1;
};

class TCollectionBase {
public:
    int IndexOf(const TCollectionItem& item) const { return item.collection_ == this ? item.index_ : -1; }

protected:
    ~TCollectionBase() = default;
    void Adopt(TCollectionItem& item) { item.collection_ = this; }
    static void SetIndex(TCollectionItem& item, int index) { item.index_ = index; }
};

// Ordered owning list. Item must offer Assign(const Item&), which copies its
// stored values (never run-time ones).
template <class Item>
class TOwnedList : public TCollectionBase {
public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    virtual ~TOwnedList() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    Item& operator[](int index) { return *items_.at(static_cast<size_t>(index)); }
    const Item& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }

    Item& Add() { return Insert(Count()); }
    Item& Insert(int index)
    {
        auto item = std::make_unique<Item>();
        Item& added = *item;
        Adopt(added);
        const int at = std::clamp(index, 0, Count());
        items_.insert(items_.begin() + at, std::move(item));
        Renumber(at, Count() - 1);
        ItemAdded(added);
        return added;
    }
    void Delete(int index)
    {
        CheckIndex(index);
        ItemRemoving(*items_[static_cast<size_t>(index)]);
        items_.erase(items_.begin() + index);
        Renumber(index, Count() - 1);
    }
    void Clear()
    {
        for (const auto& item : items_)
            ItemRemoving(*item);
        items_.clear();
    }
    void Move(int from, int to)
    {
        CheckIndex(from);
        auto item = std::move(items_[static_cast<size_t>(from)]);
        items_.erase(items_.begin() + from);
        const int at = std::clamp(to, 0, Count());
        items_.insert(items_.begin() + at, std::move(item));
        Renumber(std::min(from, at), std::max(from, at));
    }

    // Empties the list and refills it with copies of every item of source.
    void Assign(const TOwnedList& source)
    {
        if (&source == this)
            return;
        Clear();
        for (const auto& item : source.items_)
            Add().Assign(*item);
    }

    template <class Value>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        typename std::vector<std::unique_ptr<Item>>::const_iterator at;
        Value& operator*() const { return **at; }
        Value* operator->() const { return at->get(); }
        Iterator& operator++() { ++at; return *this; }
        Iterator operator++(int) { Iterator before = *this; ++at; return before; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator<Item> begin() { return {items_.cbegin()}; }
    Iterator<Item> end() { return {items_.cend()}; }
    Iterator<const Item> begin() const { return {items_.cbegin()}; }
    Iterator<const Item> end() const { return {items_.cend()}; }

protected:
    // Runs once a new item is in place (its position is known).
    virtual void ItemAdded(Item&) {}
    // Runs just before an item leaves the list (and is destroyed).
    virtual void ItemRemoving(Item&) {}

private:
    // Positions first..last (inclusive) changed.
    void Renumber(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            SetIndex(*items_[static_cast<size_t>(i)], i);
    }
    void CheckIndex(int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("list position out of range");
    }

    std::vector<std::unique_ptr<Item>> items_;
};
