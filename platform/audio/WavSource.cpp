#include "platform/audio/WavSource.h"

#include <cstring>

namespace plat {
namespace {

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Converts `frames` frames of the image's samples into stereo 16-bit.
void Convert(const WavFormat& f, const uint8_t* src, size_t frames, int16_t* out)
{
    for (size_t i = 0; i < frames; ++i) {
        int16_t l, r;
        if (f.bits == 8) {
            l = int16_t((src[0] - 128) << 8);
            r = f.channels == 2 ? int16_t((src[1] - 128) << 8) : l;
        } else {
            l = int16_t(Le16(src));
            r = f.channels == 2 ? int16_t(Le16(src + 2)) : l;
        }
        src += size_t(f.channels) * size_t(f.bits / 8);
        out[2 * i] = l;
        out[2 * i + 1] = r;
    }
}

} // namespace

bool ParseWav(const uint8_t* data, size_t size, WavFormat* out)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    WavFormat f;
    bool haveFormat = false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint8_t* chunk = data + at;
        size_t length = Le32(chunk + 4);
        size_t body = at + 8;
        size_t avail = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || avail < 16)
                return false;
            uint16_t tag = Le16(data + body);
            if (tag == kFormatExtensible && length >= 40 && avail >= 40)
                tag = Le16(data + body + 24); // the sub-format's first two bytes
            f.channels = Le16(data + body + 2);
            f.rate = int(Le32(data + body + 4) & 0x7FFFFFFF);
            f.bits = Le16(data + body + 14);
            if (tag != kFormatPcm || (f.channels != 1 && f.channels != 2) || (f.bits != 8 && f.bits != 16) ||
                f.rate < 1000 || f.rate > 192000)
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return false;
            size_t bytes = length < avail ? length : avail;
            f.dataOffset = body;
            f.frames = bytes / (size_t(f.channels) * size_t(f.bits / 8));
            *out = f;
            return true;
        }
        if (length > avail)
            return false;
        at = body + length + (length & 1);
    }
    return false;
}

bool DecodeWav(const uint8_t* data, size_t size, PcmClip* out)
{
    WavFormat f;
    if (!ParseWav(data, size, &f))
        return false;
    out->rate = f.rate;
    out->samples.resize(f.frames * 2);
    Convert(f, data + f.dataOffset, f.frames, out->samples.data());
    return true;
}

std::unique_ptr<WavSource> WavSource::Open(std::shared_ptr<AudioBlob> blob)
{
    WavFormat f;
    if (!blob || !ParseWav(blob->Data(), blob->Size(), &f))
        return nullptr;
    return std::unique_ptr<WavSource>(new WavSource(std::move(blob), f));
}

size_t WavSource::Read(int16_t* out, size_t frames)
{
    size_t n = m_format.frames - m_pos;
    if (n > frames)
        n = frames;
    size_t frameBytes = size_t(m_format.channels) * size_t(m_format.bits / 8);
    Convert(m_format, m_blob->Data() + m_format.dataOffset + m_pos * frameBytes, n, out);
    m_pos += n;
    return n;
}

bool WavSource::Rewind()
{
    m_pos = 0;
    return true;
}

bool WavSource::Seek(uint64_t frame)
{
    m_pos = frame < m_format.frames ? size_t(frame) : m_format.frames;
    return true;
}

} // namespace plat
