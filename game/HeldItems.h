#pragma once
// The item routines shared by the person, item and dock screens and the
// information menu: the order items are listed in, taking an item off a
// person (who may need it for his post) and giving it back to the player,
// and taking a figurehead off a ship.

// What CollectHeldItems gathers, by bits.
enum HeldItemGroup : int {
    kHeldByHero = 1,         // the protagonist's equipment
    kHeldByCompanions = 2,   // the equipment of the others with the fleet
    kHeldByFleetShips = 4,   // the figureheads of the fleet's ships
    kHeldByPlayer = 8,       // what the player carries
    kAllHeldItems = 15,
};
// The items of the groups in that order into `out` (room for 208); their
// count. The flags tell whether the protagonist wears any and whether a
// ship carries a figurehead (either may be null).
int CollectHeldItems(int* out, int* equipped, int* figureheads, int groups);

// Sorted in place by kind, then related post (ascending), then effect
// value (descending), by an exchange sort.
void SortItems(int* items, int count);
// Whether the person may take off the item in slot 0-4: he holds no
// flagship cabin, its kind needs no skill, or he still qualifies without
// the item. A refusal is said by the person (the protagonist by his own
// table) and gives 0.
int CanUnequipItem(int person, int slot);
// The player holds the item again, and is told so (message 344); the
// message's result.
int ReturnItemToPlayer(int item);
// The figurehead goes back to the player; figurehead item 121 only after a
// question, and it is lost then (*lost set). 0 when the ship carries none
// or the player said no.
int RemoveFigurehead(int ship, int* lost);
