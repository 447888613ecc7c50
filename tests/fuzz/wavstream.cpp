// Any bytes as a ripped track beside the game: the file is opened as the CD
// player opens it and read as it plays, at its own rate and resampled, once
// through and again after a rewind; for half the inputs the file is cut
// short part-way, as when it is replaced while it plays. Nothing may read
// outside the file's bytes or the buffers.
#include "platform/RippedTracks.h"
#include "tests/fuzz/FuzzFolder.h"

#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzFolder() + "/track02.wav";
    WriteInputFile(path, data, size);
    plat::RippedTracks tracks;
    auto stream = tracks.OpenTrack(2, size % 3 ? 44100 : 22050);
    if (!stream)
        return 0;
    // Long files are taken in part: the walk and the reads are what matter.
    constexpr size_t kChunk = 1024, kMaxFrames = 1 << 16;
    std::vector<int16_t> out(2 * kChunk);
    bool cut = size % 2 != 0;
    for (int pass = 0; pass < 2; ++pass) {
        size_t total = 0;
        while (total < kMaxFrames) {
            size_t got = stream->Read(out.data(), kChunk);
            if (got == 0)
                break;
            total += got;
            if (cut && total >= kChunk) {
                cut = false;
                if (truncate(path.c_str(), off_t(size / 2)) != 0)
                    return 0;
            }
        }
        if (!stream->Rewind())
            break;
    }
    return 0;
}
