// The fixed starting records built from the source rows: a person's
// attributes from his calling with a little of his own, the experience from
// how seasoned he is; a force's relations from the pairs and groups; fleets
// and items where the geography puts their towns and junctions.
#include "tools/geo/Geography.h"
#include "tools/records/RecordSource.h"
#include "world/CItemElement.h"
#include "world/SeaArea.h"
#include "world/tables/SeaRouteTables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace records {
namespace {

// Stamina, agility, charm, intellect, spirit, luck of each calling.
constexpr uint8_t kRoleAttributes[kRoleCount][6] = {
    {52, 52, 52, 52, 52, 52}, // hero
    {40, 45, 60, 65, 50, 55}, // merchant
    {65, 60, 45, 45, 55, 50}, // privateer
    {40, 45, 70, 60, 55, 50}, // noble
    {60, 55, 55, 55, 60, 45}, // navy
    {70, 60, 35, 40, 55, 55}, // pirate
    {30, 40, 45, 80, 60, 50}, // scholar
    {35, 45, 55, 80, 55, 65}, // strategist
    {35, 50, 50, 75, 70, 45}, // doctor
    {40, 65, 40, 70, 50, 45}, // surveyor
    {70, 72, 45, 35, 55, 45}, // swordsman
    {78, 55, 35, 35, 62, 40}, // marine
    {70, 75, 40, 45, 72, 40}, // samurai
    {62, 62, 42, 35, 50, 52}, // sailor
    {50, 62, 40, 45, 72, 65}, // lookout
    {45, 68, 45, 62, 62, 50}, // navigator
    {40, 55, 72, 45, 50, 62}, // musician
    {65, 55, 62, 50, 62, 42}, // knight
    {55, 72, 35, 40, 50, 72}, // gunner
    {40, 40, 62, 62, 75, 45}, // missionary
    {52, 55, 52, 40, 50, 62}, // cook
    {62, 50, 40, 62, 55, 45}, // carpenter
    {50, 45, 75, 65, 65, 55}, // ruler
    {40, 40, 50, 62, 55, 45}, // official
    {45, 45, 55, 55, 50, 50}, // keeper
    {45, 45, 45, 42, 45, 48}, // townsfolk
    {25, 55, 62, 40, 40, 72}, // child
    {30, 30, 50, 70, 65, 50}, // elder
    {35, 35, 58, 62, 72, 45}, // priest
    {65, 58, 38, 38, 55, 42}, // soldier
    {62, 62, 45, 42, 55, 52}, // native
    {100, 90, 5, 5, 100, 60}, // creature
};

// The level of each experience pool by tier.
constexpr int kTierLevel[6] = {2, 8, 14, 24, 40, 65};

// Persons whose force differs between the libraries: in library 1 the free
// trader Abu Bakr sails for the merchant of Hormuz.
struct SLibraryForce {
    uint8_t library, person, force;
};
constexpr SLibraryForce kLibraryForces[] = {{1, 82, 13}};

// Fleets whose home differs: in library 1 fleet 34 lies in Hormuz.
struct SLibraryTown {
    uint8_t library, fleet, town;
};
constexpr SLibraryTown kLibraryFleetTowns[] = {{1, 34, 41}};

constexpr int kEventFleet = 62;
constexpr uint8_t kSeaCreature = 197;

// The first hiding place of each of a protagonist's seven tokens.
constexpr int32_t kTokenPlaces[7][2] = {{20936, 2920}, {23624, 6152}, {17464, 8200}, {27144, 7192},
                                        {32168, 8584}, {34328, 6920}, {11800, 8744}};
constexpr int kFirstTokenOfLibrary[2] = {148, 192};

SWorldPos JunctionPos(int j)
{
    return {g_junctionTable[j][0], g_junctionTable[j][1]};
}

// The junction of a sea area nearest a point; any junction when the area
// has none.
int NearestJunction(int area, const SWorldPos& to)
{
    int best = 0;
    int64_t bestDist = INT64_MAX;
    for (int j = 0; j < kJunctionCount; ++j) {
        if (FindSeaArea(JunctionPos(j)) != area)
            continue;
        SWorldPos d = GetAbsDelta(JunctionPos(j), to);
        int64_t dist = int64_t(d.x) * d.x + int64_t(d.y) * d.y;
        if (dist < bestDist) {
            bestDist = dist;
            best = j;
        }
    }
    return best;
}

// The n-th junction of a sea area, taken round when n is larger.
int NthJunction(int area, uint32_t n)
{
    int inArea[kJunctionCount];
    int count = 0;
    for (int j = 0; j < kJunctionCount; ++j)
        if (FindSeaArea(JunctionPos(j)) == area)
            inArea[count++] = j;
    return count ? inArea[n % uint32_t(count)] : 0;
}

// The n-th town of a sea area (0-6), taken round; town 0 when it has none.
int NthTown(int area, uint32_t n)
{
    int inArea[kTownCount];
    int count = 0;
    for (int t = 0; t < kTownCount; ++t)
        if (GetTownRegion(t) == area && GetColonyForce(0, t) == kNoForce)
            inArea[count++] = t;
    return count ? inArea[n % uint32_t(count)] : 0;
}

// A pool for a level: 30 × level², a little more so that rounding never
// drops it below the level.
uint32_t PoolForLevel(int level)
{
    return uint32_t(30 * level * level + 10);
}

} // namespace

SFixedPerson BuildFixedPerson(int library, int person)
{
    SFixedPerson r{};
    if (person < 0 || person >= kPersonCount)
        return r;
    const SPersonSource& s = g_persons[person];
    for (int a = 0; a < 6; ++a) {
        int jitter = s.role == kRoleCreature ? 0 : int(MixHash(uint32_t(person), uint32_t(a)) % 13) - 6;
        r.attributes[a] = uint8_t(std::clamp(kRoleAttributes[s.role][a] + jitter, 5, 100));
    }
    int tier = std::min<int>(s.tier, 5);
    int spread = int(MixHash(uint32_t(person), 7u) % 5) - 2;
    int levelA = std::max(0, kTierLevel[tier] + spread);
    int levelB = std::max(0, kTierLevel[tier] - spread);
    r.experienceA = PoolForLevel(levelA);
    r.experienceB = PoolForLevel(levelB);
    r.sex = s.sex;
    r.group = uint8_t(GetCultureGroup(s.culture));
    r.personType = s.personType;
    r.zodiac = s.zodiac;
    r.force = s.force;
    for (const SLibraryForce& o : kLibraryForces)
        if (o.library == library && o.person == person)
            r.force = o.force;
    r.portrait = uint8_t(GetPortraitOf(person));
    r.faceCrop = s.faceCrop;
    r.extra = 0;
    return r;
}

SFixedForce BuildFixedForce(int library, int force)
{
    SFixedForce r{};
    if (force < 0 || force >= kForceCount)
        return r;
    const SForceSource& s = g_forces[force];
    r.leader = s.leader;
    r.kind = s.kind;
    r.homePort = s.homePort;
    r.gold = s.gold;
    for (int i = 0; i < 7; ++i)
        r.shares[i] = s.shares[i];
    r.overlord = s.overlord;
    int myGroup = GetCultureGroup(g_persons[s.leader].culture);
    for (int other = 0; other < kForceCount; ++other) {
        int theirGroup = GetCultureGroup(g_persons[g_forces[other].leader].culture);
        r.relations[other] = 0;
        r.friendships[other] = other == force ? 100 : myGroup == theirGroup ? 55 : 40;
    }
    for (int i = 0; i < g_forcePairCount; ++i) {
        const SForcePair& p = g_forcePairs[i];
        int other = p.a == force ? p.b : p.b == force ? p.a : -1;
        if (other < 0)
            continue;
        r.relations[other] = p.relation;
        r.friendships[other] = p.friendship;
    }
    (void)library;
    return r;
}

SFixedFleet BuildFixedFleet(int library, int fleet, const geo::SGeography& g)
{
    SFixedFleet r{};
    r.commander = kNoPerson;
    std::memset(r.ships, kNoShip, sizeof r.ships);
    r.town = kNoTown;
    r.mission = 11;
    r.target = kNoTown;
    r.cargoGoods = kNoGoods;
    r.flags = 1; // not in use
    // The event scripts' fleet waits empty under the sea creature, who
    // captains the creature and ghost ships it is given: a battle with it is
    // told from others by that commander.
    if (fleet == kEventFleet)
        r.commander = kSeaCreature;
    if (fleet < 0 || fleet >= kFleetCount || g_fleets[fleet].commander == kNoPerson)
        return r;
    const SFleetSource& s = g_fleets[fleet];
    r.commander = s.commander;
    std::memcpy(r.ships, s.ships, sizeof r.ships);
    r.town = s.town;
    for (const SLibraryTown& o : kLibraryFleetTowns)
        if (o.library == library && o.fleet == fleet)
            r.town = o.town;
    r.mission = s.mission;
    r.target = s.target;
    r.cargoGoods = s.cargo;
    SWorldPos at;
    if (r.town != kNoTown) {
        at = g.towns[r.town].anchorage;
        r.flags = 0;
    } else {
        // At sea, on the junction of the target's area nearest the target.
        SWorldPos target = g.towns[r.target].anchorage;
        at = JunctionPos(NearestJunction(GetTownRegion(r.target), target));
        r.flags = 1 << 3;
    }
    // The protagonists' fleets wait until their protagonist is played; the
    // player knows where his own lies.
    if (fleet < kHeroCount)
        r.flags = 1 | 1 << 1;
    r.x = at.x;
    r.y = at.y;
    return r;
}

SFixedItem BuildFixedItem(int library, int item, const geo::SGeography& g)
{
    SFixedItem r{};
    r.region = kNoSeaArea;
    r.post = kNoPost;
    r.town = kNoTown;
    if (item < 0 || item >= kItemCount)
        return r;
    const SItemSource& s = g_items[item];
    r.value = s.value;
    r.kind = s.kind;
    r.region = s.region;
    r.post = s.post;
    r.effect = s.effect;
    int area = s.region < 7 ? s.region : 0;
    SWorldPos at = g.towns[NthTown(area, 0)].position;
    switch (s.place) {
    case kAtTown: {
        int town = s.town == kAnyTown ? NthTown(area, MixHash(uint32_t(item), 90u) % 97u) : s.town;
        r.town = uint8_t(town);
        at = g.towns[town].position;
        break;
    }
    case kPlaced:
        r.flags = CItem::kPlaced;
        at = JunctionPos(NthJunction(area, MixHash(uint32_t(item), 91u)));
        break;
    case kTokenPlace: {
        int first = kFirstTokenOfLibrary[library ? 1 : 0];
        int n = item >= 192 ? item - 192 : item - 148;
        at = {kTokenPlaces[n][0], kTokenPlaces[n][1]};
        r.flags = item >= first && item < first + 7 ? CItem::kPlaced : 0;
        break;
    }
    default:
        break;
    }
    // Library 1 hands the astrolabe to person 19 at the start.
    if (library == 1 && item == 32) {
        r.town = kNoTown;
        r.flags = 0;
    }
    r.x = at.x;
    r.y = at.y;
    return r;
}

} // namespace records
