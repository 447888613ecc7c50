// One frame of each transition kind over a 640 × 480 16-bit picture, drawn
// at the middle of its run, against a memcpy of the same frame in the same
// run. The blocks, twelve hundred 16 × 16 pieces over a whole picture, are
// the costliest.
#include "bench/support/MemcpyFrame.h"
#include "bench/support/Ratio.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "engine/Random.h"
#include "game/CEventBackEffect.h"
#include "platform/Driver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The display has to be up before the surfaces can be made, and the effect is then pointed at
// both: it draws onto m_old from m_new. m_ok gathers each result, and the destructor runs in full
// whether or not the set-up succeeded.
class Pictures {
public:
    Pictures()
    {
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr);
        m_ok = m_ok && m_old.Create(SIZE{kWidth, kHeight}) && m_new.Create(SIZE{kWidth, kHeight});
        // The seed runs on from the first picture into the second, so the two differ. Each pixel
        // takes the upper half of the generator's state, because the low bits of such a generator
        // repeat after short periods. If m_ok is 0 the row loop ends at once, and no row of an
        // uncreated surface is touched.
        uint32_t seed = 12345;
        for (CSurface* s : {&m_old, &m_new})
            for (int y = 0; m_ok && y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    s->GetSurface()->Row(y)[x] = uint16_t(seed >> 16);
                }
        m_effect.SetTarget(static_cast<CSurfaceBase*>(&m_old));
        m_effect.SetSource(&m_new);
        // Each run starts from the same random state, whichever kinds were measured before it.
        SeedRandom(1);
    }
    ~Pictures()
    {
        // The surfaces go before the display they were created under.
        m_old.Release();
        m_new.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool m_ok = false;
    CSurface m_old;
    CSurface m_new;
    CEventBackEffect m_effect;
};

void RunKind(benchmark::State& state, int kind, int variant)
{
    Pictures p;
    if (!p.m_ok) {
        state.SkipWithError("no display");
        return;
    }
    const int n = CEventBackEffect::FrameCount(kind, 0);
    // The copy is taken once, outside the timed loop, so its cost stays out of the frame time.
    p.m_effect.SaveTargetCopy();
    int f = n / 2;
    for (auto _ : state) {
        // Frames around the middle, so the dissolve copies 7 to 9 of 16.
        p.m_effect.DrawFrame(kind, variant, f, n);
        // With n = 16, f runs 8, 9, 7, 8, 9, 7 and so on.
        f = f == n / 2 + 1 ? n / 2 - 1 : f + 1;
        benchmark::DoNotOptimize(p.m_old.GetSurface()->Row(0));
        benchmark::ClobberMemory();
    }
    p.m_effect.FreeTargetCopy();
    // One frame counts as 640 * 480 * 2 = 614400 bytes. The iteration count is widened first so
    // that the product is computed in 64 bits.
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

void BM_PushFrame(benchmark::State& s) { RunKind(s, kEffectPush, 0); }
void BM_DissolveFrame(benchmark::State& s) { RunKind(s, kEffectDissolve, 0); }
void BM_BlindsFrame(benchmark::State& s) { RunKind(s, kEffectBlinds, 1); }
void BM_StaircaseFrame(benchmark::State& s) { RunKind(s, kEffectStaircase, 0); }
void BM_GridFrame(benchmark::State& s) { RunKind(s, kEffectGrid, 0); }
void BM_BlocksFrame(benchmark::State& s) { RunKind(s, kEffectBlocks, 1); }
void BM_SoftWipeFrame(benchmark::State& s) { RunKind(s, kEffectSoftWipe, 2); }
void BM_SpiralFrame(benchmark::State& s) { RunKind(s, kEffectSpiral, 1); }
void BM_IrisFrame(benchmark::State& s) { RunKind(s, kEffectIris, 0); }
BENCHMARK(BM_PushFrame);
BENCHMARK(BM_DissolveFrame);
BENCHMARK(BM_BlindsFrame);
BENCHMARK(BM_StaircaseFrame);
BENCHMARK(BM_GridFrame);
BENCHMARK(BM_BlocksFrame);
BENCHMARK(BM_SoftWipeFrame);
BENCHMARK(BM_SpiralFrame);
BENCHMARK(BM_IrisFrame);

void BM_MemcpyFrame(benchmark::State& state) { benchsupport::MemcpyFrame(state); }
BENCHMARK(BM_MemcpyFrame);

TV4_BENCH_RATIO("BM_BlocksFrame", "BM_MemcpyFrame");

} // namespace
