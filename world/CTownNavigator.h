#pragma once
// The walk of a fleet along the sea routes: the route being sailed
// (CRouteNavigator) and the planned voyage of several routes (CTownNavigator),
// which every fleet owns and saves with its record.
#include "world/WorldTables.h"

#include <cstdint>

class CSaveDataFile;

class SRouteArray {
public:
    virtual void Clear() = 0;
    virtual int GetRoute(int i) const = 0;
    virtual int GetCount() const = 0;
    virtual int GetCapacity() const = 0;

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

    uint8_t route = kNoRoute;
    uint8_t currentSlot = 0; // the point last reached, 0-5
    uint8_t nextSlot = 0;    // the point sailed to, 0-5, or 7 at the route's end
    uint8_t endSlot = 0;     // 5 sailing from A to B, 0 from B to A
};

class CTownNavigator : public CRouteNavigator {
public:
    // Route, slots, towns, the 28 route bytes and the leg count: 35 bytes.
    int Save(CSaveDataFile& file);
    // A record that names no route, slot or town of the tables comes back as
    // no voyage at all rather than indexes into them, and marks the file
    // damaged.
    int Load(CSaveDataFile& file);
    // No route, no voyage.
    void Reset();
    STownAccess* GetRouteList() { return &legs; }

    uint8_t fromTown = kNoTown;
    uint8_t toTown = kNoTown;
    STownAccess legs;

private:
    int Transfer(CSaveDataFile& file);
    bool IsSound() const;
};
