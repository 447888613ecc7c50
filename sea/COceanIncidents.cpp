/*
 * Plays the current sea incident moment by moment and lets its drifting objects hurt the ships
 * they touch. ApplyIncident turns the world clock into a moment counted from the incident's start,
 * drops one it has just acted on and hands the rest to Play. Play speaks the lines, starts the
 * sounds, and sets the creature fleet or the drifting objects on the map. The objects are kept in
 * the mobile ships' element, where ApplyHazards later moves them, measures them against the
 * player's ships and removes those that hit. Both entry points read the incident from the player's
 * fleet data, so clearing it there stops both.
 */
#include "sea/COceanIncidents.h"

#include "engine/Random.h"
#include "sea/CSeaLifeScene.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CPersonElement.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"

namespace {

// In a line table, marks a kind of speaker that has no line for the occasion.
constexpr int kNone = -1;

// ---- lines
constexpr SpeakerKindTable kWhaleSighted = {2297, 2298, 2299, 2300, 2301, 2302, 2303, 2304, 2305};
constexpr SpeakerKindTable kWhaleFollows = {2306, kNone, 2307, 2308, 2309, 2310, 2311, 2312, 2313};
constexpr SpeakerKindTable kWhaleGift = {2314, 2315, 2316, 2317, 2318, 2319, 2320, kNone, 2321};
constexpr SpeakerKindTable kWhaleLeaves = {2322, 2323, 2324, 2325, 2326, 2327, 2328, kNone, kNone};
constexpr SpeakerKindTable kWhaleFarewell = {2493, 2494, 2495, 2496, 2497, 2498, 2499, kNone, kNone};
constexpr SpeakerKindTable kDolphinsSighted = {2329, 2330, 2331, 2332, 2333, 2334, 2335, kNone, 2336};
constexpr ProtagonistTable kDolphinsHero = {2337, 2338, 2339, 2340, 2341, 2342, 2343};
constexpr SpeakerKindTable kDolphinsLeave = {2344, 2345, 2346, 2347, 2348, 2349, 2350, 2351, 2352};
constexpr SpeakerKindTable kSirenSong = {2353, kNone, 2354, 2355, kNone, 2356, 2357, 2358, 2359};
constexpr SpeakerKindTable kWindRises = {2452, 2453, 2454, 2455, 2456, 2457, 2458, 2459, 2460};
constexpr SpeakerKindTable kChilled = {2376, kNone, kNone, kNone, kNone, kNone, 2377, kNone, kNone};
constexpr SpeakerKindTable kFrightened = {2378, 2379, 2380, 2381, 2382, 2383, 2384, kNone, 2385};
constexpr SpeakerKindTable kFoamHit = {2369, kNone, 2370, 2371, 2372, 2373, 2374, kNone, 2375};
constexpr SpeakerKindTable kWhirlwindHit = {2386, kNone, 2387, 2388, kNone, 2389, 2390, kNone, 2391};
constexpr SpeakerKindTable kMaelstromHit = {2392, kNone, 2393, kNone, kNone, 2394, 2395, kNone, 2396};
constexpr SpeakerKindTable kIcebergSafe = {2507, 2508, 2509, 2510, 2511, 2512, 2513, 2514, kNone};
constexpr SpeakerKindTable kIcebergHit = {2397, 2398, 2399, 2400, kNone, 2401, 2402, kNone, 2403};
constexpr SpeakerKindTable kReefSafe = {2515, 2516, 2517, 2518, 2519, 2520, 2521, 2522, kNone};
constexpr SpeakerKindTable kReefHit = {2404, kNone, 2405, 2406, 2407, 2408, 2409, kNone, 2410};

// ---- sounds
constexpr int kLoop = 1;
constexpr int kOnce = 2;
constexpr int kStormSound = 36, kBlizzardSound = 34, kRainSound = 33, kWhirlwindSound = 21;
constexpr int kWhaleSound = 30, kDolphinSound = 31, kSirenSound = 32;
constexpr int kCrashSound = 27, kFoundSound = 49;

// ---- the story's moments
constexpr uint32_t kLightningStrikes = 3;
constexpr uint32_t kDolphinsPlay = 3;
// The dolphins leave at the first moment past this, 120. They regroup at 0, 15, 30 and so on up to
// 105; 120 is a multiple of 15 too, but there the ending is tested first.
constexpr uint32_t kDolphinsStay = 119;
constexpr uint32_t kDolphinsRegroup = 15;
constexpr uint32_t kWhaleCalls = 48;
// Five times kWhaleCalls, so at moment 240 the following line is spoken once more before the visit
// ends.
constexpr uint32_t kWhaleStays = 240;
constexpr uint32_t kCalmLasts = 96;
constexpr int kDolphinCount = 3;
constexpr int kWhaleGiftItem = 117;

constexpr int kSquidShip = 203, kMonsterFishShip = 202, kSharkShip = 204, kWhaleShip = 205;

constexpr int kMastCabin = 0, kLookoutCabin = 1, kDeckCabin = 2, kLivingCabin = 3, kHelmCabin = 4;
constexpr int kSpiritAttribute = 4, kLuckAttribute = 5;
constexpr int kRandomDirection = 9;
constexpr int kFirstFreePlace = 6; // AddShip: the first free place

// The drifting objects' kinds, by what harm they do.
enum DriftKind : int { kHarmless, kFoam = 2, kWhirlwind, kMaelstrom, kIceberg, kReef };

// Who is reached: the hero, the flagship's cabins, the captains of the other
// ships; the whole force with the members ashore.
constexpr int kWithFleet = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListShipCaptains;
constexpr int kWholeForce = kWithFleet | kListForceMembers;

CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
CPerson* Person(int index) { return GetPersonElement()->GetPerson(index); }
CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// The indices are copied to a local array before f is first called, so f may change persons
// without disturbing the walk. An index that yields no person is passed over.
template <class F>
void ForEachPerson(int flags, F f)
{
    int persons[kPlayerSideListMax];
    const int n = FleetData()->ListPersons(flags, persons, nullptr);
    for (int i = 0; i < n; ++i)
        if (CPerson* p = Person(persons[i]))
            f(*p);
}

template <class F>
void ForEachInCabinKind(int kind, F f)
{
    int persons[kPlayerSideListMax];
    const int n = FleetData()->ListPersonsInCabinKind(kind, persons);
    for (int i = 0; i < n; ++i)
        if (CPerson* p = Person(persons[i]))
            f(*p);
}

void GiveExperience(int flags, uint32_t a, uint32_t b)
{
    ForEachPerson(flags, [&](CPerson& p) { p.AddExperience(a, b, 1); });
}

void GiveCabinExperience(int kind, uint32_t a, uint32_t b)
{
    ForEachInCabinKind(kind, [&](CPerson& p) { p.AddExperience(a, b, 1); });
}

void EndIncident() { FleetData()->ClearIncident(); }
// Clearing the mask is enough to remove the objects, because ApplyHazards reads a place in
// drifting only when its bit is set.
void ClearDriftingObjects() { GetMobileShipElement()->driftMask = 0; }
SWorldPos PlayerFleetPosition()
{
    const CFleet* fleet = PlayerFleet();
    return fleet ? fleet->GetPosition() : SWorldPos{};
}

// Snow: those the dice find below their luck take cold, the first of the
// whole snowfall saying so.
void RunColdRolls()
{
    bool spoken = false;
    // The order of the cabins settles who speaks first. Someone in a cabin of another kind is not
    // rolled for.
    for (int kind : {kDeckCabin, kHelmCabin, kMastCabin, kLivingCabin}) {
        ForEachInCabinKind(kind, [&](CPerson& p) {
            // The roll runs from 0 to 100 and a roll below the luck spares the person: with luck
            // 60, 0 to 59 spare and 60 to 100 chill. Even luck 100 fails on a roll of 100.
            if (GetRandom(101) < p.GetAttribute(kLuckAttribute))
                return;
            if (!spoken) {
                ShowWorldSpeakerLine(&p, kChilled);
                spoken = true;
            }
            // Health falls by one grade, and no further than lightly wounded. Someone in any other
            // state keeps it and loses just the 1 or 2 life points.
            if (p.GetHealth() == kHealthy)
                p.SetHealth(kTired);
            else if (p.GetHealth() == kTired)
                p.SetHealth(kLightlyWounded);
            p.ChangeLifePoints(-(GetRandom(2) + 1));
            p.AddExperienceA(100, 1);
        });
    }
}

// Lightning: those the dice find below their spirit lose their heads.
void RunFrightRolls()
{
    bool spoken = false;
    ForEachPerson(kListHeroInCabin | kListCabinPersons | kListShipCaptains, [&](CPerson& p) {
        // The roll stands first, so a number is drawn even for a person already confused; swapping
        // the two tests would change the random sequence. With spirit 70, rolls of 70 to 100
        // frighten.
        if (GetRandom(101) < p.GetAttribute(kSpiritAttribute) || p.GetMood() == kMoodConfused)
            return;
        p.SetMood(kMoodConfused);
        p.AddExperienceB(100, 1);
        if (!spoken) {
            ShowWorldSpeakerLine(&p, kFrightened);
            spoken = true;
        }
    });
}

// Moods are compared as numbers, both ends of the range included; a person outside it keeps the
// mood they have.
void SetMoods(int from, int to, int mood)
{
    ForEachPerson(kWithFleet, [&](CPerson& p) {
        if (p.GetMood() >= from && p.GetMood() <= to)
            p.SetMood(mood);
    });
}

void ArriveCreature(CSeaLifeScene& scene, int ship)
{
    // The fleet gets its ship and its position first, since the encounter and the battle that
    // follow both refer to it by its number.
    COceanIncidents::SetUpCreatureFleet(scene, ship);
    GetFleetElement()->JoinEncounter(COceanIncidents::kCreatureFleet, SEncounterSlot::kOpponent, 1);
    scene.StartBattle(COceanIncidents::kCreatureFleet, GetHero(), nullptr);
}

void EndWhale(CSeaLifeScene& scene)
{
    scene.StopSound(kWhaleSound);
    CItem* gift = GetItemElement()->GetItem(kWhaleGiftItem);
    // The gift depends on the item still having no owner. Making the player its owner below means
    // a later whale skips this block for as long as that holds.
    if (gift && gift->GetOwner().kind == SItemOwner::kNobody) {
        ShowWorldOfficerLine(kPostLookout, kWhaleGift);
        scene.PlaySound(kFoundSound, kOnce);
        scene.ShowItem(kWhaleGiftItem);
        gift->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
        gift->Discover();
    }
    ShowWorldOfficerLine(kPostLookout, kWhaleLeaves);
    ShowWorldOfficerLine(kPostLookout, kWhaleFarewell);
    GiveExperience(kWholeForce, 0, 100);
    EndIncident();
    CFleetElement* fleets = GetFleetElement();
    // Undoes the whale's arrival: the fleet leaves the encounter and is marked not in use, until
    // SetUpCreatureFleet takes it up again for another creature.
    fleets->RemoveFromEncounter(COceanIncidents::kCreatureFleet);
    if (CFleet* creature = fleets->GetFleet(COceanIncidents::kCreatureFleet))
        creature->m_flags |= CFleet::kNotInUse;
}

// Dolphins and the mermaid also put objects on the map, but they come out here as kHarmless, which
// makes ApplyHazards leave before its collision test.
int DriftKindOf(int incident)
{
    switch (incident) {
    case kIncidentFoam:
        return kFoam;
    case kIncidentWhirlwind:
        return kWhirlwind;
    case kIncidentMaelstrom:
        return kMaelstrom;
    case kIncidentIceberg:
        return kIceberg;
    case kIncidentReef:
        return kReef;
    default:
        return kHarmless;
    }
}

// The squared reach of a ship's hull by its size class.
int GetHitRadius(const CMobileShip& ship)
{
    // These are 9, 10 and 11 squared. ApplyHazards adds 100, so the limits on the squared distance
    // become 181, 200 and 221. A size class outside 0 to 2 takes the nearer end.
    static constexpr int kRadius[] = {81, 100, 121};
    const int size = ship.GetSizeClass();
    return kRadius[size < 0 ? 0 : size > 2 ? 2 : size];
}

// What a drifting object does to the ship that touches it.
void Strike(CSeaLifeScene& scene, CMobileShip& ship, int kind)
{
    CPerson* speaker = ship.GetSpeaker(kPostFirstMate);
    const bool flagship = ship.IsPlayerFlagship() != 0;
    // The persons the blow falls on: on the flagship all with the fleet, on
    // another ship its speaker.
    auto onBoard = [&](auto f) {
        if (flagship)
            ForEachPerson(kListHeroInCabin | kListCabinPersons | kListShipCaptains, f);
        else if (speaker)
            f(*speaker);
    };
    switch (kind) {
    case kFoam:
        ShowWorldSpeakerLine(speaker, kFoamHit);
        // Takes 5 to 7 points. The whirlwind below takes 10 to 12, and 5 to 7 of the crew with
        // them.
        ship.SetDurability(ship.GetDurability() - (5 + GetRandom(3)));
        break;
    case kWhirlwind:
        ShowWorldSpeakerLine(speaker, kWhirlwindHit);
        ship.SetDurability(ship.GetDurability() - (10 + GetRandom(3)));
        ship.SetCrew(ship.GetCrew() - (5 + GetRandom(3)));
        break;
    case kMaelstrom:
        ShowWorldSpeakerLine(speaker, kMaelstromHit);
        // Hull and crew are left alone here: the healthy turn tired, and a mood up to irritated
        // turns to confused.
        onBoard([](CPerson& p) {
            if (p.GetHealth() == kHealthy)
                p.SetHealth(kTired);
            if (p.GetMood() <= kMoodIrritated)
                p.SetMood(kMoodConfused);
        });
        break;
    case kIceberg:
    case kReef: {
        scene.PlaySound(kCrashSound, kOnce);
        const bool iceberg = kind == kIceberg;
        // The ram guards against icebergs, kFittingArmour1 against reefs. A guarded ship returns
        // from here and so earns none of the experience given after the switch.
        if (ship.HasFitting(iceberg ? kFittingRam : kFittingArmour1)) {
            ShowWorldSpeakerLine(speaker, iceberg ? kIcebergSafe : kReefSafe);
            return;
        }
        ShowWorldSpeakerLine(speaker, iceberg ? kIcebergHit : kReefHit);
        // A quarter of the full durability, however worn the ship already is: with a maximum of 90
        // it loses 22, as the division drops the remainder.
        ship.SetDurability(ship.GetDurability() - ship.GetMaxDurability() / 4);
        onBoard([](CPerson& p) { p.ChangeLifePoints(-(GetRandom(2) + 1)); });
        break;
    }
    default:
        return;
    }
    // The blow also teaches: on the flagship those in the helm and mast cabins, on another ship
    // its speaker, provided that person belongs to the player's force.
    if (flagship) {
        GiveCabinExperience(kHelmCabin, 100, 0);
        GiveCabinExperience(kMastCabin, 100, 0);
    } else if (speaker && speaker->GetForce() == CForceElement::GetPlayerForceIndex()) {
        speaker->AddExperienceA(100, 1);
    }
}

} // namespace

void COceanIncidents::ApplyIncident(CSeaLifeScene& scene)
{
    const CPlayerFleetData* data = FleetData();
    const int incident = data->GetIncident();
    if (incident == kNoIncident)
        return;
    const uint32_t start = data->GetIncidentTime();
    // The moment comes from the clock, not from a counter of calls: an incident begun at step 500
    // is at moment 3 when the world reaches step 503.
    const uint32_t n = GetWorld()->stepCount - start;
    // All three must match to skip. A second incident of the same kind differs in its start and so
    // plays from its own moment 0.
    if (incident == m_incident && start == m_start && n == m_moment)
        return;
    // Noted before Play runs, as Play may start a battle or clear the incident. Play works from
    // the values passed to it, so clearing the incident does not disturb the case being played.
    m_incident = incident;
    m_start = start;
    m_moment = n;
    Play(scene, incident, n);
}

// Moment 0 sets the scene. The whale, the dolphins and the calm also find their end here, while
// the siren's is handled by COceanScene::CheckIncidentChange.
void COceanIncidents::Play(CSeaLifeScene& scene, int incident, uint32_t n)
{
    switch (incident) {
    case kIncidentStorm:
    case kIncidentBlizzard:
    case kIncidentRain:
        if (n == 0) {
            scene.FadeOutLoopingSounds();
            scene.PlaySound(incident == kIncidentStorm      ? kStormSound
                            : incident == kIncidentBlizzard ? kBlizzardSound
                                                            : kRainSound,
                            kLoop);
            if (incident == kIncidentBlizzard) {
                scene.Redraw();
                RunColdRolls();
            }
        }
        break;
    case kIncidentSnow:
        if (n == 0) {
            scene.Redraw();
            RunColdRolls();
        }
        break;
    case kIncidentLightning:
        if (n == kLightningStrikes)
            RunFrightRolls();
        break;
    case kIncidentAurora:
        if (n == 0)
            scene.BeginAurora();
        break;
    case kIncidentGiantSquid:
    case kIncidentMonsterFish:
    case kIncidentSharks:
        if (n == 0)
            ArriveCreature(scene, incident == kIncidentGiantSquid    ? kSquidShip
                                  : incident == kIncidentMonsterFish ? kMonsterFishShip
                                                                     : kSharkShip);
        break;
    case kIncidentWhale:
        if (n == 0) {
            scene.FadeOutLoopingSounds();
            scene.PlaySound(kWhaleSound, kLoop);
            ShowWorldOfficerLine(kPostLookout, kWhaleSighted);
            SetUpCreatureFleet(scene, kWhaleShip);
            // The whale joins as kAbsent and no battle is begun, unlike ArriveCreature, which
            // makes its creature the opponent and fights it.
            GetFleetElement()->JoinEncounter(kCreatureFleet, SEncounterSlot::kAbsent, 0);
        } else if (!scene.IsInBattle()) {
            // n is above 0 in this branch, so the line comes at 48, 96, 144, 192 and 240. Moments
            // that fall within a battle pass without effect.
            if (n % kWhaleCalls == 0)
                ShowWorldOfficerLine(kPostLookout, kWhaleFollows);
            if (n == kWhaleStays)
                EndWhale(scene);
        }
        break;
    case kIncidentDolphins:
        if (n == 0) {
            scene.FadeOutLoopingSounds();
            scene.PlaySound(kDolphinSound, kLoop);
        }
        if (n == kDolphinsPlay) {
            ShowWorldOfficerLine(kPostLookout, kDolphinsSighted);
            ShowWorldHeroLine(kDolphinsHero);
            SetMoods(kMoodNormal, kMoodIrritated, kMoodAtEase);
        }
        if (n > kDolphinsStay) {
            scene.StopSound(kDolphinSound);
            ShowWorldOfficerLine(kPostLookout, kDolphinsLeave);
            GiveCabinExperience(kLookoutCabin, 0, 30);
            EndIncident();
            ClearDriftingObjects();
        } else if (n % kDolphinsRegroup == 0) {
            // The old group goes before the new one is placed, or three more would be added every
            // 15 moments. Moment 0 is a multiple of 15 too, so the first group appears at once.
            ClearDriftingObjects();
            PlaceDriftingObjects(scene, kDolphinCount, kRandomDirection);
        }
        break;
    case kIncidentSiren:
        if (n == 0) {
            // COceanScene::PlayMusic keeps silent while the siren is the current incident, so a
            // later call does not bring the music back over the song.
            scene.StopMusic();
            scene.FadeOutLoopingSounds();
            scene.PlaySound(kSirenSound, kLoop);
            scene.Redraw();
            SetMoods(kMoodElated, kMoodNormal, kMoodIrritated);
            ShowWorldOfficerLine(kPostDeckHand, kSirenSong);
        }
        break;
    case kIncidentMermaid:
        if (n == 0)
            PlaceDriftingObjects(scene, 1, COceanMapData::kNorth);
        break;
    case kIncidentFoam:
        // GetRandom(n) gives 0 to n - 1, so foam comes as 1 to 4 objects, whirlwinds as 1 or 2,
        // maelstroms as 2 or 3, reefs and icebergs as 3 to 6.
        if (n == 0)
            PlaceDriftingObjects(scene, 1 + GetRandom(4), kRandomDirection);
        break;
    case kIncidentWhirlwind:
        if (n == 0) {
            scene.FadeOutLoopingSounds();
            scene.PlaySound(kWhirlwindSound, kLoop);
            PlaceDriftingObjects(scene, 1 + GetRandom(2), kRandomDirection);
        }
        break;
    case kIncidentMaelstrom:
        if (n == 0)
            PlaceDriftingObjects(scene, 2 + GetRandom(2), kRandomDirection);
        break;
    case kIncidentReef:
    case kIncidentIceberg:
        if (n == 0)
            PlaceDriftingObjects(scene, 3 + GetRandom(4), kRandomDirection);
        break;
    case kIncidentBecalmed:
        if (n == kCalmLasts) {
            ShowWorldOfficerLine(kPostFirstMate, kWindRises);
            EndIncident();
        }
        break;
    default:
        break;
    }
}

void COceanIncidents::ApplyHazards(CSeaLifeScene& scene)
{
    CMobileShipElement* mobiles = GetMobileShipElement();
    const int kind = DriftKindOf(FleetData()->GetIncident());
    // Movement comes before the collision test, so the ships are measured against where the
    // objects are now. Foam, maelstroms and reefs stay where they were placed.
    if (kind == kWhirlwind)
        mobiles->MoveDriftingObjects(20, nullptr);
    else if (kind == kIceberg)
        mobiles->MoveDriftingObjects(10, &scene.GetMapGrid());
    if (kind == kHarmless)
        return;
    for (int s = 0; s < kFleetShipPlaces; ++s) {
        CMobileShip* ship = mobiles->GetShip(s);
        if (!ship || !ship->IsInUse())
            continue;
        for (int o = 0; o < CMobileShipElement::kDriftingCount; ++o) {
            // One bit for each place in drifting; a clear bit is an empty place, whose coordinates
            // mean nothing.
            if (!(mobiles->driftMask & (1 << o)))
                continue;
            // Objects are held in fine units, kFineScale to one unit of a ship's position, and
            // must be brought down before the two are compared.
            const SWorldPos object{mobiles->drifting[o].x / kFineScale, mobiles->drifting[o].y / kFineScale};
            // For a hull of size class 1 the limit is 200: an object 10 away on both axes (100 +
            // 100) touches, one 10 and 11 away (221) does not.
            if (GetSquaredLength(GetDelta(ship->GetPosition(), object)) > uint32_t(GetHitRadius(*ship) + 100))
                continue;
            // The bit is cleared before the next ship is looked at, so one object harms at most
            // one ship, while one ship may be struck by several objects.
            mobiles->driftMask = uint8_t(mobiles->driftMask & ~(1 << o));
            Strike(scene, *ship, kind);
            // The blow may have put the ship out of use, and a ship that is gone must not be
            // struck by the remaining objects.
            if (!ship->IsInUse())
                break;
        }
    }
}

void COceanIncidents::SetUpCreatureFleet(const CSeaLifeScene& scene, int ship)
{
    CFleet* creature = GetFleetElement()->GetFleet(kCreatureFleet);
    if (!creature)
        return;
    creature->m_flags &= uint8_t(~CFleet::kNotInUse);
    // The previous creature is removed first, so that AddShip, which takes the first free place,
    // puts the new one at the head of the fleet.
    if (!creature->GetShipPlace(0)->IsEmpty())
        creature->LoseShip(0);
    creature->AddShip(ship, kFirstFreePlace);
    SWorldPos at;
    // Drawn one after the other: as call arguments their order would be the
    // compiler's, and the same seed would place the creature elsewhere.
    const int toward = GetRandom(8);
    const int cells = GetRandom(2) + 1;
    scene.GetMapGrid().FindFreeCellToward(PlayerFleetPosition(), &at, toward, cells);
    creature->m_position = at;
}

void COceanIncidents::PlaceDriftingObjects(const CSeaLifeScene& scene, int count, int direction)
{
    const SWorldPos from = PlayerFleetPosition();
    for (int i = 0; i < count; ++i) {
        SWorldPos at;
        const int toward = direction == kRandomDirection ? GetRandom(8) : direction;
        // With no free cell that way this object is dropped and the next one tried, so count is an
        // upper limit.
        if (!scene.GetMapGrid().FindFreeCellToward(from, &at, toward, GetRandom(3) + 2))
            continue;
        // Scaled up to the fine units that ApplyHazards divides out again. A negative answer means
        // the object was not taken, and the rest are given up.
        if (GetMobileShipElement()->AddDriftingObject({at.x * kFineScale, at.y * kFineScale}) < 0)
            break;
    }
}
