#include "world/math/IntSqrt.h"

#include <algorithm>
#include <cmath>

uint64_t IntSqrt64(uint64_t value)
{
    // The double root is within one of the answer; correct it exactly.
    uint64_t r = std::min<uint64_t>(uint64_t(std::sqrt(double(value))), 0xFFFFFFFFu);
    while (r > 0 && r * r > value)
        --r;
    while (r < 0xFFFFFFFFu && (r + 1) * (r + 1) <= value)
        ++r;
    return r;
}

uint32_t FixedSqrt(uint32_t value)
{
    return uint32_t(IntSqrt64(uint64_t(value) << 16));
}
