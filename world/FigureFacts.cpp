/*
 * Gives CCharacter two captureless lookups, one for the protagonist and one for held items, which
 * ask the game afresh on each call.
 */
#include "world/FigureFacts.h"

#include "ui/CCharacter.h"
#include "world/CItemElement.h"
#include "world/Hero.h"

void ConnectFigureFacts()
{
    SFigureFacts facts;
    facts.getProtagonist = [] { return GetHero(); };
    facts.isItemHeldByPlayer = [](int item) {
        const CItem* it = GetItemElement()->GetItem(item);
        return it && it->IsHeldByPlayer() ? 1 : 0;
    };
    CCharacter::SetFacts(facts);
}
