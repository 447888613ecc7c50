#include "world/math/SAngle.h"

#include "world/math/IntSqrt.h"


namespace {

constexpr uint16_t kSine[65] = {
    0,   6,   13,  19,  25,  31,  38,  44,  50,  56,  62,  68,  74,  80,  86,  92,  98,
    104, 109, 115, 121, 126, 132, 137, 142, 147, 152, 157, 162, 167, 172, 177, 181, 185,
    190, 194, 198, 202, 206, 209, 213, 216, 220, 223, 226, 229, 231, 234, 237, 239, 241,
    243, 245, 247, 248, 250, 251, 252, 253, 254, 255, 255, 256, 256, 256,
};

constexpr int SineOf(int angle)
{
    int a = angle & 255;
    if (a <= 64)
        return kSine[a];
    if (a <= 128)
        return kSine[128 - a];
    if (a <= 192)
        return -kSine[a - 128];
    return -kSine[256 - a];
}

constexpr int CosineOf(int angle)
{
    return SineOf(angle + 64);
}

constexpr int Distance(int a, int b)
{
    return a > b ? a - b : b - a;
}

// The search on the cosine table for the angle whose cosine is nearest to
// t, on the east (x > 0) or west half-turn.
constexpr uint8_t SearchHeading(int t, bool east)
{
    int lo = 128;
    int hi = east ? 0 : 256;
    for (;;) {
        int mid = (lo + hi) / 2;
        if (mid == lo || mid == hi)
            break;
        int c = CosineOf(mid);
        if (c == t)
            return uint8_t(mid);
        if (c > t)
            hi = mid;
        else
            lo = mid;
    }
    // Adjacent bounds: the nearer cosine wins, the smaller number on a tie.
    int dLo = Distance(CosineOf(lo), t), dHi = Distance(CosineOf(hi), t);
    if (dLo < dHi)
        return uint8_t(lo);
    if (dHi < dLo)
        return uint8_t(hi);
    return uint8_t(lo < hi ? lo : hi);
}

// The search depends only on the target cosine (-256..256) and the side, so
// its answers are worked out once, when the program is built.
constexpr int kTargets = 513;
struct HeadingTable {
    uint8_t angle[2][kTargets];
};
constexpr HeadingTable MakeHeadingTable()
{
    HeadingTable table{};
    for (int side = 0; side < 2; ++side)
        for (int t = -256; t <= 256; ++t)
            table.angle[side][t + 256] = SearchHeading(t, side == 1);
    return table;
}
constexpr HeadingTable kHeadings = MakeHeadingTable();

} // namespace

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
    if (x == 0)
        return SAngle(y > 0 ? 128 : 0);
    int len = int(IntSqrt(GetSquaredLength(offset), 1));
    int t = (len / 2 - 256 * y) / len; // 256 x cos of the wanted angle
    // Offsets too long for 32-bit squares give targets off the table.
    t = t < -256 ? -256 : t > 256 ? 256 : t;
    return SAngle(kHeadings.angle[x > 0][t + 256]);
}

SAngle GetFineVectorHeading(const SWorldPos& fineOffset)
{
    SWorldPos o = fineOffset;
    if (o.x < -20000 || o.x > 20000 || o.y < -20000 || o.y > 20000) {
        o.x /= kFineScale;
        o.y /= kFineScale;
    }
    return GetVectorHeading(o);
}

SWorldPos RotatePoint(const SWorldPos& point, const SWorldPos& centre, SAngle angle)
{
    int64_t dx = point.x - centre.x, dy = point.y - centre.y;
    int64_t s = angle.Sin(), c = angle.Cos();
    return {int32_t(centre.x + (dx * c - dy * s) / 256), int32_t(centre.y + (dy * c + dx * s) / 256)};
}
