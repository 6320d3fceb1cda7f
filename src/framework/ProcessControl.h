/*
 * Counts how deep the host's processes are nested, starting at 0. An increment or decrement moves
 * the depth by one whatever `value` says, while SetProcessDepth replaces it.
 */
#pragma once

#include "framework/InterfacedObject.h"

// The host's process-nesting counter, owned by the module.
class TProcessControl : public TImplements<TInterfacedObjectNoRef, IProcessControl> {
public:
    int32_t GetProcessDepth() override { return depth; }
    void DecrementProcessDepth(IUnknown* sender, int32_t value) override { --depth; }
    void IncrementProcessDepth(IUnknown* sender, int32_t value) override { ++depth; }
    void SetProcessDepth(int32_t newDepth) override { depth = newDepth; }

private:
    int32_t depth = 0;
};
