#pragma once
#include "platform/AudioDriver.h"

#include <cstdint>
#include <vector>

namespace plat::sdl {

// The mix played through SDL's audio device; SDL pulls it on its own thread.
class SdlAudio final : public AudioDriver {
public:
    ~SdlAudio() override { Stop(); }

    // Opens the default device (44.1 kHz stereo, or what the device offers).
    // False leaves the game without sound; the mixer then follows the clock.
    bool Start();
    void Stop();
    bool IsOutputOpen() const override { return m_device != 0; }

protected:
    void Sync() override;

private:
    static void Pull(void* self, uint8_t* stream, int bytes);

    uint32_t m_device = 0;
    bool m_subsystem = false;
    uint64_t m_lastTicks = 0;
    std::vector<int16_t> m_discard;
};

} // namespace plat::sdl
