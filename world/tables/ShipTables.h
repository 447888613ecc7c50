#pragma once
// The program's own tables of the 39 ship types and of the built-in ships,
// ship records 100-206: the stock ship of each type 0-33, its variants, the
// protagonists' own ships, the sea creatures and the ghost ship. Cabin kinds
// are written one code a cabin for cabins 0-30: 0-9 as digits, A-M for kinds
// 10-22 and '-' for no cabin (kind 23, which the ships' set-up turns into 24).
#include "world/WorldTables.h"

#include <cstdint>

constexpr int kNamedShipFirst = 100;
constexpr int kNamedShipCount = kShipCount - kNamedShipFirst; // 107
constexpr int kShipCabins = 31;
constexpr int kShipMasts = 3;

struct SShipTypeRow {
    const char* name;
    uint8_t sizeClass;    // 0 small, 1 medium, 2 large
    uint16_t durability;
    uint32_t price;
    uint8_t masts[kShipMasts];
    uint16_t fittings;
    uint8_t gunType;      // 0-5
    uint16_t technology;  // what a shipyard needs to build it
    uint8_t regions;      // bit r: region r's shipyards build it
    const char* cabins;
};
extern const SShipTypeRow g_shipTypeTable[kShipTypeCount];

struct SNamedShipRow {
    const char* name;
    uint8_t captain;      // 244 none
    uint8_t type;
    uint16_t fittings;
    uint8_t masts[kShipMasts];
    const char* cabins;
    uint8_t gunType;
};
// Row n is ship record 100 + n.
extern const SNamedShipRow g_namedShipTable[kNamedShipCount];

// The cabin kind 0-23 of a cabin code of the tables; 23 for anything else.
int DecodeCabinCode(char code);
