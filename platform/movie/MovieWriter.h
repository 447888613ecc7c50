#pragma once
// Short movies made by the data tools and the tests: pictures painted frame
// by frame and an optional stereo sound, encoded as MPEG-1 video with MPEG-1
// layer II sound in an MPEG program stream, which every build of libavcodec
// decodes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct MovieFormat {
    int width = 320;  // even
    int height = 240; // even
    int framesPerSecond = 25; // one of MPEG-1's rates: 24, 25, 30, 50, 60
    int frames = 25;
    int bitRate = 2000000;
    int soundRate = 44100; // of `sound`
};

// paint(frame, rgb) fills width × height × 3 bytes of RGB for each frame;
// `sound` holds interleaved stereo samples (may be empty). False with the
// reason when the movie cannot be written.
bool EncodeMovie(const std::string& path, const MovieFormat& settings,
                 const std::function<void(int frame, uint8_t* rgb)>& paint, const std::vector<int16_t>& sound,
                 std::string* error);

} // namespace plat
