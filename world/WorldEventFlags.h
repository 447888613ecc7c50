#pragma once
// The event flags live with the event system above the world; the world's
// rules set them through the sink the event system installs.
using EventFlagSink = void (*)(int flag, bool on);

// Null removes the sink (the flags are then not reached).
void SetEventFlagSink(EventFlagSink sink);
void SetWorldEventFlag(int flag, bool on);
