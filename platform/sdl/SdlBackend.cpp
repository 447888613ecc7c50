#include "platform/sdl/SdlBackend.h"

#include "platform/Driver.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"

namespace plat::sdl {
namespace {

struct SdlBackend final : Backend {
    SdlSystem system;
    SdlAudio audio;
    SdlVideo video;
    SdlEvents events;
    SdlInput input{events};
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

std::unique_ptr<Backend> Make()
{
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Start())
        return nullptr;
    return backend;
}

} // namespace

void InstallSdlBackend() { InstallWindowBackend(&Make); }

} // namespace plat::sdl
