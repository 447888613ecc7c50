/*
 * Lists a force's fleets and tracks which pool entries already have a new mission; Init must run
 * before the other methods have entries to work on.
 */
#include "world/SForceFleetPool.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/math/Random.h"

void SForceFleetPool::Init(int force)
{
    *this = SForceFleetPool{};
    count = GetFleetElement()->ListFleetsOfForce(force, fleets);
}

void SForceFleetPool::Assign(int i, int mission, int town)
{
    if (i < 0 || i >= count)
        return;
    GetFleetElement()->GetFleet(fleets[i])->SetMission(mission, town);
    // A second mission for the same entry replaces the first but is not counted again, because
    // HasFree compares assignedCount with count.
    if (!assigned[i]) {
        assigned[i] = 1;
        ++assignedCount;
    }
}

int SForceFleetPool::FirstFree() const
{
    for (int i = 0; i < count; ++i)
        if (!assigned[i])
            return i;
    return -1;
}

int SForceFleetPool::RandomFree() const
{
    int free[kFleetCount], n = 0;
    for (int i = 0; i < count; ++i)
        if (!assigned[i])
            free[n++] = i;
    return PickRandom(free, n, -1);
}
