#include "world/CItemElement.h"

#include "world/CFixedDataSource.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"
#include "world/SSystemData.h"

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

void CItem::GiveToPlayer()
{
    ClearHolder();
    m_flags |= kHeldByPlayer;
    g_systemData.SetItemObtained(GetIndex());
}

namespace {
constexpr int kFirstFigureheadItem = 114; // figureheads 0-9
constexpr int kLateFigureheadItems[2] = {199, 200}; // figureheads 10 and 11
} // namespace

int GetFigureheadItem(int figurehead)
{
    if (figurehead >= 0 && figurehead < 10)
        return kFirstFigureheadItem + figurehead;
    if (figurehead == 10 || figurehead == 11)
        return kLateFigureheadItems[figurehead - 10];
    return kEmptyEquipmentSlot;
}

int GetFigureheadNumber(int item)
{
    if (item >= kFirstFigureheadItem && item < kFirstFigureheadItem + 10)
        return item - kFirstFigureheadItem;
    for (int k = 0; k < 2; ++k)
        if (item == kLateFigureheadItems[k])
            return 10 + k;
    return 13;
}
