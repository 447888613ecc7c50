// A frame of the town map with its facts panel, headless: the picture
// panned one pixel (the dearest thing a frame of the map does: the town
// picture redrawn through its window) or the panel's facts, date and gold
// drawn again, then the frame composed from the scene's sprites, the place
// points and the command bar; each against a memcpy of a 640 × 480 frame
// in the same run.
#include "bench/support/BuiltInWorld.h"
#include "bench/support/Ratio.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "tools/sample/TownPictures.h"
#include "tools/sample/UiPictures.h"
#include "town/CTownScene.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CObject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kFramePixels = 640 * 480;

class TownFrame {
public:
    TownFrame()
    {
        benchsupport::UseBuiltInWorld();
        sample::SampleContext ctx(plat::GetProgramFolder());
        if (!sample::WriteTownPictures(ctx) || !sample::WriteMapPoints(ctx) || !sample::WriteComButtons(ctx) ||
            !sample::WriteInfobox(ctx) || !sample::WriteInfobox2(ctx) || !sample::WriteScreenEffectPictures(ctx)) {
            std::fprintf(stderr, "bench_town: the sample pictures cannot be made\n");
            return;
        }
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr) &&
               g_game.StartNewGame(SGameSeed{0, 0});
        if (!m_ok)
            return;
        g_screenEffect.Load();
        g_gameState = kGamePlaying;
        // Protagonist 0's home port.
        g_game.SetCurrentDesc(SSceneDesc(11, kPlaceTownMap));
        m_ok = m_scene.SetUp() && g_displayManager.UpdateFrame() != 0;
    }
    ~TownFrame()
    {
        m_scene.TearDown();
        g_screenEffect.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
        g_gameState = kGameTitle;
    }
    bool Ok() const { return m_ok; }
    CTownScene& Scene() { return m_scene; }

private:
    CTownScene m_scene;
    bool m_ok = false;
};

void BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<uint16_t> from(kFramePixels, 0x1234), to(kFramePixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(uint16_t) * kFramePixels);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void BM_TownMapFrame_Panning(benchmark::State& state)
{
    TownFrame town;
    if (!town.Ok()) {
        state.SkipWithError("the town scene cannot be set up");
        return;
    }
    // Back and forth between the harbour and the market's side.
    int place = kPlacePort;
    for (auto _ : state) {
        if (!town.Scene().ScrollTowardPlace(place)) {
            place = place == kPlacePort ? kPlaceMarket : kPlacePort;
            town.Scene().ScrollTowardPlace(place);
        }
        benchmark::DoNotOptimize(g_displayManager.UpdateFrame());
    }
}

void BM_TownMapFrame_PanelRefresh(benchmark::State& state)
{
    TownFrame town;
    if (!town.Ok()) {
        state.SkipWithError("the town scene cannot be set up");
        return;
    }
    for (auto _ : state) {
        town.Scene().RefreshPanel();
        benchmark::DoNotOptimize(g_displayManager.UpdateFrame());
    }
}

} // namespace

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownMapFrame_Panning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownMapFrame_PanelRefresh)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_TownMapFrame_Panning", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_TownMapFrame_PanelRefresh", "BM_MemcpyFrame");
