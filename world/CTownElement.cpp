#include "world/CTownElement.h"

#include "world/BuiltInTables.h"
#include "world/CWorld.h"
#include "world/PlaceNames.h"

#include <algorithm>
#include <iterator>

const char* CTown::GetName() const
{
    return GetTownName(GetIndex());
}

int CTown::GetSiteIndex() const
{
    const SFixedTown* fixed = GetTownFixedData(GetIndex());
    return fixed ? fixed->site : kNoRemains;
}

CCulture* CTown::GetCulture() const
{
    return GetCultureElement()->GetCulture(m_culture);
}

int CTown::GetRegion() const
{
    const CCulture* c = GetCulture();
    return c ? c->GetRegion() : kNoSeaArea;
}

int CTown::GetShare(int force) const
{
    for (const STownShare& s : m_shares)
        if (s.force == force && force != kNoForce)
            return s.share;
    return 0;
}

const STownShare* CTown::GetShareEntry(int i) const
{
    if (i < 0 || i >= kTownShareSlots || m_shares[i].force == kNoForce)
        return nullptr;
    return &m_shares[i];
}

int CTown::GetSoleOwner() const
{
    return m_shares[0].force != kNoForce && m_shares[0].share == 100 ? m_shares[0].force : kNoForce;
}

void CTown::RemoveForce(int force)
{
    for (STownShare& s : m_shares)
        if (s.force == force)
            s = STownShare{};
}

int CTown::GetProductGoods(int slot, int onlyAvailable) const
{
    if (slot < 0 || slot >= kProductSlots || (onlyAvailable && !m_productAvailable[slot]))
        return kNoGoods;
    return m_productGoods[slot];
}

int CTown::GetProductGrade(int slot) const
{
    return slot >= 0 && slot < kProductSlots ? m_productGrade[slot] : kNoGrade;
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

int CTown::InitNewGame(const SGameSeed&)
{
    const SFixedTown* fixed = GetTownFixedData(GetIndex());
    InitFromFixed(fixed ? *fixed : MakeEmptyFixedTown());
    return 1;
}

void CTown::InitFromFixed(const SFixedTown& fixed)
{
    m_position = {fixed.x, fixed.y};
    m_anchorage = {fixed.anchorX, fixed.anchorY};
    m_isCity = fixed.isCity ? 1 : 0;
    m_culture = fixed.culture;
    m_flags = fixed.flags;
    m_places = fixed.places;
    // A pair without share starts empty.
    for (int i = 0; i < kTownShareSlots; ++i)
        m_shares[i] = fixed.shares[i].share ? STownShare{fixed.shares[i].force, fixed.shares[i].share} : STownShare{};
    m_levels[0] = fixed.development;
    m_levels[1] = fixed.armament;
    m_pending[0] = fixed.pendingDevelopment;
    m_pending[1] = fixed.pendingArmament;
    std::copy(std::begin(fixed.productStates), std::end(fixed.productStates), m_productState);
    std::copy(std::begin(fixed.demands), std::end(fixed.demands), m_demands);
    m_status = fixed.status;
    m_statusAge = fixed.statusAge;
    std::fill(std::begin(m_priceRates), std::end(m_priceRates), uint16_t(100));
    for (int slot = 0; slot < kProductSlots; ++slot) {
        const SFixedProduct& p = fixed.products[slot];
        m_productGoods[slot] = p.goods;
        bool onSale = p.goods < kTradingItemCount && (g_goodsTable[p.goods].flags & 1) &&
                      m_levels[0] >= p.development && !(m_productState[slot].flags & 1);
        m_productAvailable[slot] = onSale ? 1 : 0;
        int step = onSale ? g_goodsTable[p.goods].developmentPerGrade : 0;
        int grade = !onSale ? kNoGrade : step == 0 ? 5 : std::clamp(6 - (m_levels[0] - p.development) / step, 1, 5);
        m_productGrade[slot] = uint8_t(grade);
    }
}
