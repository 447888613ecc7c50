/*
 * Conducts a sea battle from its first step to the return to sailing. Start prepares slots, guns,
 * moods and positions; then UpdateGuns, ResolveContact and CheckBattleEnd advance it, each
 * returning nonzero while the battle goes on. Shell hits, rams and boardings change hull, crew and
 * ship state, and a decisive loss leads to WinBattle, LoseBattle, TakeFortTown or
 * EndCreatureBattle. Those set m_ended first, so that one ending runs, then settle the player's
 * fleet, the other fleets and finally call EndBattle. Ship states must survive until loot and
 * settlement have read them, which is why they are reset only there.
 */
#include "sea/CSeaBattle.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "ui/Particle.h"
#include "sea/CSeaLifeScene.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/SCannonType.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kNone = -1;

// Sound effects.
constexpr int kBoardingSound = 3, kSniperSound = 4, kGunSound = 5, kHitSound = 6, kCelebrationSound = 7,
              kVictorySound = 8, kBattleLoopSound = 23, kMissSound = 24, kSinkSound = 26, kRamSound = 27,
              kCreatureLoopSound = 30, kCrewSound = 47, kLootSound = 75;

// Cabin kinds of the flagship.
constexpr int kDeckCabin = 2, kMarineCabin = 7, kArmamentCabin = 8, kStoreCabin = 9;

// Fittings and figureheads.
constexpr int kBowGun = 6, kSternGun = 7, kRam = 8;
// Figurehead 4 adds 2 to the gun power, 8 adds a fifth to the flagship's boarding strength, and 10
// on a ship of the player's side frightens the opponents when the battle starts.
constexpr int kStrongGuns = 4, kBoarders = 8, kTerror = 10;

// Types from 34 up count as creatures. The strength and experience tables are indexed by type - 34
// and clamped to four entries, so types 34 to 37 must stay consecutive and in table order.
constexpr int kFirstCreature = 34, kTakerCreature = 36, kItemCreature = 37, kFleeingCreature = 38;
constexpr int kLongGun = 1;

constexpr SpeakerKindTable kAllyJoinsBattle = {1762, 1763, 1764, kNone, 1765, 1766, 1767, 1768, kNone};
constexpr SpeakerKindTable kElated = {2066, 2067, 2068, 2069, 2070, 2071, 2072, 2073, kNone};
constexpr SpeakerKindTable kVigorous = {2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, kNone};
constexpr SpeakerKindTable kGunsSilenced = {1966, 1967, kNone, kNone, 1968, 1969, 1970, 1971, kNone};
constexpr SpeakerKindTable kEnemySunk = {1981, 1982, 1983, 1984, 1985, 1986, 1987, 1988, kNone};
constexpr SpeakerKindTable kOwnShipSunk = {1972, 1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980};
constexpr SpeakerKindTable kConfusedByWound = {2082, 2083, 2084, 2085, 2086, 2087, 2088, 2089, 2090};
constexpr SpeakerKindTable kWoundedLine = {2091, 2092, 2093, 2094, 2095, 2096, 2097, 2098, 2099};
constexpr SpeakerKindTable kFigureheadTaken = {2291, 2292, 2293, 2294, kNone, 2295, 2296, kNone, kNone};
constexpr SpeakerKindTable kRammed = {2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030};
constexpr SpeakerKindTable kSniperShot = {1769, kNone, 1770, 1771, 1772, 1773, 1774, 1775, kNone};
constexpr SpeakerKindTable kEnemyTaken = {1998, 1999, 2000, 2001, 2002, 2003, 2004, 2005, kNone};
constexpr SpeakerKindTable kOwnCrewLost = {1989, 1990, 1991, 1992, 1993, 1994, 1995, 1996, 1997};
constexpr SpeakerKindTable kCaptainBreaksOff = {2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, kNone};
constexpr SpeakerKindTable kAllyBreaksOff = {2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, kNone};
constexpr SpeakerKindTable kEnemyBreaksOff = {1942, 1943, 1944, 1945, 1946, 1947, 1948, 1949, 1950};
constexpr SpeakerKindTable kWonFlagship = {1920, kNone, 1921, kNone, kNone, 1922, 1923, 1924, kNone};
constexpr SpeakerKindTable kWonFleet = {1907, 1908, kNone, kNone, 1909, 1910, 1911, 1912, 1913};
constexpr SpeakerKindTable kWonFled = {1959, 1960, kNone, kNone, 1961, 1962, 1963, 1964, 1965};
constexpr SpeakerKindTable kLoot = {2047, 2048, 2049, 2050, 2051, 2052, 2053, 2054, 2055};
constexpr SpeakerKindTable kLostFlagship = {1925, 1926, 1927, 1928, 1929, 1930, 1931, kNone, 1932};
constexpr SpeakerKindTable kLostFleet = {1914, kNone, kNone, kNone, 1915, 1916, 1917, 1918, 1919};
constexpr SpeakerKindTable kDefeatAfter = {2056, 2057, 2058, 2059, 2060, 2061, 2062, 2063, 2064};
constexpr SpeakerKindTable kSeparatedLine = {2031, 2032, 2033, 2034, 2035, 2036, 2037, 2038, kNone};
constexpr SpeakerKindTable kAllyLostLine = {2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108};
constexpr SpeakerKindTable kFortTaken = {1901, kNone, 1902, kNone, 1903, 1904, 1905, 1906, kNone};
constexpr SpeakerKindTable kCreatureBeaten = {2109, 2110, kNone, kNone, 2111, 2112, 2113, kNone, 2114};

constexpr int kSuppliesMessage = 318, kGoldMessage = 316, kPrizeMessage = 321;

// The creatures' endings: the egg the keeper and the tamer find on the
// taker's wreck, the treasure left where the other one was.
constexpr int kKeeper = 20, kTamer = 25, kCreatureEgg = 4, kCreatureTreasure = 117, kNoItemPicture = -1;
constexpr int kEggMessage = 332, kEggKeptMessage = 333, kFoundSound = 49;
constexpr ProtagonistTable kEggFirstWords = {2412, 2413, 2415, 2414, 2416, 2417, 2418};
constexpr ProtagonistTable kEggLooked = {2420, 2421, 2422, 2423, 2424, 2425, 2426};
constexpr ProtagonistTable kEggWondered = {2439, 2440, 2441, 2442, 2443, 2444, 2445};
constexpr ProtagonistTable kEggKept = {2429, 2430, 2431, 2432, 2433, 2434, 2435};
constexpr SpeakerKindTable kSomethingAfloat = {2500, 2501, 2502, 2503, 2504, 2505, 2506, kNone, kNone};

// The cabin kinds a wound strikes, by twentieths of GetRandom(100).
constexpr int kWoundKinds[20] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 5, 6, 4, 3, 1, 0, 0, 7, 8, 2, 2};

// The experience creatures give the flagship's persons and captains.
constexpr int kCreatureExperience[4] = {90, 80, 70, 100};

CFleetElement* Fleets() { return GetFleetElement(); }
CMobileShipElement* Mobiles() { return GetMobileShipElement(); }
CPlayerFleetData* FleetData() { return Fleets()->GetPlayerFleetData(); }
CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }

// A null fleet or a missing place gives null, so callers can pass the result of a fleet lookup
// straight in and test once at the end.
CMobileShip* PlaceShip(CFleet* fleet, int place)
{
    CFleetShip* p = fleet ? fleet->GetShipPlace(place) : nullptr;
    return p ? p->GetMobileShip() : nullptr;
}

// The fleet the player's open pirate hunt names, not yet beaten.
int IsHuntedFleet(const CFleet& fleet)
{
    const CRequest* r = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    return r && player && r->GetKind() == kRequestPirateHunt && !(player->GetFlags() & CPlayerPerson::kRequestAccomplished) &&
           fleet.GetCommanderIndex() == r->GetTargetRow();
}

int IsCreature(const CMobileShip& s) { return s.GetType() >= kFirstCreature; }
SWorldPos FinePos(const CMobileShip& s) { return {s.x, s.y}; }
// Distances are compared as squares throughout the battle. A limit set beside this result must be
// squared too.
uint32_t FineDistance2(const CMobileShip& a, const CMobileShip& b) { return GetFineSquaredLength(GetFineDelta(FinePos(a), FinePos(b))); }
// Stricter than IsInPlay: a ship without crew or hull can still be in play, but it must not take
// part in a contact.
int IsFighting(const CMobileShip* s) { return s && s->IsInPlay() && s->crew > 0 && s->durability > 0; }

const char* ShipName(const CMobileShip& s) { return s.GetName(); }

// The fort's anchor, fine units.
SWorldPos FortAnchor(const CTown& town)
{
    // The offset is added in world units before scaling, 24 for a city and 16 for another town, so
    // that the result can be compared with ship and shell positions.
    const int off = town.IsCity() ? 24 : 16;
    return {(town.GetPosition().x + off) * kFineScale, (town.GetPosition().y + off) * kFineScale};
}

CTown* FortTown()
{
    return Mobiles()->fortTown == kNoTown ? nullptr : GetTownElement()->GetTown(Mobiles()->fortTown);
}

// Experience for the side of a ship: on the player's flagship each cabin
// person by his cabin kind (deck, armament, any other), elsewhere the
// captain or commander, the sea creature never. Pool A, without the
// level messages in the middle of a battle.
void GainForShip(const CMobileShip& ship, int deck, int armament, int other, int captain, int skipHero = 0)
{
    // On the flagship the captain's amount is not used, because the persons are paid through their
    // cabins. On other ships the three cabin amounts are not used.
    if (ship.IsPlayerFlagship()) {
        for (int c = 0; c < kFlagshipCabins; ++c) {
            int p = kNoPerson, kind = kNoCabinKind;
            if (!FleetData()->GetCabinAndKind(c, &p, &kind))
                continue;
            CPerson* person = Person(p);
            if (!person || (skipHero && p == GetPlayerPersonIndex()))
                continue;
            person->AddExperience(uint32_t(kind == kDeckCabin ? deck : kind == kArmamentCabin ? armament : other), 0, 0);
        }
        return;
    }
    CPerson* captain_ = ship.GetSpeaker(kPostCaptain);
    if (captain_ && captain_->GetIndex() != CSeaBattle::kSeaCreature)
        captain_->AddExperience(uint32_t(captain), 0, 0);
}

// Every person in the flagship's cabins and every captain of the player's
// fleet.
int ListCrewAndCaptains(int* out)
{
    // The array must hold kFlagshipCabins + kFleetShipPlaces entries. Place 0 is left out of the
    // second loop because the flagship's people come from its cabins, and a captain already listed
    // from a cabin is not added again, so he gets no double experience.
    int n = 0;
    for (int c = 0; c < kFlagshipCabins; ++c) {
        int p = kNoPerson, kind = 0;
        if (FleetData()->GetCabinAndKind(c, &p, &kind) && Person(p))
            out[n++] = p;
    }
    CFleet* fleet = Fleets()->GetFleet(GetHero());
    for (int place = 1; fleet && place < kFleetShipPlaces; ++place)
        if (CMobileShip* s = PlaceShip(fleet, place); s && s->IsInUse())
            if (CPerson* captain = s->GetSpeaker(kPostCaptain); captain && std::find(out, out + n, captain->GetIndex()) == out + n)
                out[n++] = captain->GetIndex();
    return n;
}

// The encounter place's fleet flagship.
CMobileShip* FlagshipOf(int fleet) { return PlaceShip(Fleets()->GetFleet(fleet), 0); }

// A ship without an encounter slot counts as absent, so it matches neither the opponent nor the
// player's side.
int SideOf(const CMobileShip& s)
{
    const SEncounterSlot* slot = s.GetEncounterSlot();
    return slot ? int(slot->side) : int(SEncounterSlot::kAbsent);
}

// The strength of a commander or captain in boarding.
int BoarderStrength(const CPerson* p, const CFleet* fleet)
{
    // Fatigue scales the skill down and the draw adds 1 to 3. Skill 300 at fatigue 50 gives 300 *
    // 150 / 2000 = 22, so 23 to 25. With no person the strength is 1 to 3.
    const int sword = p ? p->GetSkill(kSkillSwordsmanship) : 0;
    const int fatigue = fleet ? fleet->GetFatigue() : 0;
    return sword * (200 - fatigue) / 2000 + GetRandom(3) + 1;
}

// The player's flagship's boarders: the two best marines, the deck.
int FlagshipBoarderStrength(const CMobileShip& a)
{
    int persons[kFlagshipCabins];
    // m1 of -1 means that no marine able to fight was found, which is different from one with
    // skill 0. Skills 200, 350, 250 in this order leave m1 = 350 and m2 = 250: the old best moves
    // down to second, and 250 then replaces 200.
    int m1 = -1, m2 = 0;
    const int n = FleetData()->ListPersonsInCabinKind(kMarineCabin, persons);
    for (int i = 0; i < n; ++i) {
        const CPerson* p = Person(persons[i]);
        if (!p || p->GetLifePoints() <= 0)
            continue;
        const int s = p->GetSkill(kSkillSwordsmanship);
        if (s > m1) {
            m2 = std::max(m1, 0);
            m1 = s;
        } else if (s > m2) {
            m2 = s;
        }
    }
    int s2 = 0;
    const int d = FleetData()->ListPersonsInCabinKind(kDeckCabin, persons);
    for (int i = 0; i < d; ++i)
        if (const CPerson* p = Person(persons[i]))
            s2 += p->GetSkill(kSkillSwordsmanship);
    const CFleet* fleet = Fleets()->GetFleet(GetHero());
    const int dd = 200 - (fleet ? fleet->GetFatigue() : 0);
    // The best marine weighs more than the rest, with a divisor of 1200 against 2000. For m1 =
    // 300, m2 = 200, deck skills of 400 and no fatigue, c is 600 * 200 / 2000 = 60 and the
    // strength 60 + 50 + 1 plus 0 to 2, so 111 to 113.
    const int c = (m2 + s2) * dd / 2000;
    int strength;
    if (m1 >= 0) {
        strength = c + GetRandom(3) + dd * m1 / 1200 + 1;
    } else {
        // Without a marine the hero fights in his place, at the weaker divisor of 2000.
        const CPerson* hero = Person(GetPlayerPersonIndex());
        strength = (hero ? hero->GetSkill(kSkillSwordsmanship) : 0) * dd / 2000 + GetRandom(3) + c + 1;
    }
    if (a.GetFigurehead() == kBoarders)
        strength += strength / 5;
    return strength;
}

// The duel's champion: the best marine with life points, else the best on
// deck, else the hero.
int PickChampion()
{
    // The deck is looked at only when no marine qualifies, so a weak marine goes before a strong
    // deck hand. Starting bestSkill at -1 lets a person of skill 0 be chosen, and the strict
    // comparison keeps the first listed on a tie.
    for (int kind : {kMarineCabin, kDeckCabin}) {
        int persons[kFlagshipCabins];
        const int n = FleetData()->ListPersonsInCabinKind(kind, persons);
        int best = kNoPerson, bestSkill = -1;
        for (int i = 0; i < n; ++i) {
            const CPerson* p = Person(persons[i]);
            if (p && p->GetLifePoints() > 0 && p->GetSkill(kSkillSwordsmanship) > bestSkill) {
                best = persons[i];
                bestSkill = p->GetSkill(kSkillSwordsmanship);
            }
        }
        if (best != kNoPerson)
            return best;
    }
    return GetPlayerPersonIndex();
}

// The share of the crew lost when its side loses a duel. Leadership 300 with 50 men costs 200 * 50
// / 500 = 20; 500 or more costs nobody, and a missing leader costs the whole crew.
int LeadershipLoss(const CPerson* leader, int crew)
{
    const int lead = leader ? leader->GetSkill(kSkillLeadership) : 0;
    return std::min(crew, std::max(0, (500 - lead) * crew / 500));
}

// The state and the gun change together, since a gun left loading on a ship out of the battle
// would still be visited by UpdateGuns.
void SilenceShip(CMobileShip& s, uint8_t state)
{
    s.state = state;
    if (CBattleGun* g = s.GetGun())
        g->Clear();
}

} // namespace

// ---- figures

int GetHitRadius(const CMobileShip& ship)
{
    // These are squared reaches, not lengths: 81, 100 and 121 stand for 9, 10 and 11 fine units.
    // LandShell compares them directly with a squared distance.
    switch (ship.GetSizeClass()) {
    case 1:
        return 100;
    case 2:
        return 121;
    default:
        return 81;
    }
}

int GetShipGunRange(int gunType, int marksmanship)
{
    // Skill changes the range in steps rather than smoothly. A gunner of 100 gets the base less
    // 12, one of 150 the base plus 2, one of 300 plus 4, and one of 301 already plus 10.
    const int r = GetCannonRange(gunType);
    if (marksmanship <= 100)
        return r - 12;
    if (marksmanship <= 300)
        return r + marksmanship / 75;
    return r + marksmanship / 30;
}

int GetFortGunRange(int armament)
{
    // The armament counts as a gunner's marksmanship of a twentieth of it.
    const int r = GetCannonRange(kLongGun);
    // An armament of 1999 gives m = 99 and the short range, while 2000 gives 100 and the base plus
    // 1. From 6020 on m is 301 and the last step applies, the base plus 10.
    const int m = armament / 20;
    if (m < 100)
        return r - 12;
    if (m <= 300)
        return r + (m + 1) / 75;
    return r + (m + 1) / 30;
}

// The bearing is relative to the bow, in 256ths of a circle. The result -1 says that no gun bears
// on the target, so the caller can try another one; it must be kept apart from a power of 0.
int GetBroadsideShot(const CMobileShip& ship, int bearing)
{
    const int type = ship.GetGunType();
    int power = type == kNoGuns ? 0 : GetGunPower(type);
    if (ship.GetFigurehead() == kStrongGuns)
        power += 2;
    if (bearing < 32 || bearing > 224)
        return ship.HasFitting(kBowGun) ? power : -1;
    if (bearing >= 97 && bearing <= 159)
        return ship.HasFitting(kSternGun) ? power : -1;
    // Each armament cabin adds three times the power to the broadside. Power 10 with two cabins
    // gives 10 * 7 = 70, and with the strong guns' figurehead 12 * 7 = 84. Bow and stern guns get
    // no such multiple.
    return power * (3 * ship.CountCabins(kArmamentCabin) + 1);
}

// Each of the twenty entries covers five draws, so a kind listed twice, such as 0 or 2, is struck
// in ten cases of a hundred. A draw of 73 reads entry 14, which is kind 0. Draws outside 0 to 99
// are clamped before the division.
int GetWoundCabinKind(int draw) { return kWoundKinds[std::clamp(draw, 0, 99) / 5]; }

// ---- the start

void CSeaBattle::Start(int battleFleet, const SBattleMessage* message, int wasInBattle)
{
    CFleet* player = Fleets()->GetFleet(GetHero());
    const SWorldPos here = player ? player->GetPosition() : SWorldPos{};
    // An ally of the player's force very near joins.
    if (m_enemyFleet != kFortFleet) {
        // Proximity class 0 to the player is required, and a fleet on the retreat is passed over.
        for (int f = 0; f < kFleetCount; ++f) {
            CFleet* fleet = Fleets()->GetFleet(f);
            if (f == GetHero() || !fleet->IsInUse() || !fleet->IsPlayerForceFleet() || fleet->GetMission() == kMissionRetreat)
                continue;
            if (GetProximityClass(here, fleet->GetPosition()) != 0)
                continue;
            if (Fleets()->JoinEncounter(f, SEncounterSlot::kPlayerSide, 0)) {
                const CPerson* commander = fleet->GetCommander();
                ShowWorldOfficerLine(kPostFirstMate, kAllyJoinsBattle, {commander ? commander->GetFirstName() : ""});
            }
            // The search ends with the first ally near enough, whether or not JoinEncounter took
            // it, so at most one fleet is added here.
            break;
        }
    }
    // Slots that still name a fleet but are marked absent are emptied, so that later loops over
    // the places do not meet them. Place 0 is left alone.
    for (int place = 1; place < kEncounterPlaces; ++place)
        if (SEncounterSlot* slot = Fleets()->GetEncounterSlot(place); slot && slot->IsAbsent() && !slot->IsEmpty())
            Fleets()->ClearEncounterSlot(place);
    if (message && message->table) {
        // The particle depends on how the sentence uses the name: the table that begins with
        // message 2655 needs the object particle, the others the subject particle.
        const int particle = (*message->table)[0] == 2655 ? kParticleObject : kParticleSubject;
        ShowWorldOfficerLine(kPostLookout, *message->table, {message->text1, message->text2, SMessageArg::Particle(particle)});
    }
    // Moods at the start, seldom.
    int persons[kFlagshipCabins + kFleetShipPlaces];
    const int n = ListCrewAndCaptains(persons);
    for (int i = 0; i < n; ++i) {
        CPerson* p = Person(persons[i]);
        // Four person indices are exempt, and everyone else has one chance in a hundred. A person
        // drawn whose type is none of 2, 3, 4 and 6 keeps his mood.
        if (!p || persons[i] == 27 || persons[i] == 32 || persons[i] == 34 || persons[i] == 38 || GetRandom(100) != 0)
            continue;
        const int type = p->GetPersonType();
        if (type == 2 || type == 3) {
            p->SetMood(kMoodElated);
            ShowWorldSpeakerLine(p, kElated);
        } else if (type == 4 || type == 6) {
            p->SetMood(kMoodVigorous);
            ShowWorldSpeakerLine(p, kVigorous);
        }
    }
    int deck[kFlagshipCabins];
    for (int i = 0, d = FleetData()->ListPersonsInCabinKind(kDeckCabin, deck); i < d; ++i)
        if (CPerson* p = Person(deck[i]))
            p->AddExperience(5, 5, 0);

    // The battle fleet leads the player's side and may be an ally's. Its flagship is later the
    // centre from which distances are judged, and its loss ends the battle.
    Mobiles()->battleFleet = uint8_t(battleFleet);
    m_scene.PlaySound(kBattleLoopSound, 2);
    int terror = 0, creature = 0;
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* s = Mobiles()->GetShip(i);
        if (!s->IsInUse())
            continue;
        if (!IsCreature(*s)) {
            s->GetGun()->StartReload();
            if (s->IsPlayerSideShip() && s->GetFigurehead() == kTerror)
                terror = 1;
        } else {
            // A creature anywhere cancels the terror below. Among the creatures the fleeing one
            // alone has its gun loaded here.
            creature = 1;
            if (s->GetType() == kFleeingCreature)
                s->GetGun()->StartReload();
        }
        // The mark allows one try at ramming. ResolveContact takes it away at that try and
        // EndBattle removes what is left.
        s->secondState |= CMobileShip::kRamReady;
    }
    // The terror of the figurehead, which creatures do not know.
    if (terror && !creature) {
        // Each fleet on the opponents' side gets a confused commander, loses a tenth of every crew
        // in play, and may decide to flee.
        for (int place = 0; place < kEncounterPlaces; ++place) {
            const SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
            CFleet* fleet = slot && slot->IsOpponentSide() ? Fleets()->GetFleet(slot->fleet) : nullptr;
            if (!fleet)
                continue;
            if (CPerson* commander = fleet->GetCommander())
                commander->SetMood(kMoodConfused);
            // Read before the game marked this battle: a fleet surprised.
            const int flee = !wasInBattle && GetRandom(5) == 0;
            // The flight is drawn once for the fleet, not for each ship, so its ships break off
            // together. A fleet flees in one case of five, and not at all when the game was
            // already in battle before this start.
            for (int k = 0; k < kFleetShipPlaces; ++k)
                if (CMobileShip* s = PlaceShip(fleet, k); s && s->IsInPlay()) {
                    // The division rounds down: 45 men lose 4, and a crew below 10 loses nobody.
                    s->SetCrew(s->crew - s->crew / 10);
                    if (flee)
                        s->secondState |= CMobileShip::kBreakingOff;
                }
        }
    }
    FleetData()->ClearIncident();
    FleetData()->SetFlag(CPlayerFleetData::kFlagVoyageCheck, 0);
    // A battle in the very step of the departure finds the fleets crowded together at the port, so
    // PlaceFleets is told to spread them.
    PlaceFleets(GetWorld()->GetStepCount() == FleetData()->GetDepartureTime());
}

void CSeaBattle::PlaceFleets(int departureMark)
{
    const COceanMapData& grid = m_scene.GetMapGrid();
    CFleet* player = Fleets()->GetFleet(GetHero());
    for (int place = 0; place < kEncounterPlaces; ++place) {
        const SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
        CFleet* fleet = slot && !slot->IsEmpty() ? Fleets()->GetFleet(slot->fleet) : nullptr;
        if (!fleet)
            continue;
        // Without a player fleet the distance is set to 99 on both axes, which rules out the
        // spreading below and leaves the simple move onto water.
        const SWorldPos d = player ? GetAbsDelta(fleet->GetPosition(), player->GetPosition()) : SWorldPos{99, 99};
        if (departureMark && slot->fleet != GetHero() && d.x <= 10 && d.y <= 10) {
            SWorldPos cell;
            grid.FindFreeCellToward(fleet->GetPosition(), &cell, GetRandom(8), 2);
            fleet->m_position = cell;
            SAngle heading;
            fleet->GetHeading(&heading);
            // All ships of the fleet start on the same point. The whole track is filled with it as
            // well, so that no older position remains in the track to disagree with the new place.
            const STrackEntry entry{heading, cell.x * kFineScale, cell.y * kFineScale};
            for (int k = 0; k < kFleetShipPlaces; ++k)
                if (CMobileShip* s = PlaceShip(fleet, k)) {
                    s->x = entry.x;
                    s->y = entry.y;
                }
            Mobiles()->FillTrack(place, entry);
            continue;
        }
        for (int k = 0; k < kFleetShipPlaces; ++k)
            if (CMobileShip* s = PlaceShip(fleet, k)) {
                SWorldPos p = FinePos(*s);
                grid.SnapToWater(&p);
                s->x = p.x;
                s->y = p.y;
            }
        STrackEntry* track = Mobiles()->GetTrackRef(place);
        // The track is corrected along with the ships, because its entries are positions too and
        // could otherwise still lie on land.
        for (int e = 0; track && e < CMobileShipElement::kTrackLength; ++e) {
            SWorldPos p{track[e].x, track[e].y};
            grid.SnapToWater(&p);
            track[e].x = p.x;
            track[e].y = p.y;
        }
    }
}

// ---- guns and shells

int CSeaBattle::IsOver() const { return m_ended; }

// Guns are handled before shells, so a shell fired in this step also makes its first move in it.
// Both loops test IsOver on every turn, because a landing shell can sink a flagship and end the
// battle halfway through.
int CSeaBattle::UpdateGuns()
{
    if (!Mobiles()->IsBattleActive())
        return !IsOver();
    for (int g = 0; g < kBattleGunCount && !IsOver(); ++g) {
        CBattleGun* gun = Mobiles()->GetGun(g);
        if (gun->IsIdle())
            continue;
        // Loading and firing take separate steps: a gun that becomes ready now looks for a target
        // at the next call at the earliest.
        if (!gun->IsReady()) {
            gun->AdvanceReload();
            continue;
        }
        const int fired = g == CMobileShipElement::kFortGunSlot ? FireFortGun() : FireShipGun(g);
        if (fired && !m_scene.IsSoundPlaying(kGunSound))
            m_scene.PlaySound(kGunSound, 0);
    }
    for (int i = 0; i < kShellCount && !IsOver(); ++i) {
        CShell* shell = Mobiles()->GetShell(i);
        if (shell->IsFree())
            continue;
        shell->Step();
        // The test is for equality, so a shell strikes once. If its frames run on past the
        // landing, the later ones do no further damage.
        if (!shell->IsFree() && shell->frame == shell->flightFrames)
            LandShell(*shell);
    }
    return !IsOver();
}

// The gun index is also the ship's index, and index / 5 is its encounter place, five ships to a
// fleet. Ship 7, for example, belongs to place 1.
int CSeaBattle::FireShipGun(int index)
{
    CMobileShip* ship = Mobiles()->GetShip(index);
    if (!ship || !ship->IsInPlay())
        return 0;
    const int range = GetShipGunRange(ship->GetGunType(), ship->GetPersonSkill(kPostGunner, kSkillMarksmanship));
    // A negative range is raised to 0 before it is squared. Otherwise a range of -12 would count
    // as a reach of 12.
    const uint32_t r2 = uint32_t(std::max(range, 0) * std::max(range, 0));
    // The answer has three values: -1 when this target cannot be fired at, so the next is tried; 0
    // when no shell is free, which stops the search since no other target could be served either;
    // 1 when a shell is on its way.
    auto shoot = [&](const SWorldPos& to) {
        const SWorldPos d = GetFineDelta(FinePos(*ship), to);
        const uint32_t d2 = GetFineSquaredLength(d);
        // Targets nearer than 30 fine units, 900 squared, are too close for guns as well as those
        // beyond the range.
        if (d2 < 900 || d2 > r2)
            return -1;
        // The mask keeps the difference within the circle. A target at heading 10 seen from a ship
        // heading 250 gives -240 & 255 = 16, which lies in the bow arc.
        const int bearing = (GetFineVectorHeading(d).value - ship->heading.value) & 255;
        const int shot = GetBroadsideShot(*ship, bearing);
        if (shot < 0)
            return -1;
        CShell* shell = Mobiles()->FindFreeShell();
        if (!shell)
            return 0;
        // A shot of 84 becomes a shell of 42 or 43: the draw adds 0 to 2 before halving. The aim
        // is fixed at launch, so a ship that moves on can escape it.
        shell->Launch(index, (shot + GetRandom(3)) / 2, FinePos(*ship), to);
        GainForShip(*ship, 10, 20, 5, 5);
        return 1;
    };
    // The first target in range is fired at, the fort first.
    if (CTown* town = FortTown(); town && ship->IsPlayerSideShip())
        if (const int r = shoot(FortAnchor(*town)); r >= 0)
            return r;
    // Targets are tried in index order, not by distance, so a nearer ship with a higher index has
    // to wait.
    for (int t = 0; t < kMobileShipCount; ++t) {
        CMobileShip* target = Mobiles()->GetShip(t);
        if (t == index || !target->IsInPlay() || !Fleets()->AreSlotsHostile(index / 5, t / 5))
            continue;
        if (const int r = shoot(FinePos(*target)); r >= 0)
            return r;
    }
    return 0;
}

int CSeaBattle::FireFortGun()
{
    CTown* town = FortTown();
    if (!town)
        return 0;
    const int armament = town->GetLevel(1);
    const int range = GetFortGunRange(armament);
    const uint32_t r2 = uint32_t(std::max(range, 0) * std::max(range, 0));
    const SWorldPos from = FortAnchor(*town);
    for (int t = 0; t < kMobileShipCount; ++t) {
        CMobileShip* target = Mobiles()->GetShip(t);
        // The fort fires at ships of the player's side and at nobody else.
        if (!target->IsInPlay() || !target->IsPlayerSideShip())
            continue;
        const uint32_t d2 = GetFineSquaredLength(GetFineDelta(from, FinePos(*target)));
        if (d2 < 900 || d2 > r2)
            continue;
        CShell* shell = Mobiles()->FindFreeShell();
        if (!shell)
            return 0;
        // The armament raises the shot in steps of 3000: the plain gun power below 3000, four
        // times from 3000 and seven times from 6000. The special shooter index marks the shell as
        // the fort's, and it brings no one experience.
        shell->Launch(CBattleGun::kFortGun, (GetGunPower(kLongGun) * (armament / 3000 * 3 + 1) + GetRandom(3)) / 2, from,
                      FinePos(*target));
        return 1;
    }
    return 0;
}

void CSeaBattle::LandShell(CShell& shell)
{
    const SWorldPos at{shell.targetX, shell.targetY};
    // The smallest reach that takes the landing point wins, the fort first.
    uint32_t best = 576;
    CTown* fort = nullptr;
    CMobileShip* hit = nullptr;
    if (CTown* town = FortTown()) {
        const uint32_t d2 = GetFineSquaredLength(GetFineDelta(FortAnchor(*town), at));
        if (d2 <= best) {
            fort = town;
            best = d2;
        }
    }
    for (int t = 0; t < kMobileShipCount; ++t) {
        CMobileShip* s = Mobiles()->GetShip(t);
        if (!s->IsInPlay())
            continue;
        const uint32_t radius = uint32_t(GetHitRadius(*s));
        // A ship's fixed radius competes with the best value so far. If the fort was hit at a
        // squared distance of 200, a ship of radius 100 around the same point takes the shell; had
        // it been 50, the fort would keep it. Between ships the smaller radius wins, and at equal
        // radius the later one.
        if (GetFineSquaredLength(GetFineDelta(FinePos(*s), at)) <= radius && radius <= best) {
            hit = s;
            fort = nullptr;
            best = radius;
        }
    }
    CMobileShip* shooter = shell.GetShooter();
    // The shooter may have gone out of use while the shell was in the air, and then nobody is
    // credited.
    if (shooter && !shooter->IsInUse())
        shooter = nullptr;
    if (fort) {
        m_scene.PlaySound(kHitSound, 0);
        // Damage is limited to the armament that is left, so the figure shown is what the fort
        // really lost. CheckBattleEnd takes the town once the armament is 0.
        const int damage = std::min<int>(shell.value, fort->GetLevel(1));
        if (damage > 0) {
            fort->AddArmament(-damage);
            m_scene.ShowTownDamage(damage);
        }
    } else if (hit) {
        HitShip(*hit, shell.value, shooter);
    } else {
        m_scene.PlaySound(kMissSound, 0);
        // On land it makes no splash: gone at once. (A fort stands on land
        // and is hit all the same.)
        if (m_scene.GetMapGrid().IsBlocked({at.x / kFineScale, at.y / kFineScale}))
            shell.Free();
    }
}

void CSeaBattle::HitShip(CMobileShip& ship, int value, CMobileShip* shooter)
{
    m_scene.PlaySound(kHitSound, 0);
    int damage = value;
    // The fort's shells and those back from a save have nobody to credit.
    if (shooter && shooter->IsInPlay()) {
        GainForShip(*shooter, 10, 20, 5, 15);
        // Luck 80 gives 8 chances in 100 of a better hit, half as strong again: 15 becomes 22.
        if (GetRandom(100) < shooter->GetPersonAttribute(kPostGunner, kLuck) / 10) {
            damage = value * 3 / 2;
            GainForShip(*shooter, 3, 5, 1, 5);
        }
    }
    // A ship already without hull must not reach SinkShip a second time.
    if (ship.durability == 0)
        return;
    ship.AddDurability(-std::min<int>(damage, ship.durability));
    if (ship.durability == 0) {
        SinkShip(ship, shooter);
        return;
    }
    if (IsCreature(ship))
        return;
    // Gunfire takes 0 to 5 men but leaves the last one: a crew of 3 loses at most 2. A ship is
    // emptied by boarding, not by shells.
    ship.AddCrew(-std::min(GetRandom(6), ship.crew - 1));
    // The chance in a hundred equals the number of armament cabins, so a heavily armed ship is
    // more likely to have its guns struck.
    if (GetRandom(100) < ship.CountCabins(kArmamentCabin)) {
        ship.state = CMobileShip::kStateStruck;
        if (ship.IsPlayerSideShip())
            ShowWorldSpeakerLine(ship.GetSpeaker(kPostGunner), kGunsSilenced);
    }
    if (ship.IsPlayerFlagship())
        WoundFlagshipPerson();
}

void CSeaBattle::WoundFlagshipPerson()
{
    const int kind = GetWoundCabinKind(GetRandom(100));
    int persons[kFlagshipCabins];
    const int n = FleetData()->ListPersonsInCabinKind(kind, persons);
    // Nobody in a cabin of that kind: the shot wounds nobody.
    if (n == 0)
        return;
    CPerson* p = Person(persons[GetRandom(n)]);
    if (!p)
        return;
    // The flag makes this test happen once in a battle, for the first person a shot finds; Start
    // clears it. With a level of 70 the draws 70 to 100 fail, 31 of 101, and the person is
    // confused and loses 10 to 14 life points. One who passes still faces the luck test below.
    if (!FleetData()->TestFlag(CPlayerFleetData::kFlagVoyageCheck)) {
        FleetData()->SetFlag(CPlayerFleetData::kFlagVoyageCheck, 1);
        if (GetRandom(101) >= p->GetLevelB()) {
            p->SetMood(kMoodConfused);
            p->ChangeLifePoints(-(10 + GetRandom(5)));
            ShowWorldSpeakerLine(p, kConfusedByWound);
            return;
        }
    }
    // Luck 50 gives 5, so the draws 5 to 10 wound, 6 of 11. A person may escape altogether.
    if (GetRandom(11) >= p->GetAttribute(kLuck) / 10) {
        p->ChangeLifePoints(-(10 + GetRandom(5)));
        ShowWorldSpeakerLine(p, kWoundedLine);
        // Health falls by one step at a time. Someone already seriously wounded loses life points
        // but stays at that step.
        if (p->GetHealth() == kHealthy)
            p->SetHealth(kLightlyWounded);
        else if (p->GetHealth() == kLightlyWounded)
            p->SetHealth(kSeriouslyWounded);
    }
}

void CSeaBattle::SinkShip(CMobileShip& ship, CMobileShip* shooter)
{
    m_scene.PlaySound(kSinkSound, 0);
    // The state is set before any ending is called, because the loot count and the settlement read
    // it to tell sunk ships from taken ones.
    ship.state = CMobileShip::kStateSunk;
    if (!IsCreature(ship)) {
        if (CBattleGun* g = ship.GetGun())
            g->Clear();
        m_scene.ShowSinking(Mobiles()->IndexOf(&ship));
    }
    m_scene.ShowShipInfo(&ship);
    // Experience and the gunner's line need a shooter still in play on the player's side and an
    // enemy that is not a creature. Creatures are paid for in EndCreatureBattle instead.
    if (shooter && shooter->IsInPlay() && shooter->IsPlayerSideShip() && !ship.IsPlayerSideShip() && !IsCreature(ship)) {
        ShowWorldSpeakerLine(shooter->GetSpeaker(kPostGunner), kEnemySunk, {ShipName(ship)});
        // The hero gets his own 50 here when his flagship fired, and the last argument below
        // leaves him out of the cabin shares so that he is not paid twice.
        if (shooter->IsPlayerFlagship())
            if (CPerson* hero = Person(GetPlayerPersonIndex()))
                hero->AddExperience(50, 0, 0);
        GainForShip(*shooter, 20, 50, 10, 50, 1);
    }
    const int fleet = ship.GetFleetIndex();
    const int side = SideOf(ship);
    // The loss of a flagship can decide the battle, that of another ship cannot. The hero's own
    // flagship is tested first, then that of the allied battle fleet, then that of the main
    // opponent.
    if (FlagshipOf(fleet) == &ship) {
        if (fleet == GetHero())
            return LoseBattle(kFleetLost);
        if (side == SEncounterSlot::kPlayerSide && fleet == Mobiles()->GetBattleFleet())
            return LoseBattle(kAllyLost);
        if (side == SEncounterSlot::kOpponent) {
            const CPerson* commander = Fleets()->GetFleet(fleet)->GetCommander();
            if (commander && commander->GetIndex() == kSeaCreature)
                return EndCreatureBattle(0);
            return WinBattle(kFleetDestroyed);
        }
        // The flagship of a fleet that merely helps one side sinks without ending the battle.
        return;
    }
    if (ship.IsPlayerSideShip())
        ShowWorldOfficerLine(kPostFirstMate, kOwnShipSunk, {ShipName(ship)});
}

// ---- contact

int CSeaBattle::ResolveContact()
{
    if (IsOver() || !Mobiles()->IsBattleActive())
        return !IsOver();
    const uint32_t n = GetWorld()->GetStepCount();
    // One ship is examined per step, and twenty steps in a row cover all 4 places with 5 ships
    // each. Step 27 looks at place 3 and ship place 1, since 27 / 4 = 6 and 6 % 5 = 1.
    const int place = int(n % 4), shipPlace = int((n / 4) % 5);
    const SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
    if (!slot || slot->IsEmpty() || slot->IsAbsent())
        return 1;
    CMobileShip* candidate = PlaceShip(Fleets()->GetFleet(slot->fleet), shipPlace);
    if (!IsFighting(candidate))
        return 1;
    CMobileShip* other = nullptr;
    for (int t = 0; t < kMobileShipCount && !other; ++t) {
        CMobileShip* s = Mobiles()->GetShip(t);
        if (!IsFighting(s) || s->IsPlayerSideShip() == candidate->IsPlayerSideShip() || s->GetEncounterSlot()->IsAbsent())
            continue;
        // The two squared radii are added as they are. Two small ships touch at 81 + 81 = 162, a
        // distance of a little under 13 fine units.
        if (FineDistance2(*candidate, *s) <= uint32_t(GetHitRadius(*candidate) + GetHitRadius(*s)))
            other = s;
    }
    if (!other)
        return 1;
    // From here on a is the ship of the player's side and b its enemy, whichever of them was the
    // candidate. Board and CheckBoardingEnd depend on this order.
    CMobileShip& a = candidate->IsPlayerSideShip() ? *candidate : *other;
    CMobileShip& b = candidate->IsPlayerSideShip() ? *other : *candidate;

    if (b.GetType() == kFleeingCreature) {
        SWorldPos cell;
        // The fleeing creature leaps 1 to 4 further in a random direction instead of fighting. If
        // no free cell is found it stays where it is, and the contact still has no other effect.
        if (m_scene.GetMapGrid().FindFreeCellToward(b.GetPosition(), &cell, GetRandom(8), 1 + GetRandom(4))) {
            b.x = cell.x * kFineScale;
            b.y = cell.y * kFineScale;
        }
        return 1;
    }
    if (IsCreature(b)) {
        static constexpr int kStrength[4] = {50, 40, 10, 100};
        // In one contact out of three this creature tries to take the figurehead. Nothing is said
        // when there was none to take.
        if (b.GetType() == kTakerCreature && GetRandom(3) == 0)
            if (CItem* item = a.TakeFigurehead()) {
                const char* name = item->GetName();
                ShowWorldSpeakerLine(a.GetSpeaker(kPostFirstMate), kFigureheadTaken, {name, SMessageArg::Particle(kParticleObject)});
            }
        const int t = GetRandom(3);
        // The blow is 1, 2 or 2 for t of 0, 1 or 2. A tenth of the creature's strength is the
        // chance in a hundred of a stronger one, which adds 0, 1 or 1, so a contact costs at most
        // 3 hull points.
        int u = (t + 3) / 2;
        if (GetRandom(100) < kStrength[std::clamp(b.GetType() - kFirstCreature, 0, 3)] / 10)
            u += (t + 3) / 4;
        a.AddDurability(-std::min<int>(u, a.durability));
        if (a.durability == 0)
            SinkShip(a, nullptr);
        return !IsOver();
    }
    // The ram.
    if (!IsCreature(a)) {
        // The enemy must lie within 32 units of heading on either side of the bow, where 256 make
        // the full circle.
        const int toB = (GetFineVectorHeading(GetFineDelta(FinePos(a), FinePos(b))).value - a.heading.value) & 255;
        if ((toB <= 32 || toB >= 224) && a.HasFitting(kRam) && (a.secondState & CMobileShip::kRamReady)) {
            // The readiness is used up before the angle and the draw are tested, so a try that
            // fails is not repeated at the next contact.
            a.secondState &= uint8_t(~CMobileShip::kRamReady);
            const int rel = (b.heading.value - a.heading.value) & 255;
            // Ships on nearly opposite headings, 97 to 159 apart, do not ram. Otherwise one try in
            // ten succeeds.
            if ((rel < 97 || rel > 159) && GetRandom(10) == 0) {
                m_scene.PlaySound(kRamSound, 0);
                ShowWorldSpeakerLine(a.GetSpeaker(kPostHelmsman), kRammed);
                // The hull is remembered first, because both losses are measured by its value
                // before the blow. A hull of 100 costs the enemy 80 and the ramming ship 20.
                const int own = a.durability;
                b.AddDurability(-(own * 4 / 5));
                a.AddDurability(-(own / 5));
                // A ram that leaves no hull sinks the ship as a shot would.
                if (b.durability == 0)
                    SinkShip(b, &a);
                // Sinking the enemy may already have ended the battle, and then the rammer's own
                // loss must not start a second ending.
                if (!IsOver() && a.durability == 0)
                    SinkShip(a, nullptr);
                if (IsOver() || (a.durability == 0 && b.durability == 0))
                    return !IsOver();
            }
        }
    }
    return Board(a, b);
}

int CSeaBattle::Board(CMobileShip& a, CMobileShip& b)
{
    if (a.durability == 0 || b.durability == 0)
        return !IsOver();
    m_scene.PlaySound(kBoardingSound, 0);
    // The marker goes midway between the ships, worked out from the difference of their positions.
    m_scene.ShowBoardingMarker({a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2});
    CFleet* fleetA = Fleets()->GetFleet(a.GetFleetIndex());
    CFleet* fleetB = Fleets()->GetFleet(b.GetFleetIndex());
    CPerson* c = fleetB ? fleetB->GetCommander() : nullptr;
    // The sniper and the duel of champions need the player's own flagship against the flagship of
    // the main opponent. An ally's ship or a helper's flagship does not qualify.
    const int bothFlagships = a.IsPlayerFlagship() && FlagshipOf(b.GetFleetIndex()) == &b && SideOf(b) == SEncounterSlot::kOpponent;
    int lossA = 0, lossB = 0;
    int exchanged = 0;
    if (bothFlagships) {
        // The sniper in the lookout's cabin.
        const int lookoutKind = GetCabinKindOfPost(kPostLookout);
        const int sniper = FleetData()->FindPersonInCabinKind(lookoutKind);
        CPerson* s = Person(sniper);
        if (s && s->CanFight()) {
            const int mark = s->GetSkillIn(kSkillMarksmanship, lookoutKind);
            // The shot needs a skill above 150 and stays rare: skill 400 succeeds on the draws 0
            // to 40, 41 cases in 2000.
            if (mark > 150 && GetRandom(2000) <= mark / 10) {
                m_scene.PlaySound(kSniperSound, 0);
                ShowWorldOfficerLine(kPostLookout, kSniperShot);
                // The enemy flagship is marked beaten before the ending is called, so that the
                // loot counts it as taken.
                SilenceShip(b, CMobileShip::kStateBeaten);
                int deck[kFlagshipCabins];
                for (int i = 0, d = FleetData()->ListPersonsInCabinKind(kDeckCabin, deck); i < d; ++i)
                    if (CPerson* p = Person(deck[i]))
                        p->AddExperience(250, 0, 0);
                if (c && c->GetIndex() == kSeaCreature)
                    EndCreatureBattle(0);
                else
                    WinBattle(kFlagshipTaken);
                return 0;
            }
        }
        // The duel of the champion and the commander.
        CPerson* f = Person(PickChampion());
        if (f && c && f->GetLifePoints() > 30 && c->GetLifePoints() > 30) {
            // The more unequal the two are, the likelier the duel. Equal skills give one chance in
            // 10, while 450 against 200 gives 250 / 100 = 2 and one chance in 8. The lower bound
            // of 1 keeps the draw valid for very large differences.
            const int diff = std::abs(f->GetSkill(kSkillSwordsmanship) - c->GetSkill(kSkillSwordsmanship)) / 100;
            if (GetRandom(std::max(1, 10 - diff)) == 0) {
                m_scene.HideShips(1);
                if (m_scene.RunDuel(f->GetIndex(), c->GetIndex())) {
                    // The loser's crew shrinks according to the leadership of its leader. For the
                    // player's side that is the hero, even when another champion fought. The
                    // beaten fleet also tires, which weakens its later boardings.
                    b.AddCrew(-LeadershipLoss(c, b.crew));
                    if (fleetB)
                        fleetB->AddFatigue(10);
                } else {
                    a.AddCrew(-LeadershipLoss(Person(GetPlayerPersonIndex()), a.crew));
                    if (fleetA)
                        fleetA->AddFatigue(10);
                }
                m_scene.HideShips(0);
                // A duel replaces the melee and the ordinary exchange for this contact, so the
                // losses are judged at once.
                return CheckBoardingEnd(a, b);
            }
        }
    }
    if (a.IsPlayerFlagship() && c && GetRandom(10) == 0) {
        const SBoardingMelee m = m_scene.RunMelee(bothFlagships, c->GetIndex());
        // Every exchange won or lost costs the other side five men: 3 wins and 2 losses take 15
        // from the enemy and 10 from the flagship.
        lossB = 5 * m.wins;
        lossA = 5 * m.losses;
        // A duel that comes out of the melee adds its losses to those already counted. The sum may
        // exceed the crew and is capped before it is applied.
        if (m.officer != SBoardingMelee::kNoOfficer) {
            if (m_scene.RunDuel(m.officer, c->GetIndex())) {
                lossB += LeadershipLoss(c, b.crew);
                if (fleetB)
                    fleetB->AddFatigue(10);
            } else {
                lossA += LeadershipLoss(Person(GetPlayerPersonIndex()), a.crew);
                if (fleetA)
                    fleetA->AddFatigue(10);
            }
        }
        exchanged = 1;
    }
    if (!exchanged) {
        int ours;
        if (a.IsPlayerFlagship())
            ours = FlagshipBoarderStrength(a);
        else
            ours = BoarderStrength(a.GetSpeaker(kPostCaptain), fleetA);
        // Both blows are worked out before either crew is reduced, so the sides strike at the same
        // time. A strength of 111 costs the enemy 55 men.
        const int ourBlow = ours / 2;
        const int theirBlow = BoarderStrength(c, fleetB) / 2;
        if (a.crew > 0 && b.crew > 0) {
            lossA = theirBlow;
            lossB = ourBlow;
            if (a.IsPlayerFlagship()) {
                for (int cabin = 0; cabin < kFlagshipCabins; ++cabin) {
                    int p = kNoPerson, kind = 0;
                    if (FleetData()->GetCabinAndKind(cabin, &p, &kind))
                        if (CPerson* person = Person(p))
                            person->AddExperience(kind == kDeckCabin ? 10 : kind == kMarineCabin ? 15 : 5, 0, 0);
                }
            } else {
                // This ship is not the player's flagship, so the captain's amount is the one that
                // counts and the cabin amounts can be 0.
                GainForShip(a, 0, 0, 0, 15);
            }
            if (c && c->GetIndex() != kSeaCreature)
                c->AddExperience(15, 0, 0);
        }
    }
    // With the caps a defeated crew ends at exactly 0, the value CheckBoardingEnd looks for.
    a.AddCrew(-std::min<int>(lossA, a.crew));
    b.AddCrew(-std::min<int>(lossB, b.crew));
    return CheckBoardingEnd(a, b);
}

int CSeaBattle::CheckBoardingEnd(CMobileShip& a, CMobileShip& b)
{
    // The enemy is judged first. If both crews are gone and the enemy was the main flagship, the
    // battle is won before the player's own loss is looked at.
    if (b.crew == 0) {
        SilenceShip(b, CMobileShip::kStateBeaten);
        ShowWorldSpeakerLine(a.GetSpeaker(kPostAssaultLeader), kEnemyTaken, {ShipName(b)});
        const CFleet* fleetA = Fleets()->GetFleet(a.GetFleetIndex());
        // Remembers that a fleet outside the player's force made the capture.
        if (fleetA && !fleetA->IsPlayerForceFleet())
            b.secondState |= CMobileShip::kTakenByAlly;
        if (SideOf(b) == SEncounterSlot::kOpponent && FlagshipOf(b.GetFleetIndex()) == &b) {
            WinBattle(kFlagshipTaken);
            return 0;
        }
    }
    if (a.crew == 0) {
        SilenceShip(a, CMobileShip::kStateBeaten);
        ShowWorldOfficerLine(kPostFirstMate, kOwnCrewLost, {ShipName(a)});
        const int fleet = a.GetFleetIndex();
        // A ship that is not a flagship is simply out of the battle. A flagship's loss ends it
        // when the fleet is the hero's or the battle fleet; another ally's flagship may fall
        // without that.
        if (FlagshipOf(fleet) == &a) {
            if (fleet == GetHero())
                LoseBattle(kOwnFlagshipTaken);
            else if (fleet == Mobiles()->GetBattleFleet())
                LoseBattle(kAllyLost);
        }
    }
    return !IsOver();
}

// ---- the end tests

int CSeaBattle::CheckBattleEnd()
{
    if (IsOver() || !Mobiles()->IsBattleActive())
        return !IsOver();
    SWorldPos centre;
    if (CTown* town = FortTown()) {
        const int armament = town->GetLevel(1);
        if (armament == 0) {
            TakeFortTown();
            return 0;
        }
        if (armament < Mobiles()->fortStrength) {
            // The new threshold lies a tenth below the present armament. If it falls to 900 with
            // the threshold at 1000, the next test waits until it is below 810, so this is not
            // drawn anew at every call.
            Mobiles()->fortStrength = uint16_t(armament - armament / 10);
            const int persuasion =
                FleetData()->GetPostSkill(kPostCaptain, kSkillPersuasion, 0) + FleetData()->GetPostSkill(kPostFirstMate, kSkillPersuasion, 0);
            if (GetRandom(100) >= persuasion / 20) {
                TakeFortTown();
                return 0;
            }
        }
        centre = town->GetPosition();
    } else {
        CMobileShip* flag = FlagshipOf(Mobiles()->GetBattleFleet());
        // Without a flagship in play there is no centre to measure from, and no decision is made
        // in this call.
        if (!flag || !flag->IsInPlay())
            return 1;
        centre = flag->GetPosition();
    }
    for (int place = 0; place < kEncounterPlaces; ++place) {
        const SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
        CFleet* fleet = slot && !slot->IsEmpty() ? Fleets()->GetFleet(slot->fleet) : nullptr;
        if (!fleet || !fleet->IsInUse() || slot->IsAbsent())
            continue;
        int inPlay = 0;
        for (int k = 0; k < kFleetShipPlaces; ++k) {
            CMobileShip* s = PlaceShip(fleet, k);
            if (!s || !s->IsInPlay())
                continue;
            // A ship still counted as in play keeps at least one hull point, because a hull of 0
            // would keep it out of every contact.
            if (s->durability == 0)
                s->durability = 1;
            if (GetProximityClass(centre, s->GetPosition()) == 3) {
                const int brokeOff = s->secondState & CMobileShip::kBreakingOff;
                if (brokeOff) {
                    // A ship that was breaking off has now got away. It leaves play here, so the
                    // count below no longer includes it, while a ship that merely drifted this far
                    // still counts.
                    SilenceShip(*s, CMobileShip::kStateFled);
                    m_scene.ShowShipInfo(s);
                }
                // Distance decides the battle through flagships alone. The player's or battle
                // fleet's flagship too far off means separation; the main opponent's means a win
                // by flight if it was breaking off, otherwise separation, and for a creature an
                // ending of kind 2.
                if (k == 0) {
                    if (slot->fleet == GetHero() || (slot->side == SEncounterSlot::kPlayerSide && slot->fleet == Mobiles()->GetBattleFleet())) {
                        LoseBattle(kSeparated);
                        return 0;
                    }
                    if (slot->side == SEncounterSlot::kOpponent) {
                        const CPerson* commander = fleet->GetCommander();
                        if (commander && commander->GetIndex() == kSeaCreature)
                            EndCreatureBattle(2);
                        else if (brokeOff)
                            WinBattle(kEnemyFled);
                        else
                            LoseBattle(kSeparated);
                        return 0;
                    }
                }
                if (s->IsInPlay())
                    ++inPlay;
                continue;
            }
            ++inPlay;
            // The event fleet does not break off here, and a ship already doing so is not drawn
            // again.
            if (m_enemyFleet == kEventFleet || (s->secondState & CMobileShip::kBreakingOff))
                continue;
            const int required = s->GetRequiredCrew();
            // A ship gives up when its hull is below half and its crew below the required number,
            // the more readily the more men are missing. With 10 of 40 men the limit is 30 * 50 /
            // 40 = 37, so the draws 0 to 37 make it break off, 38 in 100.
            if (s->durability >= s->GetMaxDurability() / 2 || s->crew >= required || required <= 0 ||
                GetRandom(100) > (required - s->crew) * 50 / required)
                continue;
            if (slot->fleet == GetHero()) {
                // The hero's flagship does not decide this by itself, and neither does the main
                // opponent's below.
                if (k == 0)
                    continue;
                ShowWorldSpeakerLine(s->GetSpeaker(kPostCaptain), kCaptainBreaksOff);
            } else if (slot->IsPlayerSide()) {
                if (k == 0)
                    ShowWorldSpeakerLine(fleet->GetCommander(), kCaptainBreaksOff);
                else
                    ShowWorldOfficerLine(kPostFirstMate, kAllyBreaksOff, {ShipName(*s)});
            } else {
                if (k == 0 && slot->side == SEncounterSlot::kOpponent)
                    continue;
                ShowWorldOfficerLine(kPostFirstMate, kEnemyBreaksOff, {ShipName(*s)});
            }
            // Breaking off is only a mark at first: the ship stays in play with its gun cleared
            // until it is far enough from the centre to count as fled.
            s->secondState |= CMobileShip::kBreakingOff;
            if (CBattleGun* g = s->GetGun())
                g->Clear();
        }
        // A fleet can run out of ships without its flagship having ended the battle. Fleets that
        // merely help are passed over here too.
        if (inPlay == 0) {
            if (slot->fleet == GetHero()) {
                LoseBattle(kFleetLost);
                return 0;
            }
            if (slot->side == SEncounterSlot::kPlayerSide && slot->fleet == Mobiles()->GetBattleFleet()) {
                LoseBattle(kAllyLost);
                return 0;
            }
            if (slot->side == SEncounterSlot::kOpponent) {
                const CPerson* commander = fleet->GetCommander();
                if (commander && commander->GetIndex() == kSeaCreature)
                    EndCreatureBattle(0);
                else
                    WinBattle(kFleetDestroyed);
                return 0;
            }
        }
    }
    return 1;
}

// ---- the endings

int CSeaBattle::PlayerSideForce() const
{
    // The side may be led by an ally, whose force then stands for it in gold and town shares.
    // Without a battle fleet the player's force is used.
    const CFleet* f = Fleets()->GetFleet(Mobiles()->GetBattleFleet());
    return f ? f->GetForceIndex() : CForceElement::GetPlayerForceIndex();
}

// Of the endings, this one brings loot. It must collect before SettlePlayerFleet and
// SettleOtherFleets run, because these remove ships and reset the states by which taken and sunk
// ships are recognised.
void CSeaBattle::WinBattle(int kind)
{
    if (IsOver())
        return;
    m_ended = 1;
    m_scene.StopMusic();
    m_scene.PlaySound(kVictorySound, 0);
    const SpeakerKindTable& line = kind == kFlagshipTaken ? kWonFlagship : kind == kFleetDestroyed ? kWonFleet : kWonFled;
    ShowWorldOfficerLine(kPostFirstMate, line);
    int captured = 0;
    if (kind != kEnemyFled)
        captured = TakeBattleLoot();
    const int outcome = kind == kEnemyFled ? kNoShareChange : kVictory;
    // An answer of 0 means that the player has no fleet left, and the other fleets and the return
    // to sailing are then skipped.
    if (SettlePlayerFleet(outcome, captured)) {
        CFleet* beaten = Fleets()->GetFleet(m_enemyFleet);
        if (beaten && kind != kEnemyFled) {
            // The cargo is offered to the player first, and what was not taken is cleared
            // afterwards.
            m_scene.TakeCapturedCargo(m_enemyFleet);
            beaten->ClearCargo();
        }
        if (beaten && IsHuntedFleet(*beaten)) {
            GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
            beaten->Annihilate(0);
        }
        SettleOtherFleets(outcome);
        EndBattle(outcome);
    }
    m_scene.StopAllSounds();
}

int CSeaBattle::TakeBattleLoot()
{
    int stores = 0, crew = 0, missing = 0, prices = 0, taken = 0, sunk = 0, all = 0;
    for (int place = 0; place < kEncounterPlaces; ++place) {
        const SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
        if (!slot || slot->IsEmpty() || !slot->IsOpponentSide())
            continue;
        CFleet* fleet = Fleets()->GetFleet(slot->fleet);
        if (!fleet || !fleet->IsInUse())
            continue;
        for (int k = 0; k < kFleetShipPlaces; ++k) {
            CMobileShip* s = PlaceShip(fleet, k);
            if (!s || !s->IsInUse())
                continue;
            // The celebration looks at the main opponent's fleet alone, while stores, crew and
            // missing hull are gathered from every fleet on the opponents' side.
            if (slot->side == SEncounterSlot::kOpponent) {
                ++all;
                taken += s->state == CMobileShip::kStateBeaten;
                sunk += s->state == CMobileShip::kStateSunk;
            }
            if (s->state == CMobileShip::kStateBeaten) {
                stores += s->CountCabins(kStoreCabin);
                crew += s->crew;
                missing += s->GetMaxDurability() - s->durability;
            }
            if (GetHero() == 1 && (s->state == CMobileShip::kStateBeaten || s->state == CMobileShip::kStateSunk))
                prices += s->GetPrice();
        }
    }
    // It takes a full fleet with all its ships taken or all of them sunk. Three taken and two sunk
    // do not count.
    if (all == kFleetShipPlaces && (taken == all || sunk == all)) {
        m_scene.PlaySound(kCelebrationSound, 0);
        m_scene.ShowDeckCelebration();
    }
    m_scene.PlaySound(kCrewSound, 0);
    ShowWorldOfficerLine(kPostFirstMate, kLoot);
    m_scene.StopSound(kCrewSound);
    m_scene.PlaySound(kLootSound, 0);
    CFleet* player = Fleets()->GetFleet(GetHero());
    if (const int a = stores * 20; a > 0 && player) {
        // Each store cabin on a taken ship yields 20 of both, and separate draws add 0 to 9. Three
        // cabins give 60 to 69 water and as much food.
        const int water = a + GetRandom(10), food = a + GetRandom(10);
        ShowWorldMessage(kSuppliesMessage, {SMessageArg::FullWidth(water), SMessageArg::FullWidth(food)});
        player->StoreProvisions(water, food, 1);
    }
    CFleet* enemy = Fleets()->GetFleet(m_enemyFleet);
    CForce* loser = enemy ? enemy->GetForce() : nullptr;
    CForce* winner = GetForceElement()->GetForce(PlayerSideForce());
    if (loser) {
        // Each hull point missing from a taken ship is worth 100 gold, so 12 points bring 1200.
        // When the hero's own fleet led the battle and took the enemy flagship, a part of the
        // loser's gold is added: 5 in 100 from its fleet number 0, 2 in 100 from another. Of 50000
        // that is 2500 or 1000.
        int64_t g = int64_t(missing) * 100;
        CMobileShip* flag = FlagshipOf(m_enemyFleet);
        if (Mobiles()->GetBattleFleet() == GetHero() && flag && flag->state == CMobileShip::kStateBeaten)
            g += int64_t(loser->GetGold()) * (enemy->GetNumberInForce() == 0 ? 5 : 2) / 100;
        // The loser pays what it has: no gold is made out of nothing.
        g = std::min<int64_t>(g, loser->GetGold());
        if (g >= 1) {
            ShowWorldMessage(kGoldMessage, {SMessageArg::FullWidth(g)});
            loser->AddGold(-g);
            if (winner)
                winner->AddGold(g);
        }
    }
    // Hero 1 also gets a tenth of the price of ships taken or sunk. This gold is not drawn from
    // the loser, and prices below 11 bring nothing.
    if (GetHero() == 1 && prices >= 11) {
        ShowWorldMessage(kPrizeMessage, {SMessageArg::FullWidth(prices / 10), SMessageArg::Particle(kParticleObject)});
        if (winner)
            winner->AddGold(prices / 10);
    }
    // The surviving crews of the taken ships go back to WinBattle, which hands them to
    // SettlePlayerFleet.
    return crew;
}

void CSeaBattle::LoseBattle(int kind)
{
    if (IsOver())
        return;
    m_ended = 1;
    m_scene.StopMusic();
    switch (kind) {
    case kOwnFlagshipTaken:
        ShowWorldOfficerLine(kPostFirstMate, kLostFlagship);
        ShowWorldOfficerLine(kPostFirstMate, kDefeatAfter);
        break;
    case kFleetLost:
        ShowWorldOfficerLine(kPostFirstMate, kLostFleet);
        ShowWorldOfficerLine(kPostFirstMate, kDefeatAfter);
        break;
    case kSeparated:
        ShowWorldOfficerLine(kPostFirstMate, kSeparatedLine);
        break;
    // What remains is the loss of the allied battle fleet, told with the name of its force.
    default: {
        const CForce* force = GetForceElement()->GetForce(PlayerSideForce());
        ShowWorldOfficerLine(kPostFirstMate, kAllyLostLine, {force ? force->GetName() : ""});
        break;
    }
    }
    // Losing an ally counts as separation, not defeat. The player's beaten ships are therefore
    // kept and no town shares move.
    const int outcome = kind == kOwnFlagshipTaken || kind == kFleetLost ? kDefeat : kSeparation;
    if (!SettlePlayerFleet(outcome, 0))
        return;
    SettleOtherFleets(outcome);
    EndBattle(outcome);
}

void CSeaBattle::TakeFortTown()
{
    if (IsOver())
        return;
    m_ended = 1;
    CTown* town = FortTown();
    m_scene.StopMusic();
    m_scene.PlaySound(kCrewSound, 0);
    const char* name = town ? town->GetName() : "";
    ShowWorldOfficerLine(kPostFirstMate, kFortTaken, {name, SMessageArg::Particle(kParticleSubject)});
    m_scene.StopSound(kCrewSound);
    // The town changes hands before the fleets are settled, and before EndBattle clears the fort
    // by which FortTown finds it.
    if (town)
        town->SufferCapture(CForceElement::GetPlayerForceIndex());
    if (!SettlePlayerFleet(kVictory, 0))
        return;
    SettleOtherFleets(kVictory);
    EndBattle(kVictory);
}

// Kind 0 is a creature beaten, anything else a parting. The same number is passed on as the
// outcome to both settlements and to EndBattle.
void CSeaBattle::EndCreatureBattle(int kind)
{
    if (IsOver())
        return;
    m_ended = 1;
    m_scene.StopMusic();
    CMobileShip* creature = FlagshipOf(kEventFleet);
    if (kind == 0) {
        const char* name = creature ? creature->GetName() : "";
        ShowWorldOfficerLine(kPostFirstMate, kCreatureBeaten, {name, SMessageArg::Particle(kParticleObject)});
        const int type = creature ? creature->GetType() : kFirstCreature;
        if (type == kTakerCreature)
            RunKeeperScene();
        else if (type == kItemCreature)
            RunItemScene();
        // The types 34 to 37 bring 90, 80, 70 and 100, paid once to each person that
        // ListCrewAndCaptains lists. A missing creature counts as type 34.
        const int gain = kCreatureExperience[std::clamp(type - kFirstCreature, 0, 3)];
        int persons[kFlagshipCabins + kFleetShipPlaces];
        for (int i = 0, n = ListCrewAndCaptains(persons); i < n; ++i)
            if (CPerson* p = Person(persons[i]))
                p->AddExperience(uint32_t(gain), 0, 0);
    } else {
        ShowWorldOfficerLine(kPostFirstMate, kSeparatedLine);
    }
    FleetData()->ClearIncident();
    // The creature's slot is emptied and its fleet put out of use before SettleOtherFleets, which
    // then finds nothing of it to repair, retreat or take shares from.
    const int place = Fleets()->FindEncounterSlot(kEventFleet);
    if (place != CFleetElement::kNoEncounterSlot)
        Fleets()->ClearEncounterSlot(place);
    if (CFleet* f = Fleets()->GetFleet(kEventFleet))
        f->m_flags |= CFleet::kNotInUse;
    if (!SettlePlayerFleet(kind, 0))
        return;
    SettleOtherFleets(kind);
    EndBattle(kind);
}

void CSeaBattle::RunKeeperScene()
{
    CPerson* keeper = Person(kKeeper);
    CPerson* tamer = Person(kTamer);
    CItem* egg = GetItemElement()->GetItem(kCreatureEgg);
    // The scene needs both persons with the player's fleet and an egg not yet discovered, so it
    // cannot repeat once the egg has been kept.
    if (!keeper || !tamer || !egg || !keeper->IsWithPlayerFleet() || !tamer->IsWithPlayerFleet() || egg->IsDiscovered())
        return;
    ShowWorldSpeakerMessage(keeper, 2411);
    ShowWorldMessage(kEggMessage);
    ShowWorldHeroLine(kEggFirstWords);
    ShowWorldMessage(kEggMessage);
    ShowWorldSpeakerMessage(keeper, 2419);
    m_scene.ShowItemPicture(kCreatureEgg);
    ShowWorldHeroLine(kEggLooked);
    ShowWorldSpeakerMessage(keeper, 2427);
    ShowWorldSpeakerMessage(tamer, 2438);
    ShowWorldHeroLine(kEggWondered);
    ShowWorldSpeakerMessage(tamer, 2446);
    ShowWorldSpeakerMessage(tamer, 2447);
    ShowWorldSpeakerMessage(keeper, 2448);
    ShowWorldSpeakerMessage(keeper, 2449);
    m_scene.ShowItemPicture(kNoItemPicture);
    const char* const choices[] = {Cp949("사육한다"), Cp949("죽인다")};
    // The first choice keeps the egg. With any other answer the item is not given and stays
    // undiscovered.
    if (GetWorldHost().RunStringMenu(choices, 2) != 0) {
        ShowWorldSpeakerMessage(keeper, 2437);
        ShowWorldSpeakerMessage(tamer, 2451);
        return;
    }
    ShowWorldSpeakerMessage(tamer, 2450);
    ShowWorldSpeakerMessage(keeper, 2428);
    ShowWorldHeroLine(kEggKept);
    ShowWorldSpeakerMessage(keeper, 2436);
    ShowWorldMessage(kEggKeptMessage);
    GiveFoundItem(*egg);
}

void CSeaBattle::RunItemScene()
{
    m_scene.StopSound(kCreatureLoopSound);
    CItem* item = GetItemElement()->GetItem(kCreatureTreasure);
    // The treasure is found only while nobody owns it. The 100 points below go to everyone in the
    // player's force, aboard or not, on top of what the creature itself brings.
    if (!item || item->GetOwner().kind != SItemOwner::kNobody)
        return;
    ShowWorldOfficerLine(kPostLookout, kSomethingAfloat);
    GiveFoundItem(*item);
    for (int p = 0; p < kPersonCount; ++p)
        if (CPerson* person = Person(p); person && person->IsInPlayerForce())
            person->AddExperience(100, 0, 0);
}

void CSeaBattle::GiveFoundItem(CItem& item)
{
    m_scene.PlaySound(kFoundSound, 0);
    m_scene.BrowseItem(item.GetIndex());
    // Owner and discovery are set together, because RunItemScene tests the one and RunKeeperScene
    // the other before offering an item.
    item.SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
    item.Discover();
}

// ---- the aftermaths

int CSeaBattle::SettlePlayerFleet(int outcome, int capturedCrew)
{
    CFleet* fleet = Fleets()->GetFleet(GetHero());
    if (!fleet)
        return 0;
    int crewScreen = 0, kept = 0;
    for (int k = 0; k < kFleetShipPlaces; ++k) {
        CMobileShip* s = PlaceShip(fleet, k);
        if (!s || !s->IsInUse())
            continue;
        // States are read before ResetState wipes them. A sunk ship is lost whatever the outcome.
        if (s->state == CMobileShip::kStateSunk) {
            m_scene.DeselectShip(s);
            fleet->LoseShip(k);
            continue;
        }
        // A ship without crew is lost only in a defeat. Otherwise it stays, and the crew screen
        // lets the player man it again.
        if (s->state == CMobileShip::kStateBeaten || s->crew == 0) {
            if (outcome == kDefeat) {
                m_scene.DeselectShip(s);
                fleet->LoseShip(k);
                continue;
            }
            crewScreen = 1;
        }
        s->ResetState();
        kept += s->crew;
    }
    const int crew = capturedCrew + kept;
    // If the flagship is gone, another ship must take place 0 before the fleet is packed.
    const int hasFlagship = !fleet->GetShipPlace(0)->IsEmpty() || fleet->PickFlagship();
    if (crew > 0 && hasFlagship && !fleet->GetShipPlace(0)->IsEmpty()) {
        fleet->PackShips();
        if (crewScreen || capturedCrew > 0)
            m_scene.RunCrewView(capturedCrew);
        if (CMobileShip* flag = PlaceShip(fleet, 0)) {
            // The fleet takes the place of its flagship, which may be a different ship now, and
            // the track starts afresh from there.
            fleet->m_position = flag->GetPosition();
            Mobiles()->FillTrack(0, STrackEntry{flag->heading, flag->x, flag->y});
        }
        return 1;
    }
    // Nothing left to sail: the game is over.
    fleet->Annihilate(0);
    // The callers stop on 0 and do not reach EndBattle, so the battle fleet is cleared here.
    Mobiles()->battleFleet = kNoFleet;
    return 0;
}

void CSeaBattle::SettleOtherFleets(int outcome)
{
    CFleet* player = Fleets()->GetFleet(GetHero());
    const SWorldPos here = player ? player->GetPosition() : SWorldPos{};
    const int playerForce = CForceElement::GetPlayerForceIndex();
    for (int place = 1; place < kEncounterPlaces; ++place) {
        SEncounterSlot* slot = Fleets()->GetEncounterSlot(place);
        if (!slot || slot->IsEmpty())
            continue;
        // Side and fleet are copied because the slot is emptied below while both are still needed
        // for the shares.
        const int side = slot->side;
        const int index = slot->fleet;
        CFleet* fleet = Fleets()->GetFleet(index);
        if (!fleet)
            continue;
        // A fleet on the player's side has lost in a defeat, all others in a victory. After flight
        // or separation nobody has lost, and beaten ships are given back to their fleets.
        const int lost = side == SEncounterSlot::kPlayerSide ? outcome == kDefeat : outcome == kVictory;
        for (int k = 0; k < kFleetShipPlaces; ++k) {
            CMobileShip* s = PlaceShip(fleet, k);
            if (!s || !s->IsInUse())
                continue;
            if (s->state == CMobileShip::kStateSunk || (s->state == CMobileShip::kStateBeaten && lost)) {
                m_scene.DeselectShip(s);
                fleet->LoseShip(k);
                continue;
            }
            // Ships that stay are made fit to sail, with at least one man aboard and, unless they
            // were beaten, some hull.
            if (s->crew < 1)
                s->crew = 1;
            if (s->state != CMobileShip::kStateBeaten && s->durability < 1)
                s->durability = 1;
            s->ResetState();
        }
        Fleets()->ClearEncounterSlot(place);
        const int force = fleet->GetForceIndex();
        // A fleet that has no flagship left and cannot pick one is dissolved. Any other closes its
        // ranks, and the loser goes home if it belongs to a force.
        if (fleet->GetShipPlace(0)->IsEmpty() && !fleet->PickFlagship() && fleet->GetShipPlace(0)->IsEmpty()) {
            fleet->Annihilate(0);
        } else {
            fleet->PackShips();
            if (force != kNoForce && lost)
                fleet->RetreatToBase();
        }
        // Town shares move once, for the main opponent, and only if its force still exists.
        // Helpers on either side cost their forces nothing.
        if (side != SEncounterSlot::kOpponent || force == kNoForce || !GetForceElement()->GetForce(force) ||
            !GetForceElement()->GetForce(force)->IsInUse())
            continue;
        if (outcome == kVictory) {
            GetTownElement()->ShiftSharesAfterBattle(force, here, playerForce);
            GetForceElement()->GainShareFromVictory(playerForce, force);
        } else if (outcome == kDefeat && PlayerSideForce() != kNoForce) {
            // In a defeat the force that led the player's side pays, which may be an ally's,
            // whereas in a victory the gain goes to the player's force. Other outcomes move no
            // shares.
            GetTownElement()->ShiftSharesAfterBattle(PlayerSideForce(), here, force);
            GetForceElement()->GainShareFromVictory(force, PlayerSideForce());
        }
    }
}

// ---- the return to sailing

void CSeaBattle::EndBattle(int outcome)
{
    m_ended = 1;
    m_scene.ClearShipInfo();
    // For this hero a defeat or a separation also sets the prize ships free, and the message
    // appears only if there were some.
    if (IsPrizeShipHero() && (outcome == kDefeat || outcome == kSeparation) && GetShipElement()->ReleasePrizeShips())
        ShowWorldMessage(324);
    Mobiles()->ClearFort();
    Mobiles()->battleFleet = kNoFleet;
    // Guns, ram marks and shells are cleared for all ships, so that nothing of this battle can
    // fire or land after it.
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* s = Mobiles()->GetShip(i);
        if (CBattleGun* g = s->GetGun())
            g->Clear();
        s->secondState &= uint8_t(~CMobileShip::kRamReady);
    }
    for (int i = 0; i < kShellCount; ++i)
        Mobiles()->GetShell(i)->Free();
    // The survivors are only moved onto water; with 0 there is no spreading as at a departure.
    PlaceFleets(0);
    FleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, 0);
    // This comes last, when battle fleet, fort, guns and the battle flag have all been cleared.
    m_scene.ReturnToSailing(outcome);
}
