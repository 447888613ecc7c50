#pragma once
// Linear-interpolation rate conversion, for sounds whose rate is not the
// output device's. Good enough for the game's effects and music; the common
// case (rates equal) never comes here.
#include "platform/audio/AudioSource.h"

namespace plat {

// Converts a whole stereo clip to `rate`.
PcmClip ResampleClip(const PcmClip& in, int rate);

// Wraps a stream and delivers it at another rate.
class ResamplingSource final : public AudioSource {
public:
    ResamplingSource(std::unique_ptr<AudioSource> inner, int rate);
    int Rate() const override { return m_rate; }
    size_t Read(int16_t* out, size_t frames) override;
    bool Rewind() override;
    int64_t Length() const override;
    bool Seek(uint64_t frame) override;

private:
    bool Fetch(); // the next input frame into m_next; false at the end

    std::unique_ptr<AudioSource> m_inner;
    int m_rate;
    uint64_t m_step; // input frames per output frame, 32.32 fixed point
    uint64_t m_phase = 0;
    int16_t m_prev[2] = {0, 0};
    int16_t m_next[2] = {0, 0};
    bool m_primed = false;
    bool m_ended = false;
    std::vector<int16_t> m_buffer;
    size_t m_bufferPos = 0;
};

} // namespace plat
