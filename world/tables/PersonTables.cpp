/*
 * Answers lookups about persons from fixed tables and number ranges: display names, the attributes
 * behind a skill, zodiac signs, town staff by culture, and the tokens of the current hero. Most
 * functions check their index first and give a fallback when it is out of range, so callers can
 * pass unchecked numbers but must know each fallback. Name texts are written here as UTF-8 and go
 * through Cp949 before they are handed out. Only the token functions at the end depend on game
 * state, namely the current hero and who holds the items.
 */
#include "world/tables/PersonTables.h"

#include "engine/Cp949.h"
#include "world/CItemElement.h"
#include "world/Hero.h"

#include <array>

namespace {

const char* const kAttributeNames[kAttributeCount] = {"체력", "민첩", "매력", "지력", "정신", "운수"};
const char* const kSkillNames[kSkillCount] = {"생명력", "통솔력", "조선술", "측량술", "회계술",
                                              "검투술", "명중력", "설득력", "모략술", "관찰력"};
const char* const kHealthNames[] = {"건강", "피로", "경상", "중상", "빈사", "질병", "사망"};
const char* const kMoodNames[] = {"의기양양", "원기 왕성", "안식", "통상", "짜증", "혼란"};

// Row order follows kSkillNames; each row holds two different attributes, and their order matters
// because callers pick one by position.
constexpr uint8_t kSkillAttributes[kSkillCount][2] = {
    {kStamina, kSpirit},    {kCharm, kSpirit},   {kAgility, kSpirit},   {kAgility, kIntellect},
    {kIntellect, kSpirit},  {kStamina, kAgility}, {kAgility, kLuck},    {kCharm, kIntellect},
    {kIntellect, kLuck},    {kSpirit, kLuck},
};

// Names as written here (UTF-8); the signs' records carry them as CP949.
const char* const kZodiacNames[kZodiacSignCount] = {"염소자리", "물병자리", "물고기자리", "양자리",
                                                    "황소자리", "쌍둥이자리", "게자리", "사자자리",
                                                    "처녀자리", "천칭자리", "전갈자리", "사수자리"};
// Columns follow the order of kAttributeNames. Each row adds up to 6 with values from 0 to 2, so
// no sign gives more growth in total than another.
constexpr uint8_t kZodiacGrowth[kZodiacSignCount][kAttributeCount] = {
    {1, 1, 0, 1, 2, 1}, {1, 1, 1, 1, 0, 2}, {0, 1, 2, 1, 1, 1}, {2, 1, 1, 1, 1, 0},
    {1, 0, 2, 1, 2, 0}, {1, 1, 1, 0, 1, 2}, {1, 1, 1, 2, 1, 0}, {2, 0, 1, 0, 1, 2},
    {0, 2, 1, 2, 0, 1}, {2, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 2, 1}, {1, 2, 1, 1, 0, 1},
};

const SZodiacSign* ZodiacSigns()
{
    // Built on the first call and kept in static storage, so pointers into the array stay valid
    // between calls.
    static const auto signs = [] {
        std::array<SZodiacSign, kZodiacSignCount> s{};
        for (int i = 0; i < kZodiacSignCount; ++i) {
            s[i].name = Cp949(kZodiacNames[i]);
            for (int a = 0; a < kAttributeCount; ++a)
                s[i].growth[a] = kZodiacGrowth[i][a];
        }
        return s;
    }();
    return signs.data();
}

// The day of each month from which the next sign begins.
constexpr uint8_t kZodiacBounds[kZodiacSignCount] = {20, 18, 20, 20, 21, 21, 22, 22, 23, 23, 22, 21};

// Per culture: the persons at the places 0-11 and the default.
constexpr uint8_t kTownStaff[kCultureCount][13] = {
    {98, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {98, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {98, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {98, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {99, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {99, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {99, 120, 125, 129, 108, 163, 141, 147, 156, 155, 155, 136, 111},
    {99, 120, 125, 131, 108, 164, 142, 147, 156, 148, 155, 137, 113},
    {101, 121, 126, 131, 108, 164, 143, 147, 158, 148, 155, 137, 113},
    {101, 121, 126, 131, 108, 164, 143, 147, 158, 149, 155, 137, 113},
    {100, 120, 125, 130, 108, 163, 142, 147, 157, 149, 155, 136, 112},
    {100, 121, 126, 130, 108, 163, 142, 147, 157, 149, 155, 137, 112},
    {101, 121, 126, 131, 108, 164, 143, 147, 158, 148, 155, 137, 113},
    {102, 121, 126, 131, 108, 164, 144, 147, 158, 150, 155, 137, 114},
    {103, 120, 125, 132, 108, 163, 143, 147, 159, 150, 155, 138, 115},
    {103, 121, 126, 132, 108, 163, 143, 147, 159, 150, 155, 138, 115},
    {104, 122, 127, 133, 109, 165, 145, 147, 160, 152, 155, 139, 116},
    {105, 236, 237, 238, 235, 242, 240, 147, 241, 152, 155, 239, 117},
    {106, 123, 128, 134, 110, 166, 146, 147, 161, 153, 155, 140, 118},
    {107, 120, 125, 135, 108, 163, 142, 147, 162, 154, 155, 136, 119},
    {107, 124, 125, 135, 108, 163, 142, 147, 162, 154, 155, 136, 119},
};
// Both the index of the last column of kTownStaff and the number of real places before it, so it
// has to move with the table's width.
constexpr int kTownStaffDefault = 12;

constexpr uint8_t kStockSailors[kCultureCount] = {167, 167, 167, 167, 167, 167, 167, 167, 169, 169, 168,
                                                  168, 169, 170, 171, 171, 172, 173, 174, 175, 175};

// An index outside the table gives an empty string, not null.
const char* Name(const char* const* table, int count, int i)
{
    return i >= 0 && i < count ? Cp949(table[i]) : "";
}

} // namespace

const char* GetAttributeName(int attribute) { return Name(kAttributeNames, kAttributeCount, attribute); }
const char* GetSkillName(int skill) { return Name(kSkillNames, kSkillCount, skill); }
// The count is a literal that must match the array: too small hides the last names, too large
// reads past the end.
const char* GetHealthName(int health) { return Name(kHealthNames, 7, health); }
const char* GetMoodName(int mood) { return Name(kMoodNames, 6, mood); }

int GetSkillAttribute(int skill, int which)
{
    // 7 lies outside the attribute range, so a caller has to test for it before using the result
    // as an index.
    if (skill < 0 || skill >= kSkillCount || which < 0 || which > 1)
        return 7;
    return kSkillAttributes[skill][which];
}

const SZodiacSign* GetZodiacSign(int sign)
{
    return sign >= 0 && sign < kZodiacSignCount ? &ZodiacSigns()[sign] : nullptr;
}

// Accepts the null that GetZodiacSign returns for a bad sign and gives 0 growth for it.
int GetZodiacSignValue(const SZodiacSign* sign, int attribute)
{
    if (!sign || attribute < 0 || attribute >= kAttributeCount)
        return 0;
    return sign->growth[attribute];
}

int GetZodiacSignOf(int month, int day)
{
    // Months count from 0; values outside 0-11 are clamped to the nearest end.
    month = month < 0 ? 0 : month > 11 ? 11 : month;
    // Month 0 with day 19 gives sign 0, and day 20 gives sign 1. The modulo wraps the year's end:
    // month 11 with day 21 gives 12 % 12, sign 0 again.
    return day < kZodiacBounds[month] ? month : (month + 1) % kZodiacSignCount;
}

int GetPersonCategory(int person)
{
    // Persons 89 and 197 must be tested before the ranges, which would otherwise put them in
    // categories 3 and 4. The range tests below rely on their ascending order; negative numbers
    // land in 0 and those above 213 in 5.
    if (person == 89)
        return 6;
    if (person == 197)
        return 7;
    if (person <= 6)
        return 0;
    if (person <= 73)
        return 1;
    if (person <= 86)
        return 2;
    if (person <= 97)
        return 3;
    if (person <= 213)
        return 4;
    return 5;
}

int GetTownStaffPerson(int culture, int role)
{
    // A role outside 0-11 falls back to the culture's default person, so culture 0 with role 20
    // gives 111. A bad culture still gives kNoPerson.
    return GetTownStaffEntry(culture, role >= 0 && role < kTownStaffDefault ? role : kTownStaffDefault);
}

int GetTownStaffEntry(int culture, int n)
{
    // Unlike GetTownStaffPerson, a bad place yields kNoPerson here; place 12, the default, is
    // itself a valid entry.
    if (culture < 0 || culture >= kCultureCount || n < 0 || n > kTownStaffDefault)
        return kNoPerson;
    return kTownStaff[culture][n];
}

int GetStockSailorOfCulture(int culture)
{
    return culture >= 0 && culture < kCultureCount ? kStockSailors[culture] : 167;
}

int CanPersonFight(int person)
{
    return person != 27 && person != 32 && person != 34 && person != 38;
}

int GetFirstHeroTokenItem()
{
    // Start of a run of seven consecutive items: 192-198 for heroes above 3, otherwise 148-154.
    return GetHero() > 3 ? 192 : 148;
}

int IsHeroTokenHeld(int n)
{
    if (n < 0 || n > 6)
        return 0;
    const CItem* item = GetItemElement()->GetItem(GetFirstHeroTokenItem() + n);
    // The && reduces the result to 0 or 1, which lets CountHeroTokensHeld add the results up; a
    // null item counts as not held.
    return item && item->IsHeldByPlayer();
}

int CountHeroTokensHeld()
{
    int count = 0;
    for (int n = 0; n < 7; ++n)
        count += IsHeroTokenHeld(n);
    return count;
}
