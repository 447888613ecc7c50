#pragma once
// A new game of the sample world (the records of the world data libraries,
// linked in) for the tests that need the Earth's towns and routes: the
// route graph is built anew on its anchorages whatever game came before.
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CShipElement.h"
#include "world/CTownRoute.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/SJunction.h"
#include "world/SRoute.h"

namespace sampletest {

inline void NewSampleGame(int hero)
{
    InitJunctions();
    InitRoutes();
    g_townRoute = CTownRoute{};
    std::unique_ptr<CFixedDataSource> data = worlddata::OpenBuiltInWorldData(hero);
    SGameSeed seed(hero);
    seed.worldData = data.get();
    g_hero = hero;
    g_world.InitNewGame(seed);
    g_gameState = kGamePlaying;
}

// The same with every fleet but the protagonist's laid up: only the fleets
// a test makes sail.
inline void NewQuietSampleGame(int hero)
{
    NewSampleGame(hero);
    for (int f = 0; f < kFleetCount; ++f)
        if (f != hero)
            GetFleetElement()->GetFleet(f)->m_flags |= CFleet::kNotInUse;
}

// Fleet f under the commander in the town's port, in use, on the mission,
// rested, with the ship records given in places 0, 1, ...
inline CFleet* MakeFleet(int f, int commander, int town, int mission, int target, std::initializer_list<int> ships)
{
    CFleet* fleet = GetFleetElement()->GetFleet(f);
    fleet->Form(commander, town);
    int place = 0;
    for (int s : ships)
        fleet->AddShip(s, place++);
    fleet->SetMission(mission, target);
    fleet->SetFatigue(0);
    return fleet;
}

// A ship record of its own copied from a built-in ship, fully crewed.
inline int OwnShip(int record, int source)
{
    CShip* s = GetShipElement()->GetShip(record);
    s->InitFromShip(source, kNoTown);
    s->SetCrew(s->GetMaxCrew());
    return record;
}

} // namespace sampletest
