// The logo movie of the opening, "Data/ormu" of the movie disc, written
// into the folder "TV4FV" that stands in for the disc: on a deep blue night
// a golden compass rose turns and grows while a chord and a bell ring, in
// from black and out to black again.
#include "platform/movie/MovieWriter.h"
#include "tools/sample/SampleContext.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace sample {

bool WriteLogoMovie(SampleContext& ctx);

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kRate = 25;
constexpr int kFrames = 3 * kRate;
constexpr int kFade = 15; // frames in and out
constexpr int kSoundRate = 44100;
constexpr double kPi = 3.141592653589793;

// The rose's reach at angle a (turned by `turn`): four long points, four
// short ones between them, a ring around.
double RoseReach(double a, double turn)
{
    const double main = std::pow(std::fabs(std::cos(2 * (a - turn))), 24.0);
    const double minor = 0.55 * std::pow(std::fabs(std::cos(2 * (a - turn) + kPi / 2)), 24.0);
    return 0.18 + 0.82 * std::max(main, minor);
}

void Paint(int frame, uint8_t* rgb)
{
    const double t = double(frame) / kFrames;
    const double turn = kPi / 4 * t;
    const double size = 70 + 30 * t;
    const double light = std::min({1.0, double(frame) / kFade, double(kFrames - 1 - frame) / kFade});
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double dx = x - kWidth / 2.0 + 0.5, dy = y - kHeight / 2.0 + 0.5;
            const double d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            // The night: deep blue, lighter towards the middle.
            double r = 8 + 20 * std::max(0.0, 1 - d / 200), g = 14 + 26 * std::max(0.0, 1 - d / 200),
                   b = 40 + 60 * std::max(0.0, 1 - d / 200);
            const double ring = std::fabs(d - size * 0.78);
            if (ring < 2.5) {
                r = 200, g = 160, b = 70;
            } else if (d < size * RoseReach(a, turn)) {
                // Each point is lit on one side and shaded on the other.
                const double side = std::sin(4 * (a - turn));
                const double shade = side > 0 ? 1.0 : 0.7;
                r = 245 * shade, g = 200 * shade, b = 90 * shade;
            }
            uint8_t* p = rgb + (size_t(y) * kWidth + size_t(x)) * 3;
            p[0] = uint8_t(r * light);
            p[1] = uint8_t(g * light);
            p[2] = uint8_t(b * light);
        }
}

// A low chord swelling and a bell stroke over it, fading with the picture.
std::vector<int16_t> Sound()
{
    const size_t frames = size_t(kSoundRate) * kFrames / kRate;
    std::vector<int16_t> out(frames * 2);
    const double chord[] = {110.0, 164.8, 220.0, 277.2};
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kSoundRate, total = double(frames) / kSoundRate;
        const double swell = std::min({1.0, t / 0.6, (total - t) / 0.6});
        const double ebb = std::min(1.0, (total - t) / 0.6);
        double v = 0;
        for (double hz : chord)
            v += 0.12 * std::sin(2 * kPi * hz * t);
        v *= swell;
        if (t > 0.8)
            v += 0.35 * std::exp(-(t - 0.8) * 2.5) * std::sin(2 * kPi * 880.0 * t) * ebb;
        const int16_t s = int16_t(std::clamp(v, -1.0, 1.0) * 20000);
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    return out;
}

} // namespace

bool WriteLogoMovie(SampleContext& ctx)
{
    const std::string disc = ctx.PathOf("TV4FV");
    mkdir(disc.c_str(), 0755);
    mkdir((disc + "/Data").c_str(), 0755);
    plat::MovieFormat settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.framesPerSecond = kRate;
    settings.frames = kFrames;
    settings.bitRate = 800000;
    settings.soundRate = kSoundRate;
    std::string error;
    if (!plat::EncodeMovie(disc + "/Data/ormu", settings, Paint, Sound(), &error)) {
        ctx.Fail("TV4FV/Data/ormu: " + error);
        return false;
    }
    return true;
}

} // namespace sample
