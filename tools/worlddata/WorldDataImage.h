#pragma once
// The records of one world data library as the library holds them: the five
// tables in index order, the item table followed at once by its string
// block. World0Data.cpp and World1Data.cpp are written by `tv4data
// worlddata` from the sample world (tools/records, tools/geo); a test checks
// that they agree. Each becomes a library of its own ("World0.DLL",
// "World1.DLL", with WorldLibrary.cpp); the tools and tests also link both.
#include "world/SFixedRecords.h"
#include "world/WorldTables.h"

#include <cstddef>
#include <cstdint>

namespace worlddata {

struct SWorldDataImage {
    SFixedFleet fleets[kFleetCount];
    SFixedPerson persons[kPersonCount];
    SFixedForce forces[kForceCount];
    SFixedTown towns[kTownCount];
    SFixedItem items[kItemCount];
    uint32_t nameBlockSize;
    char names[kItemNameBlockMax];
};
static_assert(offsetof(SWorldDataImage, nameBlockSize) ==
              offsetof(SWorldDataImage, items) + sizeof(SFixedItem) * kItemCount);

extern const SWorldDataImage g_world0;
extern const SWorldDataImage g_world1;

} // namespace worlddata
