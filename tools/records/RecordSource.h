#pragma once
// The source of the sample world's records of persons, forces, cultures and
// goods. From it come the program's built-in tables (world/BuiltInTables.cpp,
// written by `tv4data recordtables`), the fixed starting records that the
// world data hands to a new game, and the persons' portraits. Texts here are
// UTF-8; the tables and records carry them as CP949.
#include "world/SFixedRecords.h"
#include "world/WorldTables.h"

#include <cstdint>

namespace records {

// What a person does, which sets his attributes and how he is drawn.
enum PersonRole : uint8_t {
    kRoleHero,
    kRoleMerchant,
    kRolePrivateer,
    kRoleNoble,
    kRoleNavy,
    kRolePirate,
    kRoleScholar,
    kRoleStrategist,
    kRoleDoctor,
    kRoleSurveyor,
    kRoleSwordsman,
    kRoleMarine,
    kRoleSamurai,
    kRoleSailor,
    kRoleLookout,
    kRoleNavigator,
    kRoleMusician,
    kRoleKnight,
    kRoleGunner,
    kRoleMissionary,
    kRoleCook,
    kRoleCarpenter,
    kRoleRuler,
    kRoleOfficial,
    kRoleKeeper,
    kRoleTownsfolk,
    kRoleChild,
    kRoleElder,
    kRolePriest,
    kRoleSoldier,
    kRoleNative,
    kRoleCreature,
    kRoleCount
};

constexpr uint8_t kOwnPortrait = 255;  // the portrait numbered like the person
constexpr uint8_t kZodiacByIndex = 13; // as in the fixed records

struct SPersonSource {
    const char* first;  // null for a missing part
    const char* family;
    const char* middle;
    uint8_t culture;    // 0-20: the looks and the style of the name
    uint8_t sex;        // 1 female
    uint8_t personType; // 0-8: how he speaks
    uint8_t role;       // PersonRole
    uint8_t force;      // at new game, 26 none
    uint8_t tier;       // 0-5: how experienced
    uint8_t zodiac;     // 0-11, or 13
    uint8_t portrait;   // picture number in "bustup.tv4", or kOwnPortrait
    uint8_t faceCrop;   // 0-6
};
extern const SPersonSource g_persons[kPersonCount];

struct SForceSource {
    const char* name;
    uint8_t leader;
    uint8_t kind; // 0 merchant, 1 pirate, 2 soldier, 3 conqueror
    uint8_t homePort;
    uint8_t overlord;
    uint32_t gold;
    uint16_t shares[7];
};
extern const SForceSource g_forces[kForceCount];

// A pair of forces whose relation or friendship differs from the default.
struct SForcePair {
    uint8_t a, b;
    uint8_t relation; // 0 normal, 1 allied, 2 at war
    uint8_t friendship;
};
extern const SForcePair g_forcePairs[];
extern const int g_forcePairCount;

struct SCultureSource {
    const char* name;
    uint8_t region;
    uint8_t demandBuildUp;
    uint8_t demandFade;
};
extern const SCultureSource g_cultures[kCultureCount];

struct SGoodsSource {
    const char* name;
    uint16_t basePrice;
    uint8_t kind;
    uint8_t keyItem;  // 209 none
    uint8_t onMarket; // on some market from the start
    uint8_t origins;  // bit r: region r produces it, so it is cheap there
};
extern const SGoodsSource g_goods[kTradingItemCount];

// A well-mixed hash of two numbers: the sample's small variations (a
// person's own attributes, a culture's taste, a face) are drawn from it, so
// that every run makes the same data.
uint32_t MixHash(uint32_t a, uint32_t b);

// The group of a culture: leaders of different groups may come to war.
int GetCultureGroup(int culture);
// Derived values of the built-in tables.
uint16_t GetCulturePrice(int culture, int goods);
uint16_t GetDevelopmentPerGrade(int goods);
// The portrait number a person uses.
int GetPortraitOf(int person);

// The fixed starting records of world data library 0 (protagonists 0-3) or
// 1 (protagonists 4-6).
SFixedPerson BuildFixedPerson(int library, int person);
SFixedForce BuildFixedForce(int library, int force);

} // namespace records
