#pragma once
// RIFF WAVE images holding PCM: 8-bit unsigned or 16-bit signed samples,
// mono or stereo, any rate.
#include "platform/audio/AudioSource.h"

namespace plat {

struct WavFormat {
    int channels = 0;
    int bits = 0;
    int rate = 0;
    size_t dataOffset = 0; // of the first sample in the image
    size_t frames = 0;     // whole frames present (a short data chunk is cut)
};

// Reads the header; false for anything but PCM of the kinds above.
bool ParseWav(const uint8_t* data, size_t size, WavFormat* out);

// Decodes a whole image into a stereo clip at its own rate.
bool DecodeWav(const uint8_t* data, size_t size, PcmClip* out);

// Plays an image straight from its bytes (long music files).
class WavSource final : public AudioSource {
public:
    static std::unique_ptr<WavSource> Open(std::shared_ptr<AudioBlob> blob);
    int Rate() const override { return m_format.rate; }
    size_t Read(int16_t* out, size_t frames) override;
    bool Rewind() override;
    int64_t Length() const override { return int64_t(m_format.frames); }
    bool Seek(uint64_t frame) override;

private:
    WavSource(std::shared_ptr<AudioBlob> blob, const WavFormat& format) : m_blob(std::move(blob)), m_format(format) {}

    std::shared_ptr<AudioBlob> m_blob;
    WavFormat m_format;
    size_t m_pos = 0;
};

} // namespace plat
