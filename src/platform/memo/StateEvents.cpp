/*
 * Merges raised bits and hands them to the handler once no operation is open.
 */
#include "platform/memo/StateEvents.h"

void StateEvents::Raise(uint32_t bits)
{
    pending_ |= bits;
    if (depth_ == 0)
        Flush();
}

void StateEvents::Flush()
{
    const uint32_t state = pending_;
    // Cleared before the call, so bits the handler raises are not wiped.
    pending_ = 0;
    if (state != 0 && handler_)
        handler_(state);
}

StateEvents::Operation::Operation(StateEvents& events) : events_(events)
{
    ++events_.depth_;
}

StateEvents::Operation::~Operation()
{
    if (--events_.depth_ == 0)
        events_.Flush();
}
