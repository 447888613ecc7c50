#include "platform/Driver.h"

#include "platform/headless/Headless.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"

#include <memory>

namespace plat {
namespace {

struct Backend {
    virtual ~Backend() = default;
    Driver driver{};
};

struct HeadlessBackend final : Backend {
    headless::HeadlessSystem system;
    headless::HeadlessAudio audio{system};
    headless::HeadlessVideo video;
    headless::HeadlessInput input;
    HeadlessBackend() { driver = {BackendKind::Headless, &system, &audio, &video, &input}; }
};

struct SdlBackend final : Backend {
    sdl::SdlSystem system;
    sdl::SdlAudio audio;
    sdl::SdlVideo video;
    sdl::SdlEvents events;
    sdl::SdlInput input{events};
    SdlBackend()
    {
        driver = {BackendKind::Sdl, &system, &audio, &video, &input};
        events.Connect(&video, &input);
        video.SetEvents(&events);
    }
    ~SdlBackend() override
    {
        input.Stop();
        video.Stop();
        audio.Stop();
        system.Stop();
    }
    // No sound device is no reason to refuse the backend: the game asks
    // the player whether to go on without sound.
    bool Start()
    {
        if (!system.Start())
            return false;
        audio.Start();
        input.Start();
        return true;
    }
};

std::unique_ptr<Backend> g_backend;

} // namespace

bool StartDriver(BackendKind kind)
{
    g_backend.reset();
    if (kind == BackendKind::Sdl) {
        auto sdl = std::make_unique<SdlBackend>();
        if (sdl->Start()) {
            g_backend = std::move(sdl);
            return true;
        }
    }
    g_backend = std::make_unique<HeadlessBackend>();
    return kind == BackendKind::Headless;
}

void StopDriver() { g_backend.reset(); }

Driver& GetDriver()
{
    if (!g_backend)
        g_backend = std::make_unique<HeadlessBackend>();
    return g_backend->driver;
}

namespace headless {

HeadlessSystem* GetSystem()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessSystem*>(d.system) : nullptr;
}

HeadlessAudio* GetAudio()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessAudio*>(d.audio) : nullptr;
}

HeadlessVideo* GetVideo()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessVideo*>(d.video) : nullptr;
}

HeadlessInput* GetInput()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessInput*>(d.input) : nullptr;
}

} // namespace headless
} // namespace plat
