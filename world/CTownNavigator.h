#pragma once
// The walk of a fleet along the sea routes: the route being sailed
// (CRouteNavigator) and the planned voyage of several routes (CTownNavigator),
// which every fleet owns and saves with its record.
#include "world/LocatorId.h"
#include "world/WorldTables.h"
#include "world/math/SWorldPos.h"

#include <cstdint>

class CLocator;
class CSaveDataFile;

class SRouteArray {
public:
    virtual void Clear() = 0;
    virtual int GetRoute(int i) const = 0;
    virtual int GetCount() const = 0;
    virtual int GetCapacity() const = 0;

    // The route after (before) `route` in the list; 201 when the route is not
    // in it or is its last (first).
    int GetNextRoute(int route) const;
    int GetPreviousRoute(int route) const;

protected:
    ~SRouteArray() = default;
};

// The routes of one voyage, in travel order from the lower-numbered town.
class STownAccess : public SRouteArray {
public:
    static constexpr int kCapacity = 28;

    STownAccess() { Clear(); }
    void Clear() override;
    int GetRoute(int i) const override { return i >= 0 && i < kCapacity ? routes[i] : kNoRoute; }
    int GetCount() const override { return count; }
    int GetCapacity() const override { return kCapacity; }

    uint8_t routes[kCapacity];
    uint8_t count = 0;
};

class CRouteNavigator {
public:
    static constexpr int kEndReached = 7;

    CRouteNavigator() = default;
    virtual ~CRouteNavigator() = default;
    // A route is set and its end reached.
    virtual int HasArrived() const;
    // The town at the end the route is sailed to; 98 without a route.
    virtual int GetDestination() const;
    // The lowest-numbered route joining the two towns, started from
    // fromTown; 0 (no route set) when none joins them.
    virtual int StartRouteBetween(int fromTown, int toTown);

    // From town A (to B) or from town B (to A); 0, with nothing changed,
    // when the town is neither end.
    int StartRoute(int route, int fromTown);
    // The point being sailed to and the one last reached; null (ids -1) with
    // no route or at its end.
    CLocator* GetNextPoint() const;
    CLocator* GetCurrentPoint() const;
    LocatorId GetNextPointId() const;
    LocatorId GetCurrentPointId() const;
    // Their anchor positions as the route graph measured them; 0 for none.
    int GetNextPointPosition(SWorldPos* out) const;
    int GetCurrentPointPosition(SWorldPos* out) const;
    // The next point is reached: it becomes the current one. 0 when that was
    // the route's end.
    int Advance();

    uint8_t route = kNoRoute;
    uint8_t currentSlot = 0; // the point last reached, 0-5
    uint8_t nextSlot = 0;    // the point sailed to, 0-5, or 7 at the route's end
    uint8_t endSlot = 0;     // 5 sailing from A to B, 0 from B to A
};

class CTownNavigator : public CRouteNavigator {
public:
    // The end of the last route is the voyage's destination.
    int HasArrived() const override;
    // The voyage's destination, 98 without one.
    int GetDestination() const override;
    virtual STownAccess* GetRouteList() { return &legs; }

    // The shortest chain of routes between the towns that the force may
    // sail (26: any route), searched from the lower town number so that a
    // voyage takes the same routes both ways; its first leg started. The
    // number of legs, 0 when there is no voyage.
    int PlanVoyage(int fromTown, int toTown, int force);
    // The first leg of the planned list from fromTown (the list's last one
    // when sailing from the higher town number).
    int StartVoyage(int fromTown, int toTown);
    // The leg after the current one from the current route's end town; 0
    // when there is none.
    int StartNextLeg();

    // Route, slots, towns, the 28 route bytes and the leg count: 35 bytes.
    int Save(CSaveDataFile& file);
    // A record that names no route, slot or town of the tables comes back as
    // no voyage at all rather than indexes into them, and marks the file
    // damaged.
    int Load(CSaveDataFile& file);
    // No route, no voyage.
    void Reset();

    uint8_t fromTown = kNoTown;
    uint8_t toTown = kNoTown;
    STownAccess legs;

private:
    int Transfer(CSaveDataFile& file);
    bool IsSound() const;
};
