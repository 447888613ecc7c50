#pragma once
// The game's random numbers: one uniform generator, seeded from the clock on
// first use unless a seed was set (tests and replays set one). The toolkit's
// animations draw from it as well as the world's rules.
#include <cstdint>

// A uniform integer in 0..n-1; 0 when n <= 0, without drawing.
int GetRandom(int n);
// Restarts the generator from a known seed.
void SeedRandom(uint64_t seed);
