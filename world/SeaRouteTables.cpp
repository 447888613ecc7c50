/*
 * Holds the junction and route tables, every entry zero.
 */
#include "world/SeaRouteTables.h"
const int32_t g_junctionTable[kJunctionCount][2] = {};
const uint8_t g_routeDefinitions[kRouteCount][6] = {};
