/*
 * Builds the protagonist's record for a new game, then saves, loads and edits what it adds to the
 * base person. InitNewGame starts from the fixed person of the same number and lays the player's
 * choices over it through the setters, so their limits hold there too. Save and Load walk the
 * fields in one shared order, and a change to one needs the same change in the other. The zodiac
 * picture loader at the end uses none of this state.
 */
#include "world/CPlayerPerson.h"

#include "engine/CSurface.h"
#include "world/CFixedDataSource.h"
#include "world/SGameSeed.h"
#include "world/math/Random.h"
#include "world/math/SDate.h"
#include "world/save/CSaveDataFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// What each good-skill choice adds: two attributes and their additions.
struct SGoodSkill {
    uint8_t first, firstAdd, second, secondAdd;
};
// Indexed by the choice number, so the order of the rows matters. The two additions of a row make
// 18 together, as in 15 + 3 or 7 + 11.
constexpr SGoodSkill kGoodSkills[kSkillCount] = {
    {kStamina, 15, kSpirit, 3},    {kCharm, 15, kSpirit, 3},     {kAgility, 10, kSpirit, 8},
    {kAgility, 9, kIntellect, 9},  {kIntellect, 7, kSpirit, 11}, {kStamina, 15, kAgility, 3},
    {kAgility, 8, kLuck, 10},      {kCharm, 15, kIntellect, 3},  {kIntellect, 11, kLuck, 7},
    {kSpirit, 5, kLuck, 13},
};

// How much each attribute is lowered at a new game: GetRandom(3) + this,
// by protagonist; -1 keeps them.
constexpr int8_t kAttributeLowering[kHeroCount] = {0, 2, 1, 3, -1, -1, -1};

// Copies a text of at most size - 1 bytes; a longer one changes nothing.
void SetText(char* field, size_t size, const char* text)
{
    if (!text)
        return;
    size_t n = std::strlen(text);
    // The terminator needs a byte too: a 17-byte field takes 16 bytes of text and refuses 17 whole
    // rather than cutting it.
    if (n >= size)
        return;
    std::memcpy(field, text, n + 1);
    // Save writes the whole field, so the remains of a longer old text are zeroed as well.
    std::memset(field + n + 1, 0, size - n - 1);
}

// A name field read from a file, as signed bytes; whether it was read, and
// in `terminated` whether it ends within its bytes.
int NameField(CSaveDataFile& file, char* field, size_t size, bool& terminated)
{
    int ok = 1;
    for (size_t i = 0; i < size; ++i)
        ok &= file.Field(reinterpret_cast<int8_t*>(&field[i]), 0);
    // Tested before the last byte is overwritten below, since afterwards a terminator would always
    // be found. One open name keeps the flag false for the names that follow.
    terminated = terminated && std::memchr(field, '\0', size) != nullptr;
    field[size - 1] = '\0'; // even a refused record never leaves an open text behind
    return ok;
}

} // namespace

int CPlayerPerson::InitNewGame(const SGameSeed& seed)
{
    // The clamped number also indexes kAttributeLowering below, so it must stay within the table.
    int hero = std::clamp(seed.protagonist, 0, kHeroCount - 1);
    const SFixedPerson* fixed = seed.worldData ? seed.worldData->GetFixPerson(hero) : nullptr;
    SFixedPerson empty{};
    empty.force = kNoForce;
    InitFromFixed(fixed ? *fixed : empty, hero);
    // The setters leave the old text when given null or too long a one; cleared first, such a name
    // ends up empty instead of keeping the previous game's.
    std::memset(m_firstName, 0, sizeof m_firstName);
    std::memset(m_middleName, 0, sizeof m_middleName);
    std::memset(m_familyName, 0, sizeof m_familyName);
    std::memset(m_forceName, 0, sizeof m_forceName);
    SetFirstName(seed.firstName);
    SetMiddleName(seed.secondName);
    SetFamilyName(seed.thirdName);
    SetForceName(seed.forceName);
    // 29 February has no place in the calendar: it becomes 1 March.
    if (seed.birthMonth == 1 && seed.birthDay == 28)
        SetBirthday(2, 0);
    else
        SetBirthday(seed.birthMonth, seed.birthDay);
    m_flags = 0;
    m_provisionShare = 50;
    m_rememberedItem = kEmptyEquipmentSlot;
    // Each attribute gets its own roll. Protagonist 0 has the entry 0 and still takes part; 4-6
    // have -1 and skip the loop.
    if (kAttributeLowering[hero] >= 0)
        for (int a = 0; a < kAttributeCount; ++a)
            ChangeAttribute(a, -(GetRandom(3) + kAttributeLowering[hero]));
    if (hero == 0) {
        m_experienceA = 0;
        m_experienceB = 0;
    } else {
        // Whole-number halves: 5 becomes 2.
        m_experienceA /= 2;
        m_experienceB /= 2;
    }
    // The good skills add without any cap; a choice outside 0-9 adds nothing.
    for (int choice : seed.goodSkills) {
        if (choice < 0 || choice >= kSkillCount)
            continue;
        const SGoodSkill& g = kGoodSkills[choice];
        // The sum is an int and is limited before it is narrowed to a byte: 250 + 15 gives 255,
        // not 9. A choice that appears twice adds twice.
        m_attributes[g.first] = uint8_t(std::min(m_attributes[g.first] + g.firstAdd, 255));
        m_attributes[g.second] = uint8_t(std::min(m_attributes[g.second] + g.secondAdd, 255));
    }
    // Taken after the lowering and the good skills, once the attributes are final.
    m_lifePoints = uint16_t(GetSkillBase(kSkillVitality, 0));
    m_acquaintance = 2;
    return 1;
}

int CPlayerPerson::Save(CSaveDataFile& file)
{
    int ok = SaveFields(file, 1);
    for (char* name : {m_firstName, m_familyName, m_middleName})
        for (int i = 0; i < kNameSize; ++i)
            ok &= file.Field(reinterpret_cast<int8_t*>(&name[i]), 0);
    ok &= file.Field(&m_birthMonth, 0) & file.Field(&m_birthDay, 0);
    for (char& c : m_forceName)
        ok &= file.Field(reinterpret_cast<int8_t*>(&c), 0);
    ok &= file.Field(&m_flags, 0) & file.Field(&m_provisionShare, 0) & file.Field(&m_rememberedItem, 0);
    return ok;
}

int CPlayerPerson::Load(CSaveDataFile& file)
{
    int ok = LoadFields(file, 1);
    // Kept apart from ok: ok tells whether the bytes could be read, sound whether their values are
    // acceptable.
    bool sound = true;
    for (char* name : {m_firstName, m_familyName, m_middleName})
        ok &= NameField(file, name, kNameSize, sound);
    ok &= file.Field(&m_birthMonth, 0) & file.Field(&m_birthDay, 0);
    ok &= NameField(file, m_forceName, kForceNameSize, sound);
    ok &= file.Field(&m_flags, 0) & file.Field(&m_provisionShare, 0) & file.Field(&m_rememberedItem, 0);
    // A birthday outside the calendar has no zodiac sign.
    sound = sound && m_birthMonth < 12 && m_birthDay < GetMonthLength(m_birthMonth);
    sound = sound && m_provisionShare <= 100 && m_rememberedItem <= kEmptyEquipmentSlot;
    return ok && file.Check(sound);
}

int CPlayerPerson::GetZodiacSign() const
{
    return GetZodiacSignOf(m_birthMonth, m_birthDay);
}

void CPlayerPerson::SetFirstName(const char* text) { SetText(m_firstName, sizeof m_firstName, text); }
void CPlayerPerson::SetFamilyName(const char* text) { SetText(m_familyName, sizeof m_familyName, text); }
void CPlayerPerson::SetMiddleName(const char* text) { SetText(m_middleName, sizeof m_middleName, text); }
void CPlayerPerson::SetForceName(const char* text) { SetText(m_forceName, sizeof m_forceName, text); }

void CPlayerPerson::SetBirthday(int month, int day)
{
    month = std::clamp(month, 0, 11);
    m_birthMonth = uint8_t(month);
    // Month and day count from 0. The month is clamped first because its length bounds the day:
    // day 30 in a month of 30 days becomes 29, its last.
    m_birthDay = uint8_t(std::clamp(day, 0, GetMonthLength(month) - 1));
}

int CPlayerPerson::GetLetter() const
{
    // SetFlag can set both letter bits; the recommendation then wins.
    if (m_flags & kRecommendationLetter)
        return 1;
    if (m_flags & kIntroductionLetter)
        return 0;
    return 2;
}

void CPlayerPerson::SetLetter(int letter)
{
    // Both bits go first, so at most one letter remains. A value other than 0 or 1, such as
    // GetLetter's 2, leaves none.
    m_flags &= ~(kIntroductionLetter | kRecommendationLetter);
    if (letter == 0)
        m_flags |= kIntroductionLetter;
    else if (letter == 1)
        m_flags |= kRecommendationLetter;
}

void CPlayerPerson::SetProvisionShare(int percent)
{
    m_provisionShare = uint8_t(std::clamp(percent, 0, 100));
}

CSurface* CreateZodiacPicture(int sign)
{
    auto surface = std::make_unique<CSurface>();
    // After a failed load the unique_ptr still owns the surface and destroys it.
    return surface->LoadBitmapEntry("Zodiac.tv4", sign, 0) ? surface.release() : nullptr;
}
