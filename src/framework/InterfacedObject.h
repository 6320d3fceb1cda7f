#pragma once

#include "framework/Interfaces.h"

#include <cstdint>

// A reference-counted object: it deletes itself when the last reference is
// released. It starts with no reference; the first owner takes one (adopting
// a new object as a counted result, or sharing it into a counted field).
class TInterfacedObject {
public:
    TInterfacedObject() = default;
    TInterfacedObject(const TInterfacedObject&) = delete;
    TInterfacedObject& operator=(const TInterfacedObject&) = delete;
    virtual ~TInterfacedObject() = default;

    int32_t RefCount() const { return refCount; }

protected:
    virtual int32_t addReference() { return ++refCount; }
    virtual int32_t releaseReference()
    {
        const int32_t remaining = --refCount;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    // The sub-object for `iid`, or null. Each class answers its own
    // interfaces and asks its base for the rest.
    virtual void* findInterface(const TGUID& iid) { return nullptr; }

    HRESULT answerQuery(const TGUID& iid, void** object)
    {
        void* found = findInterface(iid);
        if (object)
            *object = found;
        if (!found || !object)
            return E_NOINTERFACE;
        addReference();
        return S_OK;
    }

private:
    int32_t refCount = 0;
};

// Ignores counting: AddRef and Release answer 0 and the object lives until
// its owner frees it, whatever interface references exist.
class TInterfacedObjectNoRef : public TInterfacedObject {
protected:
    int32_t addReference() override { return 0; }
    int32_t releaseReference() override { return 0; }
};

// Base plus the interfaces a class adds: answers QueryInterface for them (the
// first one also stands for IUnknown when the base has none) and routes
// AddRef and Release of every inherited interface to the base's counting.
template <class Base, class FirstInterface, class... MoreInterfaces>
class TImplements : public Base, public FirstInterface, public MoreInterfaces... {
public:
    using Base::Base;

    HRESULT QueryInterface(const TGUID& iid, void** object) override { return this->answerQuery(iid, object); }
    int32_t AddRef() override { return this->addReference(); }
    int32_t Release() override { return this->releaseReference(); }

protected:
    void* findInterface(const TGUID& iid) override
    {
        if (void* inherited = Base::findInterface(iid))
            return inherited;
        if (iid == IUnknown::IID || iid == FirstInterface::IID)
            return static_cast<FirstInterface*>(this);
        void* found = nullptr;
        ((found = found ? found : iid == MoreInterfaces::IID ? static_cast<MoreInterfaces*>(this) : nullptr), ...);
        return found;
    }
};
