/*
 * Draws the happenings of a voyage, starts them, and ages the one that lasts. DrawHappening picks
 * a kind, and StartHappening checks its conditions, shows the officers' lines and names the
 * incident. Mutiny, confusion and leaks are played out at once and not stored; the other incidents
 * shock the moods on board and become the player fleet's current incident. AgeIncident later ends
 * that incident or shifts its weather, and GiveIncidentExperience hands out what people learn from
 * it. The current incident and its start time live in the player's fleet data, which these
 * functions share.
 */
#include "world/SeaIncidents.h"

#include "engine/Cp949.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/CWorldMiniGames.h"
#include "world/CWorldSea.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/math/SWorldPos.h"

#include <cstdlib>

namespace {

// The two cabin kinds mark who learns most: the mast cabin in a whirlwind, the helm cabin in a
// maelstrom.
constexpr int kMastCabinKind = 0;
constexpr int kHelmCabinKind = 4;
// Keeps scurvy and epidemics from starting; it does not end one already under way.
constexpr int kFigureheadOfHealth = 9;
// Keeps rain, snow and lightning from growing into a storm or blizzard in ShiftWeather. A storm
// drawn directly as happening kind 4 is not held back by it.
constexpr int kFigureheadOfFairWeather = 2;
constexpr int kWhaleItem = 117;
constexpr int kSeaMonsterSound = 30;
// From this day on PickHappeningKind uses the second row of bounds, in which kind 15, mutiny or
// confusion, has 20 chances in 200 instead of 6.
constexpr int kLongVoyageDays = 30;

// random(200) gives the first kind whose bound is above it.
constexpr uint8_t kHappeningBounds[2][kHappeningKindCount] = {
    {30, 65, 153, 158, 159, 165, 166, 168, 171, 172, 173, 174, 178, 181, 185, 191, 194, 196, 198, 200},
    {20, 50, 139, 144, 145, 151, 152, 154, 157, 158, 159, 160, 164, 167, 171, 191, 194, 196, 198, 200},
};

// A new incident's shock on moods 0-4 by random(10); 7 leaves the mood.
constexpr uint8_t kMoodShock[5][10] = {
    {4, 7, 3, 1, 7, 7, 7, 7, 7, 7}, {4, 7, 7, 3, 7, 7, 7, 7, 0, 0}, {4, 7, 3, 7, 7, 7, 7, 7, 0, 0},
    {4, 7, 7, 7, 7, 7, 7, 7, 7, 1}, {7, 7, 7, 7, 7, 7, 7, 7, 3, 1},
};
// Marks an entry of kMoodShock that changes nothing; it must never reach SetMood.
constexpr int kNoMoodChange = 7;

// The message tables below hold one message number per kind of speaker, or one per hero in a
// ProtagonistTable; -1 stands where a kind of speaker has no line.
constexpr SpeakerKindTable kStormLines = {409, -1, 410, 411, 412, 413, 414, -1, -1};
constexpr SpeakerKindTable kBlizzardLines = {415, -1, 416, -1, 417, 418, 419, -1, -1};
constexpr SpeakerKindTable kScurvyLines = {420, -1, 421, 422, 423, 424, 425, 426, 427};
constexpr SpeakerKindTable kRatsLines = {428, 429, 430, 431, 432, 433, 434, 435, 436};
constexpr SpeakerKindTable kHeavyStormLines = {437, 438, 439, 440, 441, 442, 443, -1, 444};
constexpr SpeakerKindTable kAuroraLines = {445, -1, 446, 447, 448, 449, 450, -1, -1};
constexpr SpeakerKindTable kFogLines = {451, 452, 453, 454, 455, 456, 457, 458, 459};
constexpr SpeakerKindTable kMonsterLines = {460, 461, 462, 463, -1, 464, 465, -1, 466};
constexpr SpeakerKindTable kSirenLines = {467, 468, 469, 470, -1, -1, 471, -1, 472};
constexpr SpeakerKindTable kMermaidLookoutLines = {473, 474, 475, 476, 477, 478, 479, 480, 481};
constexpr SpeakerKindTable kMermaidDeckLines = {482, 483, 484, 485, 486, 487, 488, 489, 490};
constexpr SpeakerKindTable kFoamLookoutLines = {491, 492, 493, -1, 494, 495, 496, -1, 497};
constexpr SpeakerKindTable kFoamMateLines = {498, 499, 500, 501, -1, -1, 502, 503, -1};
constexpr SpeakerKindTable kSteadyCourseLines = {505, 506, 507, 508, 509, 510, 511, -1, 512};
constexpr ProtagonistTable kHeroDangerLines = {513, 514, 515, 516, 517, 518, 519};
constexpr SpeakerKindTable kHazardLines = {520, -1, 521, -1, 522, 523, 524, 525, 526};
constexpr SpeakerKindTable kEpidemicLines = {527, -1, 528, 529, 530, 531, 532, -1, 533};
constexpr SpeakerKindTable kCalmLines = {534, 535, 536, 537, 538, 539, 540, 541, 542};
constexpr SpeakerKindTable kSharkLines = {543, -1, 544, 545, 546, 547, 548, 549, 550};
constexpr int kConfusionSailorMessage = 551;
constexpr SpeakerKindTable kConfusionLines = {552, 553, 554, 555, 556, 557, 558, -1, 559};
constexpr int kMutinySailorMessage = 560;
constexpr SpeakerKindTable kMutinyLines = {561, 562, 563, 564, 565, 566, 567, 568, 569};
constexpr SpeakerKindTable kSuppressLines = {570, 571, 572, 573, 574, 575, 576, -1, 577};
constexpr int kGiveInMessage = 578;
constexpr SpeakerKindTable kSuppressedLines = {579, 580, 581, 582, 583, 584, 585, 586, 587};
constexpr SpeakerKindTable kNoSuppressorLines = {588, 589, 590, 591, 592, 593, 594, -1, 595};
constexpr ProtagonistTable kAppeaseLines = {596, 597, 598, 599, 600, 601, 602};
constexpr int kAppeaseFailsMessage = 603;
constexpr int kRiotMessage = 604;
constexpr ProtagonistTable kAttackedLines = {605, 606, 607, 608, 609, 610, 611};
constexpr SpeakerKindTable kAfterRiotLines = {612, 613, 614, 615, -1, 616, 617, 618, 619};
constexpr SpeakerKindTable kFeastLines = {620, -1, 621, 622, 623, 624, 625, 626, 627};
constexpr int kSatisfiedMessage = 628;
constexpr SpeakerKindTable kFlagshipLeakLines = {629, 630, 631, -1, 632, 633, 634, 635, 636};
constexpr SpeakerKindTable kShipLeakLines = {637, -1, 638, -1, 639, 640, 641, -1, 642};

CFleet* PlayerFleet()
{
    // The player's fleet has the same index as the hero. The functions here use the result without
    // a null check, so they need a running game.
    return GetFleetElement()->GetFleet(GetHero());
}

CPlayerFleetData* PlayerData()
{
    return GetFleetElement()->GetPlayerFleetData();
}

const CPerson* StockSailor()
{
    return PlayerFleet()->GetDefaultSpeakerPerson();
}

CPerson* Hero()
{
    return GetPersonElement()->GetPlayerPerson();
}

int FleetLatitude()
{
    // The sign is dropped, so north and south are treated alike by all latitude limits below.
    return std::abs(GetLatLong(PlayerFleet()->GetExactPosition()).latitude);
}

void LookoutGains(uint32_t b)
{
    // Lookouts gain only in the second experience pool; the first amount is 0.
    PlayerData()->GivePostExperience(kPostLookout, 0, b);
}

// The lookout's cry of a hazard ahead by its name, and the hero's word.
void AnnounceHazard(int incident)
{
    ShowWorldOfficerLine(kPostLookout, kHazardLines, {GetSeaIncidentName(incident, ""), SMessageArg::Particle(0)});
    ShowWorldHeroLine(kHeroDangerLines);
}

// Everyone on board gains 10-19 in each pool; at ease becomes normal,
// normal becomes irritated.
void StirUp(const SPersonKind* persons, int count)
{
    for (int i = 0; i < count; ++i) {
        CPerson* person = GetPersonElement()->GetPerson(persons[i].person);
        if (!person)
            continue;
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; two draws in one call could swap the pools.
        const uint32_t a = uint32_t(10 + GetRandom(10));
        person->AddExperience(a, uint32_t(10 + GetRandom(10)), 1);
        // The else keeps this to one step per call: a person at ease ends up normal, not
        // irritated.
        if (person->GetMood() == kMoodAtEase)
            person->SetMood(kMoodNormal);
        else if (person->GetMood() == kMoodNormal)
            person->SetMood(kMoodIrritated);
    }
}

// The crew beats the hero: the sailor's cry, the hero's, the first mate's.
void RiotAgainstHero()
{
    ShowWorldSpeakerMessage(StockSailor(), kRiotMessage);
    ShowWorldHeroLine(kAttackedLines);
    ShowWorldOfficerLine(kPostFirstMate, kAfterRiotLines);
}

// The whole days the current incident has lasted.
int IncidentDays()
{
    // Both times are unsigned, so the comparison must come before the subtraction, which would
    // otherwise wrap to a huge number. Part days are dropped: a day and a half counts as 1.
    const uint32_t now = GetWorld()->GetStepCount(), since = PlayerData()->GetIncidentTime();
    return now > since ? int((now - since) / kStepsPerDay) : 0;
}

// The weather incident rain, snow, lightning turn into, or the same.
int ShiftWeather(int incident, int shelter)
{
    // The target weather follows the sea the fleet is in now, not the one where the incident
    // began.
    const bool cold = IsColdSea(FleetLatitude());
    const int wet = cold ? kIncidentSnow : kIncidentRain;
    const int stormy = cold ? kIncidentBlizzard : kIncidentStorm;
    switch (incident) {
    // One time in five the lightning turns to rain or snow. Of the remaining four fifths one in
    // ten becomes a storm, 8 in 100 overall, unless the figurehead shelters the fleet; 72 in 100
    // stay lightning.
    case kIncidentLightning:
        if (GetRandom(5) == 0)
            return wet;
        if (GetRandom(10) == 0 && !shelter)
            return stormy;
        return incident;
    case kIncidentRain:
        // Without a storm the answer is wet, not the incident itself, so rain turns to snow once
        // the fleet reaches a cold sea. Snow below has no such way back and stays snow in warm
        // water.
        return GetRandom(5) == 0 && !shelter ? stormy : wet;
    case kIncidentSnow:
        return GetRandom(5) == 0 && !shelter ? stormy : incident;
    }
    return incident;
}

} // namespace

// Tells whether rain falls as snow. The limit drops in the cold months: 70 degrees and more is
// cold all year, 60 in months 10, 11, 0, 1 and 2, and 45 in months 11, 0 and 1. Latitude 50 is
// thus cold in month 1 but not in month 2. The same months count in both hemispheres.
int IsColdSea(int latitude)
{
    const int a = std::abs(latitude);
    const int month = GetWorld()->GetMonth();
    if (a >= 70)
        return 1;
    if (a >= 60 && (month <= 2 || month >= 10))
        return 1;
    return a >= 45 && (month <= 1 || month == 11);
}

int IsFarFromLand()
{
    // The scene is tested first, so the sea is asked only while the ocean scene is shown.
    return GetWorldHost().GetSceneKind() == CWorldHost::kOceanScene && GetWorldSea().IsFarFromLand();
}

// Draws a number from 0 to 199 and takes the first kind whose bound lies above it, so a kind's
// chance is its bound less the one before. On a short voyage a draw of 30 to 64 gives kind 1, 35
// chances in 200. The bounds must rise and end at 200.
int PickHappeningKind(int daysAtSea)
{
    const uint8_t* bounds = kHappeningBounds[daysAtSea >= kLongVoyageDays ? 1 : 0];
    const int r = GetRandom(200);
    for (int k = 0; k < kHappeningKindCount; ++k)
        if (bounds[k] > r)
            return k;
    // Keeps the result a valid kind; with a last bound of 200 the loop has already answered.
    return kHappeningKindCount - 1;
}

// Checks whether the drawn kind can happen now and, if so, shows its lines, gives the posts their
// experience and writes the incident. On 0 nothing has been shown or given and *incident is
// untouched. The incident is not stored in the fleet data here; DrawHappening does that.
int StartHappening(int kind, int* incident)
{
    // Nothing happens at the very first step of the world clock.
    if (GetWorld()->GetStepCount() == 0)
        return 0;
    const CFleet* fleet = PlayerFleet();
    CPlayerFleetData* data = PlayerData();
    const int days = data->GetDaysAtSea();
    const int weather = GetWorld()->weather;
    const int latitude = FleetLatitude();
    int started = kNoIncident;
    switch (kind) {
    case 0:
        // Scurvy needs at least 15 days at sea and a fleet without the protecting figurehead.
        if (days < 15 || fleet->HasFigurehead(kFigureheadOfHealth))
            return 0;
        ShowWorldOfficerLine(kPostFirstMate, kScurvyLines);
        started = kIncidentScurvy;
        break;
    case 1:
        if (days < 15)
            return 0;
        ShowWorldOfficerLine(kPostFirstMate, kRatsLines);
        started = kIncidentRats;
        break;
    case 2:
        if (weather != 2 && weather != 3)
            return 0;
        // Starts without an officer's line, as does lightning in the next case.
        started = IsColdSea(latitude) ? kIncidentSnow : kIncidentRain;
        break;
    case 3:
        if (weather != 3 && weather != 5)
            return 0;
        started = kIncidentLightning;
        break;
    case 4:
        // A fixed latitude decides here, whatever the month, while ShiftWeather asks IsColdSea. At
        // latitude 60 in month 6 this gives a blizzard, though rain there would not turn to snow.
        started = latitude >= 55 ? kIncidentBlizzard : kIncidentStorm;
        // Out of clear weather the storm comes unannounced.
        if (weather == 4) {
            ShowWorldOfficerLine(kPostLookout, kHeavyStormLines);
            LookoutGains(100);
        }
        break;
    case 5:
        // Weather 2 or 3 brings fog at any latitude; weather 0, 1 or 4 brings an aurora from
        // latitude 50 on. Weather 5 brings neither.
        if (weather == 2 || weather == 3) {
            ShowWorldOfficerLine(kPostLookout, kFogLines);
            LookoutGains(10);
            started = kIncidentFog;
        } else if ((weather == 0 || weather == 1 || weather == 4) && latitude >= 50) {
            ShowWorldOfficerLine(kPostLookout, kAuroraLines);
            LookoutGains(150);
            started = kIncidentAurora;
        } else {
            return 0;
        }
        break;
    case 6:
        GetWorldHost().PlaySound(kSeaMonsterSound, 2, 1);
        ShowWorldOfficerLine(kPostLookout, kMonsterLines);
        LookoutGains(300);
        started = latitude >= 45 ? kIncidentGiantSquid : kIncidentMonsterFish;
        break;
    case 7: {
        const CItem* item = GetItemElement()->GetItem(kWhaleItem);
        // The whale shows itself only until its item is discovered, and only far from land.
        if ((item && item->IsDiscovered()) || !IsFarFromLand())
            return 0;
        started = kIncidentWhale;
        break;
    }
    case 8:
        if (!IsFarFromLand())
            return 0;
        started = kIncidentDolphins;
        break;
    case 9:
        ShowWorldOfficerLine(kPostDeckHand, kSirenLines);
        started = kIncidentSiren;
        break;
    case 10:
        ShowWorldOfficerLine(kPostLookout, kMermaidLookoutLines);
        ShowWorldOfficerLine(kPostDeckHand, kMermaidDeckLines);
        LookoutGains(50);
        started = kIncidentMermaid;
        break;
    case 11:
        ShowWorldOfficerLine(kPostLookout, kFoamLookoutLines);
        ShowWorldOfficerLine(kPostFirstMate, kFoamMateLines);
        ShowWorldOfficerLine(kPostFirstMate, kSteadyCourseLines);
        ShowWorldHeroLine(kHeroDangerLines);
        LookoutGains(200);
        started = kIncidentFoam;
        break;
    case 12:
    case 13:
        // The incident must be known before AnnounceHazard, which puts its name into the lookout's
        // cry.
        started = kind == 12 ? kIncidentWhirlwind : kIncidentMaelstrom;
        AnnounceHazard(started);
        LookoutGains(150);
        break;
    case 14:
        // An anchored fleet is spared the reef but not the iceberg, which replaces the reef from
        // latitude 55 on.
        if (latitude < 55 && data->TestFlag(CPlayerFleetData::kFlagAtAnchor))
            return 0;
        started = latitude < 55 ? kIncidentReef : kIncidentIceberg;
        AnnounceHazard(started);
        LookoutGains(100);
        break;
    case 15:
        // The longer voyage decides first: confusion from 40 days.
        if (days >= 40)
            started = kIncidentConfusion;
        else if (days >= 20 && fleet->GetFatigue() >= 50)
            started = kIncidentMutiny;
        else
            return 0;
        break;
    case 16:
        started = kIncidentLeak;
        break;
    case 17:
        // Unlike scurvy, an epidemic needs no minimum number of days at sea.
        if (fleet->HasFigurehead(kFigureheadOfHealth))
            return 0;
        ShowWorldOfficerLine(kPostDoctor, kEpidemicLines);
        data->GivePostExperience(kPostDoctor, 0, 30);
        started = kIncidentEpidemic;
        break;
    case 18:
        ShowWorldOfficerLine(kPostSailMaster, kCalmLines);
        started = kIncidentBecalmed;
        break;
    case 19:
        GetWorldHost().PlaySound(kSeaMonsterSound, 2, 1);
        ShowWorldOfficerLine(kPostLookout, kSharkLines);
        LookoutGains(30);
        started = kIncidentSharks;
        break;
    default: return 0;
    }
    *incident = started;
    return 1;
}

void ShockMoodsByIncident(int incident, const SPersonKind* persons, int count)
{
    // These either have a function of their own that deals with the consequences or are no
    // incident at all.
    if (incident == kIncidentMutiny || incident == kIncidentConfusion || incident == kIncidentLeak ||
        incident == kNoIncident)
        return;
    for (int i = 0; i < count; ++i) {
        CPerson* person = GetPersonElement()->GetPerson(persons[i].person);
        if (!person)
            continue;
        const int mood = person->GetMood();
        // Rain affects only the elated, and each of them with an even chance.
        if (incident == kIncidentRain) {
            if (mood == kMoodElated && GetRandom(2) == 0)
                person->SetMood(kMoodIrritated);
        } else if (incident == kIncidentMermaid) {
            // A lower number is a better mood, so a mermaid lifts each person one step towards
            // elated; those already elated stay as they are.
            if (mood >= kMoodVigorous && mood <= kMoodIrritated)
                person->SetMood(mood - 1);
        } else if (mood >= kMoodElated && mood <= kMoodIrritated) {
            // The range test above keeps the mood inside the five rows. For mood 4, eight draws of
            // ten leave it unchanged, one gives 3 and one gives 1.
            const int to = kMoodShock[mood][GetRandom(10)];
            if (to != kNoMoodChange)
                person->SetMood(to);
        }
    }
}

void RunConfusion(const SPersonKind* persons, int count)
{
    ShowWorldSpeakerMessage(StockSailor(), kConfusionSailorMessage);
    ShowWorldOfficerLine(kPostFirstMate, kConfusionLines);
    // The effects are applied at once and no incident is stored, so AgeIncident never sees a
    // confusion started here.
    PlayerFleet()->AddFatigue(5);
    StirUp(persons, count);
}

// Lets the player suppress the mutiny, appease the crew or leave things alone, and settles the
// outcome at once. Suppressing costs crew and fatigue, appeasing costs water and food, and doing
// nothing costs the hero life points.
void RunMutiny(const SPersonKind* persons, int count)
{
    CFleet* fleet = PlayerFleet();
    CPlayerFleetData* data = PlayerData();
    ShowWorldSpeakerMessage(StockSailor(), kMutinySailorMessage);
    ShowWorldOfficerLine(kPostFirstMate, kMutinyLines);
    const char* const choices[] = {Cp949("진압한다"), Cp949("회유한다"), Cp949("방치한다")};
    // The menu comes back only when suppression was chosen without an assault leader; every other
    // answer returns. The loop also ends once the game is no longer being played.
    while (g_gameState == kGamePlaying) {
        const int choice = GetWorldHost().RunStringMenu(choices, 3);
        if (choice == 0) {
            CPerson* leader = data->GetPostHolder(kPostAssaultLeader);
            if (!leader) {
                ShowWorldOfficerLine(kPostFirstMate, kNoSuppressorLines);
                continue;
            }
            ShowWorldSpeakerLine(leader, kSuppressLines);
            ShowWorldSpeakerMessage(StockSailor(), kGiveInMessage);
            ShowWorldSpeakerLine(leader, kSuppressedLines);
            // Each ship loses no one or a single crew member, since GetRandom(2) gives 0 or 1.
            for (int p = 0; p < kFleetShipPlaces; ++p)
                if (CShipObject* o = fleet->GetShipPlace(p)->GetShipObject())
                    o->AddCrew(-GetRandom(2));
            fleet->AddFatigue(1 + GetRandom(3));
            Hero()->AddExperience(300, 0, 1);
            leader->AddExperience(500, 0, 1);
            // Even a suppressed mutiny leaves its mark: everyone gains experience, but calm moods
            // worsen by a step.
            StirUp(persons, count);
            return;
        }
        if (choice == 1) {
            ShowWorldHeroLine(kAppeaseLines);
            bool emptied = false;
            for (int p = 0; p < kFleetShipPlaces; ++p) {
                CShip* ship = fleet->GetShipPlace(p)->GetShip();
                const CShipObject* o = fleet->GetShipPlace(p)->GetShipObject();
                if (!ship || !o)
                    continue;
                // A tenth of the crew, rounded down, is taken from both water and food: a crew of
                // 57 costs 5 of each, a crew of 9 nothing.
                const int ration = o->GetCrew() / 10;
                ship->SetWater(ship->GetWater() > ration ? ship->GetWater() - ration : 0);
                ship->SetFood(ship->GetFood() > ration ? ship->GetFood() - ration : 0);
                // One ship without water or food is enough to fail, even if it had none before the
                // handout.
                emptied = emptied || ship->GetWater() == 0 || ship->GetFood() == 0;
            }
            // The rations are already spent at this point, so a failed attempt costs them as well
            // as 30 to 49 life points.
            if (emptied) {
                ShowWorldSpeakerMessage(StockSailor(), kAppeaseFailsMessage);
                RiotAgainstHero();
                Hero()->ChangeLifePoints(-(30 + GetRandom(20)));
                return;
            }
            // The crew is satisfied without a cook too, but only a cook's feast lowers the
            // fatigue, by 1 to 3.
            if (CPerson* cook = data->GetPostHolder(kPostCook)) {
                ShowWorldSpeakerLine(cook, kFeastLines);
                cook->AddExperience(250, 0, 1);
                fleet->AddFatigue(-(1 + GetRandom(3)));
            }
            ShowWorldSpeakerMessage(StockSailor(), kSatisfiedMessage);
            Hero()->AddExperience(0, 100, 1);
            return;
        }
        if (choice == 2) {
            RiotAgainstHero();
            // Costs 50 to 99 life points, more than a failed appeasement.
            Hero()->ChangeLifePoints(-(50 + GetRandom(50)));
            Hero()->AddExperience(100, 0, 1);
        }
        // Any other menu result also ends up here and closes the mutiny without effect.
        return;
    }
}

void RunLeak()
{
    CFleet* fleet = PlayerFleet();
    // Collects the places whose ship can still take damage, so that the draw below is even among
    // them.
    int places[kFleetShipPlaces];
    int n = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CFleetShip* place = fleet->GetShipPlace(p);
        if (!place->IsEmpty() && !place->IsOutOfBattle())
            places[n++] = p;
    }
    // Every ship already out of the battle: nothing to spring a leak.
    if (n == 0)
        return;
    // The draw picks an entry of the list, not a place: with places 0, 2 and 3 listed, a draw of 1
    // means place 2.
    const int p = places[GetRandom(n)];
    // Place 0 is the flagship, where the shipwright speaks and learns. On another ship its captain
    // learns, but only as a member of the player's force.
    if (p == 0) {
        PlayerData()->GivePostExperience(kPostShipwright, 0, 100);
        ShowWorldOfficerLine(kPostShipwright, kFlagshipLeakLines);
    } else {
        CPerson* captain = fleet->GetPlaceCaptain(p);
        if (captain && captain->IsInPlayerForce())
            captain->AddExperience(0, 100, 1);
        ShowWorldSpeakerLine(fleet->GetPlaceSpeaker(p), kShipLeakLines, {fleet->GetPlaceShipName(p)});
    }
    if (CShipObject* o = fleet->GetShipPlace(p)->GetShipObject())
        o->AddDurability(-(3 + GetRandom(5)));
    fleet->AddFatigue(2);
}

namespace {

// Who learns from a day of an incident, and how much.
enum ExperienceGoesTo : uint8_t {
    kToTheSick,       // each sick person on board
    kToEveryone,      // everyone on board
    kToEveryoneStarving, // everyone, while the fleet has no food left
    kToPostGroup,     // everyone placed in a cabin of the post's kind
    kToCabinKind,     // a in a cabin of kind `post`, half of it elsewhere
};

// One rule of who learns what from an incident; an incident may have several.
struct SIncidentExperience {
    uint8_t incident;
    ExperienceGoesTo to;
    // Read according to `to`: a post for kToPostGroup, a cabin kind for kToCabinKind, and ignored
    // for the others.
    uint8_t post;
    // Amounts for the first and second experience pool.
    uint16_t a, b;
};

// An incident without a row, such as rain, snow, lightning, aurora or dolphins, teaches nothing.
constexpr SIncidentExperience kIncidentExperience[] = {
    {kIncidentScurvy, kToTheSick, 0, 50, 0},
    {kIncidentEpidemic, kToTheSick, 0, 80, 0},
    {kIncidentRats, kToEveryoneStarving, 0, 50, 0},
    {kIncidentStorm, kToPostGroup, kPostSailMaster, 0, 40},
    {kIncidentStorm, kToPostGroup, kPostHelmsman, 50, 0},
    {kIncidentStorm, kToPostGroup, kPostDeckHand, 50, 0},
    {kIncidentBlizzard, kToPostGroup, kPostSailMaster, 0, 50},
    {kIncidentBlizzard, kToPostGroup, kPostHelmsman, 40, 0},
    {kIncidentBlizzard, kToPostGroup, kPostDeckHand, 40, 0},
    {kIncidentFog, kToPostGroup, kPostLookout, 50, 0},
    {kIncidentFog, kToPostGroup, kPostCaptain, 0, 20},
    {kIncidentFog, kToPostGroup, kPostHelmsman, 0, 20},
    {kIncidentGiantSquid, kToEveryone, 0, 100, 0},
    {kIncidentMonsterFish, kToEveryone, 0, 100, 0},
    {kIncidentWhale, kToEveryone, 0, 20, 0},
    {kIncidentSharks, kToEveryone, 0, 20, 0},
    {kIncidentSiren, kToEveryone, 0, 0, 80},
    {kIncidentMermaid, kToEveryone, 0, 0, 50},
    {kIncidentFoam, kToEveryone, 0, 80, 0},
    {kIncidentWhirlwind, kToCabinKind, kMastCabinKind, 100, 0},
    {kIncidentMaelstrom, kToCabinKind, kHelmCabinKind, 100, 0},
    {kIncidentReef, kToPostGroup, kPostSailMaster, 50, 0},
    {kIncidentReef, kToPostGroup, kPostHelmsman, 50, 0},
    {kIncidentIceberg, kToPostGroup, kPostSailMaster, 50, 0},
    {kIncidentIceberg, kToPostGroup, kPostHelmsman, 50, 0},
    {kIncidentBecalmed, kToPostGroup, kPostSailMaster, 0, 50},
};

} // namespace

// Applies every row of the incident, so the search must not stop at the first match: a storm has
// three rows, for sail master, helmsman and deck hand. Post groups are left to the fleet data; the
// other rows go through the given persons one by one.
void GiveIncidentExperience(int incident, const SPersonKind* persons, int count)
{
    for (const SIncidentExperience& row : kIncidentExperience) {
        if (row.incident != incident)
            continue;
        if (row.to == kToPostGroup) {
            PlayerData()->GivePostGroupExperience(row.post, row.a, row.b);
            continue;
        }
        if (row.to == kToEveryoneStarving) {
            int provisions[2];
            PlayerFleet()->GetProvisions(provisions);
            // Rats teach only while the food is gone; after this test the row is handled like one
            // for everyone.
            if (provisions[1] != 0)
                continue;
        }
        for (int i = 0; i < count; ++i) {
            CPerson* person = GetPersonElement()->GetPerson(persons[i].person);
            if (!person || (row.to == kToTheSick && person->GetHealth() != kIll))
                continue;
            // In a whirlwind a person in the mast cabin gains 100 and anyone elsewhere 50; the
            // halving applies only to kToCabinKind rows.
            const uint32_t a = row.to == kToCabinKind && persons[i].kind != row.post ? row.a / 2 : row.a;
            person->AddExperience(a, row.b, 1);
        }
    }
}

// Moves the current incident on in three stages: it may run out, rats may be hunted down, and
// rain, snow or lightning may change into other weather.
void AgeIncident()
{
    CPlayerFleetData* data = PlayerData();
    if (data->GetIncident() == kNoIncident)
        return;
    // Each stage reads the incident again: one that ended is neither hunted
    // nor shifted.
    const int d = IncidentDays();
    const int lasting = data->GetIncident();
    // Time alone does not end these. Rats can still go through the rat game below, while scurvy
    // and epidemics are not ended in this function.
    const bool endless = lasting == kIncidentScurvy || lasting == kIncidentRats || lasting == kIncidentEpidemic;
    if (d > 0 && !endless) {
        // A storm lasts through days 0 to 2, has one chance in ten per call to end from day 3 to
        // 10, and is over on day 11. Lightning skips the chance and runs to day 11 unless it
        // shifts first.
        if (d > 10 || (d >= 3 && lasting != kIncidentLightning && GetRandom(10) == 0))
            data->ClearIncident();
    }
    // The draw stands before the game, so the rat game is started only one time in ten; a nonzero
    // result clears the rats.
    if (data->GetIncident() == kIncidentRats && GetRandom(10) == 0 && GetWorldMiniGames().RunRatGame())
        data->ClearIncident();
    const int now = data->GetIncident();
    // Only these three can change. A storm or blizzard never turns back into milder weather here;
    // it just runs out.
    if (now != kIncidentRain && now != kIncidentSnow && now != kIncidentLightning)
        return;
    const int next = ShiftWeather(now, PlayerFleet()->HasFigurehead(kFigureheadOfFairWeather));
    if (next == now)
        return;
    // Only a turn to storm or blizzard is called out, and without a lookout it comes unannounced.
    if (next == kIncidentStorm || next == kIncidentBlizzard)
        if (const CPerson* lookout = data->GetPostHolder(kPostLookout))
            ShowWorldSpeakerLine(lookout, next == kIncidentStorm ? kStormLines : kBlizzardLines);
    // Stored directly: weather that shifts does not shock the moods again, as a newly drawn
    // incident does.
    data->SetIncident(next);
}

// Draws one happening and carries it out. On the ocean any kind can come up; otherwise only kind
// 2, rain or snow, with one chance in three. The draw may still come to nothing when
// StartHappening finds its conditions unmet.
void DrawHappening(const SPersonKind* persons, int count)
{
    // Stays -1 when no kind was drawn, which ends the function below.
    int kind = -1;
    if (IsOceanSailing())
        kind = PickHappeningKind(PlayerData()->GetDaysAtSea());
    else if (GetRandom(3) == 0)
        kind = 2;
    int incident = kNoIncident;
    if (kind < 0 || !StartHappening(kind, &incident))
        return;
    // Mutiny, confusion and leak are settled on the spot and leave the fleet's current incident
    // alone; the others are stored to last until AgeIncident ends them.
    switch (incident) {
    case kIncidentMutiny: RunMutiny(persons, count); break;
    case kIncidentConfusion: RunConfusion(persons, count); break;
    case kIncidentLeak: RunLeak(); break;
    default:
        ShockMoodsByIncident(incident, persons, count);
        PlayerData()->SetIncident(incident);
    }
}
