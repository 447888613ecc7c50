/*
 * Holds the junctions in one static array, filled by InitJunctions, in which a junction's place is
 * also its number.
 */
#include "world/SJunction.h"

#include "world/tables/SeaRouteTables.h"

namespace {
SJunction g_junctions[kJunctionCount];
}

LocatorId SJunction::GetLocatorId() const
{
    // The index comes from the address, so this works only for elements of g_junctions, not for
    // copies.
    return MakeLocatorId(kLocatorJunction, int(this - g_junctions));
}

void InitJunctions()
{
    for (int i = 0; i < kJunctionCount; ++i) {
        g_junctions[i].x = g_junctionTable[i][0];
        g_junctions[i].y = g_junctionTable[i][1];
    }
}

SJunction* GetJunction(int index)
{
    return index >= 0 && index < kJunctionCount ? &g_junctions[index] : nullptr;
}
