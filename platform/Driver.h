#pragma once
// The one entry to the platform layer: a backend is chosen at start and every
// service above the layer goes through the drivers it provides.
#include "platform/AudioDriver.h"
#include "platform/InputDriver.h"
#include "platform/SystemDriver.h"
#include "platform/VideoDriver.h"

#include <memory>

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

// One backend's drivers, owned while it runs.
class Backend {
public:
    virtual ~Backend() = default;
    Driver driver{};
};

// The backend of a real window lives in a library of its own
// (platform/sdl), linked only by the programs that open a window or play
// sound: such a program installs its maker once, before it starts it. The
// maker returns null when the backend cannot start.
using WindowBackendMaker = std::unique_ptr<Backend> (*)();
void InstallWindowBackend(WindowBackendMaker make);

// Replaces any running backend by a new one of `kind`. Returns false (and
// leaves the headless backend in place) when the backend cannot start or,
// for the windowed kind, none is installed.
bool StartDriver(BackendKind kind);
void StopDriver();

// The running backend; the headless one is started on first use, so tests
// and tools need no set-up.
Driver& GetDriver();

inline uint32_t GetTicks() { return GetDriver().system->GetTicks(); }
inline void Sleep(uint32_t ms) { GetDriver().system->Sleep(ms); }

} // namespace plat
