// Any bytes as the world's part of a save file: loading never reaches outside
// a table, and every voyage read back names real routes, slots and towns.
#include "world/CSaveDataFile.h"
#include "world/CWorld.h"
#include "world/ObjectHandle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSaveDataFile file;
    file.BeginFields(data, size, 0);
    g_world.Load(file);
    for (int i = 0; i < kFleetCount; ++i) {
        const CTownNavigator* nav = GetFleetElement()->GetFleet(i)->GetTownNavigator();
        if ((nav->route >= kRouteCount && nav->route != kNoRoute) || nav->legs.count > STownAccess::kCapacity ||
            (nav->toTown >= kTownCount && nav->toTown != kNoTown))
            std::abort();
        for (int k = 0; k < nav->legs.count; ++k)
            if (nav->legs.GetRoute(k) > kNoRoute)
                std::abort();
    }
    CMobileShipElement* ships = GetMobileShipElement();
    for (int g = 0; g < 4; ++g)
        ships->FindFreeShip(g);
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* s = ships->GetShip(i);
        GetLocatorById(s->GetLocatorId());
        GetObjectByHandle(MakeObjectHandle(s->GetClassId(), s->GetIndex()));
        GetObjectByHandle(int32_t(uint32_t(s->x)));
        GetLocatorById(int32_t(uint32_t(s->y)));
    }
    return 0;
}
