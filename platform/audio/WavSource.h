#pragma once
// RIFF WAVE sounds as rippers and editors write them: integer PCM of 8, 16,
// 24 or 32 bits, floating point of 32 or 64 bits, one or more channels, any
// usual rate. Everything plays as 16-bit stereo: wider samples keep their
// top 16 bits, floating point is scaled and clipped, and of more than two
// channels the front pair plays.
#include "platform/audio/AudioSource.h"

#include <string>

namespace plat {

struct WavFormat {
    int channels = 0;
    int bits = 0;          // bits of a stored sample: 8, 16, 24, 32 or 64
    bool floating = false; // IEEE floating point (32 or 64 bits)
    int rate = 0;
    uint64_t dataOffset = 0; // of the first sample in the image
    uint64_t frames = 0;     // whole frames present (a short data chunk is cut)
    size_t FrameBytes() const { return size_t(channels) * size_t(bits / 8); }
};

// Reads the header; false for anything not played, with the reason in
// `why`: the sample format, the channel count, the rate, a damaged chunk.
bool ParseWav(const uint8_t* data, size_t size, WavFormat* out, std::string* why = nullptr);
bool ParseWav(const AudioBlob& blob, WavFormat* out, std::string* why = nullptr);

// Decodes a whole image into a stereo clip at its own rate.
bool DecodeWav(const uint8_t* data, size_t size, PcmClip* out, std::string* why = nullptr);

// Plays a sound as it is read (long music files): a file that ends before
// its header says ends the sound there.
class WavSource final : public AudioSource {
public:
    static std::unique_ptr<WavSource> Open(std::shared_ptr<AudioBlob> blob, std::string* why = nullptr);
    int Rate() const override { return m_format.rate; }
    size_t Read(int16_t* out, size_t frames) override;
    bool Rewind() override;
    int64_t Length() const override { return int64_t(m_format.frames); }
    bool Seek(uint64_t frame) override;

private:
    WavSource(std::shared_ptr<AudioBlob> blob, const WavFormat& format) : m_blob(std::move(blob)), m_format(format) {}

    std::shared_ptr<AudioBlob> m_blob;
    WavFormat m_format;
    uint64_t m_pos = 0;
    std::vector<uint8_t> m_bytes;
};

} // namespace plat
