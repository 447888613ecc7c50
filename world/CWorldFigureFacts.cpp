/*
 * Answers each query from the live world, counting an item number without a record as not held.
 */
#include "world/CWorldFigureFacts.h"

#include "world/CItemElement.h"
#include "world/Hero.h"

int CWorldFigureFacts::GetProtagonist() const { return GetHero(); }

bool CWorldFigureFacts::IsItemHeldByPlayer(int item) const
{
    const CItem* it = GetItemElement()->GetItem(item);
    return it && it->IsHeldByPlayer();
}
