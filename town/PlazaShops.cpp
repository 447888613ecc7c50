/*
 * Works out by plain arithmetic how a town's plaza looks and what its shops sell.
 * GetPlazaShopFacts takes a snapshot of town and date, and GetPlazaShopGoods turns it into goods
 * without a random draw, so the same facts give the same stock. The other functions are small
 * lookups and the price sum for handouts.
 */
#include "town/PlazaShops.h"

#include "world/CTown.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace {

constexpr int kShopX[kPlazaShopMax] = {208, 48, 288, 368, 128};
constexpr int kYearSteps = 17520;

// The default 106 in SPlazaShopFacts fails this test and so means no demand.
bool IsGoods(int goods) { return goods >= 0 && goods <= 104; }

// Each shop has its own band, such as 21 to 37 for shop 1 and 75 to 99 for the last.
int DefaultGoods(int shop, const SPlazaShopFacts& f)
{
    const int d = f.development;
    switch (shop) {
    case 0: return (f.town + d + 1) % 21;
    case 1: return (d + f.armament) % 17 + 21;
    case 2: return (f.culture + d + 2) % 26 + 49;
    case 3: return (f.town + d + 3) % 20 + 38;
    default: return d % 25 + 75;
    }
}

} // namespace

int GetPlazaShopCount(int development)
{
    if (development < 2000)
        return 1;
    if (development < 3000)
        return 2;
    if (development < 5000)
        return 3;
    return development < 7000 ? 4 : 5;
}

int GetPlazaPictureSet(int culture)
{
    switch (culture) {
    case 8:
    case 9:
    case 12: return 1;
    case 14:
    case 15: return 2;
    case 16: return 3;
    case 17: return 5;
    case 18: return 4;
    default: return 0;
    }
}

int GetPlazaShopX(int shop) { return shop >= 0 && shop < kPlazaShopMax ? kShopX[shop] : kShopX[0]; }

int GetPlazaShopGoods(int shop, const SPlazaShopFacts& f, int (*kindOf)(int goods))
{
    const int n = shop, d = f.development, a = f.armament, t = f.town;
    const int fallback = DefaultGoods(shop, f);
    const bool has0 = IsGoods(f.goods0), has1 = IsGoods(f.goods1);
    // A goods near g of g's kind, else `otherwise`.
    auto near = [kindOf](int candidate, int g, int otherwise) {
        return IsGoods(candidate) && kindOf(candidate) == kindOf(g) ? candidate : otherwise;
    };
    if (!has0 && !has1)
        return fallback;
    if (has0 != has1) {
        const int g = has0 ? f.goods0 : f.goods1, v = has0 ? f.value0 : f.value1;
        // The remainder less 5 shifts g by -5 to +5.
        const int other = near((d + a + n * (f.day % 4 + 2)) % 11 + g - 5, g, fallback);
        // A demand value of 5 gives a limit of 30 in 100, and from 23 on the demanded goods are
        // certain.
        return (11 * n + a + t + d) % 100 < 4 * v + 10 ? g : other;
    }
    // The -1 shows that no neighbour of goods1 fitted, so goods0 gets a try before the fallback.
    int other = near((d + a + n * (f.day % 4 + 2)) % 11 + f.goods1 - 5, f.goods1, -1);
    if (other < 0)
        other = near((f.years + n * (f.month % 4 + 2) + d) % 11 + f.goods0 - 5, f.goods0, fallback);
    if ((11 * n + t + f.month + d) % 100 < 4 * f.value1 + 10)
        return f.goods1;
    if ((11 * n + f.month + f.day + d) % 100 < 4 * f.value0 + 10)
        return f.goods0;
    return other;
}

SPlazaShopFacts GetPlazaShopFacts(const CTown* town)
{
    SPlazaShopFacts f;
    // The defaults carry no demands, so the shops sell their fallback goods.
    if (!town)
        return f;
    f.development = town->GetLevel(0);
    f.armament = town->GetLevel(1);
    f.town = town->GetIndex();
    f.culture = town->GetCultureIndex();
    int month = 0, day = 0, step = 0;
    GetWorld()->GetDate(&month, &day, &step);
    f.month = month + 1;
    f.day = day + 1;
    f.years = int(GetWorld()->GetStepCount() / kYearSteps);
    f.goods0 = town->GetDemandEntry(0)->goods;
    f.value0 = town->GetDemandEntry(0)->value;
    f.goods1 = town->GetDemandEntry(1)->goods;
    f.value1 = town->GetDemandEntry(1)->value;
    return f;
}

int GetReliefGoodsKind(int status)
{
    // Kind 0 is a real answer, so callers must compare with -1.
    static const int kKinds[] = {-1, 14, 0, -1, -1, 1, 3, 4, 5, 8, 15, 17};
    return status >= 0 && status < int(sizeof kKinds / sizeof kKinds[0]) ? kKinds[status] : -1;
}

int GetHandoutPriceDrop(int loads, int weighted, int prices)
{
    if (loads <= 0)
        return 1;
    const int mean = prices / loads;
    // More loads than the prices add up to leaves no mean price to divide
    // by: the goods are as good as given away, the largest drop.
    if (mean == 0)
        return 25;
    // Three loads in one group at price 90 have a mean of 30, and 3 * (90 * 200 / 30) / 100 gives
    // 18. Four loads would give 32, cut to 25.
    const int drop = loads * ((weighted / loads) * 200 / mean) / 100;
    return std::clamp(drop, 1, 25);
}
