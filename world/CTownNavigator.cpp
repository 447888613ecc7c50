/*
 * Steers a voyage between two towns along a chain of sea routes. CRouteNavigator walks the points
 * of one route from one end slot to the other, and CTownNavigator strings routes together into
 * legs. PlanVoyage finds the legs and starts the first; Advance then moves point by point until
 * the route's end, where StartNextLeg takes the next one. The legs are stored from the
 * lower-numbered town to the higher, so a voyage the other way reads them backwards.
 */
#include "world/CTownNavigator.h"

#include "world/CRouteGraph.h"
#include "world/SRoute.h"
#include "world/save/CSaveDataFile.h"

#include <cstring>
#include <initializer_list>

int SRouteArray::GetNextRoute(int route) const
{
    // Stops one short of the end, so the last route has no successor. A route that is not in the
    // list also gives kNoRoute.
    for (int i = 0; i + 1 < GetCount(); ++i)
        if (GetRoute(i) == route)
            return GetRoute(i + 1);
    return kNoRoute;
}

int SRouteArray::GetPreviousRoute(int route) const
{
    for (int i = 1; i < GetCount(); ++i)
        if (GetRoute(i) == route)
            return GetRoute(i - 1);
    return kNoRoute;
}

void STownAccess::Clear()
{
    // memset fills byte by byte, which fits because each entry is a single byte.
    std::memset(routes, kNoRoute, sizeof routes);
    count = 0;
}

// ---- one route

int CRouteNavigator::StartRoute(int number, int fromTown)
{
    // A failed start returns before any member is written, so the navigator keeps its former
    // course.
    const SRoute* r = GetRoute(number);
    if (!r)
        return 0;
    int current;
    if (fromTown == r->GetTown(0))
        current = kRouteEndA;
    else if (fromTown == r->GetTown(1))
        current = kRouteEndB;
    else
        return 0;
    currentSlot = uint8_t(current);
    endSlot = uint8_t(current == kRouteEndA ? kRouteEndB : kRouteEndA);
    // Needs endSlot set first, since the next slot depends on the direction of travel.
    nextSlot = uint8_t(r->GetNextSlot(current, endSlot));
    route = uint8_t(number);
    return 1;
}

int CRouteNavigator::StartRouteBetween(int fromTown, int toTown)
{
    // Cleared before the search, so that a failure leaves no route, unlike a failed StartRoute.
    route = kNoRoute;
    for (int r = 0; r < kRouteCount; ++r)
        if (GetRoute(r)->GetOtherEnd(fromTown) == toTown && toTown != kNoTown)
            return StartRoute(r, fromTown);
    return 0;
}

LocatorId CRouteNavigator::GetNextPointId() const
{
    const SRoute* r = GetRoute(route);
    // The bound also catches kEndReached, which nextSlot holds once the last point is passed.
    return r && nextSlot < kRoutePointSlots ? r->points[nextSlot] : kNoLocator;
}

LocatorId CRouteNavigator::GetCurrentPointId() const
{
    const SRoute* r = GetRoute(route);
    return r && currentSlot < kRoutePointSlots ? r->points[currentSlot] : kNoLocator;
}

int CRouteNavigator::GetNextPointPosition(SWorldPos* out) const
{
    const SRoute* r = GetRoute(route);
    return r && nextSlot < kRoutePointSlots ? r->GetSlotPosition(nextSlot, out) : 0;
}

int CRouteNavigator::GetCurrentPointPosition(SWorldPos* out) const
{
    const SRoute* r = GetRoute(route);
    return r && currentSlot < kRoutePointSlots ? r->GetSlotPosition(currentSlot, out) : 0;
}

CLocator* CRouteNavigator::GetNextPoint() const
{
    const LocatorId id = GetNextPointId();
    return id == kNoLocator ? nullptr : GetLocatorById(id);
}

CLocator* CRouteNavigator::GetCurrentPoint() const
{
    const LocatorId id = GetCurrentPointId();
    return id == kNoLocator ? nullptr : GetLocatorById(id);
}

int CRouteNavigator::Advance()
{
    const SRoute* r = GetRoute(route);
    if (!r || nextSlot >= kRoutePointSlots)
        return 0;
    currentSlot = nextSlot;
    nextSlot = uint8_t(r->GetNextSlot(currentSlot, endSlot));
    // Gives 0 on the step that reaches the end, although the position has moved. A 0 also means
    // that no step was possible; HasArrived tells the two apart.
    return nextSlot != kEndReached;
}

int CRouteNavigator::HasArrived() const
{
    // The route test keeps a navigator without a route from counting as arrived.
    return route != kNoRoute && nextSlot == kEndReached;
}

int CRouteNavigator::GetDestination() const
{
    const SRoute* r = GetRoute(route);
    if (!r)
        return kNoTown;
    return r->GetTown(endSlot == kRouteEndB ? 1 : 0);
}

// ---- the voyage

int CTownNavigator::HasArrived() const
{
    // The base version is named on purpose: the override returns toTown, and comparing that with
    // itself would report arrival at the end of every leg.
    return CRouteNavigator::HasArrived() && CRouteNavigator::GetDestination() == toTown;
}

int CTownNavigator::GetDestination() const
{
    return toTown;
}

int CTownNavigator::PlanVoyage(int from, int to, int force)
{
    legs.Clear();
    // Searching from low to high gives the same legs for both directions. From 40 to 12 the search
    // runs from 12 to 40, and StartVoyage begins with the last leg, the one that touches 40.
    const int low = from < to ? from : to, high = from < to ? to : from;
    legs.count = uint8_t(FindShortestRoutePath(low, high, legs.routes, STownAccess::kCapacity, force));
    if (legs.count == 0)
        return 0;
    return StartVoyage(from, to) ? legs.count : 0;
}

// Expects legs to hold the path between these same two towns already.
int CTownNavigator::StartVoyage(int from, int to)
{
    route = kNoRoute;
    fromTown = uint8_t(from);
    toTown = uint8_t(to);
    if (legs.count == 0)
        return 0;
    return StartRoute(from < to ? legs.routes[0] : legs.routes[legs.count - 1], from);
}

int CTownNavigator::StartNextLeg()
{
    const int next = fromTown <= toTown ? legs.GetNextRoute(route) : legs.GetPreviousRoute(route);
    if (next == kNoRoute)
        return 0;
    // The finished leg's end town is where the next begins. With legs a, b, c a voyage from 40 to
    // 12 sails c, b, a.
    return StartRoute(next, CRouteNavigator::GetDestination());
}

// ---- save and load

void CTownNavigator::Reset()
{
    route = kNoRoute;
    currentSlot = nextSlot = endSlot = 0;
    fromTown = toTown = kNoTown;
    legs.Clear();
}

// Serves both saving and loading, so the order here is the file layout. All leg entries are
// written, used or not, which keeps the record's length fixed.
int CTownNavigator::Transfer(CSaveDataFile& file)
{
    int ok = 1;
    for (uint8_t* b : {&route, &currentSlot, &nextSlot, &endSlot, &fromTown, &toTown})
        ok &= file.Field(b, 0);
    for (uint8_t& r : legs.routes)
        ok &= file.Field(&r, 0);
    ok &= file.Field(&legs.count, 0);
    return ok;
}

int CTownNavigator::Save(CSaveDataFile& file)
{
    Transfer(file);
    return 1;
}

bool CTownNavigator::IsSound() const
{
    auto isRoute = [](int r) { return r < kRouteCount || r == kNoRoute; };
    auto isTown = [](int t) { return t < kTownCount || t == kNoTown; };
    if (!isRoute(route) || currentSlot > 5 || (nextSlot > 5 && nextSlot != kEndReached) ||
        (endSlot != 0 && endSlot != 5) || !isTown(fromTown) || !isTown(toTown) ||
        legs.count > STownAccess::kCapacity)
        return false;
    // Unused entries are tested too; they pass because Clear fills them with kNoRoute.
    for (uint8_t r : legs.routes)
        if (!isRoute(r))
            return false;
    return true;
}

int CTownNavigator::Load(CSaveDataFile& file)
{
    Transfer(file);
    // A record out of range is dropped whole, leaving no route, no towns and no legs rather than a
    // half-valid course.
    if (!file.Check(IsSound()))
        Reset();
    return 1;
}
