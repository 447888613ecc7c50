#pragma once
// The 200 sea routes between the towns: each runs from town A's anchorage
// through up to four junctions to town B's. Filled once at start-up from the
// built-in definitions; their lengths come with the route graph
// (CTownRoute::Build).
#include "world/LocatorId.h"
#include "world/WorldTables.h"
#include "world/math/SWorldPos.h"

#include <cstdint>

class CLocator;

constexpr int kRoutePointSlots = 6;
constexpr int kRouteEndA = 0;
constexpr int kRouteEndB = 5;
// What SRoute::GetNextSlot answers past the end.
constexpr int kNoRouteSlot = 7;

struct SRoute {
    // Town A (end 0) or town B (end 1).
    int GetTown(int end) const { return GetLocatorIndex(points[end == 0 ? kRouteEndA : kRouteEndB]); }
    // B for A, A for B, 98 for any other town.
    int GetOtherEnd(int town) const;
    int AreEndsInUse() const;
    // both: 1 when both end towns lie in the area, 0 when one does.
    int IsInRegion(int area, int both) const;
    // Both end towns give the force a share above 0.
    int IsOpenToForce(int force) const;
    int IsOpenToPlayer() const;
    // The town or junction of slot 0-5; null for an empty slot.
    CLocator* GetPointLocator(int slot) const;
    // The anchor positions of the used points in slot order; their count.
    int GetPointPositions(SWorldPos out[kRoutePointSlots]) const;
    // The next used slot after `slot` towards `endSlot`; 7 at the end.
    int GetNextSlot(int slot, int endSlot) const;
    // The sum of the straight legs between the used points (x the short way
    // round), stored with the points' positions: like the length they
    // depend only on the fixed anchorages and junctions.
    void ComputeLength();
    // The position of slot 0-5 as ComputeLength found it; 0 for an empty
    // slot.
    int GetSlotPosition(int slot, SWorldPos* out) const;
    // The straight distance between two neighbouring used slots, either way
    // round, as ComputeLength measured it.
    int GetLegLength(int slot, int otherSlot) const
    {
        return legLengths[slot < otherSlot ? slot : otherSlot];
    }

    int32_t length = 0;
    SWorldPos positions[kRoutePointSlots];
    // By the lower slot of each leg.
    int32_t legLengths[kRoutePointSlots] = {};
    // Slot 0 town A, 1-4 the junctions (-1 none), 5 town B.
    LocatorId points[kRoutePointSlots] = {kNoLocator, kNoLocator, kNoLocator, kNoLocator, kNoLocator, kNoLocator};
};

// Fills the routes' points from the built-in definitions (start-up, after
// the junctions); again does nothing.
void InitRoutes();
int AreRoutesInitialised();
// Route 0-199, null otherwise.
SRoute* GetRoute(int route);
int GetRouteIndex(const SRoute* route);
