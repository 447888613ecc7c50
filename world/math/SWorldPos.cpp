/*
 * Does the wrap-around arithmetic of the map. Differences take the shorter way around in x, and
 * squared lengths, proximity classes and distances build on them. Degrees are measured from the
 * point 20000, 10000 and printed as text.
 */
#include "world/math/SWorldPos.h"

#include "world/CLocator.h"
#include "world/math/IntSqrt.h"

#include <cstdio>
#include <cstdlib>

SWorldPos SWorldPos::OffsetFine(const SWorldPos& delta)
{
    x += delta.x;
    y += delta.y;
    // One correction is enough only while the delta is shorter than a full turn.
    if (x >= kFineWorldWidth)
        x -= kFineWorldWidth;
    else if (x < 0)
        x += kFineWorldWidth;
    return *this;
}

SWorldPos WrapWorldPos(SWorldPos pos)
{
    if (pos.x < 0)
        pos.x += kWorldWidth;
    else if (pos.x > kWorldWidth - 1)
        pos.x -= kWorldWidth;
    if (pos.y < 0)
        pos.y += kWorldHeight;
    else if (pos.y >= kWorldHeight)
        pos.y -= kWorldHeight;
    return pos;
}

static SWorldPos ShortDelta(const SWorldPos& from, const SWorldPos& to, int32_t width)
{
    SWorldPos d{to.x - from.x, to.y - from.y};
    // From x 39900 to 100 the raw difference is -39800; adding 40000 gives 200 eastward. A
    // difference of exactly half the width keeps its sign.
    if (d.x < -width / 2)
        d.x += width;
    else if (d.x > width / 2)
        d.x -= width;
    return d;
}

SWorldPos GetDelta(const SWorldPos& from, const SWorldPos& to)
{
    return ShortDelta(from, to, kWorldWidth);
}

SWorldPos GetFineDelta(const SWorldPos& from, const SWorldPos& to)
{
    return ShortDelta(from, to, kFineWorldWidth);
}

// Squares wrap like the 32-bit products they stand for.
static uint32_t Square(int32_t v)
{
    // Widening first keeps the negation defined for the lowest int32 value.
    uint32_t u = uint32_t(v < 0 ? -int64_t(v) : int64_t(v));
    return u * u;
}

uint32_t GetSquaredLength(const SWorldPos& offset)
{
    return Square(offset.x) + Square(offset.y);
}

uint32_t GetFineSquaredLength(const SWorldPos& fineOffset)
{
    // Dividing before squaring keeps the sum in range: half a turn is 2560000 fine units, whose
    // square overflows 32 bits, while 20000 squared fits. Fractions of a map unit are dropped.
    return Square(fineOffset.x / kFineScale) + Square(fineOffset.y / kFineScale);
}

int GetProximityClass(const SWorldPos& a, const SWorldPos& b, int* distance)
{
    SWorldPos d = GetAbsDelta(a, b);
    if (distance)
        *distance = int(IntSqrt(GetSquaredLength(d), 1));
    // Offsets (100, 50), (100, 150) and (192, 0) give classes 1, 2 and 3; (50, 130) gives 2.
    if (d.x < 96 && d.y < 96)
        return 0;
    if (d.x >= 192)
        return 3;
    if (d.y < 128)
        return 1;
    return d.y < 192 ? 2 : 3;
}

int GetLocatorProximity(const CLocator& a, const CLocator& b, int* distance)
{
    return GetProximityClass(a.GetExactPosition(), b.GetExactPosition(), distance);
}

void GetLatLong(const SWorldPos& pos, int* longitude, int* latitude)
{
    // The sign is applied after the division, so both sides truncate alike: y 11400 gives 12 and y
    // 8600 gives -12.
    int lat = 9 * std::abs(pos.y - 10000) / 1000;
    int lon = 9 * std::abs(pos.x - 20000) / 1000;
    if (latitude)
        *latitude = pos.y < 10000 ? -lat : lat;
    if (longitude)
        *longitude = pos.x < 20000 ? -lon : lon;
}

SLatLong GetLatLong(const SWorldPos& pos)
{
    SLatLong out;
    GetLatLong(pos, &out.longitude, &out.latitude);
    return out;
}

char* FormatLatLong(const SWorldPos& pos, char* out, int size)
{
    SLatLong ll = GetLatLong(pos);
    // "%s위 %3d°%s경 %3d°" with 남/북 and 동/서, in CP949.
    std::snprintf(out, size_t(size), "%s\xC0\xA7 %3d\xA1\xC6%s\xB0\xE6 %3d\xA1\xC6",
                  ll.latitude > 0 ? "\xB3\xB2" : "\xBA\xCF", std::abs(ll.latitude),
                  ll.longitude > 0 ? "\xB5\xBF" : "\xBC\xAD", std::abs(ll.longitude));
    return out;
}

const char* FormatLatLong(const SWorldPos& pos)
{
    // Stands in for the shared ring of formatted strings: 128 buffers of 256
    // bytes, so a text stays valid while the next 127 are made.
    static char ring[128][256];
    static unsigned next = 0;
    // The counter may overflow freely, since 128 divides the unsigned range and the mask keeps the
    // sequence unbroken.
    char* buffer = ring[next++ & 127];
    return FormatLatLong(pos, buffer, 256);
}
