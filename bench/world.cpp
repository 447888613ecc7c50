// The map arithmetic every rule and scene calls: the heading of an offset,
// the distance and nearness of two points, and the random generator.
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

} // namespace
