#include "tools/tv4sim/Simulation.h"

#include "game/CTv4Game.h"
#include "ui/GameState.h"
#include "world/CDllManager.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/SeaArea.h"

#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

// The fleet is at sea: the climate runs as in the ocean scene. Every question
// gets its default answer (no) and every menu is cancelled; the numbered
// messages (saved, loaded) are not shown, the texts of failures are.
struct SSimHost : CWorldHost {
    int GetSceneKind() const override { return 0; }
    void ShowMessageById(int) const override {}
};
const SSimHost s_host;

uint64_t SplitMix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

uint32_t PlayerGold()
{
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    return force ? force->GetGold() : 0;
}

int CountDiscoveredVillages()
{
    int n = 0;
    for (int v = 0; v < kVillageCount; ++v)
        n += GetVillageElement()->IsDiscoveredBit(v);
    return n;
}

bool ParseNumber(const char* text, long long low, long long high, long long* out)
{
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        return false;
    *out = v;
    return true;
}

} // namespace

bool SetUpWorld(int hero)
{
    SetWorldHost(&s_host);
    if (!HasFixedDataOpener())
        SetFixedDataOpener(CDllManager::OpenForProtagonist);
    if (!g_game.StartNewGame(SGameSeed{hero, 0}))
        return false;
    GetWorld()->currentArea = uint8_t(FindSeaArea(GetFleetElement()->GetFleet(hero)->GetPosition()));
    return true;
}

uint32_t GetDaysDone()
{
    uint32_t count = GetWorld()->GetStepCount();
    return count == 0 ? 0 : (count + 1) / kStepsPerDay;
}

void RunDay(uint64_t seed)
{
    SetWorldHost(&s_host);
    g_gameState = kGamePlaying;
    SeedRandom(SplitMix(seed ^ SplitMix(GetDaysDone())));
    int steps = kStepsPerDay;
    if (GetWorld()->GetStepCount() == 0) {
        g_world.RunFirstStep();
        --steps;
    }
    for (int i = 0; i < steps; ++i)
        StepWorld();
}

std::string FormatMonthLine()
{
    const CWorldData* w = GetWorld();
    SDate date = w->GetDateRecord();
    SAngle wind, current;
    int windStrength = 0, currentStrength = 0;
    w->GetWind(&wind, &windStrength);
    w->GetCurrent(&current, &currentStrength);
    char line[160];
    std::snprintf(line, sizeof line,
                  "%04d-%02d-%02d gold %u weather %d drift %d gust %d wind %d/%d current %d/%d villages %d",
                  date.year, date.month + 1, date.day + 1, PlayerGold(), w->weather, w->windDrift, w->gust,
                  wind.value, windStrength, current.value, currentStrength, CountDiscoveredVillages());
    return line;
}

uint64_t DigestBody()
{
    CSaveDataFile file;
    file.BeginFields(CSaveDataFile::kWriting, CSaveDataFile::kFormatVersion);
    g_game.SaveBody(file);
    uint64_t h = 0xCBF29CE484222325ULL;
    for (uint8_t b : file.GetBody())
        h = (h ^ b) * 0x100000001B3ULL;
    return h;
}

bool ParseOptions(int argc, char** argv, SOptions* out, std::string* error)
{
    SOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        long long v = 0;
        auto value = [&](long long low, long long high) {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], low, high, &v)) {
                *error = arg + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
                return false;
            }
            ++i;
            return true;
        };
        if (arg == "--hero") {
            if (!value(0, kHeroCount - 1))
                return false;
            o.hero = int(v);
        } else if (arg == "--seed") {
            if (!value(0, 0x7FFFFFFFFFFFFFFFLL))
                return false;
            o.seed = uint64_t(v);
        } else if (arg == "--days") {
            if (!value(0, 1000000))
                return false;
            o.days = int(v);
        } else if (arg == "--save-at") {
            if (!value(0, 1000000))
                return false;
            o.saveAt = int(v);
        } else if (arg == "--slot") {
            if (!value(0, 9))
                return false;
            o.slot = int(v);
        } else if (arg == "--load") {
            if (!value(0, 9))
                return false;
            o.load = int(v);
        } else {
            *error = "unknown argument " + arg;
            return false;
        }
    }
    if ((o.saveAt >= 0) != (o.slot >= 0)) {
        *error = "--save-at and --slot go together";
        return false;
    }
    if (o.saveAt > o.days) {
        *error = "--save-at lies beyond --days";
        return false;
    }
    *out = o;
    return true;
}

int Run(const SOptions& o, FILE* out)
{
    SetWorldHost(&s_host);
    SetFixedDataOpener(CDllManager::OpenForProtagonist);
    g_gameState = kGamePlaying;
    // The new game draws random numbers too: seed before it, so that the
    // same arguments always give the same world.
    SeedRandom(SplitMix(o.seed));
    if (o.load >= 0) {
        if (!g_game.LoadGameFromSlot(o.load)) {
            std::fprintf(stderr, "tv4sim: slot %d cannot be loaded\n", o.load);
            return 1;
        }
    } else if (!SetUpWorld(o.hero)) {
        CDllManager library(CDllManager::LibraryOf(o.hero));
        std::fprintf(stderr, "tv4sim: %s\n", library.GetError().c_str());
        return 1;
    }
    for (int d = 0; d <= o.days; ++d) {
        if (d == o.saveAt) {
            int quit = 0;
            if (!g_game.SaveGameToSlot(o.slot, &quit)) {
                std::fprintf(stderr, "tv4sim: slot %d cannot be saved\n", o.slot);
                return 1;
            }
        }
        if (d == o.days)
            break;
        RunDay(o.seed);
        if (SCalendar(GetWorld()->GetStepCount()).phase == kMonthEnd)
            std::fprintf(out, "%s\n", FormatMonthLine().c_str());
    }
    std::fprintf(out, "digest %016llx\n", static_cast<unsigned long long>(DigestBody()));
    return 0;
}

} // namespace sim
