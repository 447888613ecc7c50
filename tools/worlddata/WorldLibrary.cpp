// The five exports of a world data library, over the image it is built with
// (TV4_WORLD_IMAGE names it). Nothing else is visible outside the library.
#include "tools/worlddata/WorldDataImage.h"

#define TV4_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const worlddata::SWorldDataImage& Image()
{
    return worlddata::TV4_WORLD_IMAGE;
}

template <class Record, size_t Count>
const Record* Entry(const Record (&table)[Count], int index)
{
    return index >= 0 && size_t(index) < Count ? &table[index] : nullptr;
}

} // namespace

TV4_EXPORT const SFixedFleet* GetFixFleetProc(int index) { return Entry(Image().fleets, index); }
TV4_EXPORT const SFixedPerson* GetFixPersonProc(int index) { return Entry(Image().persons, index); }
TV4_EXPORT const SFixedForce* GetFixForceProc(int index) { return Entry(Image().forces, index); }
TV4_EXPORT const SFixedItem* GetFixItemProc(int index) { return Entry(Image().items, index); }
TV4_EXPORT const SFixedTown* GetFixTownProc(int index) { return Entry(Image().towns, index); }
