/*
 * Resolves a battle between two fleets without display, from the first shot to the division of the
 * spoils. FightFleets builds a CBattleSide for each fleet, which copies ship values and commander
 * skills, then runs passes of gunfire followed by boarding until one side wins or attrition ends
 * it. Losing the ship in place 0, the flagship, decides the battle. Captures are only marked
 * during the fighting; the marks are read afterwards, when plunder or replacement ships are worked
 * out, so settlement has to follow the last pass.
 */
#include "world/CBattleSide.h"

#include "world/CFleet.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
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

// Scales by luck in integers: luck 0 leaves the value as it is, and luck 100 turns 50 into 50 *
// 600 / 500 = 60.
int Lucky(int value, int luck) { return value * (luck + 500) / 500; }

void Experience(CPerson* p, int amount)
{
    if (p)
        p->AddExperienceA(uint32_t(amount), 1);
}

// The fleet lowers the morale and the crews of the other side.
void Confuse(CBattleSide& carrier, CBattleSide& other)
{
    // One such ship in use is enough; further ones do not strengthen the effect.
    bool has = false;
    for (const CBattleShip& s : carrier.m_ships)
        has = has || (s.IsInUse() && s.GetFigurehead() == kFigureheadConfusion);
    if (!has)
        return;
    if (other.m_commander)
        other.m_commander->SetMood(kMoodConfused);
    // The minus applies before the division, which truncates toward zero: a crew of 57 loses 5,
    // and a crew below 10 loses nobody.
    for (const CBattleShip& s : other.m_ships)
        if (CShip* rec = s.IsInUse() ? s.GetShipRecord() : nullptr)
            rec->AddCrew(-rec->GetCrew() / 10);
}

// One ship's broadside; whether it decided the battle for the acting side.
bool Fire(CBattleSide& own, CBattleSide& other, int place)
{
    int t = other.PickTarget();
    if (t >= kFleetShipPlaces)
        return false;
    CBattleShip& target = other.m_ships[t];
    // Gunnery 300 against seamanship 100 and sailing power 20 gives 300 - 20 - 20 = 260, and a
    // roll above that misses. The floor of 0 still lets a roll of 0 hit.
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
    Experience(own.m_commander, 50);
    Experience(other.m_commander, 50);
    other.RemoveShip(t);
    // Sinking any other ship only empties its place, and the battle goes on.
    return t == 0;
}

// Men this side kills in one boarding, not men it loses. Swordsmanship 400 and fatigue 100 give 50
// - 10 = 40, luck 100 raises that to 48, and figurehead 8 adds a fifth for 57.
int BoardingLoss(const CBattleSide& side, const CBattleShip& ship)
{
    int x = Lucky(side.m_swordsmanship / 8 - side.m_fleet->GetFatigue() / 10, side.m_luck);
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
    // Seamanship 300 against 200, with sailing power 30 against the target's 40, gives 60 - 20 -
    // 20 + 30 = 50.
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
    // A ship with crew left may still surrender if it is below half durability and undermanned;
    // the flagship is exempt. With 20 of 40 required men the bound is 20 * 50 / 40 = 25. The crew
    // is above 0 here, so the division is reached only with a positive requirement.
    if (!taken && t != 0 && target.GetDurability() < target.GetMaxDurability() / 2) {
        int required = target.GetRequiredCrew();
        taken = target.GetCrew() < required && GetRandom(100) < (required - target.GetCrew()) * 50 / required;
    }
    if (taken) {
        Experience(own.m_commander, 50);
        Experience(other.m_commander, 50);
        // The ship stays in its place but stops being active, so it neither acts nor is targeted
        // again, while Plunder and TakeShips can still find it.
        target.m_taken = 1;
        if (t == 0)
            return 1;
    }
    // The capture of the enemy flagship was tested first, so if both flagships lose their whole
    // crews the boarding side wins.
    return ship.GetCrew() <= 0 && place == 0 ? -1 : 0;
}

// An empty place 0 still holds its initial zeros and therefore counts as worn down, which ends the
// battle after the first pass at the latest.
bool WornDown(const CBattleShip& flagship) { return flagship.GetDurability() <= 30 || flagship.GetCrew() <= 30; }

int FleetForce(const CFleet* f) { return f->GetForceIndex(); }

} // namespace

int Clamp(int low, int value, int high) { return value <= low ? low : value > high ? high : value; }

// One instance shared by all battles. Its hooks start as null, so callers test them before use.
SBattleAftermath& GetBattleAftermath()
{
    static SBattleAftermath hooks;
    return hooks;
}

void CBattleShip::Build(int ship)
{
    m_ship = ship;
    m_taken = 0;
    CShip* rec = ship == kNoShip ? nullptr : GetShipElement()->GetShip(ship);
    // An index without a record is treated like an empty place.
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

// A crew held at 1 never meets the test for an empty crew in Board.
void CBattleShip::SetCrew(int value) { m_crew = value < 1 && GetFigurehead() == kFigureheadLifeline ? 1 : value; }

// The fleet must not be null. Without a commander the skills and luck stay 0.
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
    // The fallback lies above every valid place, so callers test for kFleetShipPlaces or more
    // before indexing.
    return PickRandom(places, n, kFleetShipPlaces + 1);
}

// Place numbers must mean the same ship in the fleet and in m_ships for as long as the battle
// lasts.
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
        // Cabins and durability are read before RemoveShip clears the ship index.
        holds += s.CountCabins(kCabinCargoHold);
        stores += s.CountCabins(kCabinSupplyStore);
        durability += s.GetDurability();
        CForce* force = m_fleet->GetForce();
        if (p == 0 && force) {
            uint32_t gold = force->GetGold();
            // A captured flagship also costs its force gold: from 5000, 500 if the force's leader
            // commanded the fleet, otherwise 250.
            uint32_t share = force->GetLeaderIndex() == m_fleet->GetCommanderIndex() ? gold / 10 : gold / 20;
            force->AddGold(-int64_t(share));
            plunder += share;
        }
        RemoveShip(p);
    }
    // One load is lost per captured cargo hold, limited to what the fleet carries.
    int loads = std::min(holds, int(m_fleet->GetLoadCount()));
    if (loads > 0)
        m_fleet->RemoveLoads(loads);
    // Durability 60 and two supply stores bring 6200. The sum is kept in 64 bits and capped on
    // return.
    plunder += 100 * int64_t(durability + stores);
    return int(std::min<int64_t>(plunder, INT32_MAX));
}

void CBattleSide::TakeShips(CBattleSide& loser)
{
    for (const CBattleShip& s : loser.m_ships) {
        if (!s.IsInUse() || !s.m_taken)
            continue;
        // A full fleet ends the taking; the remaining captures bring nothing.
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
    // The better leader acts first at each place; on a tie it is side a.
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
                // A negative result means the boarder lost its own flagship, so the win goes to
                // the opponent.
                winner = r > 0 ? order[s] : r < 0 ? order[1 - s] : nullptr;
            }
        if (winner)
            break;
        // Worn-down flagships end it; so does the pass bound, which fighting
        // ships that can no longer hurt one another would never reach.
        bool secondWorn = WornDown(order[1]->m_ships[0]);
        bool firstWorn = WornDown(order[0]->m_ships[0]);
        if (secondWorn || firstWorn || out.passes >= kMaxBattlePasses) {
            // The first side wins if both flagships are worn down or if the pass bound is reached
            // with neither worn; it loses only when its flagship alone is worn down.
            winner = secondWorn || !firstWorn ? order[0] : order[1];
            out.attrition = 1;
        }
    }
    CBattleSide* loser = winner == &sideA ? &sideB : &sideA;
    out.aWon = winner == &sideA;
    if (!a->IsPlayerForceFleet() && !b->IsPlayerForceFleet())
        if (CBattleResult* r = GetForceElement()->FindFreeBattleResult())
            r->RecordSeaBattle(FleetForce(a), FleetForce(b), out.aWon);
    // A win by attrition moves no town or force shares, though captured ships are still settled
    // below.
    if (!out.attrition && FleetForce(loser->m_fleet) != kNoForce) {
        GetTownElement()->ShiftSharesAfterBattle(FleetForce(loser->m_fleet), winner->m_fleet->GetPosition(),
                                                 FleetForce(winner->m_fleet));
        GetForceElement()->GainShareFromVictory(FleetForce(winner->m_fleet), FleetForce(loser->m_fleet));
    }
    if (FleetForce(winner->m_fleet) == kNoForce) {
        // Plunder runs in the condition itself, so the loser gives up its captured ships and loads
        // even when the gold comes to 0.
        winner->TakeShips(*loser);
    } else if (int gold = loser->Plunder(); gold > 0) {
        if (CForce* f = winner->m_fleet->GetForce())
            f->AddGold(gold);
    }
    SBattleAftermath& after = GetBattleAftermath();
    // This comes last because a fleet without ships is annihilated here, after its force, position
    // and cargo have been used above.
    for (CBattleSide* side : {loser, winner}) {
        if (side->m_fleet->PackShips() > 0) {
            if (after.afterSeaBattle)
                after.afterSeaBattle(side->m_fleet, side == winner);
        } else {
            side->m_fleet->Annihilate(0);
        }
    }
    return out;
}
