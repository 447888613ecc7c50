/*
 * Keeps the towns' lists and runs their life along the calendar. The list methods pass a test
 * through ListTownsWhere or filter route neighbours, and give back town indices with a count.
 * OnCalendarStep asks ListTownPhases which phases are due and runs them in enum order, so at a
 * month start statuses change before price rates react to them and before stocks are refilled. The
 * phases share the town table, the promoter record and the random generator, so reordering them
 * changes both results and draws. A pick or record field that holds kNoTown turns into a null town
 * in GetTown, which the phases test before use.
 */
#include "world/CTownElement.h"

#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CTownRoute.h"
#include "world/CTradingItemElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/math/SDate.h"
#include "world/save/CSaveDataFile.h"

namespace {

// kNoSeaArea is a wildcard here: it lets every town through, whatever its region. The list methods
// rely on this instead of having a separate form without a region.
bool InRegion(const CTown& t, int region)
{
    return region == kNoSeaArea || t.GetRegion() == region;
}

} // namespace

// ---- the promoter

int CAdman::Save(CSaveDataFile& file)
{
    // The single & is deliberate: with && a failed first field would skip the second and shift
    // everything that follows in the file. Field works in the file's own direction, which is why
    // Load can call this too.
    return file.Field(&town, 0) & file.Field(&goods, 0);
}

int CAdman::Load(CSaveDataFile& file)
{
    if (!Save(file))
        return 0;
    // Both members are unsigned bytes, so an upper bound is enough. The "none" values lie outside
    // the index ranges and have to be let in separately.
    return file.Check((town < kTownCount || town == kNoTown) && (goods < kTradingItemCount || goods == kNoGoods));
}

int CAdman::Promote(int value)
{
    // With town at kNoTown this gives null, so a promoter who is nowhere plants nothing.
    CTown* t = GetTownElement()->GetTown(town);
    if (!t || goods == kNoGoods || t->GetStatus() != kStatusNormal || t->SellsGoods(goods) ||
        t->FindDemand(goods) != kNoDemandPair)
        return 0;
    t->SetSecondDemand(goods, value);
    return 1;
}

// ---- lists

int CTownElement::ListTownsWhere(uint8_t out[kTownCount], const TownTest& test)
{
    // Indices come out in ascending order. The buffer needs room for kTownCount entries, since
    // every town may pass.
    int n = 0;
    for (int i = 0; i < kTownCount; ++i) {
        const CTown& t = *m_towns.Get(i);
        // The in-use check comes first, so tests never see an unused record and need not check for
        // one.
        if (t.IsInUse() && test(t))
            out[n++] = uint8_t(i);
    }
    return n;
}

int CTownElement::ListTownsOfRegion(uint8_t out[kTownCount], int region)
{
    return ListTownsWhere(out, [&](const CTown& t) { return InRegion(t, region); });
}

int CTownElement::CountTownsWithShare(int force, int region)
{
    uint8_t towns[kTownCount];
    // kNoTown equals no town's index, so no town is left out of the count. The list itself is
    // thrown away.
    return ListTownsWithShare(towns, kNoTown, force, region);
}

int CTownElement::ListTownsWithShare(uint8_t out[kTownCount], int exceptTown, int force, int region)
{
    return ListTownsWhere(out, [&](const CTown& t) {
        return t.GetIndex() != exceptTown && InRegion(t, region) && t.GetShare(force) > 0;
    });
}

int CTownElement::ListTownsSellingTo(uint8_t out[kTownCount], int exceptTown, int force, int goods, int region)
{
    return ListTownsWhere(out, [&](const CTown& t) {
        // The slot is looked up first, but GetBuyableAmount runs only after the kNoProductSlot
        // test in the same condition; keep that order. A town that makes the goods but has nothing
        // this force can buy is left out.
        int slot = t.FindProduct(goods);
        return t.GetIndex() != exceptTown && InRegion(t, region) && t.GetShare(force) > 0 &&
               slot != kNoProductSlot && t.GetBuyableAmount(slot, force) > 0;
    });
}

int CTownElement::ListTownsWithDemand(uint8_t out[kTownCount], int exceptTown, int force, int goods, int region)
{
    return ListTownsWhere(out, [&](const CTown& t) {
        return t.GetIndex() != exceptTown && InRegion(t, region) && t.GetShare(force) > 0 &&
               t.FindDemand(goods) != kNoDemandPair;
    });
}

int CTownElement::ListNeighbours(uint8_t out[8], int town, int region)
{
    int neighbours[CTownRoute::kMaxNeighbours];
    // The route table is asked only for a real town; any other index gives an empty list.
    int count = GetTown(town) ? g_townRoute.GetNeighbours(town, neighbours) : 0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CTown* t = GetTown(neighbours[i]);
        // Route neighbours can include towns that are not in use, and these are dropped here.
        // Every index that leaves this method therefore names an existing record, and the two
        // methods below use GetTown's result without a null test.
        if (t && t->IsInUse() && InRegion(*t, region))
            out[n++] = uint8_t(neighbours[i]);
    }
    return n;
}

int CTownElement::ListNeighboursWithShare(uint8_t out[8], int town, int force, int region)
{
    uint8_t all[8];
    int count = ListNeighbours(all, town, region), n = 0;
    for (int i = 0; i < count; ++i)
        if (GetTown(all[i])->GetShare(force) > 0)
            out[n++] = all[i];
    return n;
}

int CTownElement::ListNeighboursOpenToForce(uint8_t out[8], int town, int force, int region)
{
    // Eight entries match the out size that ListNeighbours expects.
    uint8_t all[8];
    int count = ListNeighbours(all, town, region), n = 0;
    for (int i = 0; i < count; ++i)
        if (GetTown(all[i])->CanTakeShareSlot(force))
            out[n++] = all[i];
    return n;
}

int CTownElement::PickRandomTown(int region)
{
    uint8_t towns[kTownCount];
    int n = ListTownsOfRegion(towns, region);
    // The test for an empty list keeps GetRandom from being asked for a number out of zero.
    // Callers get kNoTown and have to expect it.
    return n > 0 ? towns[GetRandom(n)] : kNoTown;
}

int ListCities(uint8_t out[kTownCount], int region)
{
    int n = 0;
    for (int i = 0; i < kTownCount; ++i) {
        const CTown& t = *GetTownElement()->GetTown(i);
        // IsCity alone decides here, without the IsInUse test that ListTownsWhere makes, so the
        // two kinds of list need not agree.
        if (t.IsCity() && InRegion(t, region))
            out[n++] = uint8_t(i);
    }
    return n;
}

// ---- new game

SFixedTown g_townFixedData[kTownCount];

const SFixedTown* GetTownFixedData(int town)
{
    return town >= 0 && town < kTownCount ? &g_townFixedData[town] : nullptr;
}

SFixedTown MakeEmptyFixedTown()
{
    // Zeroing is not enough by itself, because 0 is a real index for goods and forces. The loops
    // below put in the "none" values, so that an empty slot is not read as goods 0 or as a share
    // of force 0.
    SFixedTown r{};
    r.culture = kNoCulture;
    r.site = kNoRemains;
    for (SFixedProduct& p : r.products)
        p.goods = kNoGoods;
    for (SFixedTownShare& s : r.shares)
        s.force = kNoForce;
    for (STownDemand& d : r.demands)
        d.goods = kNoGoods;
    r.status = 12;
    return r;
}

// ---- the calendar step

namespace {

// 480 steps for ten days make 48 steps a day, from which the two values below follow: 96 for two
// days, 144 for three.
constexpr int kStepsPerTenDays = 480;
constexpr int kStepsPerTwoDays = 96;
constexpr int kStepsPerThreeDays = 144;
constexpr int kGoodsDraws = 2000;
constexpr int kWeaponsKind = 16;
constexpr int kBattleReach = 3333;
constexpr int kStatusRegions = 7;
constexpr int kShortageEntry = 5;

// The chance (percent) of a spread, by the neighbour's build-up byte.
constexpr int kSpreadChance[8] = {10, 15, 20, 25, 30, 35, 40, 45};

// One target rate in percent per goods kind, for each state of a town that pulls its prices. 100
// is the normal rate.
struct SRateTargets {
    int normal[kGoodsKindCount];
    int war[kGoodsKindCount];
    int epidemic[kGoodsKindCount];
    int famine[kGoodsKindCount];
};

constexpr SRateTargets BuildRateTargets()
{
    SRateTargets t{};
    for (int k = 0; k < kGoodsKindCount; ++k) {
        t.normal[k] = 100;
        t.war[k] = k == kWeaponsKind ? 200 : 150;
        // In an epidemic kinds 0 to 4 aim at 120, kind 14 at 200 and the rest at 60.
        t.epidemic[k] = k <= 4 ? 120 : k == 14 ? 200 : 60;
        // In a famine kind 0 aims at 180, kinds 1 to 4 at 140 and the rest at 80. The order of the
        // tests matters, since kind 0 would also pass k <= 4.
        t.famine[k] = k == 0 ? 180 : k <= 4 ? 140 : 80;
    }
    return t;
}
constexpr SRateTargets kRateTargets = BuildRateTargets();

// A new status by region: ten entries, 5 standing for a shortage drawn from
// the second row (status = entry + 5).
constexpr uint8_t kStatusEntries[kStatusRegions][10] = {
    {0, 0, 0, 1, 1, 3, 3, 4, 4, 5}, {0, 0, 0, 1, 1, 3, 3, 4, 4, 5}, {0, 1, 1, 1, 2, 2, 2, 3, 4, 5},
    {0, 0, 0, 1, 1, 2, 2, 3, 4, 5}, {0, 0, 1, 1, 2, 2, 2, 3, 4, 5}, {0, 0, 1, 1, 2, 2, 2, 3, 4, 5},
    {1, 1, 1, 1, 2, 2, 3, 4, 5, 5},
};
constexpr uint8_t kShortageEntries[kStatusRegions][10] = {
    {1, 1, 1, 1, 2, 2, 2, 4, 5, 6}, {1, 1, 1, 1, 2, 2, 2, 4, 5, 6}, {0, 0, 3, 3, 4, 4, 4, 5, 6, 6},
    {0, 1, 1, 1, 2, 2, 5, 5, 6, 6}, {0, 0, 2, 2, 3, 3, 4, 4, 5, 6}, {0, 0, 2, 3, 3, 4, 4, 5, 5, 6},
    {0, 0, 1, 1, 2, 2, 3, 3, 4, 6},
};

// Refilled every month, in even months (m + 1 even), in odd ones, and in
// every third month.
constexpr uint8_t kMonthlyKinds[] = {0, 1, 5, 8, 17};
// Across the four lists each kind from 0 to 18 stands exactly once. A kind moved to another list
// must leave its old one, or it is refilled on both rhythms.
constexpr uint8_t kEvenMonthKinds[] = {7, 9, 12, 15, 16, 18};
constexpr uint8_t kOddMonthKinds[] = {2, 3, 4, 11, 14};
constexpr uint8_t kQuarterKinds[] = {6, 10, 13};

bool IsOnMarket(int goods)
{
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
    return item && item->IsOnMarket();
}

int GoodsKind(int goods)
{
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
    return item ? item->GetKind() : kNoGoodsKind;
}

bool IsShortage(int status)
{
    return status >= kStatusShortageFirst && status <= kStatusShortageLast;
}

// Visits the towns in index order. With callbacks that draw random numbers, that order decides
// which town gets which draw.
template <class F>
void ForEachTownInUse(CTownElement& towns, F f)
{
    for (int i = 0; i < kTownCount; ++i) {
        CTown& t = *towns.GetTown(i);
        if (t.IsInUse())
            f(t);
    }
}

bool IsNearBattle(const CTown& t, const SWorldPos& pos)
{
    // The reach is a square, not a circle: a town 3333 away on both axes counts, one 3334 away on
    // a single axis does not.
    SWorldPos d = GetAbsDelta(t.GetPosition(), pos);
    return d.x <= kBattleReach && d.y <= kBattleReach;
}

} // namespace

// month counts from 0, so the tests use month + 1. Month 5 is the sixth: even and divisible by
// three, it gets the monthly, even and quarter lists. Month 0 gets the monthly and odd ones.
void GetRestockKinds(int month, bool kinds[kGoodsKindCount])
{
    for (int k = 0; k < kGoodsKindCount; ++k)
        kinds[k] = false;
    auto mark = [&](const auto& list) {
        for (uint8_t k : list)
            kinds[k] = true;
    };
    mark(kMonthlyKinds);
    if ((month + 1) % 2 == 0)
        mark(kEvenMonthKinds);
    else
        mark(kOddMonthKinds);
    if ((month + 1) % 3 == 0)
        mark(kQuarterKinds);
}

int ListTownPhases(const SCalendar& c, int phases[kTownPhaseCount])
{
    // The entries are matched to TownPhase by position, so a new phase must be put at the same
    // place in both. At count 480 the first two are due but not the spread, as 480 leaves 48 over
    // 144; at 1440 all three fall together.
    const bool due[kTownPhaseCount] = {
        c.count % kStepsPerTenDays == 0,   // a new random demand
        c.count % kStepsPerTwoDays == 0,   // demands grow
        c.step == 0,                       // the promoter
        c.count % kStepsPerThreeDays == 0, // demands spread
        c.phase == kMonthStart,            // statuses
        c.phase == kMonthStart,            // price rates
        c.phase == kMonthStart,            // levels and stocks
        c.phase == kMonthEnd,              // taxes
    };
    int n = 0;
    for (int p = 0; p < kTownPhaseCount; ++p)
        if (due[p])
            phases[n++] = p;
    return n;
}

// Taxes run at the month's end and statuses at its start, so taxes are reckoned with the status
// the town ended the month with, before the next change.
void CTownElement::OnCalendarStep(const SCalendar& c)
{
    int phases[kTownPhaseCount];
    int n = ListTownPhases(c, phases);
    for (int i = 0; i < n; ++i) {
        switch (phases[i]) {
        case kPhaseNewDemand: AddRandomDemand(); break;
        case kPhaseDemandGrowth: GrowDemands(); break;
        case kPhasePromoter: MovePromoter(); break;
        case kPhaseDemandSpread: SpreadDemands(); break;
        case kPhaseStatuses: ChangeStatuses(); break;
        case kPhasePriceRates: UpdatePriceRates(); break;
        case kPhaseLevelsAndStocks: ConvertAndRestock(c.month); break;
        case kPhaseTaxes: CollectTaxes(); break;
        }
    }
}

void CTownElement::AddRandomDemand()
{
    CTown* t = GetTown(PickRandomTown(kNoSeaArea));
    // Only a normal town whose first demand entry is empty can get a new demand. An occupied entry
    // ends the attempt; no other town is drawn.
    if (!t || t->GetStatus() != kStatusNormal || t->GetDemandEntry(0)->goods != kNoGoods)
        return;
    int goods = kNoGoods;
    // Draws until an item on the market turns up, but at most 2000 times, so that the loop ends
    // even when nothing is on the market. The last draw may then be off the market, hence the
    // second IsOnMarket test below.
    for (int i = 0; i < kGoodsDraws; ++i) {
        goods = GetRandom(kTradingItemCount);
        if (IsOnMarket(goods))
            break;
    }
    if (IsOnMarket(goods) && GetRandom(100) < 20 && !t->SellsGoods(goods) && t->FindDemand(goods) == kNoDemandPair)
        t->SetDemand(goods, 1);
}

void CTownElement::GrowDemands()
{
    ForEachTownInUse(*this, [](CTown& t) {
        // Values from 100 up ask for step kind 1, lower ones for kind 0. Both kinds are rolled
        // anew for each demand.
        for (STownDemand& d : t.m_demands)
            if (d.goods != kNoGoods)
                d.Add(t.GetRandomDemandStep(d.value > 99 ? 1 : 0));
    });
}

void CTownElement::MovePromoter()
{
    CAdman& a = m_adman;
    // With the flag set the promoter stands wherever the hero's fleet is, and nowhere without a
    // fleet. Once it is cleared, a promoter left at kNoTown is put in a random town on his next
    // move.
    if (GetPersonElement()->GetPlayerPerson()->GetFlags() & CPlayerPerson::kPromoterFollows) {
        const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
        a.town = uint8_t(fleet ? fleet->GetTown() : kNoTown);
    } else if (a.town == kNoTown) {
        a.town = uint8_t(PickRandomTown(kNoSeaArea));
    } else if (GetRandom(10) == 0) {
        // Otherwise he moves on one day in ten on average, along the sea routes to a neighbour in
        // use.
        uint8_t neighbours[8];
        int n = ListNeighbours(neighbours, a.town, kNoSeaArea);
        a.town = PickRandom(neighbours, n, a.town);
    }

    // Picking and dropping goods exclude each other within a day. On the day he drops them, one in
    // twenty, Promote finds kNoGoods and does nothing; new goods come the next day.
    if (a.goods == kNoGoods) {
        uint8_t goods[kTradingItemCount];
        int n = 0;
        for (int g = 0; g < kTradingItemCount; ++g)
            if (IsOnMarket(g))
                goods[n++] = uint8_t(g);
        a.goods = PickRandom(goods, n, uint8_t(kNoGoods));
    } else if (GetRandom(20) == 0) {
        a.goods = kNoGoods;
    }

    // The planted demand starts at 5 to 9. Promote repeats its conditions daily, and once the town
    // demands the goods further calls return 0.
    a.Promote(5 + GetRandom(5));
}

void CTownElement::SpreadDemands()
{
    for (int i = 0; i < kTownCount; ++i) {
        CTown& t = *GetTown(i);
        const STownDemand d = *t.GetDemandEntry(0);
        // Only the first demand spreads, and only at 71 to 119: at 70 it is still too weak, at 120
        // it is past the point where UpdatePriceRates starts to lower the price.
        if (!t.IsInUse() || d.goods == kNoGoods || d.value < 71 || d.value > 119)
            continue;
        uint8_t neighbours[8];
        int n = ListNeighbours(neighbours, i, kNoSeaArea);
        for (int j = 0; j < n; ++j) {
            CTown& nb = *GetTown(neighbours[j]);
            const STownDemand& own = *nb.GetDemandEntry(0);
            // A neighbour takes the demand over only if it is normal, shares the culture and has
            // room in its first entry: empty, below 21 or above 159. A demand from 21 to 159 is
            // left to run its course.
            if (nb.GetStatus() != kStatusNormal || nb.GetCultureIndex() != t.GetCultureIndex() ||
                !(own.goods == kNoGoods || own.value < 21 || own.value > 159))
                continue;
            int trait = nb.GetDemandTrait(0);
            // Trait 3, for example, gives 25 percent. A value outside the table is treated like
            // the highest entry, 45 percent.
            int chance = trait >= 0 && trait < 8 ? kSpreadChance[trait] : kSpreadChance[7];
            if (GetRandom(100) < chance && !nb.SellsGoods(d.goods))
                nb.StartDemand(d.goods);
        }
    }
}

void CTownElement::ChangeStatuses()
{
    uint8_t listed[kTownCount];
    int n = 0;
    for (int i = 0; i < kTownCount; ++i) {
        CTown& t = *GetTown(i);
        if (!t.IsInUse() || t.GetStatus() == kStatusNormal)
            continue;
        // The status is kept here because SetNormal comes before GetStatusGoodsKind, which needs
        // the old shortage to name its goods kind.
        int status = t.GetStatus();
        if (IsShortage(status)) {
            t.SetNormal();
            // Takes back the 50 that UpdatePriceRates adds for a shortage. A shortage thus lasts
            // until the next month start.
            t.LowerPriceRate(GetStatusGoodsKind(status), 50);
        } else if (t.GetStatusAge() < 3 || GetRandom(3) != 0) {
            t.AgeStatus();
        } else {
            if (status == kStatusWar)
                t.SetPriceRate(kWeaponsKind, 80);
            t.SetNormal();
        }
        // Towns that have just returned to normal are not listed, so an ended status cannot be
        // passed on below.
        if (t.GetStatus() != kStatusNormal)
            listed[n++] = uint8_t(i);
    }

    // At most one status spreads a month: one listed town is drawn, then one of its route
    // neighbours, which takes the status over unless it already has it.
    if (n > 0) {
        const CTown& l = *GetTown(listed[GetRandom(n)]);
        int neighbours[CTownRoute::kMaxNeighbours];
        int count = g_townRoute.GetNeighbours(l.GetIndex(), neighbours);
        CTown* g = count > 0 ? GetTown(neighbours[GetRandom(count)]) : nullptr;
        if (g && g->GetStatus() != l.GetStatus())
            g->SetStatus(l.GetStatus(), 1);
    }

    if (GetRandom(10) == 0) {
        CTown* t = GetTown(PickRandomTown(kNoSeaArea));
        // A town without a region's row (no culture) gets no new status.
        int region = t ? t->GetRegion() : kNoSeaArea;
        // This range test also covers a failed pick, as kNoSeaArea lies outside the table's rows,
        // so t is not null inside.
        if (region >= 0 && region < kStatusRegions) {
            int e = kStatusEntries[region][GetRandom(10)];
            // In region 6 two of the ten entries are 5, so a fifth of its draws go on to the
            // shortage row. A 3 drawn there becomes status 8.
            if (e == kShortageEntry)
                e = kShortageEntries[region][GetRandom(10)] + kStatusShortageFirst;
            t->SetStatus(e, 1);
        }
    }
}

void CTownElement::UpdatePriceRates()
{
    ForEachTownInUse(*this, [](CTown& t) {
        int status = t.GetStatus();
        switch (status) {
        case kStatusWar:
            if (t.GetStatusAge() == 1)
                t.SetPriceRate(kWeaponsKind, 150);
            else
                t.DriftPriceRates(kRateTargets.war);
            t.DriftPriceRates(kRateTargets.famine);
            break;
        case kStatusEpidemic: t.DriftPriceRates(kRateTargets.epidemic); break;
        case kStatusFamine: t.DriftPriceRates(kRateTargets.famine); break;
        // Boom and recession have no target: each month every kind rises by 4 or 5, or falls by 2
        // or 3.
        case kStatusBoom:
            for (int k = 0; k < kGoodsKindCount; ++k)
                t.RaisePriceRate(k, 4 + GetRandom(2));
            break;
        case kStatusRecession:
            for (int k = 0; k < kGoodsKindCount; ++k)
                t.LowerPriceRate(k, 2 + GetRandom(2));
            break;
        default:
            // Runs after ChangeStatuses in the same step, so a shortage that has just begun raises
            // its price at once. Towns in no special state go back towards 100.
            if (IsShortage(status))
                t.RaisePriceRate(GetStatusGoodsKind(status), 50);
            else
                t.DriftPriceRates(kRateTargets.normal);
            break;
        }

        // Demands act on top of the status change above. Up to 119 a demand raises its kind's rate
        // by the first trait plus 4 to 8, so trait 3 gives 7 to 11; beyond 119 it lowers the rate
        // by 0 up to the second trait.
        for (const STownDemand& d : t.m_demands) {
            if (d.goods == kNoGoods)
                continue;
            int kind = GoodsKind(d.goods);
            if (d.value > 119)
                t.LowerPriceRate(kind, GetRandom(t.GetDemandTrait(1) + 1));
            else
                t.RaisePriceRate(kind, t.GetDemandTrait(0) + GetRandom(5) + 4);
        }
    });
}

void CTownElement::ConvertAndRestock(int month)
{
    bool kinds[kGoodsKindCount];
    // The kinds depend on the month alone, so one table serves all towns.
    GetRestockKinds(month, kinds);
    ForEachTownInUse(*this, [&](CTown& t) {
        t.ConvertInvestments();
        t.RestockByKinds(kinds);
    });
}

void CTownElement::CollectTaxes()
{
    // Sums are kept per force first, so that each force is paid once and the player sees one
    // message instead of one per town.
    int64_t totals[kForceCount] = {};
    for (int i = 0; i < kTownCount; ++i) {
        const CTown& t = *GetTown(i);
        int owner = t.GetSoleOwner();
        // A town without a sole owner pays nobody. The bounds also protect the index into totals.
        if (!t.IsInUse() || owner < 0 || owner >= kForceCount)
            continue;
        // Integer division drops the rest at each step: level 1235 gives 123, in a boom 184, in a
        // recession 61.
        int tax = t.GetLevel(0) / 10;
        if (t.GetStatus() == kStatusBoom)
            tax = tax * 3 / 2;
        else if (t.GetStatus() == kStatusRecession)
            tax /= 2;
        totals[owner] += tax;
    }
    for (int f = 0; f < kForceCount; ++f) {
        CForce* force = GetForceElement()->GetForce(f);
        if (totals[f] <= 0 || !force)
            continue;
        if (f == CForceElement::GetPlayerForceIndex())
            ShowWorldMessage(90, {force->GetName(), SMessageArg::Particle(0), SMessageArg::FullWidth(totals[f])});
        force->AddGold(totals[f]);
    }
}

int CTownElement::ShiftSharesAfterBattle(int loser, const SWorldPos& pos, int winner)
{
    uint8_t towns[kTownCount];
    int n = ListTownsWhere(towns, [&](const CTown& t) { return IsNearBattle(t, pos); });
    int changed = 0;
    // The |= makes sure every town in reach is handled; a short-circuit || would stop at the first
    // one that changed.
    for (int i = 0; i < n; ++i)
        changed |= GetTown(towns[i])->LoseBattleShare(loser, winner);
    return changed;
}
