#pragma once
// The game's random numbers: one uniform generator, seeded from the clock on
// first use unless a seed was set (tests and replays set one).
#include <cstdint>

// A uniform integer in 0..n-1; 0 when n <= 0, without drawing.
int GetRandom(int n);
// Restarts the generator from a known seed.
void SeedRandom(uint64_t seed);

// A random element of a list, or `none` when the list is empty (no draw).
template <class T>
T PickRandom(const T* items, int count, T none)
{
    if (count <= 0 || !items)
        return none;
    return items[GetRandom(count)];
}
