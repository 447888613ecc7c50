// A whole frame of the ocean scene as the game shows it while sailing: the
// flagship moved on its course, the sea view (sky, map, ships, weather) and
// the panel (compass, information, speed bar) advanced, and the 640 × 480
// screen drawn and shown by the frame pump, against a memcpy of a frame in
// the same run. BM_OceanFrame/A/M: the 3D (A 1) or pseudo-3D (A 0) sea,
// graphics mode M; the open sea west of Portugal under rain.
#include "bench/support/MemcpyFrame.h"
#include "bench/support/OceanStage.h"
#include "bench/support/Ratio.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "sea/COceanScene.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/SSystemData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class OceanFrame {
public:
    OceanFrame(int rendering3D, int mode)
        : m_stage(rendering3D, mode, geo::FromLatLong(38.0, -14.0), SSceneDesc::Sailing(0), [] {
              GetWorld()->weather = 2;
              GetFleetElement()->GetPlayerFleetData()->SetIncident(kIncidentRain);
              return true;
          })
    {
    }
    ~OceanFrame() { GetFleetElement()->GetPlayerFleetData()->ClearIncident(); }
    bool Ok() const { return m_stage.Ok(); }
    void Frame()
    {
        m_stage.Scene().MovePlayerFleet();
        m_stage.Scene().DrawFrame();
        ++GetWorld()->stepCount;
    }

private:
    benchsupport::OceanStage m_stage;
};

void BM_OceanFrame(benchmark::State& state)
{
    OceanFrame frame(int(state.range(0)), int(state.range(1)));
    if (!frame.Ok()) {
        state.SkipWithError("the ocean screen could not be made");
        return;
    }
    frame.Frame();
    for (auto _ : state) {
        frame.Frame();
        benchmark::DoNotOptimize(g_displayManager.GetBackBuffer()->Row(0));
    }
}
BENCHMARK(BM_OceanFrame)
    ->ArgsProduct({{1, 0}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
void BM_MemcpyFrame(benchmark::State& state) { benchsupport::MemcpyFrame(state); }
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_OceanFrame/1/0", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_OceanFrame/1/1", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_OceanFrame/1/2", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_OceanFrame/0/0", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_OceanFrame/0/1", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_OceanFrame/0/2", "BM_MemcpyFrame");

} // namespace
