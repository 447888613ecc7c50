/*
 * Turns one shared 64-bit state into uniform integers below a limit; each draw advances that
 * state, so a seed repeats its numbers only when the calls come in the same order.
 */
#include "engine/Random.h"

#include <ctime>

namespace {

// PCG32 (XSH RR): small, fast and statistically sound.
struct Pcg32 {
    uint64_t state = 0;
    bool seeded = false;

    void Seed(uint64_t seed)
    {
        state = 0;
        Next();
        state += seed;
        Next();
        seeded = true;
    }
    uint32_t Next()
    {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        uint32_t xorshifted = uint32_t(((old >> 18) ^ old) >> 27);
        uint32_t rot = uint32_t(old >> 59);
        // The mask keeps the left shift at 0 when rot is 0, where a shift by 32 would be
        // undefined.
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
};

Pcg32 g_generator;

} // namespace

void SeedRandom(uint64_t seed)
{
    g_generator.Seed(seed);
}

int GetRandom(int n)
{
    if (n <= 0)
        return 0;
    if (!g_generator.seeded)
        g_generator.Seed(uint64_t(std::time(nullptr)));
    // Multiply-shift with rejection of the short last band: exactly uniform.
    uint64_t m = uint64_t(g_generator.Next()) * uint32_t(n);
    uint32_t low = uint32_t(m);
    if (low < uint32_t(n)) {
        // This is 2^32 mod n in 32-bit arithmetic: for n = 10 it is 6, so low halves 0 to 5 are
        // drawn again.
        uint32_t threshold = uint32_t(-uint32_t(n)) % uint32_t(n);
        while (low < threshold) {
            m = uint64_t(g_generator.Next()) * uint32_t(n);
            low = uint32_t(m);
        }
    }
    return int(m >> 32);
}
