#pragma once
// The movies of the game decoded (through libavformat and libavcodec, in
// whatever container and codecs those read, found by the content): the
// pictures drawn into 16-bit surfaces when their time has come, the sound
// as a stream for the mixer, fed while the pictures are decoded. A file that
// cannot be read is refused with the reason; damage met while playing ends
// the movie there, never the program.
#include "platform/audio/AudioSource.h"
#include "platform/image/PixelSurface.h"

#include <memory>
#include <string>

namespace plat {

class MovieReader {
public:
    // Pictures larger than this either way are refused.
    static constexpr int kMaxSide = 4096;

    // The movie in `bytes`, its sound resampled to stereo at `rate`; null
    // with the reason in `error` when it has no picture stream that can be
    // decoded.
    static std::unique_ptr<MovieReader> Open(std::shared_ptr<AudioBlob> bytes, int rate, std::string* error);
    static std::unique_ptr<MovieReader> OpenFile(const char* path, int rate, std::string* error);
    ~MovieReader();
    MovieReader(const MovieReader&) = delete;
    MovieReader& operator=(const MovieReader&) = delete;

    int Width() const;
    int Height() const;
    bool HasSound() const;

    // Decodes on to the picture due `ms` milliseconds after the start and,
    // when it is not the one drawn last, stretches it over the whole target;
    // true when a picture was drawn.
    bool DrawPictureAt(uint32_t ms, PixelSurface& target);
    // True once the last picture has had its time and the sound has been
    // heard to its end (or decoding stopped at damage).
    bool IsFinished() const;
    // The sound, once; null without a sound stream. It outlives the reader
    // safely (it then ends).
    std::unique_ptr<AudioSource> TakeSound();
    // Why decoding stopped early; empty for a movie read to its end.
    const std::string& GetError() const;

    struct State;

private:
    explicit MovieReader(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace plat
