#include "world/CBattleSide.h"

#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorldHost.h"
#include "world/SCannonType.h"
#include "world/math/Random.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

constexpr int kFigureheadAfloat = 7;
constexpr int kFigureheadBoarders = 8;
constexpr int kFigureheadConfusion = 10;
constexpr int kFigureheadLifeline = 11;
constexpr int kMoodConfused = 5;
constexpr int kStockShipBase = 100;
// Stock ships stand for types 0-33 only; a sea creature or a ghost ship
// taken gives none.
constexpr int kLastStockType = 33;

// What the player's side hears of the battle, by the speaker's person type.
constexpr SpeakerKindTable kEnemySunkLines = {2625, 2626, -1, -1, -1, -1, 2627, -1, -1};
constexpr SpeakerKindTable kOwnSunkLines = {2628, -1, -1, -1, -1, -1, 2629, -1, 2630};
constexpr SpeakerKindTable kEnemyTakenLines = {2631, 2632, -1, -1, -1, -1, 2633, -1, -1};
constexpr SpeakerKindTable kOwnTakenLines = {2634, -1, -1, -1, -1, -1, 2635, -1, 2636};
constexpr SpeakerKindTable kVictoryLines = {2571, 2572, 2573, 2574, 2575, 2576, 2577, -1, 2578};
constexpr SpeakerKindTable kAttritionVictoryLines = {2579, 2580, -1, -1, 2581, 2582, 2583, -1, -1};
constexpr SpeakerKindTable kDefeatLines = {2584, -1, 2585, 2586, 2587, 2588, 2589, -1, 2590};
constexpr SpeakerKindTable kAttritionDefeatLines = {2591, -1, 2592, 2593, 2594, 2595, 2596, -1, 2597};
constexpr SpeakerKindTable kLootLines = {2637, 2638, 2639, 2640, 2641, 2642, 2643, 2644, 2645};
constexpr SpeakerKindTable kTownAttackLines = {2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654};
constexpr SpeakerKindTable kForceTownAttackLines = {2621, -1, -1, -1, 2622, 2623, 2624, -1, -1};
constexpr SpeakerKindTable kTownTakenLines = {2680, 2681, 2682, 2683, 2684, 2685, 2686, -1, 2687};
constexpr SpeakerKindTable kTownSurrenderedLines = {2615, -1, -1, -1, 2616, 2617, 2618, 2619, 2620};
constexpr SpeakerKindTable kBeatenOffLines = {2688, -1, 2689, 2690, 2691, 2692, 2693, -1, 2694};
constexpr SpeakerKindTable kGivenUpLines = {2695, -1, 2696, 2697, 2698, 2699, 2700, -1, 2701};
// What the player hears of an attack on a town of his share.
constexpr int kForceAttacksMessage = 358;
constexpr int kPirateAttacksMessage = 101;
constexpr int kAttackOnPlayerMessage = 100;
constexpr int kShareTownResults[] = {0, 97, 98, 95, 96};

int Lucky(int value, int luck) { return value * (luck + 500) / 500; }

void Experience(CPerson* p, int amount)
{
    if (p)
        p->AddExperienceA(uint32_t(amount), 1);
}

bool OfPlayerForce(const CBattleSide& side) { return side.m_fleet->IsPlayerForceFleet(); }

// The fleet lowers the morale and the crews of the other side.
void Confuse(CBattleSide& carrier, CBattleSide& other)
{
    bool has = false;
    for (const CBattleShip& s : carrier.m_ships)
        has = has || (s.IsInUse() && s.GetFigurehead() == kFigureheadConfusion);
    if (!has)
        return;
    if (other.m_commander)
        other.m_commander->SetMood(kMoodConfused);
    for (const CBattleShip& s : other.m_ships)
        if (CShip* rec = s.IsInUse() ? s.GetShipRecord() : nullptr)
            rec->AddCrew(-rec->GetCrew() / 10);
}

// A ship of the target side was sunk or taken: the player's side hears of it.
void TellOfShip(const CBattleSide& own, const CBattleSide& other, const char* ship, const SpeakerKindTable& won,
                const SpeakerKindTable& lost, int particle)
{
    if (OfPlayerForce(own))
        ShowWorldSpeakerLine(own.m_commander, won, {ship, SMessageArg::Particle(particle)});
    else if (OfPlayerForce(other))
        ShowWorldSpeakerLine(other.m_commander, lost, {ship});
}

// One ship's broadside; whether it decided the battle for the acting side.
bool Fire(CBattleSide& own, CBattleSide& other, int place)
{
    int t = other.PickTarget();
    if (t >= kFleetShipPlaces)
        return false;
    CBattleShip& target = other.m_ships[t];
    int chance = std::max(0, own.m_gunnery - other.m_seamanship / 5 - target.m_sailingPower);
    if (GetRandom(500) > chance) {
        Experience(own.m_commander, 5);
        return false;
    }
    target.AddDurability(-Lucky(own.m_ships[place].GetFirepower(), own.m_luck));
    Experience(own.m_commander, 20);
    Experience(other.m_commander, 10);
    if (target.GetDurability() > 0)
        return false;
    TellOfShip(own, other, target.GetName(), kEnemySunkLines, kOwnSunkLines, kParticleObject);
    Experience(own.m_commander, 50);
    Experience(other.m_commander, 50);
    other.RemoveShip(t);
    return t == 0;
}

// The crew a side's boarders (or defenders) kill; never below none, or a
// weary side would give the enemy sailors.
int BoardingLoss(const CBattleSide& side, const CBattleShip& ship)
{
    int x = std::max(0, Lucky(side.m_swordsmanship / 8 - side.m_fleet->GetFatigue() / 10, side.m_luck));
    return ship.GetFigurehead() == kFigureheadBoarders ? x + x / 5 : x;
}

// One ship's boarding; 1 when the acting side won, -1 when it lost.
int Board(CBattleSide& own, CBattleSide& other, int place)
{
    int t = other.PickTarget();
    if (t >= kFleetShipPlaces)
        return 0;
    CBattleShip& ship = own.m_ships[place];
    CBattleShip& target = other.m_ships[t];
    int chance = std::max(0, own.m_seamanship / 5 - other.m_seamanship / 10 - target.m_sailingPower / 2 +
                                 ship.m_sailingPower);
    if (GetRandom(200) > chance)
        return 0;
    int killed = BoardingLoss(own, ship);
    int lost = BoardingLoss(other, target);
    target.AddCrew(-killed);
    ship.AddCrew(-lost);
    Experience(own.m_commander, 15);
    Experience(other.m_commander, 15);
    bool taken = target.GetCrew() <= 0;
    if (!taken && t != 0 && target.GetDurability() < target.GetMaxDurability() / 2) {
        int required = target.GetRequiredCrew();
        taken = target.GetCrew() < required && GetRandom(100) < (required - target.GetCrew()) * 50 / required;
    }
    if (taken) {
        TellOfShip(own, other, target.GetName(), kEnemyTakenLines, kOwnTakenLines, kParticleObject);
        Experience(own.m_commander, 50);
        Experience(other.m_commander, 50);
        target.m_taken = 1;
        if (t == 0)
            return 1;
    }
    return ship.GetCrew() <= 0 && place == 0 ? -1 : 0;
}

bool WornDown(const CBattleShip& flagship) { return flagship.GetDurability() <= 30 || flagship.GetCrew() <= 30; }

int FleetForce(const CFleet* f) { return f->GetForceIndex(); }

const char* NameOf(const CPerson* p, int part)
{
    const char* name = p ? (part == 0 ? p->GetFirstName() : p->GetFamilyName()) : nullptr;
    return name ? name : "";
}

// Gold a fleet earned: a commissioned fleet's month of sales, else its
// force's gold.
void Earn(CFleet* fleet, int64_t gold)
{
    if (SProxyFleetReport* report = fleet->GetProxyReport())
        report->sales += int32_t(std::min<int64_t>(gold, INT32_MAX - report->sales));
    else if (CForce* f = fleet->GetForce())
        f->AddGold(gold);
}

// A fleet goes on after a battle, or is gone without ships.
void GoOn(CFleet* fleet, auto&& goOn)
{
    if (fleet->PackShips() > 0)
        goOn();
    else
        fleet->Annihilate(0);
}

} // namespace

int Clamp(int low, int value, int high) { return value <= low ? low : value > high ? high : value; }

void CBattleShip::Build(int ship)
{
    m_ship = ship;
    m_taken = 0;
    CShip* rec = ship == kNoShip ? nullptr : GetShipElement()->GetShip(ship);
    if (!rec) {
        m_ship = kNoShip;
        return;
    }
    m_durability = rec->GetDurability();
    m_crew = rec->GetCrew();
    m_sailingPower = rec->GetSailingPower();
}

const char* CBattleShip::GetName() const
{
    CShip* rec = GetShipRecord();
    return rec ? rec->GetName() : "";
}

void CBattleShip::SetDurability(int value)
{
    int f = GetFigurehead();
    m_durability = value <= 0 && (f == kFigureheadAfloat || f == kFigureheadLifeline) ? 1 : value;
}

void CBattleShip::SetCrew(int value) { m_crew = value < 1 && GetFigurehead() == kFigureheadLifeline ? 1 : value; }

CBattleSide::CBattleSide(CFleet* fleet) : m_fleet(fleet), m_commander(fleet->GetCommander())
{
    for (int p = 0; p < kFleetShipPlaces; ++p)
        m_ships[p].Build(fleet->GetPlaceShipIndex(p));
    if (m_commander) {
        m_gunnery = m_commander->GetSkill(kSkillMarksmanship);
        m_seamanship = m_commander->GetSkill(kSkillSeamanship);
        m_swordsmanship = m_commander->GetSkill(kSkillSwordsmanship);
        m_luck = m_commander->GetAttribute(kLuck);
    }
}

int CBattleSide::PickTarget() const
{
    int places[kFleetShipPlaces];
    int n = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (IsActive(p))
            places[n++] = p;
    return PickRandom(places, n, kFleetShipPlaces + 1);
}

void CBattleSide::RemoveShip(int place)
{
    m_fleet->LoseShip(place);
    m_ships[place].Clear();
}

int CBattleSide::Plunder()
{
    int64_t plunder = 0;
    int holds = 0, stores = 0, durability = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        CBattleShip& s = m_ships[p];
        if (!s.IsInUse() || !s.m_taken)
            continue;
        holds += s.CountCabins(kCabinCargoHold);
        stores += s.CountCabins(kCabinSupplyStore);
        durability += s.GetDurability();
        CForce* force = m_fleet->GetForce();
        if (p == 0 && force) {
            uint32_t gold = force->GetGold();
            uint32_t share = force->GetLeaderIndex() == m_fleet->GetCommanderIndex() ? gold / 10 : gold / 20;
            force->AddGold(-int64_t(share));
            plunder += share;
        }
        RemoveShip(p);
    }
    // The first loads, as many as the taken ships' holds, at their goods'
    // base prices.
    SCargoEntry cargo[kMaxFleetLoads];
    const int loads = std::min(holds, m_fleet->ListCargo(cargo));
    for (int i = 0; i < loads; ++i)
        if (const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(cargo[i].goods))
            plunder += goods->GetBasePrice();
    if (loads > 0)
        m_fleet->RemoveLoads(loads);
    plunder += 100 * int64_t(durability + stores);
    return int(std::min<int64_t>(plunder, INT32_MAX));
}

void CBattleSide::TakeShips(CBattleSide& loser)
{
    for (const CBattleShip& s : loser.m_ships) {
        if (!s.IsInUse() || !s.m_taken || s.GetType() > kLastStockType)
            continue;
        if (m_fleet->FindFreePlace() >= kFleetShipPlaces)
            return;
        m_fleet->AddShip(kStockShipBase + s.GetType(), kFleetShipPlaces + 1);
    }
}

SBattleOutcome FightFleets(CFleet* a, CFleet* b)
{
    SBattleOutcome out;
    CBattleSide sideA(a), sideB(b);
    Confuse(sideA, sideB);
    Confuse(sideB, sideA);
    int leadA = sideA.m_commander ? sideA.m_commander->GetSkill(kSkillLeadership) : 0;
    int leadB = sideB.m_commander ? sideB.m_commander->GetSkill(kSkillLeadership) : 0;
    CBattleSide* order[2] = {&sideA, &sideB};
    if (leadB > leadA)
        std::swap(order[0], order[1]);
    CBattleSide* winner = nullptr;
    while (!winner) {
        ++out.passes;
        for (int p = 0; p < kFleetShipPlaces && !winner; ++p)
            for (int s = 0; s < 2 && !winner; ++s)
                if (order[s]->IsActive(p) && Fire(*order[s], *order[1 - s], p))
                    winner = order[s];
        for (int p = 0; p < kFleetShipPlaces && !winner; ++p)
            for (int s = 0; s < 2 && !winner; ++s) {
                if (!order[s]->IsActive(p))
                    continue;
                int r = Board(*order[s], *order[1 - s], p);
                winner = r > 0 ? order[s] : r < 0 ? order[1 - s] : nullptr;
            }
        if (winner)
            break;
        // Worn-down flagships end it; so does the pass bound, which fighting
        // ships that can no longer hurt one another would never reach.
        bool secondWorn = WornDown(order[1]->m_ships[0]);
        bool firstWorn = WornDown(order[0]->m_ships[0]);
        if (secondWorn || firstWorn || out.passes >= kMaxBattlePasses) {
            winner = secondWorn || !firstWorn ? order[0] : order[1];
            out.attrition = 1;
        }
    }
    CBattleSide* loser = winner == &sideA ? &sideB : &sideA;
    out.aWon = winner == &sideA;
    // The report.
    if (OfPlayerForce(*winner)) {
        ShowWorldSpeakerLine(winner->m_commander, out.attrition ? kAttritionVictoryLines : kVictoryLines,
                             {NameOf(loser->m_commander, 0), NameOf(loser->m_commander, 1)});
    } else if (OfPlayerForce(*loser)) {
        ShowWorldSpeakerLine(loser->m_commander, out.attrition ? kAttritionDefeatLines : kDefeatLines,
                             {NameOf(winner->m_commander, 0), NameOf(winner->m_commander, 1)});
    } else if (CBattleResult* r = GetForceElement()->FindFreeBattleResult()) {
        r->RecordSeaBattle(FleetForce(a), FleetForce(b), out.aWon);
    }
    // The spoils.
    if (FleetForce(winner->m_fleet) == kNoForce) {
        winner->TakeShips(*loser);
    } else if (int gold = loser->Plunder(); gold > 0) {
        if (OfPlayerForce(*winner))
            ShowWorldSpeakerLine(winner->m_commander, kLootLines, {SMessageArg::FullWidth(gold)});
        Earn(winner->m_fleet, gold);
    }
    // The shares round about, unless the battle was only worn out.
    if (!out.attrition && FleetForce(loser->m_fleet) != kNoForce) {
        GetTownElement()->ShiftSharesAfterBattle(FleetForce(loser->m_fleet), winner->m_fleet->GetPosition(),
                                                 FleetForce(winner->m_fleet));
        GetForceElement()->GainShareFromVictory(FleetForce(winner->m_fleet), FleetForce(loser->m_fleet));
    }
    for (CBattleSide* side : {loser, winner})
        GoOn(side->m_fleet, [&] { side->m_fleet->AfterSeaBattle(side == winner); });
    return out;
}

// ---- a fleet against a town

int AttackTown(CFleet* fleet, int townIndex, int defender)
{
    CTown* town = GetTownElement()->GetTown(townIndex);
    if (!town || (IsOceanBattle() && GetMobileShipElement()->fortTown == townIndex))
        return kAttackNotFought;
    const int playerForce = CForceElement::GetPlayerForceIndex();
    const bool ours = fleet->IsPlayerForceFleet();
    CPerson* commander = fleet->GetCommander();
    const int attacker = fleet->GetForceIndex();
    // Before the fight.
    if (defender == kNoForce) {
        if (ours) {
            town->SetAttackedByPlayer(1);
            ShowWorldSpeakerLine(commander, kTownAttackLines, {town->GetName(), SMessageArg::Particle(kParticleObject)});
        } else if (town->GetPlayerShare() > 0) {
            if (const CForce* force = fleet->GetForce())
                ShowWorldMessage(kForceAttacksMessage,
                                 {town->GetName(), SMessageArg::Particle(kParticleSubject), force->GetName()});
            else if (commander)
                ShowWorldMessage(kPirateAttacksMessage,
                                 {town->GetName(), SMessageArg::Particle(kParticleSubject), commander->GetFullName()});
        }
    } else if (ours) {
        ShowWorldSpeakerLine(commander, kForceTownAttackLines, {town->GetName(), SMessageArg::Particle(kParticleSubject)});
    } else if (defender == playerForce) {
        const CForce* force = fleet->GetForce();
        ShowWorldMessage(kAttackOnPlayerMessage,
                         {town->GetName(), SMessageArg::Particle(kParticleSubject), force ? force->GetName() : ""});
    }
    const bool heldShare = town->GetPlayerShare() > 0;
    const int a0 = town->GetLevel(1);
    const int accuracy = Clamp(1, a0 / 20 + 1, 500);
    const int fortFirepower = GetFirepowerOf(1, Clamp(0, a0 / 3000, 3));
    auto strengthStep = [&] { return (town->GetLevel(1) + a0 / 10 - 1) * 10 / a0; };
    CBattleSide side(fleet);
    int result = kAttackUndecided;
    for (int pass = 0; result == kAttackUndecided; ++pass) {
        const int s0 = a0 > 0 ? strengthStep() : 0;
        // The fort fires at one ship; with none left to aim at it holds its
        // fire.
        const int t = side.PickTarget();
        if (t < kFleetShipPlaces) {
            CBattleShip& target = side.m_ships[t];
            const int chance = std::max(1, accuracy - side.m_seamanship / 5 - target.m_sailingPower);
            if (GetRandom(300) <= chance) {
                target.AddDurability(-fortFirepower);
                Experience(commander, 10);
                if (target.GetDurability() <= 0) {
                    if (commander)
                        commander->AddExperience(50, 50, 1);
                    side.RemoveShip(t);
                    if (t == 0)
                        result = kAttackBeatenOff;
                }
            }
        }
        // Every ship fires back.
        for (int p = 0; p < kFleetShipPlaces && result == kAttackUndecided; ++p) {
            if (!side.IsActive(p))
                continue;
            if (GetRandom(500) > side.m_gunnery) {
                Experience(commander, 5);
                continue;
            }
            town->AddArmament(-side.m_ships[p].GetFirepower());
            Experience(commander, 20);
            if (town->GetLevel(1) == 0) {
                Experience(commander, 70);
                result = kAttackTaken;
            }
        }
        if (result != kAttackUndecided)
            break;
        const CBattleShip& flagship = side.m_ships[0];
        if (flagship.GetCrew() <= 0)
            result = kAttackBeatenOff;
        else if (flagship.GetDurability() <= 30 || pass + 1 >= kMaxBattlePasses)
            result = kAttackGivenUp; // a fort and guns that hardly hurt each other end the same way
        else if (a0 > 0 && strengthStep() < s0 && commander &&
                 GetRandom(100) < commander->GetSkill(kSkillPersuasion) / 12)
            result = kAttackSurrendered;
    }
    const bool won = result == kAttackTaken || result == kAttackSurrendered;
    // The report.
    if (heldShare) {
        ShowWorldMessage(kShareTownResults[result], {town->GetName(), SMessageArg::Particle(kParticleTopic)});
    } else if (ours && commander) {
        const SpeakerKindTable* lines[] = {nullptr, &kTownTakenLines, &kTownSurrenderedLines, &kBeatenOffLines,
                                           &kGivenUpLines};
        ShowWorldSpeakerLine(commander, *lines[result], {town->GetName(), SMessageArg::Particle(kParticleSubject)});
    } else if (CBattleResult* r = GetForceElement()->FindFreeBattleResult()) {
        if (defender != kNoForce)
            r->RecordPortBattle(defender, townIndex, attacker, !won);
        else
            r->RecordPortAttack(attacker, townIndex, won);
    }
    if (won)
        town->SufferCapture(attacker);
    GoOn(fleet, [&] { fleet->AfterPortAttack(won, townIndex); });
    town->AddArmament((a0 - town->GetLevel(1)) * 6 / 10);
    return result;
}
