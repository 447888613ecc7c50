/*
 * Keeps one person's state and works out names, titles, skills and growth from it. A new game
 * fills the members from a fixed record or a save file restores them, and levels and skills are
 * then computed anew at each request rather than stored. Skills flow from attributes through mood,
 * level, equipment and health, and the cabin tests compare the result with a post's minimum.
 * Experience goes into two pools whose level gains raise attributes, which in turn can raise the
 * life points. Fleets, items and messages are reached through shared global elements, so those
 * must exist before titles, skills or growth are asked for.
 */
#include "world/CPerson.h"

#include "engine/CBitmap.h"
#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorldHost.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/SGameSeed.h"
#include "world/math/IntSqrt.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/BuiltInTables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Persons from this number on save only their force and acquaintance.
constexpr int kFirstShortRecord = 87;

// Percent of each attribute by mood.
constexpr uint8_t kMoodPercent[6][kAttributeCount] = {
    {110, 105, 100, 95, 105, 100}, // elated
    {105, 100, 100, 100, 105, 100}, // vigorous
    {100, 100, 100, 105, 100, 100}, // at ease
    {100, 100, 100, 100, 100, 100}, // normal
    {100, 100, 100, 100, 95, 100},  // irritated
    {95, 100, 100, 90, 100, 100},   // confused
};

// What health leaves of a skill: numerator and denominator by HealthState.
constexpr uint8_t kHealthFactor[7][2] = {{1, 1}, {19, 20}, {19, 20}, {1, 2}, {1, 10}, {3, 5}, {1, 1}};

// The array in AddExperience has room for exactly these two lists together, so a longer list needs
// a larger array there.
constexpr int kPoolAAttributes[3] = {kStamina, kAgility, kCharm};
constexpr int kPoolBAttributes[3] = {kIntellect, kSpirit, kLuck};


int LevelOf(uint32_t pool)
{
    // The level follows a square root, so each further level costs more points than the last. The
    // integer division comes first: a pool of 0 to 29 still counts as nothing.
    return std::min<int>(int(FixedSqrt(pool / 30) / 256), 100);
}

// Adds to a pool, capped; whether its level rose, and by how much.
int AddToPool(uint32_t& pool, uint32_t amount)
{
    int before = LevelOf(pool);
    // The sum is made in 64 bits so that a large amount meets the cap instead of wrapping round to
    // a small pool.
    pool = uint32_t(std::min<uint64_t>(uint64_t(pool) + amount, kExperienceMax));
    return LevelOf(pool) - before;
}

int IsItemIndex(int item)
{
    return item >= 0 && item < kItemCount;
}

} // namespace

// ---- names

SPersonNameParts GetPersonNameParts(int person)
{
    // A number outside the table gives null names, which is why callers test the first name before
    // using it.
    if (person < 0 || person >= kPersonCount)
        return {};
    const SPersonNameRow& row = g_personNameTable[person];
    return {row.first, row.family, row.middle};
}

// The text is written to a shared ring buffer: the caller must not free it, and should copy it if
// it is to be kept. Null or empty second and third parts are left out together with their
// separator, so a missing middle name leaves no double gap.
const char* JoinPersonName(const char* first, const char* second, const char* third)
{
    char* out = g_ringStringBuffer.NextBuffer();
    std::string joined = first ? first : "";
    for (const char* part : {second, third})
        if (part && *part)
            joined += std::string(Cp949("　")) + part;
    // One byte is held back for the closing zero.
    size_t n = std::min(joined.size(), CRingStringBuffer::kBufferSize - 1);
    // Never cut a double-byte character in two.
    size_t at = 0;
    // The walk has to start at the front: in CP949 a second byte can have the same value as a lead
    // byte, so the bytes around the cut alone do not tell where a character begins.
    while (at < n) {
        size_t len = IsCp949LeadByte(static_cast<unsigned char>(joined[at])) && at + 1 < joined.size() ? 2 : 1;
        if (at + len > n)
            break;
        // Here at is always a character boundary. If n falls between the two bytes of a character,
        // the test above stops before it and the text ends one byte short of n.
        at += len;
    }
    std::memcpy(out, joined.data(), at);
    out[at] = '\0';
    return out;
}

const char* CPerson::GetFirstName() const
{
    return GetPersonNameParts(GetIndex()).first;
}

const char* CPerson::GetFamilyName() const
{
    return GetPersonNameParts(GetIndex()).family;
}

const char* CPerson::GetMiddleName() const
{
    return GetPersonNameParts(GetIndex()).middle;
}

const char* CPerson::GetName() const
{
    // Persons 0 to 97 show all their name parts, later ones the first name alone; a null first
    // name becomes empty text.
    return GetIndex() <= 97 ? GetFullName() : (GetFirstName() ? GetFirstName() : "");
}

const char* CPerson::GetFullName() const
{
    return JoinPersonName(GetFirstName(), GetMiddleName(), GetFamilyName());
}

const char* CPerson::GetFirstAndFamilyName() const
{
    return JoinPersonName(GetFirstName(), GetFamilyName(), nullptr);
}

const char* CPerson::GetFirstAndMiddleName() const
{
    return JoinPersonName(GetFirstName(), GetMiddleName(), nullptr);
}

const char* CPerson::GetShortName() const
{
    int i = GetIndex();
    // This range also lies above 97, so it must be tested before the first-name rule below.
    if (i >= 167 && i <= 175)
        return Cp949("선원");
    if (i > 97)
        return GetFirstName() ? GetFirstName() : "";
    return GetFirstAndFamilyName();
}

const char* CPerson::GetTitle(int longForm) const
{
    // The first rank that fits wins: leader of the force, commander of a fleet, then, in the
    // player's force only, holder of a post and captain of a ship in the player's fleet. Anyone
    // else gets empty text, never null.
    if (m_force == kNoForce)
        return "";
    int me = GetIndex();
    const CForce* force = GetForceElement()->GetForce(m_force);
    if (force && force->GetLeaderIndex() == me)
        return Cp949("총사령관");
    int fleet = GetCommandedFleet(me);
    if (fleet != kNoFleet) {
        const char* number =
            FormatFullWidthNumber(GetFleetElement()->GetFleet(fleet)->GetNumberInForce() + 1);
        // The long form reads title while the second Format writes, so the two results must not
        // share one buffer.
        char* title = g_ringStringBuffer.Format(Cp949("제%s함대"), number);
        return longForm ? g_ringStringBuffer.Format(Cp949("%s제독"), title) : title;
    }
    if (!IsInPlayerForce())
        return "";
    // A cabin that gives no post from 1 to 15 does not end the search; the person may still be a
    // ship's captain.
    int post = GetPostOfCabinKind(GetFleetElement()->GetPlayerFleetData()->GetCabinKindOfPerson(me));
    if (post >= 1 && post <= 15) {
        const char* name = GetWorldScreens().GetPostName(post);
        return name ? name : "";
    }
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    int place = own ? own->FindPlaceCaptainedBy(me) : -1;
    if (place < 0)
        return "";
    if (longForm)
        return g_ringStringBuffer.Format(Cp949("%s함장"), own->GetPlaceShipName(place));
    return g_ringStringBuffer.Format(Cp949("제%s함대"), FormatFullWidthNumber(place + 1));
}

// ---- new game, save and load

int CPerson::InitNewGame(const SGameSeed& seed)
{
    int i = GetIndex();
    const SFixedPerson* fixed = seed.worldData ? seed.worldData->GetFixPerson(i) : nullptr;
    // Used when there is no world data or no record for this person. Zero would be a real force
    // and a real sign, so both fields need explicit values.
    SFixedPerson empty{};
    empty.force = kNoForce;
    empty.zodiac = 13; // follows the person's number
    InitFromFixed(fixed ? *fixed : empty, i);
    return 1;
}

void CPerson::InitFromFixed(const SFixedPerson& fixed, int index)
{
    m_sex = fixed.sex ? 1 : 0;
    m_group = fixed.group;
    // Types above 8 fall back to 0, as a force out of range below falls back to none.
    m_type = fixed.personType <= 8 ? fixed.personType : 0;
    // 13 (and anything else that is no sign) follows the person's number.
    m_zodiac = uint8_t(fixed.zodiac < kZodiacSignCount ? fixed.zodiac : index % kZodiacSignCount);
    m_force = fixed.force < kForceCount ? fixed.force : kNoForce;
    for (int a = 0; a < kAttributeCount; ++a)
        m_attributes[a] = fixed.attributes[a];
    m_experienceA = std::min(fixed.experienceA, kExperienceMax);
    m_experienceB = std::min(fixed.experienceB, kExperienceMax);
    m_portrait = fixed.portrait;
    m_faceCrop = fixed.faceCrop;
    m_extra = fixed.extra;
    m_health = kHealthy;
    m_mood = kMoodNormal;
    m_acquaintance = 0;
    std::fill(std::begin(m_equipment), std::end(m_equipment), uint8_t(kEmptyEquipmentSlot));
    // This must stay last, since vitality is computed from the attributes and experience set
    // above. Mood is left out, so life points start at the same ceiling that ChangeLifePoints
    // uses.
    m_lifePoints = uint16_t(GetSkillBase(kSkillVitality, 0));
}

int CPerson::SaveFields(CSaveDataFile& file, int full)
{
    // The single & makes each Field call run even after one has failed; && would skip fields. The
    // order of the calls is the layout of the save, so changing it makes existing saves
    // unreadable.
    int ok = file.Field(&m_force, 0) & file.Field(&m_acquaintance, 0);
    if (!full)
        return ok;
    for (uint8_t& a : m_attributes)
        ok &= file.Field(&a, 0);
    ok &= file.Field(&m_experienceA, 0) & file.Field(&m_experienceB, 0) & file.Field(&m_lifePoints, 0);
    ok &= file.Field(&m_health, 0) & file.Field(&m_mood, 0);
    for (uint8_t& e : m_equipment)
        ok &= file.Field(&e, 0);
    return ok;
}

int CPerson::LoadFields(CSaveDataFile& file, int full)
{
    if (!SaveFields(file, full)) // the same fields in the same order
        return 0;
    // The members have already been overwritten when they are checked, so a person whose load
    // returned 0 must not be used further.
    bool sound = (m_force < kForceCount || m_force == kNoForce) && m_acquaintance <= 2;
    // A short record did not read these members, so they are not judged.
    if (full) {
        sound = sound && m_experienceA <= kExperienceMax && m_experienceB <= kExperienceMax && m_health <= kDead &&
                m_mood <= kMoodConfused;
        for (uint8_t e : m_equipment)
            sound = sound && (IsItemIndex(e) || e == kEmptyEquipmentSlot);
    }
    return file.Check(sound);
}

int CPerson::Save(CSaveDataFile& file)
{
    return SaveFields(file, GetIndex() < kFirstShortRecord);
}

int CPerson::Load(CSaveDataFile& file)
{
    return LoadFields(file, GetIndex() < kFirstShortRecord);
}

// ---- state

void CPerson::SetForce(int force)
{
    // Any number that is no force means leaving all forces.
    m_force = uint8_t(force >= 0 && force < kForceCount ? force : kNoForce);
}

int CPerson::GetAttribute(int attribute) const
{
    return attribute >= 0 && attribute < kAttributeCount ? m_attributes[attribute] : 0;
}

int CPerson::ChangeAttribute(int attribute, int delta)
{
    if (attribute < 0 || attribute >= kAttributeCount)
        return 0;
    // With a maximum of 100, 98 plus 5 gives 100 and returns 1; 104 plus 3 stays 104 and returns
    // 0. GrowAttributes relies on that 0 to leave out the message line.
    int before = m_attributes[attribute];
    int after = before + delta;
    // Kept within 0..100; a gain never lowers a value that a new game's good
    // skills left above the maximum.
    if (delta > 0)
        after = std::max(before, std::min(after, kAttributeMax));
    else
        after = std::max(after, 0);
    m_attributes[attribute] = uint8_t(after);
    return after != before;
}

void CPerson::RaiseAcquaintance(int level, int onlyRaise)
{
    // Without onlyRaise the level is simply set, so it can also go down.
    if (onlyRaise && level <= m_acquaintance)
        return;
    m_acquaintance = uint8_t(std::clamp(level, 0, 2));
}

int CPerson::GetEquipment(int slot) const
{
    return slot >= 0 && slot < kEquipmentSlots ? m_equipment[slot] : kEmptyEquipmentSlot;
}

const CItem* CPerson::GetEquipmentItem(int slot) const
{
    return GetItemElement()->GetItem(GetEquipment(slot));
}

void CPerson::SetEquipment(int slot, int item)
{
    if (slot >= 0 && slot < kEquipmentSlots)
        m_equipment[slot] = uint8_t(IsItemIndex(item) ? item : kEmptyEquipmentSlot);
}

int CPerson::FindEquipmentSlot(int item) const
{
    // Without this test, asking for the empty marker would find an unused slot as if it held an
    // item.
    if (!IsItemIndex(item))
        return kNoEquipmentSlot;
    for (int s = 0; s < kEquipmentSlots; ++s)
        if (m_equipment[s] == item)
            return s;
    return kNoEquipmentSlot;
}

// Slot 0 takes the weapon, 1 the armour, the rest other equipment. Here force is a flag, not a
// force number: when set, an occupied slot may be returned, and slot 4 if all the equipment slots
// are full. Nothing is changed; the caller puts the item in.
int CPerson::GetSlotForItem(int item, int force) const
{
    const CItem* it = GetItemElement()->GetItem(item);
    if (!it)
        return kNoEquipmentSlot;
    switch (it->GetKind()) {
    case kItemWeapon: return force || m_equipment[0] == kEmptyEquipmentSlot ? 0 : kNoEquipmentSlot;
    case kItemArmour: return force || m_equipment[1] == kEmptyEquipmentSlot ? 1 : kNoEquipmentSlot;
    case kItemEquipment:
        for (int s = 2; s < kEquipmentSlots; ++s)
            if (m_equipment[s] == kEmptyEquipmentSlot)
                return s;
        return force ? 4 : kNoEquipmentSlot;
    }
    return kNoEquipmentSlot;
}

int CPerson::IsInPlayerForce() const
{
    // The first test keeps a person without a force from matching should the player's force index
    // be kNoForce as well.
    return m_force != kNoForce && m_force == CForceElement::GetPlayerForceIndex();
}

int CPerson::IsWithPlayerFleet() const
{
    if (!IsInPlayerForce())
        return 0;
    int fleet = GetCommandedFleet(GetIndex());
    // The player's fleet has the same number as the hero. Someone commanding any other fleet is
    // away from it.
    return fleet == kNoFleet || fleet == GetHero();
}

int CPerson::CanTakeCabin(int cabinKind) const
{
    return CanTakeCabinWithout(cabinKind, kNoEquipmentSlot);
}

// Leaving out one slot tells whether the person would still qualify after giving up that item;
// kNoEquipmentSlot leaves out nothing.
int CPerson::CanTakeCabinWithout(int cabinKind, int slot) const
{
    const SCabinKind* kind = GetCabinKind(cabinKind);
    if (!kind)
        return 0;
    if (kind->ability == kAnyoneAbility)
        return 1;
    return GetSkillWithout(kind->ability, cabinKind, slot) >= kind->minimum;
}

// ---- levels and skills

int CPerson::GetLevelA() const
{
    return LevelOf(m_experienceA);
}

int CPerson::GetLevelB() const
{
    return LevelOf(m_experienceB);
}

int CPerson::GetEffectiveAttribute(int attribute) const
{
    int a = GetAttribute(attribute);
    // The early return keeps the index inside the percent table. The result is not capped: 95 at
    // 110 percent gives 104.
    if (m_mood > kMoodConfused || attribute < 0 || attribute >= kAttributeCount)
        return a;
    return a * kMoodPercent[m_mood][attribute] / 100;
}

int CPerson::GetSkillBase(int skill, int useMood) const
{
    int a0 = GetSkillAttribute(skill, 0), a1 = GetSkillAttribute(skill, 1);
    int sum = useMood ? GetEffectiveAttribute(a0) + GetEffectiveAttribute(a1) : GetAttribute(a0) + GetAttribute(a1);
    // Level 0 gives two thirds of the attribute sum, level 50 the sum itself and level 200 or more
    // twice the sum. A sum of 90 thus makes 60, 90 or 180 before the cap.
    int factor = std::min(GetLevel(), 200) + 100;
    return std::clamp(sum * factor / 150, 0, kSkillMax);
}

int CPerson::GetEquipmentBonus(int skill, int cabinKind, int slot) const
{
    const CItem* item = GetEquipmentItem(slot);
    if (!item)
        return 0;
    // Weapons and armour help swordsmanship whatever cabin the person has.
    if (skill == kSkillSwordsmanship && (item->GetKind() == kItemWeapon || item->GetKind() == kItemArmour))
        return item->GetEffectValue();
    const SCabinKind* post = GetCabinKind(item->GetRelatedPost());
    if (!post || post->ability != skill)
        return 0;
    // Other items help only the skill their related post needs, and only in that post's cabin, in
    // the captain's cabin or for a person free of the rule.
    if (cabinKind == kCaptainCabinKind || CItemElement::IsBonusFree(GetIndex()) || cabinKind == item->GetRelatedPost())
        return item->GetEffectValue();
    return 0;
}

int CPerson::GetSkillWithout(int skill, int cabinKind, int leftOutSlot) const
{
    int value = GetSkillBase(skill, 1);
    for (int s = 0; s < kEquipmentSlots; ++s)
        if (s != leftOutSlot)
            value += GetEquipmentBonus(skill, cabinKind, s);
    // A health value beyond the table counts as healthy, so the index stays in range.
    int h = m_health <= kDead ? int(m_health) : int(kHealthy);
    // Health cuts the bonuses too, not just the person's own skill: 60 with a bonus of 10 at 19/20
    // gives 66, the fraction dropped.
    return std::clamp(value * kHealthFactor[h][0] / kHealthFactor[h][1], 0, kSkillMax);
}

int CPerson::GetSkillIn(int skill, int cabinKind) const
{
    return GetSkillWithout(skill, cabinKind, kNoEquipmentSlot);
}

int CPerson::GetSkill(int skill) const
{
    // Only the player's force has cabins to look up; for others, items tied to a post count only
    // for persons free of that rule.
    int cabin = IsInPlayerForce() ? GetFleetElement()->GetPlayerFleetData()->GetCabinKindOfPerson(GetIndex())
                                  : kNoCabinKind;
    return GetSkillIn(skill, cabin);
}

// ---- life points and experience

void CPerson::SetLifePoints(int value)
{
    // Only the step from above zero to zero starts dying and earns the experience; setting zero
    // again does nothing more. Raising the points later does not restore health here.
    if (m_lifePoints > 0 && value <= 0) {
        m_health = kDying;
        AddExperience(400, 0, 0);
    }
    // This must follow AddExperience, whose growth can add life points; assigning last keeps a
    // dying person at zero.
    m_lifePoints = uint16_t(std::clamp(value, 0, 0xFFFF));
}

void CPerson::ChangeLifePoints(int delta)
{
    // The ceiling is vitality without mood, which SetLifePoints itself does not enforce. With 30
    // points and a vitality of 80, a change of 70 gives 80, and one of -50 gives 0 and so starts
    // dying.
    SetLifePoints(std::clamp(m_lifePoints + delta, 0, GetSkillBase(kSkillVitality, 0)));
}

void CPerson::AddExperience(uint32_t amountA, uint32_t amountB, int showMessages)
{
    int grow[6];
    int count = 0;
    // Attributes grow once per pool however many levels it gained; the two functions below grow
    // them once for each level instead. Both pools share one GrowAttributes call, so the player
    // sees one announcement.
    if (amountA && AddToPool(m_experienceA, amountA) > 0)
        for (int a : kPoolAAttributes)
            grow[count++] = a;
    if (amountB && AddToPool(m_experienceB, amountB) > 0)
        for (int a : kPoolBAttributes)
            grow[count++] = a;
    if (count)
        GrowAttributes(grow, count, showMessages);
}

void CPerson::AddExperienceALevels(uint32_t amount)
{
    int before = GetLevel();
    AddToPool(m_experienceA, amount);
    // A rise of three levels means three separate rounds of random growth, all without messages.
    for (int n = GetLevel() - before; n > 0; --n)
        GrowAttributes(kPoolAAttributes, 3, 0);
}

void CPerson::AddExperienceBLevels(uint32_t amount)
{
    int before = GetLevel();
    AddToPool(m_experienceB, amount);
    for (int n = GetLevel() - before; n > 0; --n)
        GrowAttributes(kPoolBAttributes, 3, 0);
}

void CPerson::GrowAttributes(const int* attributes, int count, int showMessages)
{
    const CWorldHost& host = GetWorldHost();
    bool collect = false;
    // These conditions decide only what is shown; the growth below takes place in any case.
    if (showMessages && IsInPlayerForce() && IsPlayerShipOfficer(GetIndex())) {
        const char* first = GetFirstName() ? GetFirstName() : "";
        int scene = host.GetSceneKind();
        if (scene == 2) {
            host.PlaySound(1, 2, 1);
            ShowWorldMessage(361, {first});
            collect = true;
        } else if ((scene == 0 || scene == 1) && !GetMobileShipElement()->IsBattleActive()) {
            host.ShowRisingText(host.FormatMessage(104, {first}).c_str());
        }
    }
    // Taken after the callers have filled the pool, so the difference found at the end comes from
    // the attributes alone.
    int vitalityBefore = GetSkillBase(kSkillVitality, 0);
    // The leading :: is needed because the member of the same name hides the free function that
    // looks up the sign.
    const SZodiacSign* sign = ::GetZodiacSign(GetZodiacSign());
    std::string lines;
    for (int i = 0; i < count; ++i) {
        int d = attributes[i];
        int z = GetZodiacSignValue(sign, d);
        // The sign's value for the attribute widens the first draw, so a favourable sign tends to
        // bring larger gains.
        int e = GetRandom(z + 3) / 2 + GetRandom(2);
        // ChangeAttribute has to stand before collect, or the attributes would stop growing
        // whenever no messages are gathered.
        if (e > 0 && ChangeAttribute(d, e) && collect)
            lines += host.FormatMessage(362, {GetAttributeName(d), SMessageArg::Particle(0), SMessageArg::FullWidth(e)}) +
                     "\n";
    }
    if (!lines.empty())
        host.ShowMessage(lines.c_str());
    // Current points rise along with the ceiling: at 50 points, vitality going from 60 to 64 gives
    // 54, so the person is no further from full than before.
    int rise = GetSkillBase(kSkillVitality, 0) - vitalityBefore;
    if (rise > 0)
        m_lifePoints = uint16_t(std::min(m_lifePoints + rise, 0xFFFF));
}

// ---- portraits

int GetBustUpPictureNumber(int portrait)
{
    // All portraits from 220 up share picture 180.
    return portrait >= 220 ? 180 : portrait;
}

void GetFaceCropOffset(int faceCrop, int* x, int* y)
{
    static const int8_t offsets[7][2] = {{24, 0}, {40, 0}, {56, 0}, {40, 16}, {40, 8}, {36, 0}, {52, 8}};
    // An unknown crop number uses entry 1, offset (40, 0).
    int c = faceCrop >= 0 && faceCrop < 7 ? faceCrop : 1;
    *x = offsets[c][0];
    *y = offsets[c][1];
}

// The caller owns the returned surface and must delete it; null means the picture could not be
// loaded.
CSurface* CPerson::CreateBustUpSurface() const
{
    auto surface = std::make_unique<CSurface>();
    if (!surface->LoadBitmapEntry("bustup.tv4", GetBustUpPictureNumber(m_portrait), 0))
        return nullptr;
    return surface.release();
}

CSurface* CPerson::CreateFaceSurface() const
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmapEntry("bustup.tv4", GetBustUpPictureNumber(m_portrait)))
        return nullptr;
    int x, y;
    GetFaceCropOffset(m_faceCrop, &x, &y);
    auto surface = std::make_unique<CSurface>();
    if (!surface->Create(SIZE{80, 96}))
        return nullptr;
    RECT dst{0, 0, 80, 96};
    // Crop 3, offset (40, 16), cuts the picture from (40, 16) to (120, 112). Source and target are
    // both 80 x 96, so nothing is scaled.
    RECT src{x, y, x + 80, y + 96};
    if (!surface->DrawBitmap(bitmap, &dst, &src))
        return nullptr;
    // Ownership passes to the caller only here; on the failures above the unique_ptr frees the
    // surface.
    return surface.release();
}

// ---- who a person is to the player's fleet

int GetCommandedFleet(int person)
{
    return GetFleetElement()->FindFleetInUseByCommander(person);
}

int IsPlayerShipOfficer(int person)
{
    // Cabins numbered below 31 count; failing that, captains of ships in the player's fleet count
    // as well.
    if (GetFleetElement()->GetPlayerFleetData()->FindCabinOfPerson(person) < 31)
        return 1;
    const CFleet* own = GetFleetElement()->GetFleet(GetHero());
    return own && own->FindPlaceCaptainedBy(person) >= 0;
}
