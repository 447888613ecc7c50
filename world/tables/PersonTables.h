#pragma once
// The fixed tables about persons: attributes and skills with their names,
// health and moods, the zodiac signs and their growth values, the groups of
// person numbers, the persons who receive visitors in the towns of each
// culture, the stock sailors, and the protagonists' token items.
#include <cstdint>

enum PersonAttribute : int {
    kStamina = 0,
    kAgility = 1,
    kCharm = 2,
    kIntellect = 3,
    kSpirit = 4,
    kLuck = 5,
    kAttributeCount = 6,
};

enum PersonSkill : int {
    kSkillVitality = 0,
    kSkillLeadership = 1,
    kSkillSeamanship = 2,
    kSkillSurveying = 3,
    kSkillAccounting = 4,
    kSkillSwordsmanship = 5,
    kSkillMarksmanship = 6,
    kSkillPersuasion = 7,
    kSkillIntrigue = 8,
    kSkillObservation = 9,
    kSkillCount = 10,
};

enum HealthState : int {
    kHealthy = 0,
    kTired = 1,
    kLightlyWounded = 2,
    kSeriouslyWounded = 3,
    kDying = 4,
    kIll = 5,
    kDead = 6,
};

enum Mood : int {
    kMoodElated = 0,
    kMoodVigorous = 1,
    kMoodAtEase = 2,
    kMoodNormal = 3,
    kMoodIrritated = 4,
    kMoodConfused = 5,
};

constexpr int kAttributeMax = 100;
constexpr int kSkillMax = 500;
constexpr uint32_t kExperienceMax = 300000;
constexpr int kZodiacSignCount = 12;

// Names; an empty text outside the range.
const char* GetAttributeName(int attribute);
const char* GetSkillName(int skill);
const char* GetHealthName(int health);
const char* GetMoodName(int mood);

// The two attributes (which 0 or 1) a skill is made of; 7 outside the range.
int GetSkillAttribute(int skill, int which);

struct SZodiacSign {
    const char* name;
    uint8_t growth[kAttributeCount];
};
// Sign 0-11; null outside.
const SZodiacSign* GetZodiacSign(int sign);
// The growth value of an attribute; 0 for a null sign or an attribute
// outside 0-5.
int GetZodiacSignValue(const SZodiacSign* sign, int attribute);
// The sign of a birthday (month 0-11, day 0-based); a month outside the
// calendar is taken as the nearest month.
int GetZodiacSignOf(int month, int day);

// The group of a person number: 0 protagonists, 1 leaders and commanders,
// 2 free captains, 3 persons of the story, 4 townsfolk, 5 the rest; 6 the
// promoter, 7 the sea creature.
int GetPersonCategory(int person);

// The person who receives visitors at a town place (0-11) in a town of the
// culture; a role outside 0-11 gives the culture's default. 244 for a
// culture outside 0-20.
int GetTownStaffPerson(int culture, int role);
// Entry n (0-12) of the culture's row; 244 outside.
int GetTownStaffEntry(int culture, int n);
// The sailor who speaks for a crew of the culture; 167 outside 0-20.
int GetStockSailorOfCulture(int culture);

// Persons 27, 32, 34 and 38 take no part in fights.
int CanPersonFight(int person);

// The first of the protagonist's seven token items.
int GetFirstHeroTokenItem();
// Whether the player holds token n (0-6) of the current protagonist.
int IsHeroTokenHeld(int n);
int CountHeroTokensHeld();
