// Saving and loading a full slot, and one game year of calendar steps with
// the rules that exist (the budget every later table's rule shares).
#include "bench/support/BuiltInWorld.h"
#include "game/CTv4Game.h"
#include "tools/tv4sim/Simulation.h"
#include "ui/GameState.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/save/CSaveDataFile.h"

#include <benchmark/benchmark.h>

namespace {

// A world a month into a game, and a folder for its slots.
void Prepare()
{
    // The slots' folder holds no libraries: the same records, linked in.
    benchsupport::UseBuiltInWorld();
    sim::SetUpWorld(2);
    for (int d = 0; d < 30; ++d)
        sim::RunDay(11);
}

// The body alone, into memory.
void BM_SaveBody(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        CSaveDataFile f;
        f.BeginFields(CSaveDataFile::kWriting, 0);
        g_game.SaveBody(f);
        benchmark::DoNotOptimize(f.GetBody().data());
    }
}
BENCHMARK(BM_SaveBody)->Unit(benchmark::kMicrosecond);

// The whole save: header, body, the slot replaced on the disk (flushed), and
// the collection file.
void BM_SaveSlot(benchmark::State& state)
{
    Prepare();
    int quit = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(g_game.SaveGameToSlot(0, &quit));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

// The whole load: the file read and checked, the running world kept aside,
// a new game set up and every field read.
void BM_LoadSlot(benchmark::State& state)
{
    Prepare();
    int quit = 0;
    g_game.SaveGameToSlot(1, &quit);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_game.LoadGameFromSlot(1));
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

// 17,520 steps: one game year.
void BM_YearOfSteps(benchmark::State& state)
{
    Prepare();
    g_gameState = kGamePlaying;
    for (auto _ : state) {
        for (uint32_t i = 0; i < kStepsPerYear; ++i)
            StepWorld();
        benchmark::DoNotOptimize(GetWorld()->GetStepCount());
    }
}
BENCHMARK(BM_YearOfSteps)->Unit(benchmark::kMillisecond);

} // namespace
