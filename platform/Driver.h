#pragma once
// The one entry to the platform layer: a backend is chosen at start and every
// service above the layer goes through the drivers it provides.
#include "platform/AudioDriver.h"
#include "platform/InputDriver.h"
#include "platform/SystemDriver.h"
#include "platform/VideoDriver.h"

namespace plat {

enum class BackendKind {
    Headless, // no window: virtual clock, scripted input, captured frames
    Sdl,      // a real window, input and audio through SDL2
};

struct Driver {
    BackendKind kind;
    SystemDriver* system;
    AudioDriver* audio;
    VideoDriver* video;
    InputDriver* input;
};

// Replaces any running backend by a new one of `kind`. Returns false (and
// leaves the headless backend in place) when the backend cannot start.
bool StartDriver(BackendKind kind);
void StopDriver();

// The running backend; the headless one is started on first use, so tests
// and tools need no set-up.
Driver& GetDriver();

inline uint32_t GetTicks() { return GetDriver().system->GetTicks(); }
inline void Sleep(uint32_t ms) { GetDriver().system->Sleep(ms); }

} // namespace plat
