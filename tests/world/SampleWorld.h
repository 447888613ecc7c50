#pragma once
// A new game of the sample world (the records of the world data libraries,
// linked in) for the tests that need the Earth's towns and routes: the
// route graph is built anew on its anchorages whatever game came before.
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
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

} // namespace sampletest
