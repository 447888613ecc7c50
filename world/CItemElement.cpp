#include "world/CItemElement.h"

#include "world/CFixedDataSource.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"

#include <cstring>

int CItemElement::IsBonusFree(int person)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 0;
    if (p->IsPlayer() || !p->IsWithPlayerFleet())
        return 1;
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    int place = own ? own->FindPlaceCaptainedBy(person) : -1;
    return place >= 1 && place <= 4;
}

int CItem::InitNewGame(const SGameSeed& seed)
{
    int i = GetIndex();
    const SFixedItem* fixed = seed.worldData ? seed.worldData->GetFixItem(i) : nullptr;
    if (fixed) {
        InitFromFixed(*fixed, seed.worldData->GetFixItemName(i));
        return 1;
    }
    SFixedItem empty{};
    empty.region = kNoSeaArea;
    empty.post = 24;
    empty.town = kNoTown;
    InitFromFixed(empty, "");
    return 1;
}

void CItem::InitFromFixed(const SFixedItem& fixed, const char* name)
{
    std::memset(m_name, 0, sizeof m_name);
    if (name)
        std::strncpy(m_name, name, kItemNameMax);
    m_kind = fixed.kind;
    m_value = fixed.value;
    m_position = {fixed.x, fixed.y};
    m_region = fixed.region;
    m_relatedPost = fixed.post;
    m_effect = fixed.effect;
    m_town = fixed.town;
    m_flags = fixed.flags;
}
