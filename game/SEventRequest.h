#pragma once
// The request with which a scene asks the event system to run the events of
// one kind of happening for an item, a fleet, a town or a village.
#include "game/SEventTrigger.h"
#include "world/WorldTables.h"


struct SEventRequest {
    // Each builder fills only what its kind uses.
    void SetNone() { kind = kTriggerNone; }
    void SetFound(int item)
    {
        kind = kTriggerFound;
        subject = item;
    }
    // Kind 1 or 3: the fleet with its commander, force and creature kind.
    void SetFleet(int fleet, int fleetKind);
    void SetBattleEnd(int fleet, int force, int commander, int creatureKind, int outcome);
    // Kind 4, 5 or 6.
    void SetPlace(int town, int placeKind)
    {
        kind = placeKind;
        subject = town;
    }
    void SetFacility(int town, int facility)
    {
        kind = kTriggerFacility;
        subject = town;
        second = facility;
    }
    void SetLanding(int village)
    {
        kind = kTriggerLanding;
        subject = village;
    }

    int kind = kTriggerNone;
    int subject = 0;
    int second = 0; // the battle's outcome, or the facility
    int commander = kNoPerson;
    int force = kNoForce;
    int creatureKind = 7;
};
