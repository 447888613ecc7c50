/*
 * Forwards flag changes through one replaceable pointer; without a sink they are dropped.
 */
#include "world/WorldEventFlags.h"

namespace {

EventFlagSink s_sink = nullptr;

} // namespace

void SetEventFlagSink(EventFlagSink sink)
{
    s_sink = sink;
}

void SetWorldEventFlag(int flag, bool on)
{
    if (s_sink)
        s_sink(flag, on);
}
