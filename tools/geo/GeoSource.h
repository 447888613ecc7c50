#pragma once
// The source of the sample world's geography: the 97 towns at real historic
// ports, the straits kept open at the map's scale, and the junctions and
// routes that are fixed by hand. The map grid, the town positions, the
// junctions and the routes are all derived from this and the land mask.
#include "world/WorldTables.h"
#include "world/math/SWorldPos.h"

#include <cstdint>

namespace geo {

struct STownSite {
    const char* englishName;
    uint8_t culture;         // 0-20
    double latitude;         // degrees, north positive
    double longitude;        // degrees, east positive
};

// In town order 0-96 (the names the game shows are the program's own
// table, GetTownName).
extern const STownSite g_townSites[kTownCount];

// The sea area (0-6) of each culture's towns.
int GetCultureRegion(int culture);

// The world rectangle of a sea area 0-6 (left and top inclusive).
struct SAreaRect {
    int32_t left, top, right, bottom;
};
const SAreaRect& GetSeaAreaRect(int area);
bool IsInSeaArea(const SWorldPos& pos, int area, int margin = 0);

// A channel opened along a line, where the coastline data closes a strait
// narrower than a map cell.
struct SStrait {
    double lat0, lon0, lat1, lon1;
};
extern const SStrait g_straits[];
extern const int g_straitCount;

// Junctions whose number is fixed, at their given place (exact) or at the
// nearest place from which their fixed routes' legs keep to the water.
struct SFixedJunction {
    int index;
    int32_t x, y;
    bool exact;
};
extern const SFixedJunction g_fixedJunctions[];
extern const int g_fixedJunctionCount;

// Routes whose number, towns and junction numbers are fixed. A junction
// number that is not among the fixed junctions gets its position from the
// route's own sea path.
struct SFixedRoute {
    int route;
    uint8_t townA, townB;
    uint8_t junctions[4]; // 165 = none
};
extern const SFixedRoute g_fixedRoutes[];
extern const int g_fixedRouteCount;

// Map units of a point given in degrees.
SWorldPos FromLatLong(double latitude, double longitude);

} // namespace geo
