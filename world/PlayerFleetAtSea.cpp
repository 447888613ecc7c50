/*
 * Runs the player's side of a voyage: the crews' fatigue, ship damage and repair, and the life
 * points, health, mood and experience of the people on board. The rules read days at sea, incident
 * and post holders from one fleet record, and mostly weigh a random draw against an officer's
 * skill. People arrive as pairs of person and cabin kind, and the kind decides who strains, rests
 * or earns by a post. UpdatePersonsOnBoard chains four rules per person, the later ones reading
 * what the earlier have just changed. Growth, storm wear and ship recovery test for themselves
 * whether they apply.
 */
#include "world/PlayerFleetAtSea.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/SCabinKind.h"
#include "world/SeaIncidents.h"

#include <algorithm>

namespace {

// The galley is judged by skill 6.
constexpr int kCookSkill = kSkillMarksmanship;

// These values are row numbers of the table in SCabinKind.cpp, so moving a row there means
// changing them here.
enum CabinKindUsed : int {
    kCabinDeck = 2,
    kCabinCaptain = 5,
    kCabinPrivate = 12,
    kCabinCarpentry = 13,
    kCabinInfirmary = 14,
    kCabinRecreation = 16,
};

constexpr int kAllOnBoard = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListForceMembers |
                            kListShipCaptains;
constexpr int kFullFatigue = 100;
constexpr int kFigureheadOfCalm = 6;
constexpr int kPolarNorth = 2777;
constexpr int kPolarSouth = 17222;
constexpr int kDamagedState = 0;

// The stock sailor's cry when the crew is worn out and starving.
constexpr int kWornOutMessage = 668;
constexpr SpeakerKindTable kFlagshipRecoveredLines = {643, 644, 645, 646, 647, 648, 649, 650, -1};
constexpr SpeakerKindTable kShipRecoveredLines = {651, 652, 653, 654, 655, 656, 657, 658, -1};

// The day's drift of moods 0-4 by random(10); 7 leaves the mood.
constexpr uint8_t kMoodDrift[5][10] = {
    {4, 3, 2, 1, 7, 7, 7, 7, 7, 7}, {3, 7, 7, 7, 7, 7, 7, 7, 7, 2}, {3, 7, 7, 7, 7, 7, 7, 7, 7, 0},
    {4, 7, 7, 7, 7, 7, 7, 7, 7, 2}, {3, 3, 7, 7, 7, 7, 7, 7, 7, 3},
};
constexpr int kNoMoodChange = 7;

// The growth of a post every third day at sea: A = c·a1/a2 − a3 when a1 > 0,
// B = c·b1/b2 − b3 when b1 > 0, c the days at sea.
struct SPostGrowth {
    int a1, a2, a3, b1, b2, b3;
};
constexpr SPostGrowth kPostGrowth[kLastPost + 1] = {
    {1, 1, 0, 4, 1, 1}, {1, 1, 1, 3, 1, 2}, {0, 1, 0, 7, 2, 0}, {0, 1, 0, 3, 1, 1},
    {0, 1, 0, 5, 1, 4}, {4, 1, 3, 1, 1, 1}, {3, 1, 2, 2, 1, 1}, {2, 1, 0, 2, 1, 0},
    {2, 1, 1, 1, 1, 0}, {3, 2, 0, 3, 2, 1}, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 3, 1, 1},
    {3, 1, 2, 2, 1, 2}, {2, 1, 2, 1, 1, 1}, {4, 1, 3, 1, 1, 1}, {7, 1, 3, 0, 1, 0},
};

CPlayerFleetData* PlayerData()
{
    return GetFleetElement()->GetPlayerFleetData();
}

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

int PostSkill(int post, int skill)
{
    return PlayerData()->GetPostSkill(post, skill, 0);
}

// The chance is skill in 500: 100 succeeds one time in five, 0 or less never, 500 or more always.
int Chance500(int skill)
{
    return GetRandom(500) < skill;
}

int IsResting(int kind)
{
    return kind == kNoCabinKind || kind == kCabinPrivate;
}

uint32_t Positive(int n)
{
    return n > 0 ? uint32_t(n) : 0;
}

} // namespace

int ListPersonsOnBoard(SPersonKind* out)
{
    return PlayerData()->ListPersonPairs(kAllOnBoard, out);
}

// Gathers one change m from the voyage, the officers, shortfalls, incident, latitude, oars and
// rest, then applies it once. m can end below zero, in which case the day lowers the sum handed to
// AddFatigue.
void AddFatigueAtSea(CFleet& fleet, const int shortfall[2])
{
    CPlayerFleetData* data = PlayerData();
    int d = data->GetDaysAtSea();
    // The figurehead replaces the days by a draw from 0 to d - 1, so a long voyage may count as a
    // short one for today.
    if (fleet.HasFigurehead(kFigureheadOfCalm))
        d = GetRandom(d);
    int m = 0;
    // The chance to tire is the days in ten, certain from day 10 on, unless the first mate and
    // captain prevent it. The missionary's success then holds the gain to 1 instead of 1 or 2.
    if (GetRandom(10) < d &&
        !Chance500(PostSkill(kPostFirstMate, kSkillPersuasion) / 2 + PostSkill(kPostCaptain, kSkillLeadership) / 2))
        m = Chance500(PostSkill(kPostMissionary, kSkillPersuasion)) ? 1 : 1 + GetRandom(2);
    if (Chance500(PostSkill(kPostCook, kCookSkill) / 2 + PostSkill(kPostDoctor, kSkillObservation) / 2))
        --m;
    // One shortfall adds 1, but both together add 3, since the last term counts them once more.
    m += (shortfall[0] > 0) + (shortfall[1] > 0) + (shortfall[0] > 0 && shortfall[1] > 0);
    switch (data->GetIncident()) {
    case kIncidentScurvy:
    case kIncidentSiren:
    case kIncidentEpidemic: m += 2; break;
    case kIncidentStorm:
    case kIncidentBlizzard:
    case kIncidentFoam:
    case kIncidentWhirlwind:
    case kIncidentMaelstrom: m += 1; break;
    case kIncidentMermaid: m -= 1; break;
    }
    const int y = fleet.GetExactPosition().y;
    if (y <= kPolarNorth || y >= kPolarSouth)
        ++m;
    // The rowing draw grows with the share of ships under oars. If the whole fleet has them, the
    // draw is 0 to 34 and, rounded to tens, adds 0 to 3.
    int ships = 0;
    const int oarShips = fleet.CountOarShips(&ships);
    // A fleet without ships works no oars (and the share would divide by 0).
    if (fleet.IsRowing() && ships > 0)
        m += (GetRandom(oarShips * 35 / ships) + 5) / 10;
    int rested[kFlagshipCabins];
    if (data->ListPersonsInCabinKind(kCabinRecreation, rested) > 0)
        m -= GetRandom(2);

    // The old value is kept so that the cry comes only on the day fatigue reaches 100, not on each
    // day it stays there.
    const int before = fleet.GetFatigue();
    fleet.AddFatigue(m);
    int provisions[2];
    fleet.GetProvisions(provisions);
    if (before < kFullFatigue && fleet.GetFatigue() == kFullFatigue && provisions[0] < 1 && provisions[1] < 1)
        ShowWorldSpeakerMessage(fleet.GetDefaultSpeakerPerson(), kWornOutMessage);
    if (fleet.GetFatigue() != kFullFatigue)
        return;
    // Percentage of the crew that remains: a doctor's skill of 200 gives 94, so 50 sailors become
    // 47. From skill 500 nobody is lost. The division rounds down, so below 100 a ship with any
    // crew loses at least one.
    const int k = PostSkill(kPostDoctor, kSkillObservation) / 50 + 90;
    if (k >= 100)
        return;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (CShipObject* o = fleet.GetShipPlace(p)->GetShipObject())
            o->SetCrew(o->GetCrew() * k / 100);
}

void RepairByShipwright(CFleet& fleet)
{
    CPerson* wright = PlayerData()->GetPostHolder(kPostShipwright);
    if (!wright)
        return;
    // Skill 200 draws from 0 to 349 and so mends 0 to 3 points; a 0 skips the loop and the day
    // passes without repair.
    const int f = GetRandom(wright->GetSkillIn(kSkillSurveying, kCabinCarpentry) + 150) / 100;
    bool mended = false;
    for (int p = 0; p < kFleetShipPlaces && f > 0; ++p)
        if (CShipObject* o = fleet.GetShipPlace(p)->GetShipObject())
            if (o->GetDurability() < o->GetMaxDurability()) {
                // Each damaged ship gets the full f; it is not shared out among them.
                o->AddDurability(f);
                mended = true;
            }
    // Experience is paid once per day, however many ships were mended: f = 2 gives 80 and 80, f =
    // 3 gives 120 and 180.
    if (mended)
        wright->AddExperience(uint32_t(40 * f), uint32_t(20 * f * f), 1);
}

int GetLifeModifier(int incident)
{
    switch (incident) {
    case kIncidentScurvy:
    case kIncidentEpidemic: return -2;
    case kIncidentStorm:
    case kIncidentBlizzard: return -3;
    }
    return 0;
}

// Sums the incident's modifier, natural recovery, illness and the effect of the cabin into one
// change. A healthy person in a private cabin on a day without incident gains 2 + 2 = 4.
void ChangeLifeOnBoard(CPerson& person, int kind, int modifier, int incident)
{
    int change = modifier;
    const int health = person.GetHealth();
    // Natural recovery needs a day without incident, while illness below costs its point on any
    // day.
    if (incident == kNoIncident)
        change += health == kHealthy ? 2 : health == kTired || health == kLightlyWounded ? 1 : 0;
    if (health == kIll)
        --change;
    if (kind == kCabinDeck) {
        // Deck work costs more the fuller the life points are. With vitality 300 and 100 points
        // left the range is 3, a loss of 0 to 2; a range of 1 or less costs nothing.
        const int range = 5 - (person.GetSkillIn(kSkillVitality, kind) - person.GetLifePoints()) / 100;
        if (range > 1)
            change -= GetRandom(range);
    } else if (kind == kCabinPrivate) {
        change += 2;
    } else if (kind == kCabinRecreation || kind == kNoCabinKind) {
        change += 1;
    }
    person.ChangeLifePoints(change);
}

// Moves the person at most one row of the table per call, by his own strength or else by the
// doctor's draw.
void UpdateHealthOnBoard(CPerson& person, CPerson* doctor, int doctorSkill, int kind)
{
    const int most = person.GetSkillBase(kSkillVitality, 0);
    const int lp = person.GetLifePoints();
    const bool resting = IsResting(kind);
    // Above the share of the most the person heals by himself; else, resting,
    // the doctor may cure him with the draw against (lp + skill) / divisor.
    struct SCure {
        int from, to, percent, divisor;
        uint32_t a, b;
    };
    // A divisor of 0 means the doctor has no part in it, and a percentage of -1 means the illness
    // never passes by itself. The last two numbers are the doctor's experience for a cure.
    static constexpr SCure kCures[] = {
        {kTired, kHealthy, 95, 0, 0, 0},
        {kLightlyWounded, kHealthy, 95, 2, 10, 10},
        {kSeriouslyWounded, kLightlyWounded, 70, 3, 100, 50},
        {kDying, kSeriouslyWounded, 40, 4, 250, 250},
        {kIll, kHealthy, -1, 3, 50, 100},
    };
    for (const SCure& c : kCures) {
        if (person.GetHealth() != c.from)
            continue;
        if (c.percent >= 0 && lp * 100 > most * c.percent) {
            // Own healing comes first and brings the doctor no experience. Without a doctor his
            // skill is 0, yet a resting person keeps a chance from his life points: 150 points,
            // seriously wounded, give 50 in 500.
            person.SetHealth(c.to);
        } else if (c.divisor > 0 && resting && GetRandom(500) < (lp + doctorSkill) / c.divisor) {
            person.SetHealth(c.to);
            if (doctor)
                doctor->AddExperience(c.a, c.b, 1);
        }
        return;
    }
}

// Runs after healing, so someone just cured of illness with few life points can fall back on the
// same day.
void WorsenHealthOnBoard(CPerson& person, int kind, int incident)
{
    const int most = person.GetSkillBase(kSkillVitality, 0);
    const int lp = person.GetLifePoints();
    if (person.GetHealth() == kHealthy) {
        // With a vitality of 200 the right side is at most 179, so only life points below that,
        // about nine tenths, are at risk.
        if (lp < GetRandom(most) - most / 10)
            person.SetHealth(incident == kIncidentScurvy || incident == kIncidentEpidemic ? kIll : kTired);
    } else if (person.GetHealth() == kSeriouslyWounded && !IsResting(kind)) {
        // The same draw with half taken off: at vitality 200 only someone below 99 points can sink
        // to dying, and rest rules it out.
        if (lp < GetRandom(most) - most / 2)
            person.SetHealth(kDying);
    }
}

void UpdateMoodOnBoard(CPerson& person, int kind, CPerson* captain, int captainSkill, int missionarySkill)
{
    const int mood = person.GetMood();
    const bool inRoom = kind == kCabinPrivate || kind == kCabinRecreation;
    // Outside the private and recreation cabins these moods only drift by the table and the call
    // ends here. The rules below are therefore for people in those rooms and for moods outside
    // this range, such as confusion.
    if (!inRoom && mood >= kMoodElated && mood <= kMoodIrritated) {
        const int to = kMoodDrift[mood][GetRandom(10)];
        if (to != kNoMoodChange)
            person.SetMood(to);
        return;
    }
    // A captain's skill of 200 and a spirit of 60 give 100 + 120, or 220 in 500. On failure the
    // confused person goes on to the irritation tests.
    if (mood == kMoodConfused && GetRandom(500) < captainSkill / 2 + 2 * person.GetAttribute(kSpirit)) {
        person.SetMood(kMoodNormal);
        if (captain)
            captain->AddExperience(10, 10, 1);
        return;
    }
    const int calm = (captainSkill + missionarySkill) / 2;
    const int most = person.GetSkillBase(kSkillVitality, 0);
    // Tired people below nine tenths of their vitality turn irritable one time in five, and then
    // only if the draw beats the average skill of captain and missionary.
    if (person.GetHealth() == kTired && person.GetLifePoints() * 10 < most * 9 && GetRandom(5) == 0 &&
        GetRandom(500) > calm)
        person.SetMood(kMoodIrritated);
    else if (kind == kCabinDeck && GetRandom(500) > calm && GetRandom(100) < person.GetLevel())
        person.SetMood(kMoodIrritated);
}

// Officers are looked up once for the whole list, and an empty post counts as skill 0. The order
// matters: health is judged on the day's new life points, and mood on the new health.
void UpdatePersonsOnBoard(const SPersonKind* persons, int count, int incident)
{
    CPlayerFleetData* data = PlayerData();
    CPerson* doctor = data->GetPostHolder(kPostDoctor);
    const int doctorSkill = doctor ? doctor->GetSkillIn(kSkillObservation, kCabinInfirmary) : 0;
    CPerson* captain = data->GetPostHolder(kPostCaptain);
    const int captainSkill = captain ? captain->GetSkillIn(kSkillLeadership, kCabinCaptain) : 0;
    const int missionarySkill = PostSkill(kPostMissionary, kSkillPersuasion);
    const int modifier = GetLifeModifier(incident);
    for (int i = 0; i < count; ++i) {
        CPerson* person = GetPersonElement()->GetPerson(persons[i].person);
        if (!person || !person->IsInUse())
            continue;
        ChangeLifeOnBoard(*person, persons[i].kind, modifier, incident);
        UpdateHealthOnBoard(*person, doctor, doctorSkill, persons[i].kind);
        WorsenHealthOnBoard(*person, persons[i].kind, incident);
        UpdateMoodOnBoard(*person, persons[i].kind, captain, captainSkill, missionarySkill);
    }
}

// Does nothing without days at sea, in port or at anchor. It doesn't count the days between calls;
// the caller keeps that rhythm.
void GrowOfficersAtSea()
{
    const CFleet* fleet = PlayerFleet();
    CPlayerFleetData* data = PlayerData();
    const int c = data->GetDaysAtSea();
    if (!fleet || !fleet->IsAtSea() || data->TestFlag(CPlayerFleetData::kFlagAtAnchor) || c <= 0)
        return;
    SPersonKind persons[kPlayerSideListMax];
    const int n = data->ListPersonPairs(kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons |
                                            kListForceMembers,
                                        persons);
    // The captains of the other ships grow by their own rule below; the
    // list of the force's members would name them once more.
    auto captains = [&](int person) {
        for (int p = 1; p < kFleetShipPlaces; ++p)
            if (fleet->GetPlaceCaptainIndex(p) == person)
                return true;
        // Only asked for people listed without a cabin; someone listed with a cabin still earns by
        // it here.
        return false;
    };
    for (int i = 0; i < n; ++i) {
        CPerson* person = GetPersonElement()->GetPerson(persons[i].person);
        if (!person || (persons[i].kind == kNoCabinKind && captains(persons[i].person)))
            continue;
        const int post = GetPostOfCabinKind(persons[i].kind);
        int a = 0, b = 0;
        if (post >= 0 && post <= kLastPost) {
            // On day 10, post 0 earns 10 x 1 - 0 = 10 and 10 x 4 - 1 = 39. A zero a1 or b1
            // switches that half off.
            const SPostGrowth& g = kPostGrowth[post];
            a = g.a1 > 0 ? c * g.a1 / g.a2 - g.a3 : 0;
            b = g.b1 > 0 ? c * g.b1 / g.b2 - g.b3 : 0;
        } else {
            // Without a post the gain is chance: on day 10 each half is 0 to 4.
            a = GetRandom(c) / 2;
            b = GetRandom(c) / 2;
        }
        if (a > 0 || b > 0)
            person->AddExperience(Positive(a), Positive(b), 1);
    }
    // Place 0, the flagship, is left out. On day 10 a captain earns 19 and 38; c is at least 1
    // here, so neither figure can go negative.
    for (int p = 1; p < kFleetShipPlaces; ++p) {
        CPerson* captain = fleet->GetPlaceCaptain(p);
        if (captain && captain->IsInPlayerForce())
            captain->AddExperience(uint32_t(2 * c - 1), uint32_t(4 * c - 2), 1);
    }
}

void WearShipsInStorm()
{
    CFleet* fleet = PlayerFleet();
    const CPlayerFleetData* data = PlayerData();
    const int incident = data->GetIncident();
    if (!fleet || !IsOceanSailing() || (incident != kIncidentStorm && incident != kIncidentBlizzard))
        return;
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        CShipObject* o = fleet->GetShipPlace(p)->GetShipObject();
        if (!o)
            continue;
        // The anchor flag is tested first. It costs 1 point one time in five, the second flag 0 or
        // 1, and neither flag 0 to 3.
        const int wear = data->TestFlag(CPlayerFleetData::kFlagAtAnchor)  ? GetRandom(5) / 4
                         : data->TestFlag(CPlayerFleetData::kFlagFullSail) ? GetRandom(2)
                                                                            : GetRandom(4);
        o->AddDurability(-wear);
    }
}

// Each call first wears a damaged ship by 0 to 2 points and then tries to recover it, so the wear
// falls even on the call that succeeds.
void RecoverDamagedShips()
{
    CFleet* fleet = PlayerFleet();
    if (!fleet || GetWorldHost().GetSceneKind() != CWorldHost::kOceanScene)
        return;
    CPlayerFleetData* data = PlayerData();
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        CMobileShip* mobile = fleet->GetShipPlace(p)->GetMobileShip();
        if (!mobile || !mobile->IsInPlay() || mobile->state != kDamagedState)
            continue;
        mobile->AddDurability(-GetRandom(3));
        CPerson* captain = fleet->GetPlaceCaptain(p);
        // For the flagship the holder of the captain's post lends his leadership in place of the
        // place captain, if there is one.
        const CPerson* commanding = captain;
        if (p == 0 && data->GetPostHolder(kPostCaptain))
            commanding = data->GetPostHolder(kPostCaptain);
        const int leadership = commanding ? commanding->GetSkill(kSkillLeadership) : 0;
        // One in five succeeds regardless of the commander; leadership gives a second chance. At
        // 250 the total is 0.2 + 0.8 x 0.5, or 60 percent.
        if (!(GetRandom(100) < 20 || GetRandom(500) < leadership))
            continue;
        if (p == 0) {
            ShowWorldOfficerLine(kPostDeckHand, kFlagshipRecoveredLines);
            data->GiveMastExperience(20, 0);
            GetPersonElement()->GetPlayerPerson()->AddExperience(20, 0, 1);
        } else {
            ShowWorldSpeakerLine(fleet->GetPlaceSpeaker(p), kShipRecoveredLines, {fleet->GetPlaceShipName(p)});
            if (captain && captain->IsInPlayerForce())
                captain->AddExperience(20, 0, 1);
        }
        mobile->state = CMobileShip::kStateSetUp;
    }
}
