#pragma once
// The fixed starting records of persons and forces as the world data hands
// them out: byte for byte the layout of the data, read in place (every field
// lies at its natural alignment, so the structs have exactly that layout).
#include <cstddef>
#include <cstdint>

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
