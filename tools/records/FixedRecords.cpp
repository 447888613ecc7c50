// The fixed starting records of persons and forces, built from the source
// rows: attributes from the person's calling with a little of his own, the
// experience from how seasoned he is, relations from the pairs and groups.
#include "tools/records/RecordSource.h"

#include <algorithm>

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

// A pool for a level: 30 × level², a little more so that rounding never
// drops it below the level.
uint32_t PoolForLevel(int level)
{
    return uint32_t(30 * level * level + 10);
}

} // namespace

uint32_t MixHash(uint32_t a, uint32_t b)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x632BE5ABu) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 13);
}

int GetCultureGroup(int culture)
{
    static const uint8_t groups[kCultureCount] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2,
                                                  2, 1, 3, 3, 3, 4, 4, 4, 5, 5};
    return culture >= 0 && culture < kCultureCount ? groups[culture] : 0;
}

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
    r.portrait = uint8_t(GetPortraitOf(person));
    r.faceCrop = s.faceCrop;
    r.extra = 0;
    (void)library; // both libraries share the persons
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

} // namespace records
