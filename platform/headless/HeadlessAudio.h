#pragma once
#include "platform/AudioDriver.h"
#include "platform/headless/HeadlessSystem.h"

#include <vector>

namespace plat::headless {

// No device: the voices follow the virtual clock (a Sleep of 100 ms moves
// every voice on by 100 ms); the sound is mixed only while a capture keeps
// it. Every call the game makes of the mixer is recorded.
class HeadlessAudio final : public AudioDriver {
public:
    explicit HeadlessAudio(HeadlessSystem& clock);

    bool IsOutputOpen() const override { return true; }

    // Mixes `frames` frames now, whatever the clock says.
    void Render(int16_t* out, size_t frames) { m_mixer.Render(out, frames); }
    // Keeps the mix that the clock moves past from now on.
    void StartCapture();
    std::vector<int16_t> TakeCapture();
    std::vector<AudioCall> TakeCalls() { return m_mixer.TakeCalls(); }

protected:
    void Sync() override;

private:
    HeadlessSystem& m_clock;
    uint32_t m_lastTicks;
    bool m_capturing = false;
    std::vector<int16_t> m_capture;
};

} // namespace plat::headless
