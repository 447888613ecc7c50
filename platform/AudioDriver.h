#pragma once
// The audio service of a backend: the game's mixer and where its output
// goes (a sound device, or nowhere at all in a headless run).
#include "platform/audio/AudioMixer.h"

#include <cstddef>
#include <cstdint>

namespace plat {

class AudioDriver {
public:
    virtual ~AudioDriver() = default;

    // False when the backend has no way to make sound (no device could be
    // opened); the mixer still works and keeps time.
    virtual bool IsOutputOpen() const = 0;

    // The mixer, first brought up to the backend's clock where no device
    // pulls it, so that sounds end and fades go on in step with the game.
    AudioMixer& Mixer()
    {
        Sync();
        return m_mixer;
    }

protected:
    virtual void Sync() {}

    // The whole frames that `ms` more milliseconds of the clock make, the
    // rest kept for the next call.
    size_t FramesFor(uint64_t ms)
    {
        m_msCarry += ms * uint64_t(m_mixer.Rate());
        size_t frames = size_t(m_msCarry / 1000);
        m_msCarry %= 1000;
        return frames;
    }

    AudioMixer m_mixer;

private:
    uint64_t m_msCarry = 0; // milliseconds × rate not yet made whole frames
};

} // namespace plat
