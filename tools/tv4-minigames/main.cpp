// tv4-minigames: the puzzles of the event scripts played as the game starts
// them, over the sample data set, before the scripts that start them exist:
// the sliding coins, nim, water measuring, the stone wall, the river
// crossing, the catch game, spot the differences, and the rat hunt on the
// flagship's deck as the rats' sea incident starts it. A new game of the
// sample world gives the persons who speak in them; --protagonist picks
// whose cast crosses the river; --adviser puts the
// adviser of the water game aboard. The result and event counter 3 are
// printed when the game ends. It is worked with the mouse and the keys in
// the window, or headless by an input script (TV4_INPUT_SCRIPT); every frame
// can be captured.
#include "engine/CBitmap.h"
#include "engine/CPalette.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CEvent.h"
#include "game/CGameMiniGames.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "game/CTv4Game.h"
#include "tools/showcase/Showcase.h"
#include "tools/showcase/ShowcaseViews.h"
#include "tools/tv4/GameServices.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CWorldMiniGames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-minigames --game coins|nim|water|stonewall|river|catch|spot|rats\n"
                 "                     [--protagonist N] [--adviser] [--seed N]\n"
                 "                     [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "Plays one puzzle of the event scripts with the sample data set in DIR (tv4data\n"
                 "sample DIR; default: the program's folder) and prints its result and event\n"
                 "counter 3. The mouse plays; a click closes a message.\n"
                 "--protagonist N  the protagonist 0-6 (the river crossing's cast and rules)\n"
                 "--adviser        the adviser sails with the player (water measuring)\n"
                 "--seed N         the random numbers' seed (nim's coins and who begins)\n"
                 "--frames N       stop after N frames (headless: 3000 by default)\n"
                 "--capture DIR    write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

constexpr int kAdviser = 37;

struct SGame {
    const char* name;
    int (*run)();
};
constexpr SGame kGames[] = {{"coins", [] { return GetGameMiniGames().RunCoinGame(); }},
                            {"nim", [] { return GetGameMiniGames().RunNimGame(); }},
                            {"water", [] { return GetGameMiniGames().RunWaterGame(); }},
                            {"stonewall", [] { return GetGameMiniGames().RunStoneWallGame(); }},
                            {"river", [] { return GetGameMiniGames().RunAcrossGame(); }},
                            {"catch", [] { return GetGameMiniGames().RunCatchGame(); }},
                            {"spot", [] { return GetGameMiniGames().RunChurchGame(); }},
                            // As the rats' sea incident starts it.
                            {"rats", [] { return GetWorldMiniGames().RunRatGame(); }}};

bool HasPictures()
{
    CPalette a;
    CBitmap items;
    return a.LoadEntry("infobox.tv4", 0) && items.LoadBitmapEntry("EvItem.tv4", 38);
}

} // namespace

int main(int argc, char** argv)
{
    // Our own options first; the rest are the showcase's.
    const SGame* game = nullptr;
    bool adviser = false;
    long seed = 1;
    long protagonist = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            ++i;
            for (const SGame& g : kGames)
                if (std::strcmp(argv[i], g.name) == 0)
                    game = &g;
            if (!game)
                return Usage();
        } else if (std::strcmp(argv[i], "--protagonist") == 0 && i + 1 < argc) {
            char* end = nullptr;
            protagonist = std::strtol(argv[++i], &end, 10);
            if (!*argv[i] || *end || protagonist < 0 || protagonist > 6)
                return Usage();
        } else if (std::strcmp(argv[i], "--adviser") == 0) {
            adviser = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtol(argv[++i], &end, 10);
            if (!*argv[i] || *end || seed < 0)
                return Usage();
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!game)
        return Usage();
    ShowcaseOptions options;
    if (int started = StartShowcaseWithArgs("tv4-minigames", int(rest.size()), rest.data(), 3000, &options);
        started != 1)
        return started < 0 ? Usage() : 1;
    if (!HasPictures()) {
        std::fprintf(stderr, "tv4-minigames: infobox.tv4 or EvItem.tv4 is missing or damaged "
                             "(make them with: tv4data sample DIR)\n");
        StopShowcase();
        return 1;
    }
    InstallGameServices();
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    if (g_game.StartNewGame(SGameSeed{int(protagonist), 0}) != 1) {
        std::fprintf(stderr, "tv4-minigames: the sample world could not be started\n");
        StopShowcase();
        return 1;
    }
    CPerson* person = GetPersonElement()->GetPerson(kAdviser);
    person->SetForce(adviser ? CForceElement::GetPlayerForceIndex() : -1);
    g_gameState = kGamePlaying;
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady)
        ApplySoundVolume();
    SeedRandom(uint64_t(seed));
    g_event.SetCounter(3, CEventData::kCounterNotSet);
    int result = 0;
    {
        ShowcaseViews views(options.frames, Cp949(""), POINT{32, 440});
        // The showcase starts at the title; the games are played in a game.
        g_gameState = kGamePlaying;
        result = game->run();
    }
    std::printf("%s result %d counter3 %d\n", game->name, result, int(g_event.GetCounter(3)));
    g_game.DestroyScenes();
    g_soundManager.Terminate();
    StopShowcase();
    return 0;
}
