#include "tools/tv4sim/Simulation.h"

#include "game/CEventData.h"
#include "game/CGameWorldHost.h"
#include "game/CPlainScene.h"
#include "game/CTv4Game.h"
#include "platform/NativeFile.h"
#include "platform/ProgramFolder.h"
#include "screens/CScreenServices.h"
#include "ui/GameState.h"
#include "ui/MessageCatalogue.h"
#include "world/CDllManager.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/CWorldMiniGames.h"
#include "world/Hero.h"
#include "world/SeaArea.h"
#include "world/WorldAnswers.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

// The fleet sails in the ocean scene: the climate and the rules at sea run
// as there. The simulated player answers a plain question no, a person's
// question yes, and takes the last choice of every menu (he leaves a mutiny
// be and abandons a ship without crew); he wins the rat hunt half the time.
// The numbered messages (saved, loaded) and what persons say are not shown,
// the texts of failures are. Nothing is heard or rises, and a save carries
// the stamp of a game without its event file.
struct SSimHost : CGameWorldHost {
    int GetSceneKind() const override { return kOceanScene; }
    uint32_t GetEventFileStamp(int) const override { return kDefaultEventStamp; }
    void ShowMessageById(int) const override {}
    void ShowSpeakerMessage(const CPerson*, const char*) const override {}
    int AskSpeakerYesNo(const CPerson*, const char*) const override { return 1; }
    int RunStringMenu(const char* const*, int count) const override { return count - 1; }
    void ShowRisingText(const char*) const override {}
    void PlaySound(int, int, int) const override {}
    // Texts nobody reads need no catalogue.
    std::string FormatMessage(int message, std::initializer_list<SMessageArg>) const override
    {
        return std::to_string(message);
    }
};

struct SSimRatHunt : CWorldMiniGames {
    int RunRatGame() const override { return GetRandom(2); }
};

// The world's, the screens' and the plain scenes' answers, and the host and
// the rat hunt above.
void InstallSimServices()
{
    static const SSimHost s_host;
    static const SSimRatHunt s_rats;
    InstallWorldAnswers();
    InstallScreenAnswers();
    InstallPlainScenes();
    InstallWorldHost(&s_host);
    InstallWorldMiniGames(&s_rats);
}

// The crew rests in port down to this fatigue, and makes for port from the
// other.
constexpr int kRestedFatigue = 20;
constexpr int kWornFatigue = 80;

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

// A decimal number, digits only (a minus sign first); one that does not
// fit is refused, never taken as the nearest that does.
bool ParseNumber(const char* text, long long low, long long high, long long* out)
{
    if (!((*text >= '0' && *text <= '9') || (*text == '-' && text[1] >= '0' && text[1] <= '9')))
        return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (errno == ERANGE || *end || v < low || v > high)
        return false;
    *out = v;
    return true;
}

bool CanRead(const char* name)
{
    char path[4096];
    plat::NativeFile file;
    return plat::ResolveProgramPath(name, path, sizeof path) && file.Open(path, plat::FileMode::Read);
}

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

// The port the fleet left, else the nearest town in use.
int PortOfCall(const CFleet& fleet)
{
    if (GetTownElement()->GetTown(fleet.GetTownIndex()))
        return fleet.GetTownIndex();
    int best = kNoTown;
    uint32_t nearest = UINT32_MAX;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        const uint32_t d = GetSquaredLength(GetDelta(fleet.GetPosition(), town->GetAnchorPosition()));
        if (town->IsInUse() && d < nearest) {
            nearest = d;
            best = t;
        }
    }
    return best;
}

// What the run's voyage saw, day by day.
struct SVoyage {
    void Count(int incidentBefore)
    {
        const CFleet* fleet = PlayerFleet();
        const int now = GetFleetElement()->GetPlayerFleetData()->GetIncident();
        daysAtSea += fleet && fleet->IsAtSea();
        incidents += now != kNoIncident && now != incidentBefore;
    }
    // "voyage: D days at sea, P ports of call, I incidents; S ships, crew C,
    // fatigue F" of the fleet as it is now.
    std::string Format() const
    {
        const CFleet* fleet = PlayerFleet();
        int ships = fleet ? fleet->ListShipPlaces(nullptr, 0) : 0;
        char line[160];
        std::snprintf(line, sizeof line, "voyage: %d days at sea, %d ports of call, %d incidents; %d ships, crew %d, fatigue %d",
                      daysAtSea, ports, incidents, ships, fleet ? fleet->GetCrew() : 0, fleet ? fleet->GetFatigue() : 0);
        return line;
    }

    int daysAtSea = 0, ports = 0, incidents = 0;
};

} // namespace

std::vector<std::string> FindMissingDataFiles()
{
    std::vector<std::string> missing;
    if (!CanRead(kMessageCatalogueFile))
        missing.emplace_back(kMessageCatalogueFile);
    for (int hero = 0; hero < kHeroCount; ++hero)
        if (!CanRead(GetEventFileName(hero)))
            missing.emplace_back(GetEventFileName(hero));
    return missing;
}

bool SetUpWorld(int hero)
{
    InstallSimServices();
    if (!HasFixedDataOpener())
        SetFixedDataOpener(CDllManager::OpenForProtagonist);
    if (!g_game.StartNewGame(SGameSeed{hero, 0}))
        return false;
    g_gameState = kGamePlaying;
    GetWorld()->currentArea = uint8_t(FindSeaArea(GetFleetElement()->GetFleet(hero)->GetPosition()));
    return true;
}


void SailFromPort()
{
    CFleet* fleet = PlayerFleet();
    if (fleet && fleet->IsInUse() && !fleet->IsAtSea() && fleet->GetFatigue() <= kRestedFatigue)
        fleet->PutToSea();
}

bool CallAtPortWhenShort()
{
    CFleet* fleet = PlayerFleet();
    int provisions[2];
    if (g_gameState != kGamePlaying || !fleet || !fleet->IsInUse() || !fleet->IsAtSea() ||
        (fleet->GetProvisions(provisions) == 3 && fleet->GetFatigue() < kWornFatigue))
        return false;
    const int town = PortOfCall(*fleet);
    if (town == kNoTown)
        return false;
    const CTown* port = GetTownElement()->GetTown(town);
    GetFleetElement()->GetPlayerFleetData()->ClearIncident();
    fleet->m_position = port->GetAnchorPosition();
    fleet->EnterTown(town);
    if (CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()))
        force->AddGold(-fleet->RefitInPort());
    fleet->FillProvisions();
    return true;
}

std::string CheckInvariants()
{
    char what[160];
    int holder[kShipCount];
    std::fill(std::begin(holder), std::end(holder), -1);
    for (int f = 0; f < kFleetCount; ++f)
        for (int p = 0; p < kFleetShipPlaces; ++p) {
            // The built-in ships 100-206 are the computer fleets' shared
            // stock: only the records 0-99 belong to one place each.
            const int ship = GetFleetElement()->GetFleet(f)->GetPlaceShipIndex(p);
            if (ship >= kNamedShipFirst)
                continue;
            if (holder[ship] >= 0) {
                std::snprintf(what, sizeof what, "ship %d in fleet %d place %d and fleet %d place %d", ship,
                              holder[ship] / 8, holder[ship] % 8, f, p);
                return what;
            }
            holder[ship] = f * 8 + p;
        }
    for (int f = 0; f < kForceCount; ++f)
        if (GetForceElement()->GetForce(f)->GetGold() > kGoldMax) {
            std::snprintf(what, sizeof what, "force %d has gold %u", f, GetForceElement()->GetForce(f)->GetGold());
            return what;
        }
    // Unsigned fields: a value that went below 0 reads as a huge one.
    for (int r = 0; r < kShipCount; ++r) {
        const CShip* ship = GetShipElement()->GetShip(r);
        if (!ship->IsInUse())
            continue;
        if (ship->GetCrew() > ship->GetMaxCrew() || ship->GetWater() >= 0x8000 || ship->GetFood() >= 0x8000) {
            std::snprintf(what, sizeof what, "ship %d: crew %d of %d, water %d, food %d", r, ship->GetCrew(),
                          ship->GetMaxCrew(), ship->GetWater(), ship->GetFood());
            return what;
        }
    }
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        int sum = 0;
        for (int i = 0; i < kTownShareSlots; ++i)
            if (const STownShare* share = town->GetShareEntry(i))
                sum += share->force == kNoForce ? 0 : share->share;
        if (sum > 100) {
            std::snprintf(what, sizeof what, "town %d: shares add up to %d", t, sum);
            return what;
        }
    }
    return "";
}

uint32_t GetDaysDone()
{
    uint32_t count = GetWorld()->GetStepCount();
    return count == 0 ? 0 : (count + 1) / kStepsPerDay;
}

bool RunDay(uint64_t seed)
{
    InstallSimServices();
    g_gameState = kGamePlaying;
    SeedRandom(SplitMix(seed ^ SplitMix(GetDaysDone())));
    int steps = kStepsPerDay;
    if (GetWorld()->GetStepCount() == 0) {
        g_world.RunFirstStep();
        --steps;
    }
    for (int i = 0; i < steps && g_gameState == kGamePlaying; ++i)
        StepWorld();
    return g_gameState == kGamePlaying;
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
    // Without its messages and event files a run would go another way than
    // the game's: it does not start, as the game does not without its
    // libraries.
    if (std::vector<std::string> missing = FindMissingDataFiles(); !missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        const std::string& folder = plat::GetProgramFolder();
        std::fprintf(stderr, "tv4sim: %s missing in %s (make the sample set there with: tv4data sample %s)\n",
                     names.c_str(), folder.c_str(), folder.c_str());
        return 1;
    }
    InstallSimServices();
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
    SVoyage voyage;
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
        SailFromPort();
        const int incident = GetFleetElement()->GetPlayerFleetData()->GetIncident();
        const bool playing = RunDay(o.seed);
        voyage.Count(incident);
        if (playing && CallAtPortWhenShort())
            ++voyage.ports;
        const std::string broken = CheckInvariants();
        if (!broken.empty()) {
            std::fprintf(stderr, "tv4sim: day %d: %s\n", d + 1, broken.c_str());
            return 1;
        }
        if (!playing) {
            std::fprintf(out, "game over on day %d\n", d + 1);
            break;
        }
        if (SCalendar(GetWorld()->GetStepCount()).phase == kMonthEnd)
            std::fprintf(out, "%s\n", FormatMonthLine().c_str());
    }
    std::fprintf(out, "%s\n", voyage.Format().c_str());
    std::fprintf(out, "digest %016llx\n", static_cast<unsigned long long>(DigestBody()));
    return 0;
}

} // namespace sim
