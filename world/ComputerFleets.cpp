// The fleets that sail by themselves: their days, what they do at their
// target by mission, trading and investing, retreats after battles, buying
// ships, and the fleets of a ruined force.
#include "world/ComputerFleets.h"

#include "world/CBattleSide.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/math/Random.h"
#include "world/math/SDate.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

// The first 34 ship types have their stock ship at 100 plus the type, so type 5 is ship 105. Up to
// 193 a ship's type has to be looked up, as FindStockShipOfType does.
constexpr int kFirstStockShip = 100;
constexpr int kLastVariantShip = 193;
constexpr int kStockTypes = 34;
constexpr int kPiratedForce = 17; // its fleets are wiped out rather than turn pirate
// Caps in gold what one purchase under a proxy report may cost at list price, since the force's
// own gold is not consulted then.
constexpr int kProxyPurchaseLimit = 100000;
// The force marks that let a fleet on a warlike mission invest against the
// player, by force 0-25.
constexpr uint8_t kWarInvestor[26] = {1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
constexpr SpeakerKindTable kRetreatLines = {2702, -1, 2703, 2704, 2705, 2706, 2707, -1, 2708};
constexpr SpeakerKindTable kLeaderTurnsPirateLines = {2738, 2739, 2740, 2741, 2742, 2743, -1, 2744, -1};
constexpr SpeakerKindTable kTurnsPirateLines = {2745, 2746, 2747, 2748, 2749, 2750, -1, 2751, -1};
constexpr SpeakerKindTable kJoinsForceLines = {2752, 2753, 2754, 2755, 2756, 2757, -1, 2758, -1};

CTown* Town(int town)
{
    return GetTownElement()->GetTown(town);
}

bool IsNear(const CTown* town, const SWorldPos& pos)
{
    return town && GetProximityClass(town->GetAnchorPosition(), pos) == 0;
}

// An empty list gives kNoTown, so callers can pass a count of 0 straight through and test the
// result once.
int Pick(const uint8_t* list, int n)
{
    return n > 0 ? list[GetRandom(n)] : kNoTown;
}

// A random route neighbour of the town: where the force holds a share in
// the town's region, else in any region, else any in the region, else any
// at all; 98 when the town has none. For a fleet that retreats.
int PickRetreatTown(int town, int force, bool regionFirst)
{
    const CTown* t = Town(town);
    if (!t)
        return kNoTown;
    const int region = t->GetRegion();
    uint8_t n[8];
    int count = 0;
    // Every search refills n from the start, so a wider one runs only after the narrower one came
    // back empty. Without regionFirst the two searches bound to the region are skipped.
    if (regionFirst && (count = GetTownElement()->ListNeighboursWithShare(n, town, force, region)) > 0)
        return Pick(n, count);
    if ((count = GetTownElement()->ListNeighboursWithShare(n, town, force, kNoSeaArea)) > 0)
        return Pick(n, count);
    if (regionFirst && (count = GetTownElement()->ListNeighbours(n, town, region)) > 0)
        return Pick(n, count);
    return Pick(n, GetTownElement()->ListNeighbours(n, town, kNoSeaArea));
}

// Whole years only, as the division drops the remainder: a year and a half counts as 1.
int64_t YearsOfPlay()
{
    return GetWorld()->GetStepCount() / kStepsPerYear;
}

} // namespace

// ---- money

void CFleet::PayExpenses(int64_t gold)
{
    // With a proxy report the sum is booked there and the force's gold stays untouched; otherwise
    // the force pays at once. A fleet with neither pays nothing. The addition is done in 64 bits
    // and clamped, so 2147483000 plus 1000 stays at 2147483647 instead of wrapping.
    if (SProxyFleetReport* report = GetProxyReport())
        report->expenses = int32_t(std::clamp<int64_t>(report->expenses + gold, INT32_MIN, INT32_MAX));
    else if (CForce* force = GetForce())
        force->AddGold(-gold);
}

// Sales booked on a report do not reach the force's gold here; BuyShipWithReport weighs them
// against the two kinds of cost.
void CFleet::EarnSales(int64_t gold)
{
    if (SProxyFleetReport* report = GetProxyReport())
        report->sales = int32_t(std::clamp<int64_t>(report->sales + gold, INT32_MIN, INT32_MAX));
    else if (CForce* force = GetForce())
        force->AddGold(gold);
}

// Lowers the force's gold just as PayExpenses does, but a report keeps investments in a field of
// their own.
void CFleet::PayInvestment(int64_t gold)
{
    if (SProxyFleetReport* report = GetProxyReport())
        report->investments = int32_t(std::clamp<int64_t>(report->investments + gold, INT32_MIN, INT32_MAX));
    else if (CForce* force = GetForce())
        force->AddGold(-gold);
}

// ---- the day

void CFleet::OnComputerFleetDay()
{
    // A day takes one of two ways. Away from its target the fleet tires, gains experience, pays
    // wages and is done; in the target town it either rests or acts on its mission. The refit
    // comes before that choice, so a fleet of the player's force pays for it in whatever port it
    // lies.
    const int town = GetTown();
    CPerson* commander = GetCommander();
    // 1. Refitted in port.
    if (town != kNoTown && IsPlayerForceFleet())
        PayExpenses(RefitInPort());
    if (town == kNoTown || town != m_target) {
        // 3. At sea, or in another port.
        const int leadership = commander ? commander->GetSkill(kSkillLeadership) : 0;
        // The roll is 0 to 499: leadership 400 tires the fleet on 100 days in 500, and 500 or more
        // spares it. Without a commander the skill counts as 0, so fatigue grows daily.
        if (GetRandom(500) >= leadership)
            AddFatigue(1);
        int ships = 0;
        const int oars = CountOarShips(&ships);
        // Rowing tires more the larger the share of oar ships. With 2 oar ships of 4, 2 * 35 / 4
        // is 17, and (0 to 16 + 5) / 10 adds 0 to 2. The test on ships guards the division.
        if (IsRowing() && ships > 0)
            AddFatigue((GetRandom(oars * 35 / ships) + 5) / 10);
        if (commander) {
            // Drawn in turn: the order of a call's arguments is the compiler's.
            const int a = 5 + GetRandom(5);
            const int b = 10 + GetRandom(5);
            commander->AddExperience(uint32_t(a), uint32_t(b), 1);
        }
        // The roll rounds a fifth of the crew up now and then: a crew of 102 costs 20, or 21 when
        // the roll is 3.
        const int wages = (GetCrew() + GetRandom(4)) / 5;
        if (GetForce())
            PayExpenses(wages);
        return;
    }
    // 2. In its target town.
    CForce* force = GetForce();
    // These missions need a force. Changing them before the switch keeps a fleet that has lost its
    // force out of the trading and share-buying code below.
    if (!force && (m_mission == kMissionTrade || m_mission == kMissionBuyShares || m_mission == kMissionPortCall))
        m_mission = kMissionWander;
    // The attack is decided ahead of the fatigue rules, so even a tired fleet attacks, and it gets
    // no rest that day.
    if (m_mission == kMissionAttackPort) {
        DecidePortAttack();
        return;
    }
    AddFatigue(-(2 + GetRandom(5)));
    // The fleet acts only with fatigue below 20, and then on one day in three. The recovery above
    // counts already: from 24, a drop of 5 to 19 lets it act the same day.
    if (m_fatigue >= 20 || GetRandom(3) != 0) {
        // It rests.
        if (GetProxyReport())
            PayExpenses(1);
        if (commander) {
            commander->SetHealth(kHealthy);
            commander->SetMood(kMoodNormal);
            commander->ChangeLifePoints(commander->GetSkill(kSkillVitality) / 10);
        }
        const int player = CForceElement::GetPlayerForceIndex();
        const CTown* t = Town(town);
        // A resting fleet of an enemy force still works against the player's share. Port attacks
        // have returned above, so of the warlike missions only chase and patrol get here. The gold
        // passed as the amount matters only under a proxy report; otherwise InvestInTown reads the
        // force's gold itself.
        if (force && !IsPlayerForceFleet() && force->IsAtWarWith(player) && t && t->GetPlayerShare() > 0 &&
            IsWarInvestor())
            InvestInTown(town, force->GetGold(), t->CanRaiseShare(force->GetIndex(), 0));
        return;
    }
    // A port call does nothing by day and simply waits; OnArriveAtTarget can turn it into trade
    // when the force's plan is to grow. An unlisted mission is replaced by one that the switch
    // knows.
    switch (m_mission) {
    case kMissionChase: ChasePlayer(); break;
    case kMissionTrade: TradeAtPort(); break;
    case kMissionBuyShares: BuyShare(); break;
    case kMissionPortCall: break;
    case kMissionPatrol: LeaveWhenRested(); break;
    case kMissionRetreat: ResumeAfterRetreat(); break;
    case kMissionFlee:
    case kMissionWander:
    case kMissionPiracy: PickNeighbourTarget(town); break;
    default: m_mission = uint8_t(force ? kMissionPortCall : kMissionWander); break;
    }
}

// Settles the mission on arrival but does no dealing: a fleet that trades or buys shares keeps its
// mission, and OnComputerFleetDay carries it out once the fleet is rested enough.
void CFleet::OnArriveAtTarget()
{
    const CForce* force = GetForce();
    switch (m_mission) {
    case kMissionChase: ChasePlayer(); break;
    case kMissionTrade:
    case kMissionBuyShares:
    case kMissionPortCall:
        if (!force)
            m_mission = kMissionWander;
        else if (force->GetAiPlan() == kPlanGrow && m_mission == kMissionPortCall)
            m_mission = kMissionTrade;
        break;
    case kMissionPatrol:
        // Straight after arrival a patrol may leave with fatigue up to 69. If it stays,
        // LeaveWhenRested holds it in port until fatigue is down to 5.
        if (m_fatigue < 70 && (!IsPlayerForceFleet() || (IsFullyRepaired() && IsFullyManned())))
            PutToSea();
        break;
    case kMissionRetreat:
        BuyShipsAfterRetreat();
        ResumeAfterRetreat();
        break;
    case kMissionFlee:
    case kMissionWander:
    case kMissionPiracy: PickNeighbourTarget(m_town); break;
    default: break;
    }
}

// ---- missions

void CFleet::ChasePlayer()
{
    const CFleet* player = GetFleetElement()->GetFleet(GetHero());
    const int town = player ? player->GetTownIndex() : kNoTown;
    // Saved before PutToSea, so that the route starts from the port the fleet lay in, whatever
    // leaving does to m_town. When the player is in no town, or in this same one, the fleet puts
    // to sea with its old target.
    const int from = m_town;
    PutToSea();
    if (town != kNoTown && town != from) {
        m_target = uint8_t(town);
        PlanRoute(from, town);
    }
}

void CFleet::LeaveWhenRested()
{
    if (m_fatigue <= 5)
        PutToSea();
}

void CFleet::ResumeAfterRetreat()
{
    m_mission = uint8_t(GetForce() ? kMissionPortCall : kMissionWander);
}

void CFleet::PickNeighbourTarget(int town)
{
    // A fleeing or wandering fleet stays within the town's region as long as a neighbour lies
    // there; a pirate draws from all neighbours at once. A town without neighbours leaves the
    // target unchanged.
    uint8_t n[8];
    const int count = GetTownElement()->ListNeighbours(n, town, kNoSeaArea);
    if (count == 0)
        return;
    if (m_mission == kMissionFlee || m_mission == kMissionWander) {
        const CTown* t = Town(town);
        uint8_t local[8];
        const int inRegion = t ? GetTownElement()->ListNeighbours(local, town, t->GetRegion()) : 0;
        if (inRegion > 0) {
            m_target = uint8_t(Pick(local, inRegion));
            return;
        }
    }
    m_target = uint8_t(Pick(n, count));
}

void CFleet::BuyShare()
{
    CForce* force = GetForce();
    CTown* t = Town(m_target);
    if (!force || !t || !t->CanTakeShareSlot(force->GetIndex())) {
        ReturnToBase();
        return;
    }
    // Buys up to five units with at most a tenth of the force's gold. With 50000 gold and
    // investment units of 300 and 200, 50000 / 10 / 500 is 10, cut to 5, for 2500. With 4000 gold
    // the result is 0: nothing is bought, yet the mission still moves on to trade. The floor of 1
    // guards the division.
    const int64_t units = std::max(1, t->GetInvestmentUnit(0) + t->GetInvestmentUnit(1));
    const int64_t n = std::min<int64_t>(force->GetGold() / 10 / units, 5);
    if (n > 0) {
        t->ChangeShare(force->GetIndex(), int(n), 0, 1);
        PayInvestment(n * units);
    }
    m_mission = kMissionTrade;
}

void CFleet::DecidePortAttack()
{
    const CForce* force = GetForce();
    CTown* t = Town(m_target);
    if (!force || !t) {
        m_mission = kMissionPortCall;
        return;
    }
    // A force under an overlord judges the town's holders by the overlord's friends and enemies,
    // not its own. It spares a town where it holds a share itself.
    int judge = force->GetIndex();
    if (force->GetOverlord() != kNoForce) {
        if (t->GetShare(judge) > 0) {
            m_mission = kMissionPortCall;
            return;
        }
        judge = force->GetOverlord();
    }
    // Both conditions must hold: one friendly holder is enough to call off the attack, even when
    // an enemy holds a share too.
    if (!t->HasFriendlyHolder(judge) && t->HasHolderAtWarWith(judge))
        AttackTown(this, m_target, kNoForce);
    else
        m_mission = kMissionPortCall;
}

void CFleet::ReturnToBase()
{
    // Without a home port a random neighbour of the current town serves instead. If that fails
    // too, mission and target stay as they were.
    int target = GetHomePort();
    if (target == kNoTown) {
        uint8_t n[8];
        target = Pick(n, GetTownElement()->ListNeighbours(n, m_town, kNoSeaArea));
    }
    if (target != kNoTown)
        SetMission(kMissionPortCall, target);
}

// The way out when no trade target was found: a neighbour where the force can still take a share,
// or else the base.
void CFleet::SeekShareTown(int town)
{
    uint8_t n[8];
    const int force = GetForceIndex();
    const int count = GetTownElement()->ListNeighboursOpenToForce(n, town, force, kNoSeaArea);
    if (count > 0)
        SetMission(kMissionBuyShares, Pick(n, count));
    else
        ReturnToBase();
}

int CFleet::IsWarInvestor() const
{
    const int force = GetForceIndex();
    // The range check has to come before the lookup, because an index outside 0-25 would read past
    // the table.
    return force >= 0 && force < 26 && kWarInvestor[force] &&
           (m_mission == kMissionChase || m_mission == kMissionPatrol || m_mission == kMissionAttackPort);
}

// ---- trade

int CFleet::ChooseTradeTarget(int town, int* goodsOut)
{
    *goodsOut = kNoGoods;
    // Better accounting opens better plans, tried in turn: from 180 a town that sells what is in
    // demand here, from 200 also a town that demands what is made here. The rest go by the force's
    // shares. Only the second plan sets goodsOut, which tells TradeAtPort what to load.
    const CForce* force = GetForce();
    const CPerson* commander = GetCommander();
    CTown* t = Town(town);
    if (!force || !commander || !t)
        return kNoTown;
    const int f = force->GetIndex();
    const int region = t->GetRegion();
    // Keeps a fleet of the player's force within the region for the two skilled plans; the last
    // search by shares below can still send it beyond.
    const int filter = IsPlayerForceFleet() ? region : kNoSeaArea;
    const int accounting = commander->GetSkill(kSkillAccounting);
    CTownElement* towns = GetTownElement();
    uint8_t list[kTownCount];
    if (accounting >= 180) {
        // Towns that sell what this town demands.
        uint8_t all[2 * kTownCount];
        int count = 0;
        for (int i = 0; i < kTownDemandPairs; ++i) {
            const int goods = t->GetDemandEntry(i)->goods;
            if (goods == kNoGoods)
                continue;
            const int n = towns->ListTownsSellingTo(list, town, f, goods, filter);
            // A town that sells several of the demanded goods enters the list once for each of
            // them, which makes it likelier to be drawn.
            std::copy(list, list + n, all + count);
            count += n;
        }
        if (count > 0)
            return Pick(all, count);
    }
    if (accounting >= 200) {
        // Towns that demand what this town sells.
        for (int slot = 0; slot < kProductSlots; ++slot) {
            const int goods = t->GetProductGoods(slot, 1);
            if (goods == kNoGoods)
                continue;
            // Takes the first slot whose goods are wanted somewhere rather than comparing slots,
            // so lower slots have precedence.
            if (const int n = towns->ListTownsWithDemand(list, town, f, goods, filter); n > 0) {
                *goodsOut = goods;
                return Pick(list, n);
            }
        }
    }
    // Widens step by step: neighbours in the region, other towns in the region, then towns
    // anywhere. If the last list is empty too, Pick returns kNoTown.
    int n = towns->ListNeighboursWithShare(list, town, f, region);
    if (n == 0)
        n = towns->ListTownsWithShare(list, town, f, region);
    if (n == 0)
        n = towns->ListTownsWithShare(list, town, f, kNoSeaArea);
    return Pick(list, n);
}

void CFleet::TradeAtPort()
{
    const int town = m_town;
    CTown* t = Town(town);
    CForce* force = GetForce();
    if (!t)
        return;
    // 1. The cargo is sold at the culture's prices.
    int64_t proceeds = 0;
    SCargoEntry cargo[kMaxFleetLoads];
    const int loads = ListCargo(cargo);
    if (loads > 0) {
        int count[kTradingItemCount] = {};
        int64_t sum[kTradingItemCount] = {};
        int demanded[kTownDemandPairs] = {};
        for (int i = 0; i < loads; ++i) {
            const int goods = cargo[i].goods;
            if (goods >= kTradingItemCount)
                continue;
            const int price = t->GetCulturePrice(goods, cargo[i].grade);
            ++count[goods];
            sum[goods] += price;
            proceeds += price;
            const int pair = t->FindDemand(goods);
            if (pair < kTownDemandPairs)
                ++demanded[pair];
        }
        // Rates fall only after the whole cargo is priced, so the fleet's own sale does not spoil
        // its price. Each goods counts once with its average: loads at 100, 100 and 130 give a
        // count of 3 and a price of 110.
        for (int g = 0; g < kTradingItemCount; ++g)
            if (count[g] > 0)
                if (const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(g))
                    t->LowerPriceRateBySales(goods->GetKind(), count[g], int(sum[g] / count[g]));
        t->RecordDemandSales(GetForceIndex(), demanded, GetCargoCapacity());
        ClearCargo();
        EarnSales(proceeds);
    }
    // Tested after the sale, so a fleet without a force has emptied its hold by now; EarnSales
    // credits the money only if there is a proxy report.
    if (!force) {
        ReturnToBase();
        return;
    }
    const int f = force->GetIndex();
    // 2. The next town to trade at.
    int goods = kNoGoods;
    const int d = ChooseTradeTarget(town, &goods);
    if (d == kNoTown) {
        SeekShareTown(town);
        return;
    }
    m_target = uint8_t(d);
    // 3. What to buy here for it.
    const CTown* dest = Town(d);
    int slot = goods != kNoGoods ? t->FindProduct(goods) : kNoProductSlot;
    if (slot == kNoProductSlot) {
        uint8_t cheaper[kProductSlots];
        int n = 0;
        // Used when the target was not chosen for a particular product, or this town does not have
        // it. A slot qualifies if its price here is below the culture price at the destination; at
        // equal prices there is no gain.
        for (int s = 0; s < kProductSlots; ++s) {
            const int g = t->GetProductGoods(s, 1);
            const int grade = t->GetProductGrade(s);
            if (g != kNoGoods && dest && t->GetPrice(g, grade) < dest->GetCulturePrice(g, grade))
                cheaper[n++] = uint8_t(s);
        }
        // With nothing worth carrying, the turn ends with the new target set, and the proceeds are
        // not invested.
        if (n == 0)
            return;
        slot = cheaper[GetRandom(n)];
    }
    const int buy = t->GetProductGoods(slot, 1);
    const int grade = t->GetProductGrade(slot);
    const int price = std::max(1, t->GetProductPrice(slot));
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(buy);
    if (!item)
        return;
    const SProxyFleetReport* report = GetProxyReport();
    // Hold and buyable stock limit the amount first, then money. At price 40, a force with 10000
    // gold can pay for 10000 * 4 / 5 / 40 = 200 units, while a proxy report allows 100000 / 40 =
    // 2500.
    int64_t n = std::min(GetCargoCapacity(), t->GetBuyableAmount(slot, f));
    n = std::min<int64_t>(n, report ? kProxyPurchaseLimit / price : int64_t(force->GetGold()) * 4 / 5 / price);
    int64_t cost = 0;
    if (n > 0) {
        // The price was read before this rise, so the whole load is paid at the old rate.
        t->RaisePriceRateByPurchase(item->GetKind(), int(n), price);
        cost = n * price;
        if (CPerson* commander = GetCommander()) {
            // Accounting lowers the bill: with skill 200, goods worth 1000 cost 800 to 899. With
            // skill 0 the factor reaches 1.099, and on four fifths of the gold that is still below
            // 88 percent of it.
            cost = cost * (1000 - commander->GetSkill(kSkillAccounting) + GetRandom(100)) / 1000;
            commander->AddExperienceB(10, 1);
        }
        LoadCargo(buy, grade, price, int(n));
        t->TakeProductStock(slot, int(n));
        // Counts what is bought under a proxy report. The branch below compares this count with
        // half the slot's base amount when a fleet of another force finds nothing to buy.
        if (report)
            t->AddProductBought(slot, int(n));
        PayExpenses(cost);
    } else if (!IsPlayerForceFleet() && t->GetProductBought(slot) > t->GetProductBaseAmount(slot) / 2) {
        // The player bought it up: the tavern hears of the force's failure.
        if (CForceFailure* failure = GetForceElement()->GetForceFailure(t->GetRegion()))
            failure->Set(f, 1, town, buy);
    }
    // 4. The rest of the proceeds goes into the town.
    const int raise = t->CanRaiseShare(f, 1);
    if (!raise) {
        if (IsPlayerForceFleet())
            return;
        if (GetRandom(2) == 0)
            return;
        // Where the share cannot grow, high town levels make investing less likely. The higher
        // level decides: at 800, rolls 0 to 79 of 1000 end the turn here.
        const int r = GetRandom(1000);
        if (r < t->GetLevel(0) / 10 || r < t->GetLevel(1) / 10)
            return;
    }
    // The load may have cost more than the sale brought in, as with 3000 earned and 5000 spent;
    // the amount is then 0, not negative.
    InvestInTown(town, std::max<int64_t>(0, proceeds - cost), raise);
}

int CFleet::InvestInTown(int town, int64_t amount, int raiseShare)
{
    CTown* t = Town(town);
    CForce* force = GetForce();
    if (!t || !force)
        return 0;
    const int f = force->GetIndex();
    // Under a proxy report at most one unit is invested, and it must cost less than the amount.
    // Without a report the amount is not read: the force's gold and the war with the player set
    // the scale. The result is the last unit paid, not the sum, and 0 when nothing was invested.
    const int u0 = t->GetInvestmentUnit(0), u1 = t->GetInvestmentUnit(1);
    auto invest = [&](int which, int unit) {
        t->AddInvestment(which, f, unit);
        if (raiseShare)
            t->ChangeShare(f, 1, 0, 1);
        PayInvestment(unit);
        return unit;
    };
    if (GetProxyReport()) {
        // Favours the lower of the two levels, and level 0 when they are equal. If level 0 should
        // come first but its unit is too dear, level 1 gets its chance.
        if (u0 < amount && t->GetLevel(1) >= t->GetLevel(0))
            return invest(0, u0);
        if (u1 < amount)
            return invest(1, u1);
        return 0;
    }
    const int player = CForceElement::GetPlayerForceIndex();
    int rounds = 1;
    bool untilGone = false;
    // An enemy force invests twice in a town where the player holds a share. With accounting of
    // 200 or more it is three times if the force has shares in more than two towns; a force with
    // fewer goes up to ten rounds, until the player's share is gone.
    if (f != player && force->IsAtWarWith(player) && t->GetPlayerShare() > 0) {
        rounds = 2;
        const CPerson* commander = GetCommander();
        if (commander && commander->GetSkill(kSkillAccounting) >= 200) {
            if (GetTownElement()->CountTownsWithShare(f, kNoSeaArea) > 2) {
                rounds = 3;
            } else {
                rounds = 10;
                untilGone = true;
            }
        }
    }
    int last = 0;
    for (int r = 0; r < rounds; ++r) {
        if (untilGone && t->GetPlayerShare() == 0)
            break;
        // The gold is read anew for each payment, so the limit shrinks as money goes out. With
        // 50000 gold a unit must cost less than 1000.
        if (u0 < int64_t(force->GetGold()) / 50)
            last = invest(0, u0);
        // The second kind of investment waits until two full years have been played.
        if (YearsOfPlay() > 1 && u1 < int64_t(force->GetGold()) / 50)
            last = invest(1, u1);
    }
    return last;
}

// ---- after battles

void CFleet::EnterPatrolPort()
{
    // Both methods for the time after a battle call this first, so a patrol lying off its target
    // without a route is in port before its next mission is chosen.
    CTown* t = Town(m_target);
    if (m_mission != kMissionPatrol || !IsAtSea() || m_navigator.route != kNoRoute || !IsNear(t, m_position))
        return;
    m_position = t->GetAnchorPosition();
    EnterTown(m_target);
}

void CFleet::AfterSeaBattle(int won)
{
    EnterPatrolPort();
    if (IsPlayerForceFleet()) {
        if (won)
            return;
        // Looks for a town to retreat from: the target if the fleet is close to it, else the
        // route's destination, else the town it was last set to. The qualified call below reads
        // the base navigator's destination and bypasses an override.
        int town = IsNear(Town(m_target), m_position) ? int(m_target) : kNoTown;
        if (town == kNoTown)
            town = m_navigator.CRouteNavigator::GetDestination();
        if (town == kNoTown)
            town = m_town;
        const int target = town == kNoTown ? kNoTown : PickRetreatTown(town, GetForceIndex(), true);
        // Without a neighbour to retreat to, the fleet makes for home.
        if (target == kNoTown)
            RetreatToBase();
        else
            SetMission(kMissionRetreat, target);
        ShowWorldSpeakerLine(GetCommander(), kRetreatLines);
        return;
    }
    // Without a force the outcome makes no difference. The target stays, and on arrival
    // ResumeAfterRetreat turns the mission into wandering.
    if (!GetForce()) {
        m_mission = kMissionRetreat;
        return;
    }
    // A lost battle sends the fleet to base whatever its mission. After a win only a patrol breaks
    // off; other missions carry on.
    if (!won)
        RetreatToBase();
    else if (m_mission == kMissionPatrol)
        ReturnToBase();
}

void CFleet::AfterPortAttack(int won, int town)
{
    EnterPatrolPort();
    if (IsPlayerForceFleet()) {
        if (!won) {
            // Unlike after a sea battle, the region has no precedence here: neighbours where the
            // force holds a share come first, wherever they lie.
            const int target = PickRetreatTown(town, GetForceIndex(), false);
            if (target == kNoTown)
                RetreatToBase();
            else
                SetMission(kMissionRetreat, target);
            ShowWorldSpeakerLine(GetCommander(), kRetreatLines);
        } else if (m_mission == kMissionAttackPort) {
            SetMission(kMissionPortCall, town);
        }
        return;
    }
    // Win or lose, a fleet without a force keeps its mission and moves on to a neighbour of the
    // attacked town.
    if (!GetForce()) {
        PickNeighbourTarget(town);
        return;
    }
    if (won)
        SetMission(kMissionPortCall, town);
    else
        RetreatToBase();
}

// ---- ships

int FindStockShipOfType(int type)
{
    // Sized for the whole range 100 to 193, 94 ships, so the list cannot overflow even if they
    // were all of one type.
    int ships[kLastVariantShip - kFirstStockShip + 1];
    int n = 0;
    for (int s = kFirstStockShip; s <= kLastVariantShip; ++s)
        if (GetShipElement()->GetShip(s)->GetType() == type)
            ships[n++] = s;
    return n > 0 ? ships[GetRandom(n)] : kNoShip;
}

int PickPirateShip(int town)
{
    const CTown* t = Town(town);
    const int region = t ? t->GetRegion() : kNoSeaArea;
    // The region test comes first, so no region of 7 or above is used as a shift. The shift then
    // brings the region's bit down to bit 0: mask 5 fits regions 0 and 2.
    auto fits = [&](int type) { return region < 7 && (GetShipTypeElement()->GetShipType(type)->GetRegionMask() >> region & 1); };
    if (t) {
        // Free draws come first and may repeat a type. The scan after them visits every type once
        // from a random start, so a fitting one is found if it exists. The unrestricted draw at
        // the end is left for an unknown town or a region that no type fits.
        for (int i = 0; i < kStockTypes; ++i)
            if (const int type = GetRandom(kStockTypes); fits(type))
                return kFirstStockShip + type;
        const int start = GetRandom(kStockTypes);
        for (int i = 0; i < kStockTypes; ++i)
            if (const int type = (start + i) % kStockTypes; fits(type))
                return kFirstStockShip + type;
    }
    return kFirstStockShip + GetRandom(kStockTypes);
}

void CFleet::BuyShipsAfterRetreat()
{
    CForce* force = GetForce();
    const CPerson* commander = GetCommander();
    const CTown* t = Town(GetTown());
    if (!force || !t || ListShipPlaces(nullptr, 0) > 4)
        return;
    const int skills = commander ? commander->GetSkill(kSkillAccounting) + commander->GetSkill(kSkillSurveying) : 0;
    // Needs accounting and surveying together above 250. A sum of 450 passes on rolls 0 to 199 of
    // 1000, one time in five.
    if (GetRandom(1000) + 250 >= skills)
        return;
    int type = kNoShipType;
    CFleetShip inBattle[kFleetShipPlaces];
    const int n = ListShipPlaces(inBattle, 1);
    // Half the time the fleet looks for another ship like one it has; otherwise, or with no such
    // ship listed, the type comes from the town's region.
    if (GetRandom(2) == 0 && n > 0) {
        const CShipObject* o = inBattle[GetRandom(n)].GetShipObject();
        type = o ? o->GetType() : kNoShipType;
    } else {
        int types[kShipTypeCount];
        const int count = GetShipTypeElement()->ListTypesOfRegion(t->GetRegion(), types);
        type = count > 0 ? types[GetRandom(count)] : kNoShipType;
    }
    if (type == kNoShipType)
        return;
    // A fleet of the player's force keeps its cargo in its ships: it gets a
    // record of its own, never the shared stock ship.
    const bool own = IsPlayerForceFleet();
    const int stock = own ? (type < kStockTypes ? kFirstStockShip + type : kNoShip) : FindStockShipOfType(type);
    const CShip* ship = GetShipElement()->GetShip(stock);
    if (!ship || (own && !GetShipElement()->FindFreeShip()))
        return;
    const int64_t price = ship->GetPrice();
    // The force must own more than 20 times the price if its leader commands the fleet, and more
    // than 30 times otherwise: above 20000 or 30000 gold for a ship of 1000.
    const int64_t times = commander && force->GetLeaderIndex() == commander->GetIndex() ? 20 : 30;
    if (price * times >= int64_t(force->GetGold()))
        return;
    int bought = stock;
    if (own) {
        CShip* copy = GetShipElement()->FindFreeShip();
        copy->InitFromShip(stock, kNoTown);
        bought = copy->GetIndex();
    }
    // If the fleet does not take the ship, the fresh copy is cleared again, or its record would
    // stay occupied. Payment follows only after success.
    if (!AddShip(bought, kFleetShipPlaces + 1)) {
        if (own)
            GetShipElement()->GetShip(bought)->Clear();
        return;
    }
    PayExpenses(price);
}

void CFleet::BuyShipWithReport(SProxyFleetReport* report)
{
    const CPerson* commander = GetCommander();
    const CTown* t = Town(GetTown());
    if (!report || !commander || !t || ListShipPlaces(nullptr, 1) >= kFleetShipPlaces ||
        !GetShipElement()->FindFreeShip())
        return;
    int ships[kShipTypeCount];
    const int n = t->ListBuildableShipTypes(ships, kAnySizeClass);
    if (n == 0)
        return;
    const int stock = ships[GetRandom(n)];
    const int64_t price = GetShipElement()->GetShip(stock)->GetPrice();
    // The ship must cost less than the report's profit so far. Sales of 9000 less 1000 invested
    // and 3000 in expenses leave 5000, so a price of 5000 is already too much.
    const int64_t result = int64_t(report->sales) - report->investments - report->expenses;
    if (result <= 0 || result <= price || GetRandom(500) >= commander->GetSkill(kSkillSurveying))
        return;
    CShip* copy = GetShipElement()->FindFreeShip();
    // The copy is made only after every check has passed, so the early returns above leave no
    // record to free.
    copy->InitFromShip(stock, kNoTown);
    if (!AddShip(copy->GetIndex(), kFleetShipPlaces + 1)) {
        copy->Clear();
        return;
    }
    report->expenses = int32_t(std::min<int64_t>(report->expenses + price, INT32_MAX));
}

// ---- a ruined force

int DecideFleetFate(int kind, int wasLeader, int candidates)
{
    if (kind > kForceConqueror)
        return kFateWipedOut;
    if (kind == kForcePirate)
        return kFateTurnPirate;
    // A merchant force's fleet turns pirate one time in five, that of the other kinds left here
    // one in two. One fifth of the rest may then join a force. With candidates and no leader
    // aboard, a merchant's fleet has 20 percent piracy, 16 percent joining and 64 percent ruin.
    if (GetRandom(kind == kForceMerchant ? 5 : 2) == 0)
        return kFateTurnPirate;
    if (!wasLeader && candidates > 0 && GetRandom(5) == 0)
        return kFateJoinForce;
    return kFateWipedOut;
}

void CFleet::TurnPirate(int wasLeader)
{
    if (!GetCommander()) {
        m_flags |= kNotInUse;
        return;
    }
    // Home port and town are read before InitNewGame sets the fleet up afresh; they are needed
    // below for the ship and as a possible target.
    const int formerHome = GetHomePort();
    const int lay = GetTown();
    InitNewGame(SGameSeed(GetHero()));
    // Read before the flag is set on the next line, since it decides whether the commander speaks
    // at the end.
    const bool startsInUse = IsInUse();
    m_flags |= kNotInUse;
    // Set up again, the fleet may have no commander of its own.
    CPerson* commander = GetCommander();
    if (!commander)
        return;
    commander->SetForce(kNoForce);
    // The town from the new set-up comes first, then the one the fleet lay in, then a random town.
    // The last draw makes sure SetMission gets a town number.
    int target = m_town != kNoTown ? m_town : lay;
    if (target == kNoTown)
        target = GetTownElement()->PickRandomTown(kNoSeaArea);
    if (target == kNoTown)
        target = GetRandom(kTownCount);
    SetMission(kMissionPiracy, target);
    AddShip(PickPirateShip(formerHome), kFleetShipPlaces + 1);
    if (startsInUse)
        ShowWorldSpeakerLine(commander, wasLeader ? kLeaderTurnsPirateLines : kTurnsPirateLines);
}

void CFleet::JoinForce(int force)
{
    if (!GetCommander()) {
        m_flags |= kNotInUse;
        return;
    }
    InitNewGame(SGameSeed(GetHero()));
    // Fetched again, because the fleet may have a different commander, or none, after the set-up.
    CPerson* commander = GetCommander();
    if (!commander) {
        m_flags |= kNotInUse;
        return;
    }
    m_flags = uint8_t(m_flags & ~kNotInUse);
    // The new force has to be set before RetreatToBase, which chooses where the fleet goes.
    commander->SetForce(force);
    RetreatToBase();
    ShowWorldSpeakerLine(commander, kJoinsForceLines);
}

void CFleetElement::DisposeForceFleets(int ruined)
{
    // The ruined force's kind and leader steer each fleet's fate, so its record must still hold
    // them when this runs.
    const CForce* force = GetForceElement()->GetForce(ruined);
    if (!force)
        return;
    const int player = CForceElement::GetPlayerForceIndex();
    int candidates[kForceCount];
    int count = 0;
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* other = GetForceElement()->GetForce(f);
        // The player's force and the forces under him take in no fleets, nor do forces out of use.
        if (f != ruined && f != player && other->IsInUse() && other->GetOverlord() != player)
            candidates[count++] = f;
    }
    // The largest total share comes first, which favours strong forces in the draw below; equal
    // shares keep the order of their index.
    std::stable_sort(candidates, candidates + count, [](int a, int b) {
        return GetForceElement()->GetForce(a)->GetTotalShare() > GetForceElement()->GetForce(b)->GetTotalShare();
    });
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleet(f);
        if (fleet->GetForceIndex() != ruined)
            continue;
        const int wasLeader = fleet->GetCommanderIndex() == force->GetLeaderIndex();
        // A fleet not in use skips the draw and turns pirate, unless it is marked destroyed.
        if (!fleet->IsInUse()) {
            if (!(fleet->GetFlags() & CFleet::kDestroyed))
                fleet->TurnPirate(wasLeader);
            continue;
        }
        // Taken out of the encounter before its fate is carried out, so that the encounter does
        // not hold a fleet that is being wiped out or set up afresh.
        RemoveFromEncounter(f);
        switch (DecideFleetFate(force->GetKind(), wasLeader, count)) {
        case kFateTurnPirate:
            if (ruined == kPiratedForce)
                fleet->Annihilate(1);
            else
                fleet->TurnPirate(wasLeader);
            break;
        case kFateJoinForce:
            // Goes round the candidates, with an even chance at each, until one is taken. Of
            // three, the strongest gets the fleet 4 times in 7, the next 2 and the last 1.
            // DecideFleetFate gives this fate only when count is above 0, which keeps the
            // remainder valid.
            for (int i = 0;; i = (i + 1) % count)
                if (GetRandom(2) == 0) {
                    fleet->JoinForce(candidates[i]);
                    break;
                }
            break;
        default: fleet->Annihilate(1); break;
        }
    }
}
