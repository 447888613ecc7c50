#pragma once
// Ogg Vorbis, decoded while it plays: the packed music and ripped tracks.
#include "platform/audio/AudioSource.h"

namespace plat {

class VorbisSource final : public AudioSource {
public:
    // Null when the bytes are not a readable Vorbis stream.
    static std::unique_ptr<VorbisSource> Open(std::shared_ptr<AudioBlob> blob);
    ~VorbisSource() override;
    VorbisSource(const VorbisSource&) = delete;
    VorbisSource& operator=(const VorbisSource&) = delete;

    int Rate() const override { return m_rate; }
    size_t Read(int16_t* out, size_t frames) override;
    bool Rewind() override;
    int64_t Length() const override { return m_length; }
    bool Seek(uint64_t frame) override;

    struct State; // the decoder and its reading position

private:
    explicit VorbisSource(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
    int m_rate = 0;
    int64_t m_length = -1;
};

} // namespace plat
