#include "world/CTownElement.h"

#include "world/CWorld.h"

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
