#pragma once

#include "framework/Interfaces.h"

#include <utility>

// An owning interface reference: releases what it holds when it goes.
// Adopt a result that already carries a reference for the caller; share a
// borrowed argument that must outlive the call.
template <class T>
class TInterfacePtr {
public:
    TInterfacePtr() = default;
    TInterfacePtr(std::nullptr_t) {}
    TInterfacePtr(const TInterfacePtr& other) : TInterfacePtr(share(other.pointer)) {}
    TInterfacePtr(TInterfacePtr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    ~TInterfacePtr() { reset(); }

    TInterfacePtr& operator=(TInterfacePtr other) noexcept
    {
        std::swap(pointer, other.pointer);
        return *this;
    }

    static TInterfacePtr adopt(T* counted)
    {
        TInterfacePtr result;
        result.pointer = counted;
        return result;
    }

    static TInterfacePtr share(T* borrowed)
    {
        if (borrowed)
            borrowed->AddRef();
        return adopt(borrowed);
    }

    // The interface U of the same object, or empty when it has none.
    template <class U>
    TInterfacePtr<U> query() const
    {
        void* found = nullptr;
        if (!pointer || pointer->QueryInterface(U::IID, &found) != S_OK)
            return {};
        return TInterfacePtr<U>::adopt(static_cast<U*>(found));
    }

    void reset()
    {
        if (T* old = std::exchange(pointer, nullptr))
            old->Release();
    }

    // Hands the reference to the caller, as an interface result must.
    T* detach() { return std::exchange(pointer, nullptr); }

    // For out arguments: drops the current reference first.
    T** put()
    {
        reset();
        return &pointer;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    friend bool operator==(const TInterfacePtr& a, const TInterfacePtr& b) { return a.pointer == b.pointer; }

private:
    T* pointer = nullptr;
};
