#include "platform/audio/AudioSource.h"

#include "platform/MappedView.h"
#include "platform/NativeFile.h"
#include "platform/audio/FlacSource.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/VorbisSource.h"
#include "platform/audio/WavSource.h"

#include <cstring>

namespace plat {
namespace {

class CopiedBlob final : public AudioBlob {
public:
    CopiedBlob(const void* data, size_t size)
        : m_bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}
    const uint8_t* Data() const override { return m_bytes.data(); }
    size_t Size() const override { return m_bytes.size(); }

private:
    std::vector<uint8_t> m_bytes;
};

class MappedBlob final : public AudioBlob {
public:
    bool Map(const char* path)
    {
        if (!m_file.Open(path, FileMode::Read))
            return false;
        int64_t size = m_file.GetSize();
        return size > 0 && uint64_t(size) <= SIZE_MAX && m_view.Map(m_file, size_t(size), false);
    }
    const uint8_t* Data() const override { return static_cast<const uint8_t*>(m_view.Data()); }
    size_t Size() const override { return m_view.Size(); }

private:
    NativeFile m_file;
    MappedView m_view;
};

} // namespace

std::shared_ptr<AudioBlob> AudioBlob::Copy(const void* data, size_t size)
{
    return std::make_shared<CopiedBlob>(data, size);
}

std::shared_ptr<AudioBlob> AudioBlob::MapFile(const char* path)
{
    auto blob = std::make_shared<MappedBlob>();
    if (!path || !blob->Map(path))
        return nullptr;
    return blob;
}

AudioFormat DetectAudioFormat(const uint8_t* data, size_t size)
{
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return AudioFormat::Wav;
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return AudioFormat::Vorbis;
    if (size >= 4 && std::memcmp(data, "fLaC", 4) == 0)
        return AudioFormat::Flac;
    return AudioFormat::Unknown;
}

std::unique_ptr<AudioSource> OpenAudioStream(std::shared_ptr<AudioBlob> blob, int rate)
{
    if (!blob)
        return nullptr;
    std::unique_ptr<AudioSource> source;
    switch (DetectAudioFormat(blob->Data(), blob->Size())) {
    case AudioFormat::Wav: source = WavSource::Open(std::move(blob)); break;
    case AudioFormat::Vorbis: source = VorbisSource::Open(std::move(blob)); break;
    case AudioFormat::Flac: source = FlacSource::Open(std::move(blob)); break;
    case AudioFormat::Unknown: break;
    }
    if (source && source->Rate() != rate)
        source = std::make_unique<ResamplingSource>(std::move(source), rate);
    return source;
}

} // namespace plat
