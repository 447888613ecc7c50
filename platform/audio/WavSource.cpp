/*
 * Reads RIFF WAVE headers and turns the samples into 16-bit stereo, either for a whole image at
 * once or piece by piece from a blob. Both ParseWav overloads wrap their input in a small reader
 * and share the chunk walk in Parse, which has ReadFormat check the format and then stops at the
 * data chunk. The resulting WavFormat drives Convert, used by DecodeWav for everything and by
 * WavSource::Read for each piece. Convert does no checks of its own, so it must be given a format
 * that Parse accepted.
 */
#include "platform/audio/WavSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plat {
namespace {

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 32;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;
// The extensible format's sub-format GUID after its first two bytes (the
// format tag): the same for every tag.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct SFormatName {
    uint16_t tag;
    const char* name;
};
constexpr SFormatName kFormatNames[] = {
    {2, "Microsoft ADPCM"}, {6, "A-law"}, {7, "mu-law"}, {0x11, "IMA ADPCM"}, {0x31, "GSM 6.10"},
    {0x50, "MPEG"},         {0x55, "MPEG layer 3"},       {0x2000, "AC-3"},
};

// Returns false so that a caller can store the reason and refuse in one return statement; a null
// `why` drops the reason.
bool Refuse(std::string* why, const std::string& reason)
{
    if (why)
        *why = reason;
    return false;
}

std::string FormatTagText(uint16_t tag)
{
    char text[64];
    std::snprintf(text, sizeof text, "sample format 0x%04X", tag);
    for (const SFormatName& n : kFormatNames)
        if (n.tag == tag)
            return std::string(text) + " (" + n.name + ")";
    return text;
}

// The fields of a format chunk body of `n` bytes (at least 16).
bool ReadFormat(const uint8_t* fmt, size_t n, WavFormat* f, std::string* why)
{
    uint16_t tag = Le16(fmt);
    f->channels = Le16(fmt + 2);
    uint32_t rate = Le32(fmt + 4);
    uint16_t blockAlign = Le16(fmt + 12);
    f->bits = Le16(fmt + 14);
    // The extensible format keeps the real tag in the first two bytes of its GUID, at offset 24,
    // and the fixed tail at 26 to 39, hence the 40 bytes required.
    if (tag == kFormatExtensible) {
        if (n < 40)
            return Refuse(why, "the extensible format chunk is cut short");
        tag = Le16(fmt + 24);
        if (std::memcmp(fmt + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return Refuse(why, "an extensible format of unknown kind");
    }
    f->floating = tag == kFormatFloat;
    bool integer = tag == kFormatPcm && (f->bits == 8 || f->bits == 16 || f->bits == 24 || f->bits == 32);
    bool floating = f->floating && (f->bits == 32 || f->bits == 64);
    char text[96];
    if (tag != kFormatPcm && tag != kFormatFloat)
        return Refuse(why, FormatTagText(tag));
    if (!integer && !floating) {
        std::snprintf(text, sizeof text, "%d-bit %s samples", f->bits,
                      f->floating ? "floating-point" : "integer");
        return Refuse(why, text);
    }
    if (f->channels < 1 || f->channels > kMaxChannels) {
        std::snprintf(text, sizeof text, "%d channels", f->channels);
        return Refuse(why, text);
    }
    if (rate < uint32_t(kMinRate) || rate > uint32_t(kMaxRate)) {
        std::snprintf(text, sizeof text, "a rate of %u Hz", rate);
        return Refuse(why, text);
    }
    f->rate = int(rate);
    // Convert steps through the data by FrameBytes, so the file must agree with it: 24-bit stereo
    // has to say 6 bytes a frame, and a file that pads it to 8 is refused.
    if (blockAlign != f->FrameBytes()) {
        std::snprintf(text, sizeof text, "a frame of %u bytes does not hold %d channels of %d bits", blockAlign,
                      f->channels, f->bits);
        return Refuse(why, text);
    }
    return true;
}

// The chunk walk over `size` bytes that `read` (offset, buffer, count) gives.
template <class Reader>
bool Parse(const Reader& read, uint64_t size, WavFormat* out, std::string* why)
{
    uint8_t head[12];
    if (size < 12 || read(0, head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return Refuse(why, "not a RIFF WAVE file");
    // Filled here and copied to `out` at the data chunk, so a refusal leaves the caller's format
    // as it was.
    WavFormat f;
    bool haveFormat = false;
    uint64_t at = 12; // never past `size`
    // Eight bytes hold a chunk's id and length; a shorter remainder ends the walk.
    while (size - at >= 8) {
        uint8_t chunk[8];
        if (read(at, chunk, 8) != 8)
            return Refuse(why, "the file ends inside a chunk header");
        uint64_t length = Le32(chunk + 4);
        uint64_t body = at + 8;
        uint64_t avail = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || avail < 16)
                return Refuse(why, "the format chunk is cut short");
            uint8_t fmt[40] = {};
            // At most the 40 bytes that ReadFormat can use are read; a longer chunk is still
            // stepped over by its full length below.
            size_t n = size_t(std::min<uint64_t>({length, avail, sizeof fmt}));
            if (read(body, fmt, n) != n)
                return Refuse(why, "the format chunk is cut short");
            if (!ReadFormat(fmt, n, &f, why))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return Refuse(why, "the samples come before their format");
            f.dataOffset = body;
            // The chunk may claim more than the file holds: with 1000 bytes claimed and 403
            // present, 16-bit stereo gets 403 / 4 = 100 frames. ReadFormat has ensured that the
            // divisor is not zero.
            f.frames = std::min(length, avail) / f.FrameBytes();
            *out = f;
            return true;
        }
        if (length > avail)
            return Refuse(why, "a chunk runs past the end of the file");
        // A chunk of odd length is padded to an even one; the padding of the
        // last chunk may be missing.
        uint64_t next = body + length + (length & 1);
        if (next > size)
            break;
        at = next;
    }
    return Refuse(why, haveFormat ? "no samples (no data chunk)" : "no format chunk");
}

int16_t FromFloat(double v)
{
    // True for NaN alone, which clamp would let through to lrint, where the result is unspecified.
    if (!(v == v))
        return 0;
    // One factor for both signs maps 1.0 to 32767 and -1.0 to -32767; -32768 does not come from
    // floating point.
    return int16_t(std::lrint(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// One stored sample as 16 bits: wider integers keep their top 16 bits.
int16_t Sample(const WavFormat& f, const uint8_t* p)
{
    if (f.floating) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return FromFloat(v);
        }
        double v;
        std::memcpy(&v, p, 8);
        return FromFloat(v);
    }
    switch (f.bits) {
    // Eight-bit samples are unsigned around 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
    // 32512.
    case 8: return int16_t((int(p[0]) - 128) * 256);
    case 16: return int16_t(Le16(p));
    // The low byte is stored first and is passed over; the 32-bit case passes over two.
    case 24: return int16_t(Le16(p + 1));
    default: return int16_t(Le16(p + 2));
    }
}

// Converts `frames` frames of the image's samples into stereo 16-bit: mono
// on both sides, of more channels the first two (front left and right).
void Convert(const WavFormat& f, const uint8_t* src, size_t frames, int16_t* out)
{
    const size_t sampleBytes = size_t(f.bits / 8), frameBytes = f.FrameBytes();
    for (size_t i = 0; i < frames; ++i, src += frameBytes) {
        int16_t l = Sample(f, src);
        out[2 * i] = l;
        out[2 * i + 1] = f.channels >= 2 ? Sample(f, src + sampleBytes) : l;
    }
}

} // namespace

bool ParseWav(const uint8_t* data, size_t size, WavFormat* out, std::string* why)
{
    auto read = [&](uint64_t offset, void* to, size_t count) -> size_t {
        // Keeps the subtraction below from wrapping. A read across the end comes back short, which
        // Parse treats as a cut file.
        if (offset >= size)
            return 0;
        size_t n = std::min<uint64_t>(count, size - offset);
        std::memcpy(to, data + offset, n);
        return n;
    };
    return data && Parse(read, size, out, why);
}

bool ParseWav(const AudioBlob& blob, WavFormat* out, std::string* why)
{
    auto read = [&](uint64_t offset, void* to, size_t count) { return blob.ReadAt(offset, to, count); };
    return Parse(read, blob.Size(), out, why);
}

bool DecodeWav(const uint8_t* data, size_t size, PcmClip* out, std::string* why)
{
    WavFormat f;
    if (!ParseWav(data, size, &f, why))
        return false;
    out->rate = f.rate;
    out->samples.resize(size_t(f.frames) * 2);
    // Parse has limited the frames to bytes present after dataOffset, so Convert stays inside
    // `data`.
    Convert(f, data + f.dataOffset, size_t(f.frames), out->samples.data());
    return true;
}

std::unique_ptr<WavSource> WavSource::Open(std::shared_ptr<AudioBlob> blob, std::string* why)
{
    WavFormat f;
    if (!blob || !ParseWav(*blob, &f, why))
        return nullptr;
    return std::unique_ptr<WavSource>(new WavSource(std::move(blob), f));
}

// Works in pieces of at most 4096 frames, so m_bytes stays small whatever the caller asks for:
// 10000 frames take reads of 4096, 4096 and 1808.
size_t WavSource::Read(int16_t* out, size_t frames)
{
    constexpr size_t kChunkFrames = 4096;
    const size_t frameBytes = m_format.FrameBytes();
    size_t done = 0;
    while (done < frames && m_pos < m_format.frames) {
        size_t n = size_t(std::min<uint64_t>({frames - done, m_format.frames - m_pos, kChunkFrames}));
        m_bytes.resize(n * frameBytes);
        size_t got = m_blob->ReadAt(m_format.dataOffset + m_pos * frameBytes, m_bytes.data(), n * frameBytes);
        size_t whole = got / frameBytes;
        Convert(m_format, m_bytes.data(), whole, out + 2 * done);
        done += whole;
        m_pos += whole;
        // Lowering the frame count also shortens Length and the limit that Seek uses. A frame read
        // only in part is not played.
        if (whole < n) {
            // The file is shorter than it was: the sound ends here.
            m_format.frames = m_pos;
            break;
        }
    }
    return done;
}

bool WavSource::Rewind()
{
    m_pos = 0;
    return true;
}

bool WavSource::Seek(uint64_t frame)
{
    // A target past the end becomes the end, where Read returns 0.
    m_pos = frame < m_format.frames ? size_t(frame) : m_format.frames;
    return true;
}

} // namespace plat
