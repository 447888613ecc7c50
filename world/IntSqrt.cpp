/*
 * Whole square roots rounded down: a double root gives the first guess, and integer steps then
 * settle it, so the double's rounding never reaches the result.
 */
#include "world/IntSqrt.h"

#include <cmath>

uint64_t IntSqrt64(uint64_t value)
{
    // The double root is within one of the answer; correct it exactly.
    uint64_t r = uint64_t(std::sqrt(double(value)));
    while (r > 0 && r * r > value)
        --r;
    // The last test ends the loop when the square of r + 1 wraps to 0.
    while ((r + 1) * (r + 1) <= value && (r + 1) * (r + 1) > r * r)
        ++r;
    return r;
}

uint32_t IntSqrt(uint32_t value, uint32_t scale)
{
    if (value <= 1)
        return value;
    if (scale == 0)
        scale = 1;
    uint32_t v = value * scale * scale;
    uint32_t r = uint32_t(std::sqrt(double(v)));
    if (uint64_t(r) * r > v)
        --r;
    else if (uint64_t(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

uint32_t FixedSqrt(uint32_t value)
{
    // Shifting by 16 scales the root by 256: value 2 gives 362, about 1.414 x 256.
    return uint32_t(IntSqrt64(uint64_t(value) << 16));
}
