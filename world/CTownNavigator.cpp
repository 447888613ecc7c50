#include "world/CTownNavigator.h"

#include "world/save/CSaveDataFile.h"

#include <cstring>
#include <initializer_list>

void STownAccess::Clear()
{
    std::memset(routes, kNoRoute, sizeof routes);
    count = 0;
}

void CTownNavigator::Reset()
{
    route = kNoRoute;
    currentSlot = nextSlot = endSlot = 0;
    fromTown = toTown = kNoTown;
    legs.Clear();
}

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
    for (uint8_t r : legs.routes)
        if (!isRoute(r))
            return false;
    return true;
}

int CTownNavigator::Load(CSaveDataFile& file)
{
    Transfer(file);
    if (!file.Check(IsSound()))
        Reset();
    return 1;
}
