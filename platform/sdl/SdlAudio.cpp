/*
 * Feeds the mixer's output to an SDL device, which pulls it from its own thread; with no device
 * open, Sync renders the elapsed time into a discarded buffer so the mix still advances.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

namespace plat::sdl {

bool SdlAudio::Start()
{
    m_lastTicks = SDL_GetTicks64();
    if (m_device)
        return true;
    if (!m_subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_subsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512; // about 12 ms: short enough for a click to follow its button
    want.callback = Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so Pull can count on 16-bit stereo.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (dev == 0)
        return false;
    // The device opens paused, so the rate is set before the first Pull.
    m_mixer.SetRate(have.freq);
    m_device = dev;
    SDL_PauseAudioDevice(dev, 0);
    return true;
}

void SdlAudio::Stop()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
}

void SdlAudio::Pull(void* self, uint8_t* stream, int bytes)
{
    // A stereo frame takes 4 bytes: 2048 bytes are 512 frames.
    static_cast<SdlAudio*>(self)->m_mixer.Render(reinterpret_cast<int16_t*>(stream), size_t(bytes) / 4);
}

void SdlAudio::Sync()
{
    if (m_device)
        return;
    uint64_t now = SDL_GetTicks64();
    uint64_t elapsed = now - m_lastTicks;
    m_lastTicks = now;
    // Bounds the buffer and the catch-up work after a long gap.
    if (elapsed > 10000)
        elapsed = 10000;
    size_t frames = FramesFor(elapsed);
    m_discard.resize(2 * frames);
    if (frames)
        m_mixer.Render(m_discard.data(), frames);
}

} // namespace plat::sdl
