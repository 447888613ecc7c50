#pragma once
// The fleets of one force for one monthly turn, each sent on at most one
// new mission.
#include "world/WorldTables.h"

#include <cstdint>

struct SForceFleetPool {
    int fleets[kFleetCount] = {};
    uint8_t assigned[kFleetCount] = {};
    int count = 0;
    int assignedCount = 0;

    // The force's fleets in use, in fleet order, none assigned.
    void Init(int force);
    // Pool entry i gets the mission towards the town; nothing outside.
    void Assign(int i, int mission, int town);
    int IsAssigned(int i) const { return i >= 0 && i < count && assigned[i]; }
    int HasFree() const { return assignedCount < count; }
    // Pool entries, -1 when none is free.
    int FirstFree() const;
    int RandomFree() const;
};
