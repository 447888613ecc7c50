#pragma once
// The source of the sample world's records of persons, forces, cultures,
// goods, fleets, items and towns. From it come the program's built-in tables
// (world/tables/BuiltInTables.cpp, written by `tv4data recordtables`), the fixed
// starting records of the two world data libraries (tools/worlddata, written
// by `tv4data worlddata`), and the persons' portraits. Texts here are UTF-8;
// the tables and records carry them as CP949.
#include "world/SFixedRecords.h"
#include "world/WorldTables.h"

#include <cstdint>

namespace geo {
struct SGeography;
}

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

struct SFleetSource {
    uint8_t commander;  // 244 none: the fleet is empty
    uint8_t ships[5];   // built-in ships 100-206, 208 empty
    uint8_t town;       // in port, or 98 at sea near the mission's target
    uint8_t mission;
    uint8_t target;
    uint8_t cargo;      // the summary cargo's goods, 106 none
};
extern const SFleetSource g_fleets[kFleetCount];

enum ItemKind : uint8_t {
    kLocal, kNavigation, kWeapon, kArmour, kEquipment, kFigurehead, kMystery, kLadies, kToken, kTokenMap,
    kSiteMap, kHeirloom, kTreasureMap,
};
enum ItemPlace : uint8_t {
    kAtTown,  // kept by a town
    kPlaced,  // in the world, waiting to be found
    kNobody,  // with nobody
    kTokenPlace, // a protagonist's token: placed for the library's group
};
constexpr uint8_t kAnyTown = 98; // a town of the region, in turn
constexpr uint8_t kNoPost = 24;

struct SItemSource {
    const char* name;
    uint8_t kind;
    uint8_t region;     // 0-6, 8 none
    uint8_t place;      // ItemPlace
    uint8_t town;       // for kAtTown; kAnyTown lets the region's towns take turns
    uint32_t value;
    uint8_t post;       // the related cabin kind, 24 none
    uint8_t effect;
};
extern const SItemSource g_items[kItemCount];

// The fixed starting records of world data library 0 (protagonists 0-3) or
// 1 (protagonists 4-6). Fleets, items and towns take their places from the
// geography; an item's name offset is the string block's business and stays
// 0 here.
SFixedPerson BuildFixedPerson(int library, int person);
SFixedForce BuildFixedForce(int library, int force);
SFixedFleet BuildFixedFleet(int library, int fleet, const geo::SGeography& g);
SFixedItem BuildFixedItem(int library, int item, const geo::SGeography& g);
SFixedTown BuildFixedTown(int library, int town, const geo::SGeography& g);
// The sea area (0-6) of a town: that of its culture.
int GetTownRegion(int town);
// The force whose small colony a town of the library starts as (the towns
// protagonists 0-3 build up themselves), 26 for any other town.
int GetColonyForce(int library, int town);

} // namespace records
