#pragma once
// Ids of objects placed on the map: bits 24-31 the kind, bits 0-23 the
// index; -1 is invalid. Routes, navigators and the sea-area map keep objects
// by these ids.
#include <cstdint>

class CLocator;

using LocatorId = int32_t;

enum LocatorKind : int {
    kLocatorTown = 0,
    kLocatorFleet = 1,
    kLocatorItem = 2,
    kLocatorMobileShip = 3,
    kLocatorJunction = 4,
    kLocatorVillage = 5,
};

constexpr LocatorId kNoLocator = -1;

// -1 when the index is negative or beyond the kind's table (villages take any
// index that fits the 24 index bits).
LocatorId MakeLocatorId(int kind, int index);
inline int GetLocatorKind(LocatorId id) { return int(uint32_t(id) >> 24); }
inline int GetLocatorIndex(LocatorId id) { return int(uint32_t(id) & 0xFFFFFF); }
// The town, fleet, item, mobile ship or junction named; null for anything else
// (villages included) and for an index outside its table.
CLocator* GetLocatorById(LocatorId id);
