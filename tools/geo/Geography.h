#pragma once
// The sample world's geography, derived from the land mask and the
// geography source: the map grid, the towns' positions and anchorages, the
// junctions and the sea routes. Deterministic: the same bytes every run.
#include "tools/geo/MapGrid.h"
#include "world/WorldTables.h"

#include <string>
#include <vector>

namespace geo {

struct SPlacedTown {
    SWorldPos position;  // a coast cell's centre
    SWorldPos anchorage; // a water cell's centre within reach of the port
};

struct SGeography {
    MapGrid grid;
    SPlacedTown towns[kTownCount];
    SWorldPos junctions[kJunctionCount];
    uint8_t routes[kRouteCount][6]; // town A, town B, junctions (165 none)
};

// Builds everything from the sources; false with a message when the sources
// cannot give a world that keeps the invariants. `log` gets a summary.
bool BuildGeography(SGeography& out, std::string* error, std::string* log = nullptr);
// The geography built once per process (it takes a few seconds).
const SGeography* GetSampleGeography(std::string* error);

// Every broken invariant, one line each; empty when the world is sound:
// towns on coast cells inside their culture's sea area with anchorages on
// water, villages on coast cells, junctions on water, every route leg on
// water, the route table's rules, and every town reachable from every other.
std::vector<std::string> ValidateGeography(const SGeography& g);

// The points of a route in order: anchorage A, junctions, anchorage B.
std::vector<SWorldPos> GetRoutePoints(const SGeography& g, int route);

} // namespace geo
