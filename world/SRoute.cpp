/*
 * Keeps the sea routes in a static array and answers questions about their ends, points and
 * lengths. InitRoutes copies the end towns and junctions of each definition into six slots, where
 * a slot may be empty. ComputeLength then resolves the points to positions and measures the legs,
 * and GetSlotPosition and GetLegLength read what it stored, so it has to run before them.
 */
#include "world/SRoute.h"

#include "world/CForceElement.h"
#include "world/CLocator.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/math/IntSqrt.h"
#include "world/tables/SeaRouteTables.h"

namespace {

SRoute s_routes[kRouteCount];
bool s_initialised = false;

} // namespace

void InitRoutes()
{
    if (s_initialised)
        return;
    for (int r = 0; r < kRouteCount; ++r) {
        const uint8_t* row = g_routeDefinitions[r];
        SRoute& route = s_routes[r];
        // A definition row holds both towns first and then the four junctions, while the slots run
        // in sailing order: row[1] goes to slot 5 and row[2] to slot 1.
        route.points[kRouteEndA] = MakeLocatorId(kLocatorTown, row[0]);
        for (int j = 0; j < 4; ++j)
            route.points[1 + j] = MakeLocatorId(kLocatorJunction, row[2 + j]);
        route.points[kRouteEndB] = MakeLocatorId(kLocatorTown, row[1]);
    }
    s_initialised = true;
}

int AreRoutesInitialised()
{
    return s_initialised;
}

SRoute* GetRoute(int route)
{
    return route >= 0 && route < kRouteCount ? &s_routes[route] : nullptr;
}

int GetRouteIndex(const SRoute* route)
{
    return route >= s_routes && route < s_routes + kRouteCount ? int(route - s_routes) : kNoRoute;
}

int SRoute::GetOtherEnd(int town) const
{
    if (town == GetTown(0))
        return GetTown(1);
    return town == GetTown(1) ? GetTown(0) : kNoTown;
}

int SRoute::AreEndsInUse() const
{
    for (int end = 0; end < 2; ++end) {
        const CTown* t = GetTownElement()->GetTown(GetTown(end));
        // A missing town counts as not in use, so the route is refused.
        if (!t || !t->IsInUse())
            return 0;
    }
    return 1;
}

int SRoute::IsInRegion(int area, int both) const
{
    int in = 0;
    for (int end = 0; end < 2; ++end) {
        const CTown* t = GetTownElement()->GetTown(GetTown(end));
        in += t && t->GetRegion() == area;
    }
    // With both set, each end must lie in the area; otherwise one end is enough.
    return both ? in == 2 : in > 0;
}

int SRoute::IsOpenToForce(int force) const
{
    for (int end = 0; end < 2; ++end) {
        const CTown* t = GetTownElement()->GetTown(GetTown(end));
        if (!t || t->GetShare(force) <= 0)
            return 0;
    }
    return 1;
}

int SRoute::IsOpenToPlayer() const
{
    return IsOpenToForce(CForceElement::GetPlayerForceIndex());
}

CLocator* SRoute::GetPointLocator(int slot) const
{
    return slot >= 0 && slot < kRoutePointSlots && points[slot] != kNoLocator ? GetLocatorById(points[slot]) : nullptr;
}

int SRoute::GetPointPositions(SWorldPos out[kRoutePointSlots]) const
{
    // Empty slots are skipped, so an index in out is not a slot: with points in slots 0, 2 and 5
    // the result is out[0] to out[2] and a count of 3.
    int n = 0;
    for (int slot = 0; slot < kRoutePointSlots; ++slot)
        if (const CLocator* point = GetPointLocator(slot))
            out[n++] = point->GetAnchorPosition();
    return n;
}

int SRoute::GetNextSlot(int slot, int endSlot) const
{
    if (slot == endSlot)
        return kNoRouteSlot;
    // endSlot sets the direction, so the same route can be walked from A to B or back.
    const int step = slot < endSlot ? 1 : -1;
    for (int s = slot + step; s >= kRouteEndA && s <= kRouteEndB; s += step)
        if (points[s] != kNoLocator)
            return s;
    return kNoRouteSlot;
}

int SRoute::GetSlotPosition(int slot, SWorldPos* out) const
{
    if (slot < 0 || slot >= kRoutePointSlots || points[slot] == kNoLocator)
        return 0;
    *out = positions[slot];
    return 1;
}

void SRoute::ComputeLength()
{
    // Positions of all slots come first because the leg loop below reads both ends of a leg from
    // them.
    for (int slot = 0; slot < kRoutePointSlots; ++slot)
        if (const CLocator* point = GetPointLocator(slot))
            positions[slot] = point->GetAnchorPosition();
    int64_t sum = 0;
    for (int slot = kRouteEndA; slot != kNoRouteSlot && slot < kRouteEndB;) {
        const int next = GetNextSlot(slot, kRouteEndB);
        if (next == kNoRouteSlot)
            break;
        const SWorldPos d = GetAbsDelta(positions[slot], positions[next]);
        // Stored under the leg's lower slot, as GetLegLength expects: with slots 0, 2 and 5 used,
        // the legs are in legLengths[0] and legLengths[2].
        legLengths[slot] = int32_t(IntSqrt(uint32_t(d.x) * uint32_t(d.x) + uint32_t(d.y) * uint32_t(d.y), 1));
        sum += legLengths[slot];
        slot = next;
    }
    length = int32_t(sum);
}
