// tv4-seamap: the sea-area map of a new game of the sample world, with the
// player's fleet put to sea off its home port. The game's own scenes run:
// the sea-area scene with its route map and commands, the ocean and the
// towns with their places. On the map a town's facts panel can be looked
// at, a fleet of the player's force ordered to a town and an automatic
// voyage started; in a town the market trades. When the game ends, where
// the fleet stands, the player's gold and the voyage it follows are
// printed. Worked with the mouse and the keys in the window, or headless
// by an input script (TV4_INPUT_SCRIPT); every frame can be captured.
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "tools/showcase/Showcase.h"
#include "tools/tv4/GameServices.h"
#include "tools/showcase/ShowcaseViews.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/Hero.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-seamap [--data DIR] [--hero N] [--share TOWN]... [--surveyor P] [--headless] [--frames N] [--capture DIR]\n"
                 "                  [--fullscreen]\n"
                 "The sea-area map of a new game of protagonist N (0-6, 0 by default), the fleet\n"
                 "off its home port. The direction keys move, Return or Space choose, Escape or\n"
                 "the right mouse button cancel; the mouse clicks and hovers.\n"
                 "--data DIR     the sample data set (tv4data sample DIR; default: the program's folder)\n"
                 "--share TOWN   the player's force takes a share of 10 in the town first\n"
                 "--surveyor P   person P joins the player's force and takes the survey room\n"
                 "--frames N     stop after N frames (headless: 1200 by default)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

const char* SceneName(const SSceneDesc& desc)
{
    switch (desc.GetKind()) {
    case kSceneOcean: return desc.IsBattle() ? "battle" : desc.GetSailingMode() ? "ocean, automatic route" : "ocean";
    case kSceneSeaArea: return "sea-area map";
    case kSceneTown: return "town";
    default: return "none";
    }
}

void PrintWhere()
{
    std::printf("scene %s\n", SceneName(GetGame()->GetCurrentDesc()));
    if (const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()))
        std::printf("gold %lld\n", static_cast<long long>(force->GetGold()));
    CFleet* f = GetFleetElement()->GetFleet(GetHero());
    if (!f)
        return;
    const CTownNavigator* nav = f->GetTownNavigator();
    if (nav->legs.count) {
        std::printf("voyage %d -> %d, %d legs:", nav->fromTown, nav->toTown, nav->legs.count);
        for (int i = 0; i < nav->legs.count; ++i)
            std::printf(" %d", nav->legs.routes[i]);
        std::printf("\n");
    }
    for (int i = 0; i < kFleetCount; ++i) {
        const CFleet* other = GetFleetElement()->GetFleet(i);
        if (other && other->IsInUse() && !other->IsPlayerFleet() && other->IsPlayerForceFleet())
            std::printf("fleet %d mission %d town %d\n", i, other->GetMission(), other->GetMissionTarget());
    }
}

// The person joins the player's force, free of any fleet of his own, and
// takes the flagship's first free survey room.
bool TakeSurveyor(int person)
{
    constexpr int kSurveyRoom = 3;
    CPerson* p = GetPersonElement()->GetPerson(person);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    const int cabin = data->FindFreeCabinOfKind(kSurveyRoom);
    if (!p || person == GetHero() || GetCommandedFleet(person) != kNoFleet || cabin >= kFlagshipCabins)
        return false;
    p->SetForce(CForceElement::GetPlayerForceIndex());
    if (!data->CanPlaceInCabin(cabin, person))
        return false;
    data->SetCabinPerson(cabin, person);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions options;
    int hero = 0, surveyor = kNoPerson;
    std::vector<int> shares;
    for (int i = 1; i < argc; ++i) {
        int taken = ParseShowcaseOption(argc, argv, &i, &options);
        if (taken < 0)
            return Usage();
        if (taken)
            continue;
        // --hero N, --share TOWN, --surveyor P: a number within its range.
        static constexpr struct {
            const char* name;
            long most;
        } kNumbers[] = {{"--hero", 6}, {"--share", kTownCount - 1}, {"--surveyor", kPersonCount - 1}};
        const auto* option = std::find_if(std::begin(kNumbers), std::end(kNumbers),
                                          [&](const auto& o) { return std::strcmp(argv[i], o.name) == 0; });
        if (option != std::end(kNumbers) && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (*end || n < 0 || n > option->most)
                return Usage();
            if (option == kNumbers)
                hero = int(n);
            else if (option == kNumbers + 1)
                shares.push_back(int(n));
            else
                surveyor = int(n);
            continue;
        }
        return Usage();
    }
    if (options.headless && options.frames == 0)
        options.frames = 1200;
    if (!StartShowcase("tv4-seamap", options))
        return 1;
    if (!HasSamplePictures("tv4-seamap", {"infobox.tv4", "infobox2.tv4", "combtn.tv4", "RouteFrm.tv4",
                                          "RouteMkr.tv4"})) {
        StopShowcase();
        return 1;
    }
    InstallGameServices();
    // The same world every run, so that a script sees the same map.
    SeedRandom(1);
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    if (!g_game.StartNewGame(SGameSeed{hero, 0})) {
        std::fprintf(stderr, "tv4-seamap: the world of protagonist %d could not be set up\n", hero);
        StopShowcase();
        return 1;
    }
    for (int town : shares)
        GetTownElement()->GetTown(town)->RaiseShare(CForceElement::GetPlayerForceIndex(), 10, 1, 0);
    if (surveyor != kNoPerson && !TakeSurveyor(surveyor)) {
        std::fprintf(stderr, "tv4-seamap: person %d cannot take the survey room\n", surveyor);
        StopShowcase();
        return 1;
    }
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady)
        ApplySoundVolume();
    g_screenEffect.Load();
    {
        ShowcaseViews views(options.frames, Cp949("해역도"), POINT{32, 440});
        // Off the port it starts in, that port's sea area the current one.
        CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
        fleet->EnterTown(fleet->GetTown());
        fleet->PutToSea();
        g_gameState = kGamePlaying;
        g_game.CreateScenes();
        g_game.RunInGameLoop(0);
        PrintWhere();
        g_game.DestroyScenes();
    }
    g_screenEffect.Release();
    g_soundManager.Terminate();
    StopShowcase();
    return 0;
}
