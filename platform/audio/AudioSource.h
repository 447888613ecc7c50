#pragma once
// Sounds as the mixer sees them: a decoded clip held whole in memory, or a
// stream of frames pulled while it plays. Both are 16-bit stereo,
// interleaved (left, right).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A decoded sound, kept whole: the short effects.
struct PcmClip {
    int rate = 0;
    std::vector<int16_t> samples; // two per frame
    size_t Frames() const { return samples.size() / 2; }
};

// Bytes that a stream decodes from: a copy in memory or a file read as the
// sound plays. A stream holds its bytes for as long as it lives.
class AudioBlob {
public:
    virtual ~AudioBlob() = default;
    // The size when it was opened.
    virtual uint64_t Size() const = 0;
    // Copies up to `count` bytes from `offset` into `out`; fewer past the
    // end, and fewer when a file has become shorter since it was opened.
    virtual size_t ReadAt(uint64_t offset, void* out, size_t count) const = 0;

    static std::shared_ptr<AudioBlob> Copy(const void* data, size_t size);
    // A regular file; null, with the reason in `why`, when it cannot be
    // opened or is empty.
    static std::shared_ptr<AudioBlob> OpenFile(const char* path, std::string* why = nullptr);
};

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual int Rate() const = 0;
    // Fills up to `frames` frames; fewer only at the end of the sound.
    virtual size_t Read(int16_t* out, size_t frames) = 0;
    // Back to the first frame; false when the stream cannot start again.
    virtual bool Rewind() = 0;
    // The whole stream in frames, -1 where that is not known without
    // decoding it all.
    virtual int64_t Length() const { return -1; }
    // To frame `frame` (0 to Length()), so that a sound nobody hears can be
    // moved on without decoding it; false when the stream cannot.
    virtual bool Seek(uint64_t frame) { return frame == 0 && Rewind(); }
};

enum class AudioFormat { Unknown, Wav, Vorbis, Flac };

// The format of a sound image by its first bytes.
AudioFormat DetectAudioFormat(const uint8_t* data, size_t size);

// A stream over `blob` in its own format, delivered at `rate` (resampled
// when the sound's own rate differs); null for bytes no decoder accepts,
// with the reason in `why`.
std::unique_ptr<AudioSource> OpenAudioStream(std::shared_ptr<AudioBlob> blob, int rate, std::string* why = nullptr);

} // namespace plat
