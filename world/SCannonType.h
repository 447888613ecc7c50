#pragma once
// The six cannon types ships carry, their power, price and range.
#include <cstdint>

class CSurface;

// One 19-byte row of the cannon table.
struct SCannonType {
    char name[17];
    uint8_t power;
    uint8_t priceUnit;
};
static_assert(sizeof(SCannonType) == 19);

constexpr int kCannonTypeCount = 6;
constexpr int kMaxGunDecksPriced = 4;

// The row of cannon type 0-5 (its name first); null outside.
const SCannonType* GetCannonTypeName(int type);
// In map units: 98 for the long guns 1 and 5, 70 for the others, 0 for none.
int GetCannonRange(int type);
// The type's power; 0 for no guns (7) or anything else outside 0-5.
int GetGunPower(int type);
// The damage of one broadside of a battery with `decks` gun decks.
int GetFirepowerOf(int type, int decks);
// What the guns of `decks` gun decks cost, halved for resale; 0 for no
// guns. More than four decks cost as much as four.
int GetGunPrice(int type, int decks, int resale);
// A new surface with the type's picture of "Gun.tv4", of the picture's size;
// null when it cannot be read. The caller owns it.
CSurface* CreateCannonSurface(int type);
