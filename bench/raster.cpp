// The software 3D device's fill: a full-screen textured, Gouraud-shaded pair
// of triangles and 2,000 small textured triangles, each against a plain
// memcpy of the same number of 16-bit pixels in the same run. The counters
// give the fill rate in pixels per second; the ratios compare time per pixel.
#include "bench/support/Ratio.h"
#include "platform/raster/Device3D.h"
#include "platform/raster/Spans.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace plat;

constexpr int kWidth = 640, kHeight = 480;

TLVertex V(float x, float y, uint32_t colour, float u, float v) { return TLVertex{x, y, 0, 1, colour, 0, u, v}; }

struct Scene {
    std::shared_ptr<PixelSurface> screen = PixelSurface::Create(kWidth, kHeight, Format565());
    std::shared_ptr<PixelSurface> texture = PixelSurface::Create(256, 256, Format565());
    std::unique_ptr<Device3D> device = CreateDevice(DeviceId::Software, screen);
    std::vector<TLVertex> quad;
    std::vector<TLVertex> turned; // the same with the texture turned a little
    std::vector<TLVertex> small; // a triangle list
    int64_t smallPixels = 0;

    Scene()
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                texture->SetPixel(x, y, RgbToPixel(Format565(), uint8_t(x), uint8_t(y), uint8_t(x ^ y)));
        device->SetRenderState(RenderState::ShadeMode, kShadeGouraud);
        device->SetRenderState(RenderState::CullMode, kCullCounterClockwise);
        device->SetStageState(0, StageState::ColourOp, kStageModulate);
        device->SetTexture(0, texture);
        // The texture stretched over the screen, a different colour at each
        // corner.
        quad = {V(0, 0, 0xFFFF8040, 0, 0), V(kWidth, 0, 0xFF40FF80, 1, 0), V(kWidth, kHeight, 0xFF8040FF, 1, 1),
                V(0, kHeight, 0xFFFFFFFF, 0, 1)};
        turned = quad;
        const float corners[4][2] = {{0.1f, 0.0f}, {1.0f, 0.1f}, {0.9f, 1.0f}, {0.0f, 0.9f}};
        for (int k = 0; k < 4; ++k) {
            turned[size_t(k)].tu = corners[k][0];
            turned[size_t(k)].tv = corners[k][1];
        }
        // 2,000 triangles of about 50 pixels, corners between pixels, spread
        // over the screen, each mapping a 16 × 16 piece of the texture.
        for (int i = 0; i < 2000; ++i) {
            float x = float(8 + (i % 50) * 12) + 0.3f, y = float(8 + (i / 50) * 11) + 0.6f;
            float u = float(i % 16) / 16, v = float(i / 16 % 16) / 16;
            small.push_back(V(x, y, 0xFFFF8040, u, v));
            small.push_back(V(x + 10.2f, y + 0.4f, 0xFF40FF80, u + 1.0f / 16, v));
            small.push_back(V(x + 0.5f, y + 9.8f, 0xFF8040FF, u, v + 1.0f / 16));
        }
        // How many pixels the small triangles cover: draw them once in white
        // on black and count.
        auto counter = PixelSurface::Create(kWidth, kHeight, Format565());
        auto d = CreateDevice(DeviceId::Software, counter);
        d->SetRenderState(RenderState::CullMode, kCullCounterClockwise);
        d->BeginScene();
        d->DrawPrimitive(PrimitiveType::TriangleList, small.data(), int(small.size()));
        d->EndScene();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                smallPixels += counter->Row(y)[x] != 0;
    }

    void Draw(const std::vector<TLVertex>& v, PrimitiveType type)
    {
        device->BeginScene();
        device->DrawPrimitive(type, v.data(), int(v.size()));
        device->EndScene();
    }
};

Scene& Shared()
{
    static Scene s;
    return s;
}

void Memcpy(benchmark::State& state, int64_t pixels)
{
    std::vector<uint16_t> from(size_t(pixels), 1);
    std::vector<uint16_t> to(size_t(pixels), 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size_t(pixels) * 2);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsIterationInvariantRate);
}

void Fill(benchmark::State& state, bool vector, const std::vector<TLVertex>& vertices, PrimitiveType type,
          double pixels)
{
    Scene& s = Shared();
    if (vector && !raster::VectorSpansAvailable()) {
        state.SkipWithError("no vector loops on this processor");
        return;
    }
    raster::UseVectorSpans(vector);
    for (auto _ : state) {
        s.Draw(vertices, type);
        benchmark::DoNotOptimize(s.screen->Row(0));
        benchmark::ClobberMemory();
    }
    raster::UseVectorSpans(true);
    state.counters["pixels/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemcpyFullScreen(benchmark::State& state) { Memcpy(state, kWidth * kHeight); }
void FullScreen(benchmark::State& state, bool vector, bool turned)
{
    Scene& s = Shared();
    Fill(state, vector, turned ? s.turned : s.quad, PrimitiveType::TriangleFan, double(kWidth * kHeight));
}

void BM_TexturedGouraudFullScreen(benchmark::State& state) { FullScreen(state, true, false); }
void BM_TexturedGouraudFullScreenPlainLoops(benchmark::State& state) { FullScreen(state, false, false); }
// Texture rows that run slanted across the screen: texels one by one.
void BM_TexturedGouraudFullScreenTurned(benchmark::State& state) { FullScreen(state, true, true); }
void BM_MemcpySmallTrianglePixels(benchmark::State& state) { Memcpy(state, Shared().smallPixels); }
void BM_SmallTexturedTriangles2000(benchmark::State& state)
{
    Scene& s = Shared();
    Fill(state, true, s.small, PrimitiveType::TriangleList, double(s.smallPixels));
}

} // namespace

BENCHMARK(BM_MemcpyFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexturedGouraudFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexturedGouraudFullScreenPlainLoops)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexturedGouraudFullScreenTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpySmallTrianglePixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallTexturedTriangles2000)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_TexturedGouraudFullScreen", "BM_MemcpyFullScreen");
TV4_BENCH_RATIO("BM_TexturedGouraudFullScreenPlainLoops", "BM_MemcpyFullScreen");
TV4_BENCH_RATIO("BM_TexturedGouraudFullScreenTurned", "BM_MemcpyFullScreen");
TV4_BENCH_RATIO("BM_SmallTexturedTriangles2000", "BM_MemcpySmallTrianglePixels");
