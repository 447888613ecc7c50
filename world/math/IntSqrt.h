#pragma once
// Integer square roots.
#include <cstdint>

// floor(sqrt(value * 65536)): the root in 8.8 fixed point (256 for 1).
uint32_t FixedSqrt(uint32_t value);
// floor(sqrt(value)) of a 64-bit value.
uint64_t IntSqrt64(uint64_t value);

// floor(sqrt(value * scale * scale)) in unsigned 32-bit arithmetic; 0 and 1
// come back unchanged; a scale of 0 counts as 1. Inline: distances and
// headings take a root on every call.
inline uint32_t IntSqrt(uint32_t value, uint32_t scale)
{
    if (value <= 1)
        return value;
    if (scale == 0)
        scale = 1;
    uint32_t v = value * scale * scale;
    // The double root is exact to within one; correct it.
    uint32_t r = uint32_t(__builtin_sqrt(double(v)));
    if (uint64_t(r) * r > v)
        --r;
    else if (uint64_t(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}
