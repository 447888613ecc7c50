// The span loops that the software device picks (vector loops where the
// processor has them, else the plain block loops) against the pixel-at-a-time
// loop, span by span: every mix of features, on the pixel layouts that have
// loops of their own and one that has not, over a table of runs that reach
// each way the fast loops read their texels.
#include "platform/raster/SpanScalar.h"
#include "platform/raster/Spans.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <utility>
#include <vector>

using namespace plat::raster;

namespace {

template <uint32_t... F>
constexpr std::array<SpanFunction, kSpanFeatureCount> ReferenceLoops(std::integer_sequence<uint32_t, F...>)
{
    return {&SpanScalar<F>...};
}

constexpr std::array<SpanFunction, kSpanFeatureCount> kReference =
    ReferenceLoops(std::make_integer_sequence<uint32_t, kSpanFeatureCount>());

constexpr int32_t kTexel = 65536; // one texel (or one colour step) in 16.16

// One run of pixels: where it starts and how it moves per pixel, in texels and 0..255
// colour channels.
struct Stretch {
    const char* what;
    int32_t u, v, du, dv;
    int32_t colour, dColour; // the same for every channel, spread apart below
};

const Stretch kRuns[] = {
    {"along a row", 3 * kTexel + 100, 5 * kTexel, kTexel * 2 / 5, 0, 40 << 16, 9000},
    {"along a row, mirrored", 60 * kTexel, 2 * kTexel + 7, -kTexel * 7 / 10, 0, 200 << 16, -7000},
    {"turned a little", kTexel / 10, kTexel * 3 / 2, kTexel * 9 / 25, kTexel / 25, 90 << 16, 3000},
    {"turned, falling", 50 * kTexel, 20 * kTexel, -kTexel / 3, -kTexel / 11, 10 << 16, 12000},
    {"turned over up to four rows", 7 * kTexel, 3 * kTexel, kTexel / 2, kTexel * 3 / 10, 128 << 16, 0},
    {"turned steeply", 1 * kTexel, 1 * kTexel, kTexel / 4, kTexel * 3 / 5, 30 << 16, 20000},
    {"one texel a pixel, both ways", -5 * kTexel, 9 * kTexel + 1, kTexel, -kTexel / 9, 250 << 16, -1000},
    {"one texel back a pixel", 5 * kTexel, 9 * kTexel, -kTexel, kTexel / 9, 1 << 16, 1000},
    {"shrunk", 11 * kTexel, 0, kTexel * 5 / 2, kTexel / 30, 77 << 16, 100},
    {"over the row's end and the bottom", 58 * kTexel, 30 * kTexel, kTexel * 3 / 4, kTexel / 20, 66 << 16, 500},
    {"from far outside the texture", -1000 * kTexel - 3, 7000 * kTexel, kTexel / 3, -kTexel / 13, 5 << 16, 2500},
    {"colours past both ends", 2 * kTexel, 2 * kTexel, kTexel / 5, kTexel / 50, 250 << 16, 30000},
    {"colours from below zero", 2 * kTexel, 2 * kTexel, kTexel / 5, 0, -(20 << 16), 40000},
};

const int kCounts[] = {1, 7, 8, 9, 15, 16, 17, 31, 33, 100, 257};

struct Layout {
    const char* what;
    ChannelLayout channels[3];
};

const Layout kLayouts[] = {
    {"5-6-5", {{11, 5}, {5, 6}, {0, 5}}},
    {"5-5-5", {{10, 5}, {5, 5}, {0, 5}}},
    {"blue on top", {{0, 5}, {5, 6}, {11, 5}}},
};

// A texture in a buffer with slack past its last row, as surfaces have.
struct Texture {
    std::vector<uint16_t> texels;
    SpanSetup setup;

    Texture(const Layout& layout, int width, int height, std::mt19937& random)
    {
        texels.resize(size_t(width * height + 64));
        for (uint16_t& t : texels)
            t = uint16_t(random());
        for (size_t i = 0; i < texels.size(); i += 5)
            texels[i] = 0x1234; // the colour key, here and there
        for (int k = 0; k < 3; ++k)
            setup.channels[k] = layout.channels[k];
        setup.texels = texels.data();
        setup.texPitch = width;
        setup.texWidth = width;
        setup.texHeight = height;
        setup.uMask = uint32_t(width - 1);
        setup.vMask = uint32_t(height - 1);
        setup.pitchShift = uint32_t(std::countr_zero(unsigned(width)));
        setup.key = 0x1234;
    }
};

std::vector<uint16_t> Draw(SpanFunction f, const SpanSetup& s, const std::vector<uint16_t>& under, int count,
                           const int32_t* start, const int32_t* step)
{
    std::vector<uint16_t> out = under;
    f(s, out.data() + 1, count, start, step); // off the vectors' alignment
    return out;
}

TEST(SpanLoops, FastLoopsMatchThePixelAtATimeLoop)
{
    std::mt19937 random(5);
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        // Powers of two, and sides that are not (read by wrapping).
        Texture square(layout, 64, 32, random), odd(layout, 24, 10, random);
        odd.setup.pitchShift = 0;
        std::vector<uint16_t> under(300);
        for (uint16_t& p : under)
            p = uint16_t(random());
        for (const Stretch& run : kRuns) {
            SCOPED_TRACE(run.what);
            int32_t start[kInterpolantCount], step[kInterpolantCount];
            for (int k = 0; k < kInterpolantCount; ++k) {
                // Each channel a little apart, alpha and specular too.
                start[k] = run.colour + k * (13 << 16) / 7;
                step[k] = run.dColour * (k % 3 + 1) / 2;
            }
            start[kTexU] = run.u, start[kTexV] = run.v;
            step[kTexU] = run.du, step[kTexV] = run.dv;
            for (uint32_t f = 0; f < kSpanFeatureCount; ++f) {
                const SpanSetup& s = (f & kSpanAnyWrap) ? odd.setup : square.setup;
                for (int count : kCounts) {
                    std::vector<uint16_t> expected = Draw(kReference[f], s, under, count, start, step);
                    for (bool vector : {false, true}) {
                        UseVectorSpans(vector);
                        std::vector<uint16_t> got = Draw(GetSpanFunction(f, s), s, under, count, start, step);
                        ASSERT_EQ(got, expected) << "features " << f << ", " << count << " pixels, vector " << vector;
                    }
                    UseVectorSpans(true);
                }
            }
        }
    }
}

} // namespace
