#include "world/CFleetElement.h"

#include "world/CWorld.h"

int CFleet::GetIndex() const
{
    return GetFleetElement()->IndexOf(this);
}
