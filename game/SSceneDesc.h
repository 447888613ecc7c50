#pragma once
// The scene descriptor: which scene a running game is in (the ocean, sailing
// or in a battle; the sea-area map; a town and its place) with the arguments
// of that scene. The ocean's and the sea area's descriptors each take one
// number, so they are made by the named makers below.
#include "world/CTown.h"
#include "world/WorldTables.h"

enum SceneKind : int {
    kSceneOcean = 0,
    kSceneSeaArea = 1,
    kSceneTown = 2,
    kSceneNone = 4,
};

enum OceanSubKind : int { kOceanSailing = 0, kOceanBattle = 1 };

// The town's places are TownPlace (world/CTown.h); 13 is the town map.
// No sea creature in a battle.
constexpr int kNoCreature = 7;
// The person who commands the sea creatures, and the first ship type of
// theirs.
constexpr int kSeaCreaturePerson = 197;
constexpr int kFirstCreatureShipType = 34;

// The creature kind 0-6 of a fleet commanded by the sea creature: its first
// ship's type counted from the first creature type; 7 for any other fleet,
// and for a ship type outside the creatures' seven.
int GetFleetCreatureKind(int fleet);

struct SSceneDesc {
    // Kind 4, none.
    SSceneDesc() = default;
    // A town and its place.
    SSceneDesc(int town, int place) : kind(kSceneTown), args{town, place, 0, 0, 0} {}
    virtual ~SSceneDesc() = default;
    SSceneDesc(const SSceneDesc&) = default;
    SSceneDesc& operator=(const SSceneDesc&) = default;

    // The ocean, sailing: 0 steered by the player, 1 along an automatic route.
    static SSceneDesc Sailing(int mode);
    // The ocean, a battle with the fleet (70: none) with its force,
    // commander and creature kind.
    static SSceneDesc Battle(int fleet);
    // The sea-area map of the area.
    static SSceneDesc SeaArea(int area);

    // Same kind, and for the kind: the same area; the same town and place;
    // the same sub-kind, then the same mode or the same fleet and force.
    int Equals(const SSceneDesc& other) const;

    int GetKind() const { return kind; }
    int GetSubKind() const { return args[0]; }
    int IsBattle() const { return kind == kSceneOcean && args[0] == kOceanBattle; }
    int GetSailingMode() const { return args[1]; }
    int GetFleet() const { return args[1]; }
    int GetForce() const { return args[2]; }
    int GetCommander() const { return args[3]; }
    int GetCreatureKind() const { return args[4]; }
    int GetArea() const { return args[0]; }
    int GetTown() const { return args[0]; }
    int GetPlace() const { return args[1]; }

    int kind = kSceneNone;
    int args[5] = {};
    // Set by the event system when a script ran or set the descriptor.
    int eventsRan = 0;
};
