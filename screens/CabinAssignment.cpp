#include "screens/CabinAssignment.h"

#include "engine/Random.h"
#include "game/CEvent.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CShipObject.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kCook = 27;
constexpr int kCookFlag = 2; // the cook works only once this event flag is set
constexpr int kCaptainCabin = 5;
constexpr int kChapel = 18;
constexpr int kPrivateRoom = 12;
constexpr int kRecreationRoom = 16;
constexpr int kDeckList = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListForceMembers;

// Persons who work in a few kinds only: the lookout post, the private room
// and the recreation room, and the kinds of their own.
struct SFewKinds {
    int person;
    int refusal;
    uint32_t kinds;
};
constexpr uint32_t Bits(std::initializer_list<int> kinds)
{
    uint32_t bits = 0;
    for (int k : kinds)
        bits |= 1u << k;
    return bits;
}
constexpr uint32_t kShared = Bits({1, 12, 16});
constexpr SFewKinds kFewKinds[] = {
    {32, 1729, kShared | Bits({3, 6, 14, 15})},
    {33, 1730, kShared | Bits({0, 2, 7, 13})},
    {34, 1731, kShared | Bits({15, 19})},
    {38, 1732, kShared | Bits({15})},
};
// Persons who never work in the chapel (nor the captain's cabin).
struct SRefusal {
    int person;
    int message;
};
constexpr SRefusal kNoChapel[] = {{15, 1728}, {20, 1726}, {28, 1727}};
constexpr int kCookRefusalWithFlag = 1595;
constexpr int kCookRefusal = 1596;

// The order in which the automatic layouts fill the cabins: a cabin kind a
// row for each of 교역, 전투 and 탐험.
constexpr uint8_t kLayoutOrder[][kAutoLayouts] = {
    {3, 7, 0},   {20, 8, 0},  {0, 0, 0},   {0, 0, 4},   {0, 0, 1},   {4, 4, 6},   {6, 1, 3},
    {18, 13, 18}, {14, 6, 14}, {15, 7, 15}, {17, 8, 17}, {13, 7, 13}, {1, 1, 8},   {19, 7, 7},
    {7, 8, 19},  {8, 2, 20},  {7, 2, 8},   {8, 2, 7},   {7, 15, 8},  {8, 18, 7},  {7, 14, 8},
    {8, 17, 7},  {2, 19, 2},  {2, 3, 2},   {2, 20, 2},
};

// The working actions by cabin kind 0-20 (kinds without one stand, 0).
constexpr uint8_t kWorkActions[] = {1, 2, 3, 4, 5, 6, 6, 7, 8, 0, 0, 0, 12, 9, 10, 11, 12, 13, 14, 6, 6};

bool CookMayWork() { return g_eventFlags.Test(kCookFlag); }

CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }

int SkillIn(int person, int kind)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    const SCabinKind* k = GetCabinKind(kind);
    return p && k ? p->GetSkillIn(k->ability, kind) : 0;
}

// Takes entry i out of the list, the last taking its place.
void TakeOut(int* list, int* count, int i)
{
    list[i] = list[--*count];
}

// The one of the list who may work in the kind with the highest skill there
// above 0, the first on ties: his place in the list, or -1.
int FindBestFor(const int* list, int count, int kind)
{
    int best = -1, bestSkill = 0;
    for (int i = 0; i < count; ++i) {
        if (!CanWorkInCabinKind(list[i], kind))
            continue;
        int skill = SkillIn(list[i], kind);
        if (skill > bestSkill) {
            best = i;
            bestSkill = skill;
        }
    }
    return best;
}

// Who rests in a cabin of the kind: the worst in health, else the most
// worn (the most life points lost), else anyone; the cook only when he may
// work there. His place in the list, or -1.
int ChooseResting(const int* list, int count, int kind)
{
    int candidates[kPlayerSideListMax];
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (list[i] != kCook || CanWorkInCabinKind(kCook, kind))
            candidates[n++] = i;
    if (n == 0)
        return -1;
    auto person = [&](int c) { return GetPersonElement()->GetPerson(list[candidates[c]]); };
    int best = -1, worst = 0;
    for (int c = 0; c < n; ++c)
        if (const CPerson* p = person(c); p && p->GetHealth() > worst) {
            best = c;
            worst = p->GetHealth();
        }
    if (best < 0) {
        int lost = 0;
        for (int c = 0; c < n; ++c)
            if (const CPerson* p = person(c)) {
                int l = p->GetSkillBase(kSkillVitality, 0) - p->GetLifePoints();
                if (l > lost) {
                    best = c;
                    lost = l;
                }
            }
    }
    if (best < 0)
        best = GetRandom(n);
    return candidates[best];
}

bool RestIn(int kind, int* list, int* count)
{
    CPlayerFleetData* data = FleetData();
    int cabin = data->FindFreeCabinOfKind(kind);
    if (cabin == kNoFlagshipCabin)
        return false;
    int i = ChooseResting(list, *count, kind);
    if (i < 0)
        return false;
    data->SetCabinPerson(cabin, list[i]);
    TakeOut(list, count, i);
    return true;
}

} // namespace

int CanWorkInCabinKind(int person, int kind)
{
    if (!GetCabinKind(kind))
        return 0;
    if (person == GetHero())
        return 1;
    for (const SFewKinds& f : kFewKinds)
        if (f.person == person)
            return (f.kinds >> kind) & 1;
    if (person == kCook)
        return (kind == kPrivateRoom || kind == 15) && CookMayWork();
    if (kind == kCaptainCabin)
        return 0;
    for (const SRefusal& r : kNoChapel)
        if (r.person == person)
            return kind != kChapel;
    return 1;
}

int GetCabinRefusalMessage(int person)
{
    for (const SFewKinds& f : kFewKinds)
        if (f.person == person)
            return f.refusal;
    for (const SRefusal& r : kNoChapel)
        if (r.person == person)
            return r.message;
    if (person == kCook)
        return CookMayWork() ? kCookRefusalWithFlag : kCookRefusal;
    return -1;
}

int CheckCabinPlacement(int person, int slot)
{
    const CPlayerFleetData* data = FleetData();
    int occupant, kind;
    if (!data->GetCabinAndKind(slot, &occupant, &kind) || !GetCabinKind(kind))
        return kPlacementRefused;
    if (!CanWorkInCabinKind(person, kind)) {
        if (kind == kCaptainCabin)
            return kPlacementCaptainOnly;
        int refusal = GetCabinRefusalMessage(person);
        return refusal >= 0 ? refusal : kPlacementRefused;
    }
    return data->CanPlaceInCabin(slot, person) ? kPlacementAllowed : kPlacementSkillTooLow;
}

int ListDeckPersons(int* persons) { return FleetData()->ListPersonIndexes(kDeckList, persons); }

int ListUnplacedPersons(int* persons)
{
    int all[kPlayerSideListMax];
    int n = ListDeckPersons(all), count = 0;
    for (int i = 0; i < n; ++i)
        if (FleetData()->FindCabinOfPerson(all[i]) == kNoFlagshipCabin)
            persons[count++] = all[i];
    return count;
}

int ListCabinCandidates(int kind, int* persons)
{
    const SCabinKind* k = GetCabinKind(kind);
    if (!k || k->ability == kAnyoneAbility)
        return 0;
    int all[kPlayerSideListMax];
    int n = ListDeckPersons(all), count = 0;
    for (int i = 0; i < n; ++i) {
        const CPerson* p = GetPersonElement()->GetPerson(all[i]);
        if (p && CanWorkInCabinKind(all[i], kind) && p->CanTakeCabin(kind))
            all[count++] = all[i];
    }
    // Each place against every later one, swapped when the later is
    // strictly better: the first of equals stays first.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (SkillIn(all[j], kind) > SkillIn(all[i], kind))
                std::swap(all[i], all[j]);
    count = std::min(count, kMaxCabinCandidates);
    std::copy(all, all + count, persons);
    return count;
}

void AutoAssignLayout(int layout)
{
    if (layout < 0 || layout >= kAutoLayouts)
        return;
    CPlayerFleetData* data = FleetData();
    const int hero = GetHero();
    for (int c = 0; c < kFlagshipCabins; ++c)
        data->ClearCabin(c);
    if (data->CanPlaceInCabin(kHeroCabin, hero))
        data->SetCabinPerson(kHeroCabin, hero);
    // The others of the force with the fleet: the fleet data lists the
    // unlisted hero among the members too.
    int list[kPlayerSideListMax];
    int count = 0;
    int members[kPlayerSideListMax];
    int n = data->ListPersonIndexes(kListForceMembers, members);
    for (int i = 0; i < n; ++i)
        if (members[i] != hero)
            list[count++] = members[i];
    for (const auto& row : kLayoutOrder) {
        if (count == 0)
            break;
        const int kind = row[layout];
        int cabin = data->FindFreeCabinOfKind(kind);
        if (cabin == kNoFlagshipCabin)
            continue;
        int best = FindBestFor(list, count, kind);
        if (best >= 0 && data->CanPlaceInCabin(cabin, list[best])) {
            data->SetCabinPerson(cabin, list[best]);
            TakeOut(list, &count, best);
        }
    }
    if (count > 0)
        RestIn(kRecreationRoom, list, &count);
    while (count > 0 && RestIn(kPrivateRoom, list, &count)) {
    }
}

int GetCabinWorkAction(int kind)
{
    return kind >= 0 && kind < int(sizeof kWorkActions) ? kWorkActions[kind] : 0;
}

int ChooseRatCabins(const CShipObject& ship, int out[kMaxRats])
{
    struct SRange {
        int first, last, minSizeClass;
    };
    const int sizeClass = ship.GetSizeClass();
    const SRange ranges[kMaxRats] = {{4, 16, 0}, {18, 23, 1}, {25, 30, 2}};
    int count = 0;
    for (const SRange& r : ranges) {
        if (sizeClass < r.minSizeClass || (r.minSizeClass == 2 && sizeClass != 2))
            continue;
        int cabins[kFlagshipCabins];
        int n = 0;
        for (int c = r.first; c <= r.last; ++c)
            if (GetCabinKind(ship.GetCabin(c)))
                cabins[n++] = c;
        if (n > 0)
            out[count++] = cabins[GetRandom(n)];
    }
    return count;
}
