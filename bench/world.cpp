// The map arithmetic every rule and scene calls: the heading of an offset,
// the distance and nearness of two points, and the random generator; and a
// game year of the whole world with the player's fleet at sea, against the
// same year without the fleets' rules (their step and the loss check), and
// four years against one (the cost grows with the years, no faster).
#include "bench/support/BuiltInWorld.h"
#include "bench/support/Ratio.h"
#include "tools/tv4sim/Simulation.h"
#include "ui/GameState.h"
#include "world/CWorld.h"
#include "world/math/Random.h"
#include "world/math/SAngle.h"
#include "world/math/SWorldPos.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Offsets and point pairs spread over the map, the date line included.
std::vector<SWorldPos> Points(int count)
{
    SeedRandom(12345);
    std::vector<SWorldPos> out;
    for (int i = 0; i < count; ++i)
        out.push_back({GetRandom(40000), GetRandom(20000)});
    return out;
}

void BM_GetVectorHeading(benchmark::State& state)
{
    std::vector<SWorldPos> pts = Points(4096);
    for (SWorldPos& p : pts)
        p = {p.x - 20000, p.y - 10000};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetVectorHeading(pts[i & 4095]));
        ++i;
    }
}
BENCHMARK(BM_GetVectorHeading);

void BM_GetProximityClass(benchmark::State& state)
{
    std::vector<SWorldPos> pts = Points(4096);
    size_t i = 0;
    for (auto _ : state) {
        int distance;
        benchmark::DoNotOptimize(GetProximityClass(pts[i & 4095], pts[(i + 1) & 4095], &distance));
        benchmark::DoNotOptimize(distance);
        ++i;
    }
}
BENCHMARK(BM_GetProximityClass);

void BM_GetRandom(benchmark::State& state)
{
    SeedRandom(1);
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetRandom(n));
        n = n % 10000 + 7;
    }
}
BENCHMARK(BM_GetRandom);

// A new game of protagonist 2, with a commissioned trading fleet, whose
// fleet has just put to sea.
void NewVoyage()
{
    benchsupport::UseBuiltInWorld();
    SeedRandom(7);
    sim::SetUpWorld(2);
    sim::CommissionTradingFleet();
    g_gameState = kGamePlaying;
}

// One step as the world's own, but without the fleets' calendar step and
// the loss check after it.
void StepWithoutFleetRules()
{
    ++g_world.stepCount;
    g_calendar = g_world.GetCalendar();
    int kinds[kCalendarTickCount];
    const int n = ListCalendarTicks(g_calendar, kinds);
    for (int i = 0; i < n; ++i)
        if (kinds[i] != kElementFleets)
            g_world.GetElement(kinds[i])->OnCalendarStep(g_calendar);
}

// `years` of the simulated player's voyage from a new game, each step by
// `step`.
template <class Step>
void SailYears(benchmark::State& state, int years, Step step)
{
    for (auto _ : state) {
        state.PauseTiming();
        NewVoyage();
        state.ResumeTiming();
        for (int d = 0; d < years * kDaysPerYear && g_gameState == kGamePlaying; ++d) {
            sim::SailFromPort();
            for (int i = 0; i < kStepsPerDay; ++i)
                step();
            sim::CallAtPortWhenShort();
        }
        benchmark::DoNotOptimize(GetWorld()->GetStepCount());
    }
}

void BM_YearAtSea(benchmark::State& state)
{
    SailYears(state, 1, [] { StepWorld(); });
}
BENCHMARK(BM_YearAtSea)->Unit(benchmark::kMillisecond);

void BM_YearWithoutFleetRules(benchmark::State& state)
{
    SailYears(state, 1, [] { StepWithoutFleetRules(); });
}
BENCHMARK(BM_YearWithoutFleetRules)->Unit(benchmark::kMillisecond);
TV4_BENCH_RATIO("BM_YearAtSea", "BM_YearWithoutFleetRules");

void BM_FourYearsAtSea(benchmark::State& state)
{
    SailYears(state, 4, [] { StepWorld(); });
}
BENCHMARK(BM_FourYearsAtSea)->Unit(benchmark::kMillisecond);
TV4_BENCH_RATIO("BM_FourYearsAtSea", "BM_YearAtSea");

} // namespace
