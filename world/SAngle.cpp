/*
 * Converts between headings and map offsets in integers. A full turn is 256 steps, 0 points to
 * smaller y and 64 to larger x, and sines are scaled by 256, so products are divided by 256 again.
 * Only a quarter of the sine is stored; the rest is mirrored from it.
 */
#include "world/SAngle.h"

#include "world/IntSqrt.h"

#include <cstdlib>

const uint16_t g_sineTable[65] = {
    0,   6,   13,  19,  25,  31,  38,  44,  50,  56,  62,  68,  74,  80,  86,  92,  98,
    104, 109, 115, 121, 126, 132, 137, 142, 147, 152, 157, 162, 167, 172, 177, 181, 185,
    190, 194, 198, 202, 206, 209, 213, 216, 220, 223, 226, 229, 231, 234, 237, 239, 241,
    243, 245, 247, 248, 250, 251, 252, 253, 254, 255, 255, 256, 256, 256,
};

int SAngle::Sin() const
{
    int a = value;
    if (a <= 64)
        return g_sineTable[a];
    if (a <= 128)
        return g_sineTable[128 - a];
    if (a <= 192)
        return -g_sineTable[a - 128];
    return -g_sineTable[256 - a];
}

SWorldPos GetHeadingVector(SAngle angle, int length)
{
    // int64 keeps long fine lengths from overflowing before the division.
    return {int32_t(int64_t(length) * angle.Sin() / 256), int32_t(-(int64_t(length) * angle.Cos()) / 256)};
}

SWorldPos GetFineHeadingVector(SAngle angle, int length)
{
    return GetHeadingVector(angle, length);
}

SAngle GetVectorHeading(const SWorldPos& offset)
{
    const int x = offset.x, y = offset.y;
    // Also catches the zero offset, which gives heading 0 and would otherwise divide by a length
    // of 0.
    if (x == 0)
        return SAngle(y > 0 ? 128 : 0);
    int len = int(IntSqrt(GetSquaredLength(offset), 1));
    int t = (len / 2 - 256 * y) / len; // 256 x cos of the wanted angle
    int lo = 128;
    // The sign of x picks the half turn, on which the cosine runs one way, so halving works.
    // Offset (30, -40) has length 50 and t = 205, and the search ends at heading 26.
    int hi = x > 0 ? 0 : 256;
    for (;;) {
        int mid = (lo + hi) / 2;
        if (mid == lo || mid == hi)
            break;
        int c = SAngle(mid).Cos();
        if (c == t)
            return SAngle(mid);
        if (c > t)
            hi = mid;
        else
            lo = mid;
    }
    // Adjacent bounds: the nearer cosine wins, the smaller number on a tie.
    int dLo = std::abs(SAngle(lo).Cos() - t);
    int dHi = std::abs(SAngle(hi).Cos() - t);
    if (dLo < dHi)
        return SAngle(lo);
    if (dHi < dLo)
        return SAngle(hi);
    return SAngle(lo < hi ? lo : hi);
}

SAngle GetFineVectorHeading(const SWorldPos& fineOffset)
{
    SWorldPos o = fineOffset;
    // Keeps the squared length within 32 bits; scaling both parts alike hardly changes the
    // direction.
    if (o.x < -20000 || o.x > 20000 || o.y < -20000 || o.y > 20000) {
        o.x /= kFineScale;
        o.y /= kFineScale;
    }
    return GetVectorHeading(o);
}

// Angles grow clockwise on the map: 64 turns offset (10, 0) into (0, 10).
SWorldPos RotatePoint(const SWorldPos& point, const SWorldPos& centre, SAngle angle)
{
    int64_t dx = point.x - centre.x, dy = point.y - centre.y;
    int64_t s = angle.Sin(), c = angle.Cos();
    return {int32_t(centre.x + (dx * c - dy * s) / 256), int32_t(centre.y + (dy * c + dx * s) / 256)};
}
