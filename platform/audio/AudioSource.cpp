/*
 * Supplies the bytes that sounds are decoded from and picks the decoder for them. OpenAudioStream
 * reads the first bytes of a blob, lets DetectAudioFormat name the format, gives the blob to that
 * format's source and wraps the result in a resampler if its rate is not the one wanted. The two
 * kinds of blob, a copy in memory and an open file, look the same to the decoders, which read by
 * offset and take a short count as the end.
 */
#include "platform/audio/AudioSource.h"

#include "platform/MappedView.h"
#include "platform/NativeFile.h"
#include "platform/audio/FlacSource.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/VorbisSource.h"
#include "platform/audio/WavSource.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

class CopiedBlob final : public AudioBlob {
public:
    CopiedBlob(const void* data, size_t size)
        : m_bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}
    uint64_t Size() const override { return m_bytes.size(); }
    size_t ReadAt(uint64_t offset, void* out, size_t count) const override
    {
        // Tested first because the subtraction below is unsigned and would wrap. With 100 bytes,
        // offset 90 and count 20, 10 bytes are copied.
        if (offset >= m_bytes.size())
            return 0;
        size_t n = size_t(std::min<uint64_t>(count, m_bytes.size() - offset));
        std::memcpy(out, m_bytes.data() + offset, n);
        return n;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// Read, never mapped: a file cut short while it plays only ends the sound
// sooner.
class FileBlob final : public AudioBlob {
public:
    bool Open(const char* path, std::string* why)
    {
        if (!m_file.Open(path, FileMode::Read)) {
            if (why)
                *why = NativeFile::DescribeError(m_file.GetOpenError());
            return false;
        }
        int64_t size = m_file.GetSize();
        // Negative sizes are refused too, as the cast below would make them huge.
        if (size <= 0) {
            if (why)
                *why = "the file is empty";
            return false;
        }
        m_size = uint64_t(size);
        return true;
    }
    uint64_t Size() const override { return m_size; }
    size_t ReadAt(uint64_t offset, void* out, size_t count) const override
    {
        // Starts at zero, so a read that fails without setting it counts as no bytes.
        size_t done = 0;
        m_file.ReadAt(int64_t(offset), out, count, &done);
        return done;
    }

private:
    NativeFile m_file;
    uint64_t m_size = 0;
};

} // namespace

std::shared_ptr<AudioBlob> AudioBlob::Copy(const void* data, size_t size)
{
    return std::make_shared<CopiedBlob>(data, size);
}

std::shared_ptr<AudioBlob> AudioBlob::OpenFile(const char* path, std::string* why)
{
    auto blob = std::make_shared<FileBlob>();
    if (!path || !blob->Open(path, why))
        return nullptr;
    return blob;
}

AudioFormat DetectAudioFormat(const uint8_t* data, size_t size)
{
    // Bytes 4 to 7 hold the RIFF size, which varies, so they are skipped. The length is checked
    // before each comparison to stay inside the data.
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return AudioFormat::Wav;
    // This marks the Ogg container, not the codec, so any Ogg data is sent to the Vorbis decoder.
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return AudioFormat::Vorbis;
    if (size >= 4 && std::memcmp(data, "fLaC", 4) == 0)
        return AudioFormat::Flac;
    return AudioFormat::Unknown;
}

std::unique_ptr<AudioSource> OpenAudioStream(std::shared_ptr<AudioBlob> blob, int rate, std::string* why)
{
    if (!blob)
        return nullptr;
    // Twelve bytes suffice for the longest signature. A shorter blob leaves the rest unset, and
    // passing `got` keeps it from being looked at.
    uint8_t head[12];
    size_t got = blob->ReadAt(0, head, sizeof head);
    std::unique_ptr<AudioSource> source;
    switch (DetectAudioFormat(head, got)) {
    case AudioFormat::Wav: source = WavSource::Open(std::move(blob), why); break;
    case AudioFormat::Vorbis: source = VorbisSource::Open(std::move(blob)); break;
    case AudioFormat::Flac: source = FlacSource::Open(std::move(blob)); break;
    case AudioFormat::Unknown:
        if (why)
            *why = "not a sound of a known kind (RIFF WAVE, Ogg Vorbis or FLAC)";
        break;
    }
    // The Vorbis and FLAC openers are not given `why`, so a general reason is filled in. It must
    // come in empty for that to happen.
    if (!source && why && why->empty())
        *why = "the sound's stream cannot be decoded";
    // `rate` must be above zero here, because the resampler divides by it.
    if (source && source->Rate() != rate)
        source = std::make_unique<ResamplingSource>(std::move(source), rate);
    return source;
}

} // namespace plat
