/*
 * Builds the descriptions by which scenes are started and tells whether two name the same scene.
 * The makers fill a kind and the arguments that kind uses, and Equals compares only the arguments
 * that matter for it, so a new argument must be added in both places.
 */
#include "game/SSceneDesc.h"

#include "world/CFleetElement.h"
#include "world/CShipElement.h"

int GetFleetCreatureKind(int fleet)
{
    CFleet* f = GetFleetElement()->GetFleet(fleet);
    if (!f || f->GetCommanderIndex() != kSeaCreaturePerson)
        return kNoCreature;
    // The ship in place 0 alone decides the creature.
    const CShip* ship = GetShipElement()->GetShip(f->GetPlaceShipIndex(0));
    if (!ship)
        return kNoCreature;
    // A creature kind indexes the creatures' tables: a fleet of the sea
    // creature on an ordinary ship has none.
    int kind = ship->GetType() - kFirstCreatureShipType;
    return kind >= 0 && kind < kNoCreature ? kind : kNoCreature;
}

SSceneDesc SSceneDesc::Sailing(int mode)
{
    SSceneDesc d;
    d.kind = kSceneOcean;
    d.args[0] = kOceanSailing;
    d.args[1] = mode;
    return d;
}

SSceneDesc SSceneDesc::Battle(int fleet)
{
    SSceneDesc d;
    d.kind = kSceneOcean;
    d.args[0] = kOceanBattle;
    d.args[1] = fleet;
    d.args[2] = kNoForce;
    d.args[3] = kNoPerson;
    d.args[4] = kNoCreature;
    // The "none" values are set beforehand, so a battle without a fleet, or with one that is not
    // found, still has defined arguments.
    if (fleet != kNoFleet) {
        if (CFleet* f = GetFleetElement()->GetFleet(fleet)) {
            d.args[2] = f->GetForceIndex();
            d.args[3] = f->GetCommanderIndex();
        }
        d.args[4] = GetFleetCreatureKind(fleet);
    }
    return d;
}

SSceneDesc SSceneDesc::SeaArea(int area)
{
    SSceneDesc d;
    d.kind = kSceneSeaArea;
    d.args[0] = area;
    return d;
}

int SSceneDesc::Equals(const SSceneDesc& other) const
{
    if (kind != other.kind)
        return 0;
    switch (kind) {
    case kSceneSeaArea:
        return args[0] == other.args[0];
    case kSceneTown:
        return args[0] == other.args[0] && args[1] == other.args[1];
    case kSceneOcean:
        if (args[0] != other.args[0])
            return 0;
        if (args[0] == kOceanSailing)
            return args[1] == other.args[1];
        // For a battle the fleet and its force decide; commander and creature are not compared.
        return args[1] == other.args[1] && args[2] == other.args[2];
    default:
        // Other kinds match on the kind alone.
        return 1;
    }
}
