// The 97 towns of the sample world: the geography gives their places on the
// coast and their cultures; here they get their kind, places, holders,
// levels and products. Cities have a palace or a governor, a shipyard and a
// guild; most ports have a shipyard, some a guild. A force holds its home
// port (the great powers all of it), the forces of a region share its other
// towns by their strength there, and some towns are free. Products are goods
// of the town's region, some on sale from the start, some waiting for more
// development; goods that no market has yet, and goods whose key item a town
// must first be handed, wait in the towns below.
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/records/RecordSource.h"
#include "world/tables/PlaceNames.h"

#include <algorithm>
#include <cstring>

namespace records {
namespace {

constexpr uint8_t kPlaza = 0, kMarket = 1, kShipyard = 2, kPort = 3, kBar = 4, kGuild = 5, kPalace = 6,
                  kGovernor = 7, kInn = 8, kRuins = 9, kChurch = 10, kGate = 11;

// The cities and the seat of their rulers.
struct SCity {
    uint8_t town, ruler;
};
constexpr SCity kCities[] = {
    {0, kPalace},     {2, kGovernor},  {5, kGovernor},  {6, kGovernor},  {7, kPalace},    {9, kPalace},
    {11, kPalace},    {13, kPalace},   {15, kGovernor}, {18, kPalace},   {19, kGovernor}, {22, kPalace},
    {24, kGovernor},  {25, kGovernor}, {27, kGovernor}, {38, kGovernor}, {39, kGovernor}, {41, kPalace},
    {42, kPalace},    {43, kGovernor}, {45, kGovernor}, {46, kPalace},   {47, kPalace},   {48, kPalace},
    {49, kGovernor},  {50, kGovernor}, {52, kPalace},   {54, kGovernor}, {55, kGovernor}, {56, kGovernor},
    {57, kPalace},    {59, kPalace},   {61, kGovernor}, {62, kGovernor}, {65, kGovernor}, {75, kGovernor},
    {91, kPalace},    {95, kPalace},
};

// The town near each site 0-24 and the place that shows it.
struct SSiteTown {
    uint8_t town, place;
};
constexpr SSiteTown kSiteTowns[kRemainsCount] = {
    {1, kRuins},   {4, kChurch},  {3, kChurch},  {8, kChurch},  {15, kChurch}, {11, kChurch}, {91, kRuins},
    {19, kRuins},  {22, kGate},   {25, kRuins},  {72, kChurch}, {34, kRuins},  {41, kChurch}, {45, kRuins},
    {81, kRuins},  {84, kRuins},  {85, kGate},   {57, kRuins},  {59, kChurch}, {66, kRuins},  {65, kRuins},
    {67, kRuins},  {70, kRuins},  {44, kRuins},  {46, kRuins},
};

// The protagonists' home ports: their force holds a part, beside a power of
// the region.
struct SHomeShares {
    uint8_t town;
    SFixedTownShare shares[3];
};
constexpr SHomeShares kHeroHomes[] = {
    {11, {{0, 35}, {kNoForce, 0}, {kNoForce, 0}}},
    {7, {{9, 45}, {2, 30}, {kNoForce, 0}}},
    {2, {{4, 40}, {1, 20}, {kNoForce, 0}}},
    {57, {{3, 40}, {kNoForce, 0}, {kNoForce, 0}}},
    {60, {{18, 40}, {20, 30}, {kNoForce, 0}}},
    {41, {{13, 40}, {23, 30}, {kNoForce, 0}}},
    {67, {{19, 40}, {21, 40}, {kNoForce, 0}}},
};

// The colonies protagonists 0-3 found: their force holds them whole, with
// their first places only (the rest come as they grow).
struct SColony {
    uint8_t town, force;
    uint32_t places;
};
constexpr SColony kColonies[] = {
    {86, 0, 1u << kPort | 1u << kMarket},
    {87, 2, 1u << kPort},
    {88, 1, 1u << kPort},
    {89, 3, 1u << kPort | 1u << kMarket},
};

// Goods that wait in a town's last slots: a development still to reach, a
// key item still to hand over (blocked), or both.
struct SWaitingProduct {
    uint8_t town, goods;
    uint16_t development; // above the town's own when it is to wait for it
    uint8_t blocked;
};
constexpr SWaitingProduct kWaitingProducts[] = {
    // goods no market has at the start
    {14, 12, 1000, 1},  {22, 20, 2000, 1},  {55, 21, 2000, 1},  {42, 27, 0, 0},    {68, 41, 3000, 1},
    {91, 46, 0, 0},     {85, 62, 0, 0},     {74, 64, 0, 0},     {79, 74, 0, 0},    {54, 83, 1500, 1},
    {50, 89, 500, 1},   {69, 104, 0, 0},
    // goods a town may learn to make from their key item
    {11, 7, 0, 1},      {15, 9, 0, 1},      {62, 10, 0, 1},     {48, 22, 0, 1},    {75, 23, 0, 1},
    {83, 25, 0, 1},     {31, 26, 0, 1},     {84, 31, 0, 1},     {44, 32, 0, 1},    {73, 33, 0, 1},
    {49, 34, 0, 1},     {5, 42, 0, 1},      {24, 49, 0, 1},     {16, 51, 0, 1},    {1, 52, 0, 1},
    {18, 53, 0, 1},     {26, 54, 0, 1},     {58, 73, 0, 1},     {63, 102, 0, 1},
};

// The forces that the libraries' protagonists lead: they hold no towns but
// their own at the start.
bool IsHeroForce(int force)
{
    for (int h = 0; h < kHeroCount; ++h)
        if (g_persons[h].force == force)
            return true;
    return false;
}

const SCity* FindCity(int town)
{
    for (const SCity& c : kCities)
        if (c.town == town)
            return &c;
    return nullptr;
}

int FindSite(int town)
{
    for (int s = 0; s < kRemainsCount; ++s)
        if (kSiteTowns[s].town == town)
            return s;
    return kNoRemains;
}

int HomeForceOf(int town)
{
    for (int f = 0; f < kForceCount; ++f)
        if (g_forces[f].homePort == town)
            return f;
    return kNoForce;
}

// The holders of an ordinary town: the region's forces by their strength
// there, drawn from the town's number.
void DrawHolders(int town, SFixedTownShare (&out)[3])
{
    int region = GetTownRegion(town);
    int home = HomeForceOf(town);
    int count = 0;
    if (home != kNoForce && !IsHeroForce(home)) {
        const SForceSource& f = g_forces[home];
        // The great powers hold their home ports whole.
        int share = f.gold >= 80000 ? 100 : std::min(90, 50 + int(f.gold / 2000));
        out[count++] = {uint8_t(home), uint8_t(share)};
    }
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += out[i].share;
    uint32_t h = MixHash(uint32_t(town), 41u);
    if (home == kNoForce && h % 6 == 0)
        return; // a free town
    int weights[kForceCount] = {};
    int sum = 0;
    for (int f = 0; f < kForceCount; ++f)
        if (!IsHeroForce(f) && f != home && g_forces[f].shares[region] >= 500) {
            weights[f] = g_forces[f].shares[region];
            sum += weights[f];
        }
    for (int draw = 0; draw < 2 && sum > 0 && count < 3 && total < 95; ++draw) {
        uint32_t r = MixHash(uint32_t(town), 50u + uint32_t(draw));
        int pick = int(r % uint32_t(sum));
        int f = 0;
        while (pick >= weights[f])
            pick -= weights[f++];
        int share = draw == 0 ? 25 + int(r / 7 % 36) : 10 + int(r / 7 % 16);
        share = std::min(share, 100 - total);
        out[count++] = {uint8_t(f), uint8_t(share)};
        total += share;
        sum -= weights[f];
        weights[f] = 0;
        if (r % 3 == 0)
            break; // often one holder is enough
    }
    std::stable_sort(out, out + 3, [](const SFixedTownShare& a, const SFixedTownShare& b) { return a.share > b.share; });
}

// The goods the town's region produces, in goods order.
int RegionGoods(int region, uint8_t (&out)[kTradingItemCount])
{
    int n = 0;
    for (int g = 0; g < kTradingItemCount; ++g)
        if ((g_goods[g].origins & (1 << region)) && g_goods[g].onMarket)
            out[n++] = uint8_t(g);
    return n;
}

void FillProduct(SFixedTown& r, int slot, int goods, int development, bool blocked, int town)
{
    int price = g_goods[goods].basePrice;
    int amount = std::clamp(36000 / price + int(MixHash(uint32_t(town), 70u + uint32_t(slot)) % 6), 5, 45);
    r.products[slot] = {uint8_t(goods), 0, uint16_t(development), uint8_t(amount), 0};
    STownProduct& state = r.productStates[slot];
    state.flags = blocked ? 1 : 0;
    state.basePrice = GetCulturePrice(r.culture, goods);
    bool onSale = !blocked && g_goods[goods].onMarket && r.development >= development;
    // On sale from the start: its first restock at the town's development.
    state.stock = onSale ? uint8_t(amount * (r.development / 50 + 100) / 100) : 0;
    state.bought = 0;
}

void DrawProducts(SFixedTown& r, int town)
{
    int region = GetTownRegion(town);
    uint8_t goods[kTradingItemCount];
    int n = RegionGoods(region, goods);
    int used = 0;
    // The waiting goods take the last slots.
    int waiting = 0;
    for (const SWaitingProduct& w : kWaitingProducts)
        if (w.town == town)
            ++waiting;
    int own = 5 - waiting;
    // Three or four goods of the region; the last of them for a town grown
    // further.
    int wanted = std::min(own, 3 + int(MixHash(uint32_t(town), 60u) % 2));
    uint32_t seed = MixHash(uint32_t(town), 61u);
    for (int slot = 0; slot < wanted && n > 0; ++slot) {
        int g = goods[(seed + uint32_t(slot) * 7u) % uint32_t(n)];
        bool taken = false;
        for (int s = 0; s < used; ++s)
            taken = taken || r.products[s].goods == g;
        if (taken)
            continue;
        int development = slot < 2 ? 0 : r.development + 500 + int(MixHash(uint32_t(town), 62u) % 2500);
        FillProduct(r, used++, g, std::min(development, 9999), false, town);
    }
    for (const SWaitingProduct& w : kWaitingProducts)
        if (w.town == town) {
            int development = w.development ? w.development : r.development + 500 + int(MixHash(uint32_t(town), 63u) % 1500);
            if (!w.blocked && development <= r.development)
                development = r.development + 500;
            FillProduct(r, used++, w.goods, std::min(development, 9999), w.blocked != 0, town);
        }
}

} // namespace

int GetTownRegion(int town)
{
    return town >= 0 && town < kTownCount ? geo::GetCultureRegion(geo::g_townSites[town].culture) : kNoSeaArea;
}

int GetColonyForce(int library, int town)
{
    if (library != 0)
        return kNoForce;
    for (const SColony& c : kColonies)
        if (c.town == town)
            return c.force;
    return kNoForce;
}

SFixedTown BuildFixedTown(int library, int town, const geo::SGeography& g)
{
    SFixedTown r{};
    for (SFixedProduct& p : r.products)
        p.goods = kNoGoods;
    for (SFixedTownShare& s : r.shares)
        s = {kNoForce, 0};
    for (STownDemand& d : r.demands)
        d = {kNoGoods, 0};
    r.status = 12;
    if (town < 0 || town >= kTownCount)
        return r;
    std::strncpy(r.name, GetTownName(town), sizeof r.name - 1);
    r.x = g.towns[town].position.x;
    r.y = g.towns[town].position.y;
    r.anchorX = g.towns[town].anchorage.x;
    r.anchorY = g.towns[town].anchorage.y;
    r.culture = geo::g_townSites[town].culture;
    r.site = uint8_t(FindSite(town));
    r.flags = 1; // in use
    const SCity* city = FindCity(town);
    r.isCity = city ? 1 : 0;
    uint32_t h = MixHash(uint32_t(town), 30u);

    int colony = GetColonyForce(library, town);
    if (colony != kNoForce) {
        for (const SColony& c : kColonies)
            if (c.town == town)
                r.places = c.places;
        r.shares[0] = {uint8_t(colony), 100};
        r.site = kNoRemains;
        DrawProducts(r, town);
        return r;
    }

    uint32_t places = 1u << kPlaza | 1u << kMarket | 1u << kPort | 1u << kBar | 1u << kInn;
    if (city || h % 3 != 0)
        places |= 1u << kShipyard;
    if (city || h % 4 == 0)
        places |= 1u << kGuild;
    if (city)
        places |= 1u << city->ruler;
    if (r.site != kNoRemains)
        places |= 1u << kSiteTowns[r.site].place;
    r.places = places;

    bool home = HomeForceOf(town) != kNoForce;
    if (city) {
        r.development = uint16_t(3000 + h % 2500 + (home ? 1000 : 0));
        r.armament = uint16_t(1500 + h / 11 % 2500 + (home ? 1000 : 0));
    } else {
        r.development = uint16_t(800 + h % 1700 + (home ? 800 : 0));
        r.armament = uint16_t(200 + h / 11 % 1300 + (home ? 800 : 0));
    }

    bool heroHome = false;
    for (const SHomeShares& hh : kHeroHomes)
        if (hh.town == town) {
            std::memcpy(r.shares, hh.shares, sizeof r.shares);
            heroHome = true;
        }
    if (!heroHome)
        DrawHolders(town, r.shares);
    DrawProducts(r, town);
    return r;
}

} // namespace records
