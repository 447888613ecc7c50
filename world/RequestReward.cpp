/*
 * Works out the gold a request pays from its kind, amount, goods or item and the voyage it asks
 * for. GetRequestReward first measures the voyage in two ways, as route legs by a search over the
 * town routes and as a distance between regions from a table, and then uses them in the formula of
 * the kind. Records that can't be found count as price or value 0 rather than stopping the sum.
 * Nothing is stored, so the same world state gives the same reward.
 */
#include "world/RequestReward.h"

#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTownRoute.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/SeaArea.h"

#include <array>

namespace {

constexpr int kRegions = 7;
// Symmetric; the last region lies off the others' line.
constexpr uint8_t kRegionDistance[kRegions][kRegions] = {
    {1, 2, 3, 4, 5, 6, 2}, {2, 1, 2, 3, 4, 5, 2}, {3, 2, 1, 2, 3, 4, 2}, {4, 3, 2, 1, 2, 3, 3},
    {5, 4, 3, 2, 1, 2, 4}, {6, 5, 4, 3, 2, 1, 5}, {2, 2, 2, 3, 4, 5, 1},
};
// The region whose towns lie far from every route: three legs more.
constexpr int kFarRegion = 6;
constexpr int kFarRegionLegs = 3;
// The grade whose price the goods requests are paid by.
constexpr int kRewardGrade = 4;
constexpr int kMaxLegs = 28;

// Per kind: the price of a leg and what is added (person requests).
struct SPersonReward {
    int kind;
    unsigned bonus;
};
constexpr SPersonReward kPersonRewards[] = {
    {kRequestPersonSearch, 20000},
    {kRequestEscort, 12000},
    {kRequestDebtCollection, 24000},
    {kRequestCriminalChase, 27000},
};
constexpr unsigned kPersonLegPrice = 800;

CTown* Town(int town) { return GetTownElement()->GetTown(town); }

int RegionOf(int town)
{
    const CTown* t = Town(town);
    return t ? t->GetRegion() : kNoSeaArea;
}

// The fewest route legs between two towns over any route (the voyage the
// fleets would plan), 0 for the same town or none within 28.
int CountLegs(int from, int to)
{
    // Breadth-first search: towns leave the queue in order of depth, so the first time the target
    // is reached is by the fewest legs.
    if (!Town(from) || !Town(to) || from == to)
        return 0;
    std::array<int8_t, kTownCount> depth;
    depth.fill(-1);
    std::array<uint8_t, kTownCount> queue;
    int head = 0, tail = 0;
    depth[size_t(from)] = 0;
    queue[size_t(tail++)] = uint8_t(from);
    while (head < tail) {
        int town = queue[size_t(head++)];
        // Towns still waiting are at least as deep as this one, so nothing nearer is missed by
        // stopping.
        if (depth[size_t(town)] >= kMaxLegs)
            break;
        int next[CTownRoute::kMaxNeighbours];
        int n = g_townRoute.GetNeighbours(town, next);
        for (int i = 0; i < n; ++i) {
            // A town with a depth is already queued. Skipping it keeps each town to one entry,
            // which is why a queue of kTownCount is enough.
            if (next[i] < 0 || next[i] >= kTownCount || depth[size_t(next[i])] >= 0)
                continue;
            depth[size_t(next[i])] = int8_t(depth[size_t(town)] + 1);
            if (next[i] == to)
                return depth[size_t(to)];
            queue[size_t(tail++)] = uint8_t(next[i]);
        }
    }
    return 0;
}

unsigned CulturePrice(int town, int goods)
{
    const CTown* t = Town(town);
    int price = t ? t->GetCulturePrice(goods, kRewardGrade) : 0;
    // A negative price must become 0 before the cast, or the unsigned sum would be enormous.
    return price > 0 ? unsigned(price) : 0;
}

unsigned ItemValue(int item)
{
    const CItem* i = GetItemElement()->GetItem(item);
    return i ? i->GetValueU() : 0;
}

} // namespace

// The result is at least 1, so as a factor it never wipes out a reward.
int GetRegionDistance(int townA, int townB)
{
    int a = RegionOf(townA), b = RegionOf(townB);
    if (a < 0 || a >= kRegions || b < 0 || b >= kRegions)
        return 1;
    return kRegionDistance[a][b];
}

unsigned GetRequestReward(const CRequest& r)
{
    const int client = r.GetClientTown(), target = r.GetTarget();
    // Stays 1 for a request without a target town, so that the products below don't become 0.
    unsigned legs = 1;
    // Only the target's region brings the extra legs, not the client's. If CountLegs finds no
    // route the count is 0 plus that extra.
    if (target != kNoTown)
        legs = unsigned(CountLegs(client, target)) + (RegionOf(target) == kFarRegion ? kFarRegionLegs : 0);
    const unsigned d = unsigned(GetRegionDistance(client, target));
    const unsigned amount = r.GetAmount();
    unsigned reward = 0;
    switch (r.GetKind()) {
    // 5 legs at region distance 3 pay 15,000.
    case kRequestDocumentDelivery: reward = legs * d * 1000; break;
    case kRequestGoodsPurchase: reward = 2 * amount * CulturePrice(client, r.GetGoods()) + 3000; break;
    case kRequestGoodsTransport:
        // 20 units at price 100, over 4 legs and distance 2: (5,000 + 4,000) x 2 = 18,000.
        // Multiplying by 5 before halving keeps the fraction until the end.
        reward = (amount * CulturePrice(target, r.GetGoods()) * 5 / 2 + legs * 1000) * d;
        break;
    case kRequestItemTransport: reward = legs * d * 1200; break;
    // An item worth 10,000 at distance 2 pays 12,000 + 6,000.
    case kRequestItemPurchase: reward = ItemValue(r.GetItem()) * 12 / 10 + d * 3000; break;
    case kRequestTreasureHunt: reward = ItemValue(r.GetItem()) * 12 / 10 + 5000; break;
    case kRequestPirateHunt: {
        const CPerson* pirate = GetPersonElement()->GetPerson(r.GetTargetRow());
        reward = pirate ? unsigned(pirate->GetLevel()) * 2000 : 0;
        break;
    }
    case kRequestVillageSearch: {
        const CVillage* village = GetVillageElement()->GetVillage(r.GetVillage());
        reward = village ? unsigned(village->GetWorth()) * 40000 : 0;
        break;
    }
    case kRequestIntroductionLetter:
        reward = GetPersonElement()->GetPlayerPerson()->GetLetter() == 0 ? 100000 : 130000;
        break;
    case kRequestRecommendationLetter: reward = 150000; break;
    // Person requests share one formula and differ in their bonus; an escort over 3 legs at
    // distance 2 pays 4,800 + 12,000. A kind found nowhere pays 0.
    default:
        for (const SPersonReward& p : kPersonRewards)
            if (p.kind == r.GetKind())
                reward = legs * d * kPersonLegPrice + p.bonus;
        break;
    }
    // Applied last, so bonuses and fixed sums are raised too: 15,000 becomes 22,500.
    return GetHero() == 0 ? reward * 3 / 2 : reward;
}
