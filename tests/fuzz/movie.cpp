// Any bytes as a movie: refused with a reason, or played (pictures drawn at
// their times, the sound taken) until it ends, within a bounded number of
// steps; never a read outside the bytes or a crash.
#include "platform/movie/MovieReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto movie = plat::MovieReader::Open(plat::AudioBlob::Copy(data, size), 22050, &error);
    if (!movie) {
        if (error.empty())
            std::abort();
        return 0;
    }
    auto frame = plat::PixelSurface::Create(64, 48, plat::Format565());
    std::unique_ptr<plat::AudioSource> sound = movie->TakeSound();
    std::vector<int16_t> heard(1024 * 2);
    for (uint32_t ms = 0; ms < 4000 && !movie->IsFinished(); ms += 100) {
        movie->DrawPictureAt(ms, *frame);
        if (sound && sound->Read(heard.data(), 1024) > 1024)
            std::abort();
    }
    return 0;
}
