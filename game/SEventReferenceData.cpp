/*
 * Evaluates one packed condition word against the present state of the world. The word's top bits
 * choose a member function from a table, and that function reads its operands from the same word
 * by first bit and width. Ordered quantities give 0, 1 or 2 for below, equal and above, while
 * yes-or-no questions give 0 or 1; IsComparisonTrue turns such a result into a verdict for a kind
 * of comparison. An operand that names no valid record often gives 1, but a fleet that cannot be
 * found gives 0.
 */
#include "game/SEventReferenceData.h"

#include "engine/Random.h"
#include "game/CEvent.h"
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

namespace {

constexpr int kBuiltInShipFirst = 100;
constexpr int kTestedAsNoPost = 16; // a word's post 16 stands for 17, no post
constexpr int kPostAboard = 254;
constexpr int kPostInForce = 255;
constexpr int kAnyYear = 99;
constexpr int kBirthMonth = 12;
constexpr int kAnyMonthFirst = 13;
constexpr int kBirthDay = 31;
constexpr int kAnyFreeScheme = 10; // the kind that asks for a free slot

// 0 below, 1 equal, 2 above; 64 bits hold every operand and world value
// (gold and experience are unsigned 32-bit).
int Compare(int64_t world, int64_t operand)
{
    return world < operand ? 0 : world == operand ? 1 : 2;
}

int YesNo(bool yes)
{
    return yes ? 1 : 0;
}

CFleet* Fleet(int fleet)
{
    return GetFleetElement()->GetFleet(fleet);
}

CForce* Force(int force)
{
    return GetForceElement()->GetForce(force);
}

} // namespace

// Kinds 0 to 2 ask for below, equal and above, 3 for at most, 4 for unequal and 5 for at least;
// any other kind accepts every result. For a yes-or-no result, kind 1 therefore means yes and kind
// 0 means no.
int IsComparisonTrue(int result, int kind)
{
    switch (kind) {
    case 0: return YesNo(result == 0);
    case 1: return YesNo(result == 1);
    case 2: return YesNo(result == 2);
    case 3: return YesNo(result == 0 || result == 1);
    case 4: return YesNo(result == 0 || result == 2);
    case 5: return YesNo(result == 1 || result == 2);
    default: return 1;
    }
}

// Mode 0 takes `value` as the commander himself, mode 1 as a force whose leader is the commander
// to look for.
int FindEventFleet(int mode, int value)
{
    int person = kNoPerson;
    if (mode == 0) {
        person = value;
    } else if (mode == 1) {
        const CForce* force = value >= 0 && value < kForceCount ? Force(value) : nullptr;
        if (!force)
            return kNoFleet;
        person = force->GetLeaderIndex();
    }
    // Covers both ways of arriving here: a person number from the word and the leader index of a
    // force.
    if (person < 0 || person >= kPersonCount)
        return kNoFleet;
    return GetFleetElement()->FindFleetByCommander(person);
}

int CompareEventDates(const SDate& now, const SDate& date)
{
    const int32_t a[4] = {now.year, now.month, now.day, now.step};
    const int32_t b[4] = {date.year, date.month, date.day, date.step};
    // The first field that differs decides, so the order from year down to step matters. A
    // negative field of `date` matches anything: against any year, month 5, day 20, a world date
    // of month 5, day 10 skips the year, finds the months equal and gives 0 for the day.
    for (int i = 0; i < 4; ++i)
        if (b[i] >= 0 && a[i] != b[i])
            return a[i] > b[i] ? 2 : 0;
    return 1;
}

// An entry's position is the subject number stored in the words, so moving one changes what
// existing words test.
const SEventReferenceData::Subject SEventReferenceData::kSubjects[16] = {
    &SEventReferenceData::EvaluateRandom,      &SEventReferenceData::EvaluateFlag,
    &SEventReferenceData::EvaluateItemPlaced,  &SEventReferenceData::EvaluateCrewPost,
    &SEventReferenceData::EvaluateItemWithPlayer, &SEventReferenceData::EvaluateShipOrigin,
    &SEventReferenceData::EvaluateDate,        &SEventReferenceData::EvaluatePerson,
    &SEventReferenceData::EvaluatePlayerFleet, &SEventReferenceData::EvaluateFleet,
    &SEventReferenceData::EvaluateForce,       &SEventReferenceData::EvaluateTown,
    &SEventReferenceData::EvaluateScheme,      &SEventReferenceData::EvaluateCounter,
    &SEventReferenceData::EvaluateSite,        &SEventReferenceData::EvaluateAlways,
};

int SEventReferenceData::Evaluate() const
{
    return (this->*kSubjects[word >> kSubjectShift])();
}

int64_t ScaleByTens(int64_t n, int tens)
{
    for (; tens > 0; --tens)
        n *= 10;
    return n;
}

// The number takes 13 bits and the count of tens 3, so the largest result is 8191 with seven
// zeros, 81,910,000,000. That no longer fits 32 bits, hence the 64-bit arithmetic.
int64_t SEventReferenceData::GetScaledNumber() const
{
    return ScaleByTens(Field(3, 13), Field(0, 3));
}

// Draws a new number at each call, so the same word can give different results when evaluated
// twice.
int SEventReferenceData::EvaluateRandom() const
{
    return Compare(GetRandom(1000), Field(0, 10));
}

int SEventReferenceData::EvaluateFlag() const
{
    return YesNo(g_eventFlags.Test(Field(0, 8)));
}

int SEventReferenceData::EvaluateItemPlaced() const
{
    const CItem* item = GetItemElement()->GetItem(Field(0, 8));
    return item ? item->IsPlaced() : 1;
}

// Posts 0 to 16 ask about a cabin post, 254 and 255 about being aboard or in the force; the
// numbers between them give 0.
int SEventReferenceData::EvaluateCrewPost() const
{
    const int person = Field(0, 8), post = Field(8, 8);
    const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    if (post <= kTestedAsNoPost) {
        // With post 16, person 5 passes when he holds no post.
        const int tested = post == kTestedAsNoPost ? kNoPost : post;
        if (person < kPersonCount)
            return YesNo(data->GetPostOfPerson(person) == tested);
        // A person number beyond the records asks whether anybody at all is in a cabin of the
        // post's kind.
        int holders[kFlagshipCabins];
        return YesNo(data->ListPersonsInCabinKind(GetCabinKindOfPost(tested), holders) > 0);
    }
    const CPerson* p = person < kPersonCount ? GetPersonElement()->GetPerson(person) : nullptr;
    if (post == kPostAboard)
        return YesNo(p && p->IsWithPlayerFleet());
    if (post == kPostInForce)
        return YesNo(p && p->IsInPlayerForce());
    return 0;
}

// Yes when the player holds the item himself or when its owner is a person travelling with his
// fleet.
int SEventReferenceData::EvaluateItemWithPlayer() const
{
    const CItem* item = GetItemElement()->GetItem(Field(16, 8));
    if (!item)
        return 1;
    if (item->IsHeldByPlayer())
        return 1;
    const SItemOwner owner = item->GetOwner();
    // The owner's index is a person number only for this kind of owner; for the others the holder
    // stays null and the answer is 0.
    const CPerson* holder = owner.kind == SItemOwner::kPerson ? GetPersonElement()->GetPerson(owner.index) : nullptr;
    return YesNo(holder && holder->IsWithPlayerFleet());
}

int SEventReferenceData::EvaluateShipOrigin() const
{
    const int ship = Field(16, 8);
    if (ship >= CShipElement::kExplicitShips)
        return 1;
    // The low byte counts from the first built-in ship: 7 asks whether this ship was copied from
    // ship 107.
    return YesNo(GetShipElement()->GetCopiedFrom(ship) == kBuiltInShipFirst + Field(0, 8));
}

// Replaces the word's special values before comparing: -1 stands for a field that
// CompareEventDates skips, and month 12 and day 31 become the player's birthday. The day has no
// value for any day, so it takes part whenever the fields before it do not decide.
int SEventReferenceData::EvaluateDate() const
{
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    const int year = Field(15, 7), month = Field(11, 4), day = Field(6, 5), step = Field(0, 6);
    SDate date;
    date.year = year >= kAnyYear ? -1 : year;
    date.month = month == kBirthMonth ? player->GetBirthMonth() : month >= kAnyMonthFirst ? -1 : month;
    date.day = day == kBirthDay ? player->GetBirthDay() : day;
    date.step = step >= kStepsPerDay ? -1 : step;
    return CompareEventDates(GetWorld()->GetDateRecord(), date);
}

int SEventReferenceData::EvaluatePerson() const
{
    const int index = Field(16, 9), what = Field(8, 8), b = Field(0, 8);
    const CPerson* p = index < kPersonCount ? GetPersonElement()->GetPerson(index) : nullptr;
    if (!p)
        return 1;
    if (what < kAttributeCount)
        return Compare(p->GetAttribute(what), b);
    // Selectors from 19 on are skills, and the operand counts in fives: selector 21 with operand
    // 12 compares skill 2 with 60.
    if (what >= 19 && what < 19 + kSkillCount)
        return Compare(p->GetSkill(what - 19), 5 * b);
    // Health, mood, acquaintance and force are tested for equality only and give 0 or 1, while
    // life points, levels and experience give the three-way result.
    switch (what) {
    case 6: return Compare(p->GetLifePoints(), b);
    case 7:
    case 8:
    case 9: return b >= kItemCount ? 1 : YesNo(p->FindEquipmentSlot(b) != kNoEquipmentSlot);
    // Selectors 7, 8 and 9 ask the same thing, whether the item is in any of the person's
    // equipment slots.
    case 10: return YesNo(p->GetHealth() == b);
    case 11: return YesNo(p->GetMood() == b);
    case 12: return YesNo(p->GetAcquaintance() == b);
    case 13: return Compare(p->GetLevel(), b);
    case 14: return Compare(p->GetLevelA(), b);
    case 15: return Compare(p->GetLevelB(), b);
    case 16: return Compare(p->GetTotalExperience(), b);
    case 17: return Compare(p->GetExperienceA(), b);
    case 18: return Compare(p->GetExperienceB(), b);
    case 29: return YesNo(p->GetForce() == b);
    default: return 1;
    }
}

int SEventReferenceData::EvaluatePlayerFleet() const
{
    const int what = Field(24, 4), c = Field(0, 12), goods = Field(16, 8);
    const CFleet* fleet = Fleet(GetHero());
    // Selectors from 5 up leave here, so the default case below stands for selector 4 alone.
    if (!fleet || what >= 5)
        return 1;
    int provisions[2];
    switch (what) {
    case 0: return goods >= kTradingItemCount ? 1 : Compare(fleet->CountCargo(goods), c);
    case 1:
    // Selector 1 compares the first of the two provisions and selector 2 the second.
    case 2: fleet->GetProvisions(provisions); return Compare(provisions[what - 1], c);
    case 3: return Compare(fleet->GetCrew(), c);
    default: return Compare(fleet->GetDurabilityPercent(), c);
    }
}

// Bits 8 and 9 choose whether the low byte is a town, a culture or a region. A fleet that is in no
// town gives 0 before that choice is looked at.
int SEventReferenceData::TestFleetTown(int fleet) const
{
    const CFleet* f = Fleet(fleet);
    const CTown* town = f ? GetTownElement()->GetTown(f->GetTown()) : nullptr;
    if (!town)
        return 0;
    const int value = Field(0, 8);
    switch (Field(8, 2)) {
    case 0: return YesNo(f->GetTown() == value);
    case 1: return YesNo(town->GetCultureIndex() == value);
    case 2: return YesNo(town->GetRegion() == value);
    default: return 1;
    }
}

int SEventReferenceData::EvaluateFleet() const
{
    const int mode = Field(24, 1), value = Field(16, 8), what = Field(25, 3);
    const int fleet = FindEventFleet(mode, value);
    const CFleet* f = Fleet(fleet);
    if (!f)
        return 0;
    switch (what) {
    case 0: return f->IsInUse();
    case 1:
        if (mode == 0)
            return TestFleetTown(fleet);
        // Any fleet of the force will do, once its leader has one.
        for (int other = 0; other < kFleetCount; ++other)
            if (Fleet(other)->IsInUse() && Fleet(other)->GetForceIndex() == value && TestFleetTown(other))
                return 1;
        return 0;
    // Fatigue is the one selector here with a three-way result; its operand has 7 bits, 0 to 127.
    case 2: return Compare(f->GetFatigue(), Field(0, 7));
    case 3: return YesNo(f->GetMission() == Field(8, 8));
    // The low three bits pick one of the fleet's flag bits 0 to 7; 5 tests the bit worth 32.
    case 4: return YesNo((f->GetFlags() >> Field(0, 3) & 1) != 0);
    default: return 1;
    }
}

int SEventReferenceData::EvaluateForce() const
{
    const int index = Field(16, 5), what = Field(24, 4);
    const CForce* f = index < kForceCount ? Force(index) : nullptr;
    if (!f || what >= 8)
        return 1;
    const int other = Field(8, 5);
    const bool otherOutside = other >= kForceCount;
    switch (what) {
    case 0: return f->IsInUse();
    // The low 16 bits hold the scaled amount: number 25 with three tens means 25,000 gold.
    case 1: return Compare(f->GetGold(), GetScaledNumber());
    case 2:
        if (f->GetOverlord() == kNoForce)
            return 0;
        // Once the force is known to have an overlord, a number beyond the forces accepts
        // whichever it is.
        return otherOutside ? 1 : YesNo(f->GetOverlord() == other);
    case 3: {
        if (otherOutside)
            return 1;
        const int relation = Field(5, 3);
        // Any relation but an alliance is settled by plain equality; an alliance may also be asked
        // about its target.
        if (relation != kRelationAllied)
            return YesNo(f->GetRelation(other) == relation);
        if (f->GetRelation(other) != kRelationAllied)
            return 0;
        const int target = Field(0, 5), player = CForceElement::GetPlayerForceIndex();
        // The target counts only for an alliance that includes the player's force; for any other,
        // being allied is enough.
        if (target >= kForceCount || (index != player && other != player))
            return 1;
        return YesNo(f->GetAllianceTarget() == target);
    }
    case 4: return otherOutside ? 1 : Compare(f->GetFriendship(other), Field(0, 7));
    case 5: return EvaluateForceShares();
    case 6: return YesNo(f->GetAiPlan() == Field(8, 8));
    default: return YesNo(f->GetAiTarget() == other);
    }
}

// Relies on EvaluateForce having checked the force number, so the record is used without a null
// test.
int SEventReferenceData::EvaluateForceShares() const
{
    const int index = Field(16, 5);
    const CForce* f = Force(index);
    const int region = Field(13, 3);
    // Shares are given in tens: an operand of 150 means 1500. Case 0 reads a culture from bits 8
    // to 12, which overlap this amount, but it does not use the amount.
    const int64_t amount = 10 * int64_t(Field(0, 13));
    switch (Field(22, 2)) {
    case 0: {
        const CCulture* culture = GetCultureElement()->GetCulture(Field(8, 5));
        return culture ? YesNo(GetForceElement()->FindLeadingForce(culture->GetRegion()) == index) : 1;
    }
    case 1: return region >= kRegionCount ? 1 : YesNo(GetForceElement()->FindLeadingForce(region) == index);
    case 2: return region >= kRegionCount ? 1 : Compare(f->GetShare(region), amount);
    default: return Compare(f->GetTotalShare(), amount);
    }
}

int SEventReferenceData::EvaluateTown() const
{
    const CTown* town = GetTownElement()->GetTown(Field(16, 8));
    const int what = Field(24, 4), k = Field(8, 8), b = Field(0, 8);
    if (!town)
        return 1;
    switch (what) {
    case 0: return k >= kForceCount ? 1 : Compare(town->GetShare(k), b);
    case 1:
        // 255 and 254 are questions about how many demands the town has, not goods, and must be
        // answered before the range check on goods.
        if (k == 255)
            return YesNo(town->CountDemands() < 2);
        if (k == 254)
            return YesNo(town->CountDemands() >= 1);
        return k >= kTradingItemCount ? 1 : Compare(town->GetDemand(k), b);
    case 2: {
        const int status = Field(8, 4);
        return status > kStatusNormal ? 1 : YesNo(town->GetStatus() == status);
    }
    default: return 1;
    }
}

int SEventReferenceData::EvaluateScheme() const
{
    const int kind = Field(24, 4), force = Field(19, 5), target = Field(14, 5);
    // Checked before the question about a free slot too, so such a word also needs two valid force
    // numbers although it does not use them.
    if (force >= kForceCount || target >= kForceCount)
        return 1;
    CSchemeElement* schemes = GetSchemeElement();
    if (kind == kAnyFreeScheme)
        return YesNo(schemes->FindFreeScheme(0, kSchemeCount) != nullptr);
    if (kind >= kSchemeKindCount)
        return 1;
    // The low bits mean a third force for two kinds and a town for three others; for the remaining
    // kinds they are ignored, and kind, force and target decide alone.
    const bool third = kind == kSchemeAgreement || kind == kSchemeForgery;
    const bool town = kind == kSchemeFleetLure || kind == kSchemeRumour || kind == kSchemeBribery;
    for (int i = 0; i < kSchemeCount; ++i) {
        const CScheme* s = schemes->GetScheme(i);
        if (s->IsInUse() && s->GetKind() == kind && s->GetForce() == force && s->GetTarget() == target &&
            (!third || s->GetThird() == Field(0, 5)) && (!town || s->GetTown() == Field(0, 7)))
            return 1;
    }
    return 0;
}

int SEventReferenceData::EvaluateCounter() const
{
    const uint16_t counter = g_event.GetCounter(Field(24, 2));
    // A counter that is not set gives 0, the same result as below.
    if (counter == CEventData::kCounterNotSet)
        return 0;
    // With bit 16 set the counter is a day number and the days since then are compared: on day 130
    // a counter of 100 gives 30. The subtraction is signed and 64 bits wide, so a counter later
    // than today gives a negative value, not a huge one.
    const int64_t value = Field(16, 1) ? int64_t(GetWorld()->GetStepCount() / kStepsPerDay) - counter : counter;
    return Compare(value, Field(0, 16));
}

int SEventReferenceData::EvaluateSite() const
{
    const CRemains* site = GetRemainsElement()->GetRemains(Field(0, 5));
    return site ? site->IsFound() : 1;
}
