#pragma once
// FLAC, decoded while it plays: ripped CD tracks.
#include "platform/audio/AudioSource.h"

namespace plat {

class FlacSource final : public AudioSource {
public:
    static std::unique_ptr<FlacSource> Open(std::shared_ptr<AudioBlob> blob);
    ~FlacSource() override;
    FlacSource(const FlacSource&) = delete;
    FlacSource& operator=(const FlacSource&) = delete;

    int Rate() const override { return m_rate; }
    size_t Read(int16_t* out, size_t frames) override;
    bool Rewind() override;
    int64_t Length() const override;
    bool Seek(uint64_t frame) override;

    struct State; // the decoder, its reading position and decoded frames

private:
    FlacSource(std::unique_ptr<State> state, int rate);

    std::unique_ptr<State> m_state;
    int m_rate;
};

} // namespace plat
