/*
 * Fills requests for the event system: a fleet happening reads commander and force from the
 * fleet's record, while a battle's end takes everything from the caller.
 */
#include "game/SEventRequest.h"

#include "game/SSceneDesc.h"
#include "world/CFleetElement.h"

void SEventRequest::SetFleet(int fleet, int fleetKind)
{
    kind = fleetKind;
    subject = fleet;
    force = kNoForce;
    // With no fleet, commander and creatureKind keep what they held.
    if (fleet == kNoFleet)
        return;
    if (CFleet* f = GetFleetElement()->GetFleet(fleet)) {
        commander = f->GetCommanderIndex();
        force = f->GetForceIndex();
    }
    if (commander == kSeaCreaturePerson)
        creatureKind = GetFleetCreatureKind(fleet);
}

void SEventRequest::SetBattleEnd(int fleet, int f, int person, int creature, int outcome)
{
    kind = kTriggerBattleEnd;
    subject = fleet;
    force = f;
    commander = person;
    creatureKind = creature;
    second = outcome;
}
