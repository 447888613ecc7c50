// One frame of a full-screen fade: the pixel worker's step over a 640 × 480
// 16-bit picture (the three byte planes shifted and clamped, then packed
// back into pixels), against a memcpy of the same frame in the same run.
#include "bench/support/Ratio.h"
#include "platform/image/PixelSurface.h"
#include "ui/CFadeEffector.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Frame {
    Frame() : pixels(size_t(kWidth) * kHeight)
    {
        uint32_t seed = 12345;
        for (uint16_t& p : pixels) {
            seed = seed * 1664525u + 1013904223u;
            p = uint16_t(seed >> 16);
        }
        locked.bits = reinterpret_cast<uint8_t*>(pixels.data());
        locked.width = kWidth;
        locked.height = kHeight;
        locked.pitch = 2 * kWidth;
        locked.format = plat::Format565();
    }
    std::vector<uint16_t> pixels;
    plat::LockedPixels locked;
};

void BM_FadeFrame(benchmark::State& state)
{
    Frame frame;
    CFadeEffector fade;
    fade.Load(frame.locked);
    uint32_t step = 1;
    for (auto _ : state) {
        fade.ComputeStep(int(step & 1), 1, step % 25, 25, 0, 825);
        fade.Store(frame.locked);
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::ClobberMemory();
        ++step;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}
BENCHMARK(BM_FadeFrame);

void BM_MemcpyFrame(benchmark::State& state)
{
    Frame from, to;
    for (auto _ : state) {
        std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * 2);
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}
BENCHMARK(BM_MemcpyFrame);

TV4_BENCH_RATIO("BM_FadeFrame", "BM_MemcpyFrame");

} // namespace
