#pragma once
// The built-in geography of the program: the junctions' positions and the
// sea routes between the towns. SeaRouteTables.cpp is written by
// `tv4data geotables` from the same source as the sample map; a test checks
// that the two agree.
#include "world/WorldTables.h"

#include <cstdint>

// Map position (x, y) of each junction, in index order.
extern const int32_t g_junctionTable[kJunctionCount][2];
// Each route: town A, town B, then junctions 1-4 from A to B (165 = none;
// used slots first).
extern const uint8_t g_routeDefinitions[kRouteCount][6];
