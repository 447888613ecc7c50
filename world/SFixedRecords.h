#pragma once
// The fixed starting records of a new game as the world data libraries hand
// them out: byte for byte the layout of the data, read in place (every field
// lies at its natural alignment, so the structs have exactly that layout).
// All numbers are little-endian.
#include <cstddef>
#include <cstdint>

// One per fleet 0-68.
struct SFixedFleet {
    uint8_t commander;      // person, 244 none
    uint8_t ships[5];       // per place: a built-in ship 100-206 or a ship record; 208 empty
    uint8_t unused6[2];
    int32_t x;              // start position, map units
    int32_t y;
    uint8_t town;           // start town, 98 at sea
    uint8_t fatigue;
    uint8_t mission;        // FleetMission
    uint8_t target;         // the mission's town, 98 none
    uint8_t unused20;
    uint8_t cargoGoods;     // the summary cargo's goods, 106 none
    uint8_t flags;          // bit 0 not in use, 1 known, 2 met, 3 at sea, 4 destroyed
    uint8_t unused23;
};
static_assert(sizeof(SFixedFleet) == 24);
static_assert(offsetof(SFixedFleet, x) == 8 && offsetof(SFixedFleet, town) == 16);
static_assert(offsetof(SFixedFleet, cargoGoods) == 21 && offsetof(SFixedFleet, flags) == 22);

// One per person 0-242.
struct SFixedPerson {
    uint8_t unused0[12];    // the names come from the built-in name table
    uint32_t experienceA;
    uint32_t experienceB;
    uint8_t attributes[6];  // PersonAttribute order, 0-100
    uint8_t sex;            // 1 female
    uint8_t group;
    uint8_t personType;     // 0-8
    uint8_t zodiac;         // 0-11; 13 = the person index mod 12
    uint8_t force;          // 26 none
    uint8_t portrait;
    uint8_t faceCrop;
    uint8_t unused33[3];
    uint32_t extra;
};
static_assert(sizeof(SFixedPerson) == 40);
static_assert(offsetof(SFixedPerson, experienceA) == 12 && offsetof(SFixedPerson, attributes) == 20);
static_assert(offsetof(SFixedPerson, zodiac) == 29 && offsetof(SFixedPerson, extra) == 36);

// One per force 0-24.
struct SFixedForce {
    uint8_t unused0[4];
    uint8_t leader;         // person, 244 none
    uint8_t kind;           // 0 merchant, 1 pirate, 2 soldier, 3 conqueror
    uint8_t homePort;       // town, 98 none
    uint8_t unused7;
    uint32_t gold;
    uint16_t shares[7];     // per region
    uint8_t overlord;       // 26 independent
    uint8_t relations[25];  // by force index
    uint8_t friendships[25];
    uint8_t unused77[3];
};
static_assert(sizeof(SFixedForce) == 80);
static_assert(offsetof(SFixedForce, gold) == 8 && offsetof(SFixedForce, shares) == 12);
static_assert(offsetof(SFixedForce, overlord) == 26 && offsetof(SFixedForce, friendships) == 52);

// One per item 0-207. Where the record of the libraries' first design held
// the address of the name, it holds the offset of the name in the library's
// string block, so that the record keeps its 24 bytes in a 64-bit program:
// the item table is followed at once by the block, a 32-bit byte count and
// then the zero-terminated CP949 names.
struct SFixedItem {
    uint32_t nameOffset;
    uint32_t value;
    int32_t x;              // map position
    int32_t y;
    uint8_t kind;           // 0-12
    uint8_t region;         // 0-6
    uint8_t post;           // the related cabin kind, 24 none
    uint8_t effect;
    uint8_t town;           // holding town, 98 none
    uint8_t flags;          // bit 0 placed, 1 discovered, 2 held, 3 reserved, 4 lent, 5 revealed
    uint8_t unused22[2];
};
static_assert(sizeof(SFixedItem) == 24);
static_assert(offsetof(SFixedItem, x) == 8 && offsetof(SFixedItem, kind) == 16 && offsetof(SFixedItem, flags) == 21);

// The longest item name in bytes, and the largest string block that 208
// such names fill.
constexpr int kItemNameMax = 26;
constexpr uint32_t kItemNameBlockMax = 208 * (kItemNameMax + 1);

// What a town produces: the goods (106 none), the development at which the
// slot goes on sale, and the base amount of its restock.
struct SFixedProduct {
    uint8_t goods;
    uint8_t unused1;
    uint16_t development;
    uint8_t baseAmount;
    uint8_t unused5;
};
static_assert(sizeof(SFixedProduct) == 6 && offsetof(SFixedProduct, baseAmount) == 4);

// A product slot's state: bit 0 of the flags blocks it until the goods' key
// item is handed over; the slot's own base price; the loads on sale and the
// loads the player's side bought since the last restock.
struct STownProduct {
    uint8_t flags;
    uint8_t unused1;
    uint16_t basePrice;
    uint8_t stock;
    uint8_t bought;
};
static_assert(sizeof(STownProduct) == 6 && offsetof(STownProduct, stock) == 4);

struct SFixedTownShare {
    uint8_t force;          // 26 empty
    uint8_t share;          // 0-100; 0 starts the pair empty
};

// A special demand: goods (106 none) and its value 0-200.
struct STownDemand {
    uint8_t goods;
    uint8_t value;

    // Grows by n while the value stays within 200 (1); past it the demand is
    // satisfied: goods 106, the value kept (0).
    int Add(int n)
    {
        if (value + n <= 200 && value + n >= 0) {
            value = uint8_t(value + n);
            return 1;
        }
        goods = 106;
        return 0;
    }
};

// One per town 0-96.
struct SFixedTown {
    char name[20];          // zero-terminated CP949
    int32_t x, y;           // position
    int32_t anchorX, anchorY;
    uint8_t isCity;         // 0 port, else city
    uint8_t culture;        // 0-20
    uint8_t site;           // 25 none
    uint8_t unused39;
    SFixedProduct products[5];
    uint16_t flags;         // bit 0 in use, 1 visited, 2 attacked by the player
    uint32_t places;        // bit p: the town has TownPlace p 0-11 (so bytes 74-75 stay 0)
    SFixedTownShare shares[3];
    uint16_t development;
    uint16_t armament;
    uint8_t unused86[2];
    uint32_t pendingDevelopment;
    uint32_t pendingArmament;
    STownProduct productStates[5];
    STownDemand demands[2];
    uint8_t status;         // TownStatus 0-12
    uint8_t statusAge;
};
static_assert(sizeof(SFixedTown) == 132);
static_assert(offsetof(SFixedTown, x) == 20 && offsetof(SFixedTown, anchorX) == 28 && offsetof(SFixedTown, isCity) == 36);
static_assert(offsetof(SFixedTown, products) == 40 && offsetof(SFixedTown, flags) == 70);
static_assert(offsetof(SFixedTown, places) == 72 && offsetof(SFixedTown, shares) == 76);
static_assert(offsetof(SFixedTown, development) == 82 && offsetof(SFixedTown, pendingDevelopment) == 88);
static_assert(offsetof(SFixedTown, productStates) == 96 && offsetof(SFixedTown, demands) == 126);
static_assert(offsetof(SFixedTown, status) == 130);
