#pragma once
// Positions on the world map, a cylinder 40000 map units around (x wraps
// east-west) and 20000 high, and the small arithmetic every rule uses on it.
// Ships in motion keep fine positions in 1/128 of a map unit.
#include <cstdint>

class CLocator;

constexpr int32_t kWorldWidth = 40000;
constexpr int32_t kWorldHeight = 20000;
constexpr int32_t kFineScale = 128;
constexpr int32_t kFineWorldWidth = kWorldWidth * kFineScale; // 5,120,000
constexpr int32_t kMapCellSize = 16;
constexpr int32_t kMapColumns = kWorldWidth / kMapCellSize; // 2500
constexpr int32_t kMapRows = kWorldHeight / kMapCellSize;   // 1250

// A position (or an offset) in map units, or in fine units where said.
struct SWorldPos {
    int32_t x = 0;
    int32_t y = 0;

    // Adds a fine delta to this fine position; x wraps, y does not.
    SWorldPos OffsetFine(const SWorldPos& delta);

    bool operator==(const SWorldPos&) const = default;
};

// Whole degrees; south and east positive.
struct SLatLong {
    int latitude = 0;
    int longitude = 0;
};

// One correction on each axis back into the map.
SWorldPos WrapWorldPos(SWorldPos pos);
// to - from with dx taken the short way round (-20000..20000).
SWorldPos GetDelta(const SWorldPos& from, const SWorldPos& to);
SWorldPos GetFineDelta(const SWorldPos& from, const SWorldPos& to);
// |dx| the short way and |dy|. Inline: every meeting and distance asks it.
inline SWorldPos GetAbsDelta(const SWorldPos& a, const SWorldPos& b)
{
    int32_t dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    if (dx > kWorldWidth / 2)
        dx = kWorldWidth - dx;
    return {dx, b.y > a.y ? b.y - a.y : a.y - b.y};
}
uint32_t GetSquaredLength(const SWorldPos& offset);
uint32_t GetFineSquaredLength(const SWorldPos& fineOffset);
// 0 near (both axes below 96), 1 and 2 by the north-south distance, 3 far;
// `distance` (when given) receives the straight distance.
int GetProximityClass(const SWorldPos& a, const SWorldPos& b, int* distance = nullptr);
int GetLocatorProximity(const CLocator& a, const CLocator& b, int* distance = nullptr);
void GetLatLong(const SWorldPos& pos, int* longitude, int* latitude);
SLatLong GetLatLong(const SWorldPos& pos);
// "남위  12°동경 103°" in CP949, in the next buffer of the shared string ring.
const char* FormatLatLong(const SWorldPos& pos);
// The same text into a caller's buffer; returns `out`.
char* FormatLatLong(const SWorldPos& pos, char* out, int size);
