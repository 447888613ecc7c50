/*
 * Maps a latitude and longitude to a zone number by searching one of two rectangle tables, one for
 * provisions and one for search outcomes. Both go through FindZone, which falls back to a default
 * outside the rectangles.
 */
#include "sea/SearchZones.h"

#include <iterator>

namespace {

struct SZoneRect {
    int latFrom, latTo, lonFrom, lonTo, zone;
};

// Ranges inclusive, in the order they are tried.
constexpr SZoneRect kProvisionZones[] = {
    {-15, 15, -90, 30, 4},     {-15, 15, 90, 150, 4},     {-45, -15, 105, 150, 3}, {15, 45, -60, -30, 3},
    {-45, -30, -105, -60, 3},  {15, 30, 30, 60, 2},       {-15, 0, 60, 90, 2},     {-60, -45, -30, 30, 2},
    {-30, -15, -30, 60, 0},    {-45, -30, -120, -90, 0},  {15, 30, 90, 150, 0},    {-90, -60, -180, 0, 0},
    {-90, -60, 30, 180, 0},
};
constexpr int kProvisionElsewhere = 1;

// Rows share edges, so their order decides there: latitude 0, longitude -60 fits the second and
// third rows and gets zone 1.
constexpr SZoneRect kOutcomeZones[] = {
    {0, 60, 0, 60, 0},        {-45, 0, -105, -30, 1}, {0, 30, -105, -30, 0}, {-45, -30, 120, 150, 2},
    {-30, 15, 90, 150, 0},    {-60, -30, -150, -105, 3}, {-30, 0, -30, 60, 4}, {15, 45, 90, 135, 4},
};
constexpr int kOutcomeElsewhere = 5;

template <size_t N>
int FindZone(const SZoneRect (&table)[N], int lat, int lon, int otherwise)
{
    // The first fit wins, so moving a row can change the zone on a shared edge.
    for (const SZoneRect& r : table)
        if (lat >= r.latFrom && lat <= r.latTo && lon >= r.lonFrom && lon <= r.lonTo)
            return r.zone;
    return otherwise;
}

} // namespace

int GetProvisionZone(int latitude, int longitude)
{
    return FindZone(kProvisionZones, latitude, longitude, kProvisionElsewhere);
}

int GetSearchOutcomeZone(int latitude, int longitude)
{
    return FindZone(kOutcomeZones, latitude, longitude, kOutcomeElsewhere);
}
