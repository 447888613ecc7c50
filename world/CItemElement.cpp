#include "world/CItemElement.h"

#include "world/CWorld.h"

int CItemElement::IsBonusFree(int person)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 0;
    if (p->IsPlayer() || !p->IsWithPlayerFleet())
        return 1;
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    int place = own ? own->FindPlaceCaptainedBy(person) : -1;
    return place >= 1 && place <= 4;
}
