#include "world/CTownElement.h"

#include "world/CSaveDataFile.h"
#include "world/CTownRoute.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/Random.h"

namespace {

bool InRegion(const CTown& t, int region)
{
    return region == kNoSeaArea || t.GetRegion() == region;
}

} // namespace

// ---- the promoter

int CAdman::Save(CSaveDataFile& file)
{
    return file.Field(&town, 0) & file.Field(&goods, 0);
}

int CAdman::Load(CSaveDataFile& file)
{
    if (!Save(file))
        return 0;
    return file.Check((town < kTownCount || town == kNoTown) && (goods < kTradingItemCount || goods == kNoGoods));
}

int CAdman::Promote(int value)
{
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
    int n = 0;
    for (int i = 0; i < kTownCount; ++i) {
        const CTown& t = *m_towns.Get(i);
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
    int count = GetTown(town) ? g_townRoute.GetNeighbours(town, neighbours) : 0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CTown* t = GetTown(neighbours[i]);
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
    return n > 0 ? towns[GetRandom(n)] : kNoTown;
}

int ListCities(uint8_t out[kTownCount], int region)
{
    int n = 0;
    for (int i = 0; i < kTownCount; ++i) {
        const CTown& t = *GetTownElement()->GetTown(i);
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
