// A world data library's records spoilt at any bytes: each input is a list
// of patches (offset low, offset high, value) laid over the sample library's
// image. Loading never reads outside the records or the string block, and
// whatever it accepts sets up a new game and runs a day of it.
#include "tests/fuzz/FuzzServices.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CDllManager.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"

#include <cstring>
#include <memory>

namespace {

worlddata::SWorldDataImage* g_image = nullptr;
template <class Record, size_t Count>
const Record* Entry(const Record (&table)[Count], int i)
{
    return i >= 0 && size_t(i) < Count ? &table[i] : nullptr;
}
const SFixedFleet* Fleet(int i) { return Entry(g_image->fleets, i); }
const SFixedPerson* Person(int i) { return Entry(g_image->persons, i); }
const SFixedForce* Force(int i) { return Entry(g_image->forces, i); }
const SFixedItem* Item(int i) { return Entry(g_image->items, i); }
const SFixedTown* Town(int i) { return Entry(g_image->towns, i); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InstallFuzzServices();
    static auto image = std::make_unique<worlddata::SWorldDataImage>();
    g_image = image.get();
    *image = worlddata::GetWorldDataImage(size % 2);
    auto* bytes = reinterpret_cast<uint8_t*>(image.get());
    for (size_t i = 0; i + 3 <= size; i += 3)
        bytes[(size_t(data[i]) | size_t(data[i + 1]) << 8) % sizeof *image] = data[i + 2];
    CDllManager library;
    if (!library.LoadFromExports(int(size % 2), {Fleet, Person, Force, Item, Town}))
        return 0;
    int hero = size % 2 ? 4 + int(size / 2 % 3) : int(size / 2 % 4);
    SGameSeed seed(hero, 0);
    seed.worldData = &library;
    g_hero = hero;
    if (!g_world.InitNewGame(seed))
        std::abort();
    g_gameState = kGamePlaying;
    g_world.RunFirstStep();
    for (int s = 1; s < kStepsPerDay; ++s)
        StepWorld();
    return 0;
}
