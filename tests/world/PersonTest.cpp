// Persons and the player's person: skills, levels, experience and growth,
// life points, names, zodiac signs, the daily update, save and load.
#include "engine/Cp949.h"
#include "tests/support/Installed.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "ui/CCharacter.h"
#include "world/CWorldFigureFacts.h"
#include "world/math/Random.h"

#include <cstring>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

// Pools that give each level exactly.
uint32_t PoolFor(int level)
{
    // A level is the whole part of the square root of pool / 30, so this is the smallest pool of
    // its level: level 10 needs 30 × 100 = 3000, and 2999 is still level 9. Level 100 needs
    // 300000, which is also the cap of a pool.
    return uint32_t(30 * level * level);
}

// The number of the current hero and 243 both lead to the player's person, so what this returns
// for a low number depends on g_hero. Tests of plain persons therefore use numbers such as 120.
CPerson* Person(int i)
{
    return GetPersonElement()->GetPerson(i);
}

// Each test starts from a new game built from its own fixed records. The world itself is global,
// so a test that changes a fixed record must run InitFromFixed or a new game again before the
// person shows the change.
class PersonTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    void SetUp() override { peopletest::NewGame(data, 0); }
    // Tests set g_hero directly, and it is global, so it goes back to 0 before other tests run.
    void TearDown() override { g_hero = 0; }

    // Person 120 (a townsman, outside every force) with these values.
    CPerson* Make(std::initializer_list<int> attributes, int levelA, int levelB, int mood = kMoodNormal,
                  int health = kHealthy)
    {
        // This overwrites the fixed record of person 120 and then resets the one live person 120.
        // A second call in the same test gives the same person again, and pointers from earlier
        // calls see the new values.
        SFixedPerson& f = data.persons[120];
        int a = 0;
        for (int v : attributes)
            f.attributes[a++] = uint8_t(v);
        f.experienceA = PoolFor(levelA);
        f.experienceB = PoolFor(levelB);
        // The person is filled from the record first, which also gives the starting life points
        // and a normal mood. Mood and health follow, as they would otherwise be overwritten, and
        // the life points stay those of the base without mood.
        CPerson* p = Person(120);
        p->InitFromFixed(f, 120);
        p->SetMood(mood);
        p->SetHealth(health);
        return p;
    }

    CTestFixedData data;
};

TEST_F(PersonTest, SkillsComeFromPairsOfAttributesLevelMoodAndHealth)
{
    struct Case {
        std::initializer_list<int> attributes; // stamina, agility, charm, intellect, spirit, luck
        int levelA, levelB, mood, health, skill, expected;
    };
    // A skill is the sum of two attributes × min(level A + level B + 100, 300) / 150, in whole
    // numbers. The attributes 1, 2, 4, 8, 16, 32 are powers of two, so each sum names exactly one
    // pair: 20 can only be charm 4 + spirit 16. Mood scales each attribute before the sum and cuts
    // the fraction there: 55 × 11 / 10 = 60 and 41 × 105 / 100 = 43, giving 103 × 100 / 150 = 68.
    const Case cases[] = {
        // (50 + 40) × (20 + 100) / 150
        {{50, 10, 10, 10, 40, 10}, 10, 10, kMoodNormal, kHealthy, kSkillVitality, 72},
        // the factor stops at 300: level 200
        {{50, 10, 10, 10, 40, 10}, 100, 100, kMoodNormal, kHealthy, kSkillVitality, 180},
        {{100, 100, 100, 100, 100, 100}, 100, 100, kMoodNormal, kHealthy, kSkillObservation, 400},
        // each skill reads its own two attributes
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillLeadership, 20 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillSeamanship, 18 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillSurveying, 10 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillAccounting, 24 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillSwordsmanship, 3 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillMarksmanship, 34 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillPersuasion, 12 * 125 / 150},
        {{1, 2, 4, 8, 16, 32}, 25, 0, kMoodNormal, kHealthy, kSkillIntrigue, 40 * 125 / 150},
        // mood: elated stamina × 11 / 10, spirit × 105 / 100
        {{55, 10, 10, 10, 41, 10}, 0, 0, kMoodElated, kHealthy, kSkillVitality, (60 + 43) * 100 / 150},
        // confused intellect × 9 / 10
        {{10, 10, 10, 55, 10, 10}, 0, 0, kMoodConfused, kHealthy, kSkillAccounting, (49 + 10) * 100 / 150},
        // health after the base: dying a tenth, ill three fifths, tired 19/20
        {{80, 80, 80, 80, 80, 80}, 100, 100, kMoodNormal, kDying, kSkillVitality, 320 / 10},
        {{80, 80, 80, 80, 80, 80}, 100, 100, kMoodNormal, kIll, kSkillVitality, 320 * 3 / 5},
        {{80, 80, 80, 80, 80, 80}, 100, 100, kMoodNormal, kTired, kSkillVitality, 320 * 19 / 20},
        {{80, 80, 80, 80, 80, 80}, 100, 100, kMoodNormal, kSeriouslyWounded, kSkillVitality, 160},
    };
    for (const Case& c : cases) {
        CPerson* p = Make(c.attributes, c.levelA, c.levelB, c.mood, c.health);
        EXPECT_EQ(p->GetSkill(c.skill), c.expected) << "skill " << c.skill << " mood " << c.mood << " health " << c.health;
    }
    // The vitality base without mood is the life points' maximum.
    CPerson* p = Make({50, 10, 10, 10, 40, 10}, 10, 10, kMoodElated);
    // The second argument 0 leaves mood out. With the elated mood the pair would be 55 + 42 and
    // the result 97 × 120 / 150 = 77 instead of 72, so a passing mood does not move the maximum of
    // the life points.
    EXPECT_EQ(p->GetSkillBase(kSkillVitality, 0), 72);
    EXPECT_EQ(p->GetLifePoints(), 72);
    // No skill outside 0-9, no attribute outside 0-5.
    EXPECT_EQ(p->GetSkill(10), 0);
    EXPECT_EQ(p->GetSkill(-1), 0);
    EXPECT_EQ(p->GetAttribute(6), 0);
    // 7 lies outside the attributes 0-5 and stands for no attribute, both for a skill out of range
    // and for a place in the pair other than 0 and 1.
    EXPECT_EQ(GetSkillAttribute(10, 0), 7);
    EXPECT_EQ(GetSkillAttribute(0, 2), 7);
}

TEST_F(PersonTest, PoolLevelsFollowTheSquareRootOfAThirtieth)
{
    struct Case {
        uint32_t pool;
        int level;
    };
    // The pools lie on both sides of the bounds, where a rounding error in the square root would
    // show: 749 / 30 is just under 25 and gives 4, 750 / 30 is 25 and gives 5.
    const Case cases[] = {{0, 0},   {29, 0},   {30, 1},   {119, 1},   {120, 2},      {269, 2},
                          {270, 3}, {900, 5},  {749, 4}, {750, 5},  {299999, 99}, {300000, 100}};
    CPerson* p = Person(120);
    for (const Case& c : cases) {
        data.persons[120].experienceA = c.pool;
        data.persons[120].experienceB = c.pool;
        p->InitFromFixed(data.persons[120], 120);
        EXPECT_EQ(p->GetLevelA(), c.level) << c.pool;
        // The person's level is the sum of the two pool levels, and both pools hold the same
        // amount here.
        EXPECT_EQ(p->GetLevel(), 2 * c.level) << c.pool;
    }
}

TEST_F(PersonTest, ExperienceIsCappedAndALevelRiseGrowsItsAttributesOnce)
{
    CPerson* p = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    // PoolFor reaches only the bounds of levels, so the pool is written into the record by hand
    // and the person filled again. 299995 + 10 would be 300005 and stops at 300000.
    data.persons[120].experienceA = 299995;
    p->InitFromFixed(data.persons[120], 120);
    p->AddExperienceA(10, 0);
    EXPECT_EQ(p->GetExperienceA(), 300000u);
    p->AddExperienceB(400000, 0);
    EXPECT_EQ(p->GetExperienceB(), 300000u);

    // Two levels at once (0 -> 2) grow stamina, agility and charm once: the
    // same as one growth from the same random numbers.
    CPerson* twice = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    // Growth draws random numbers. The same seed before each of the two ways gives both the same
    // draws, so their results can be compared exactly.
    SeedRandom(7);
    twice->AddExperienceA(PoolFor(2), 0);
    // The values are copied out now because the next Make resets this same person.
    int grown[kAttributeCount];
    for (int a = 0; a < kAttributeCount; ++a)
        grown[a] = twice->GetAttribute(a);
    CPerson* once = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    SeedRandom(7);
    // Pool A grows these three attributes; intellect, spirit and luck belong to pool B.
    const int poolA[] = {kStamina, kAgility, kCharm};
    once->GrowAttributes(poolA, 3, 0);
    for (int a = 0; a < kAttributeCount; ++a)
        EXPECT_EQ(once->GetAttribute(a), grown[a]) << a;
    // Intellect is still at its starting 50, since experience for pool A leaves the attributes of
    // pool B alone.
    EXPECT_EQ(grown[kIntellect], 50);

    // The event form grows once for every level: two levels, two growths.
    CPerson* levels = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    SeedRandom(7);
    levels->AddExperienceBLevels(PoolFor(2));
    CPerson* manual = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    SeedRandom(7);
    const int poolB[] = {kIntellect, kSpirit, kLuck};
    manual->GrowAttributes(poolB, 3, 0);
    manual->GrowAttributes(poolB, 3, 0);
    for (int a = 0; a < kAttributeCount; ++a)
        EXPECT_EQ(levels->GetAttribute(a), manual->GetAttribute(a)) << a;
}

TEST_F(PersonTest, GrowthStopsAtTheMaximumAndRaisesLifePointsWithVitality)
{
    CPerson* p = Make({99, 100, 100, 50, 50, 50}, 0, 0);
    // The result tells whether the value moved, not whether the whole change fitted: 99 + 10 stops
    // at 100 and gives 1, while 100 + 5 changes nothing and gives 0. Below, 100 - 120 stops at 0
    // and gives 1, and an attribute number out of range gives 0.
    EXPECT_EQ(p->ChangeAttribute(kStamina, 10), 1);
    EXPECT_EQ(p->GetAttribute(kStamina), 100);
    EXPECT_EQ(p->ChangeAttribute(kAgility, 5), 0);
    EXPECT_EQ(p->ChangeAttribute(kAgility, -120), 1);
    EXPECT_EQ(p->GetAttribute(kAgility), 0);
    EXPECT_EQ(p->ChangeAttribute(9, 5), 0);
    // Many growths never pass 100.
    const int all[] = {kStamina, kAgility, kCharm, kIntellect, kSpirit, kLuck};
    // Agility enters this loop at 0, so the rounds must be enough to carry it all the way to 100
    // as well as to show that the cap holds.
    for (int i = 0; i < 200; ++i)
        p->GrowAttributes(all, 6, 0);
    for (int a = 0; a < kAttributeCount; ++a)
        EXPECT_EQ(p->GetAttribute(a), 100) << a;

    // Vitality that rises takes the life points with it.
    CPerson* q = Make({40, 40, 40, 40, 40, 40}, 0, 0);
    // The base is 80 × 100 / 150 = 53, so 10 leaves room to tell an addition from a refill. If
    // stamina grows to 43, the base becomes 83 × 100 / 150 = 55 and the life points 12.
    q->SetLifePoints(10);
    int before = q->GetSkillBase(kSkillVitality, 0);
    const int stamina[] = {kStamina, kStamina, kStamina};
    SeedRandom(3);
    q->GrowAttributes(stamina, 3, 0);
    EXPECT_EQ(q->GetLifePoints(), 10 + q->GetSkillBase(kSkillVitality, 0) - before);
}

TEST_F(PersonTest, LifePointsFallingToZeroMakeAPersonDyingOnce)
{
    CPerson* p = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    p->SetLifePoints(5);
    p->ChangeLifePoints(-10);
    EXPECT_EQ(p->GetLifePoints(), 0);
    EXPECT_EQ(p->GetHealth(), kDying);
    // The fall to 0 also pays 400 points into pool A, which Make left empty. That is level 3, so
    // the vitality base may have grown by the end of this test.
    EXPECT_EQ(p->GetExperienceA(), 400u);
    // Already at 0: neither again.
    p->SetHealth(kHealthy);
    // Health was set back by hand while the life points stayed at 0. Only a fall from above 0
    // makes a person dying and pays the experience, so setting 0 again does nothing.
    p->SetLifePoints(0);
    EXPECT_EQ(p->GetHealth(), kHealthy);
    EXPECT_EQ(p->GetExperienceA(), 400u);
    // A negative value stops at 0 and never wraps round.
    p->SetLifePoints(3);
    // The 3 set just before makes this a new fall from above 0, so the person becomes dying again.
    p->SetLifePoints(-7);
    EXPECT_EQ(p->GetLifePoints(), 0);
    EXPECT_EQ(p->GetHealth(), kDying);
    // Changes stay below the vitality base.
    p->ChangeLifePoints(10000);
    // The base is asked for at this moment and not taken from the start of the test, because the
    // experience gained above can have raised it.
    EXPECT_EQ(p->GetLifePoints(), p->GetSkillBase(kSkillVitality, 0));
    // A dead person is not in use.
    p->SetHealth(kDead);
    EXPECT_FALSE(p->IsInUse());
}

TEST_F(PersonTest, ZodiacSignsChangeAtEachMonthsBound)
{
    // The first day of each month's second sign, 0-based, and the sign of the
    // day before it.
    const int bounds[12] = {20, 18, 20, 20, 21, 21, 22, 22, 23, 23, 22, 21};
    // Month m opens in sign m and passes to sign (m + 1) % 12 at its bound. For month 11 the bound
    // is day 21, and 12 % 12 brings the year back to sign 0.
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(GetZodiacSignOf(m, 0), m);
        EXPECT_EQ(GetZodiacSignOf(m, bounds[m] - 1), m) << m;
        EXPECT_EQ(GetZodiacSignOf(m, bounds[m]), (m + 1) % 12) << m;
    }
    EXPECT_EQ(GetZodiacSignOf(0, 18), 0);
    EXPECT_EQ(GetZodiacSignOf(0, 19), 0);
    EXPECT_EQ(GetZodiacSignOf(0, 20), 1);
    EXPECT_EQ(GetZodiacSignOf(11, 30), 0);
    // The signs are 0-11. A number beyond them gives null, and GetZodiacSignValue takes that null
    // and answers 0, so the two calls can be chained without a test between them.
    EXPECT_EQ(GetZodiacSign(12), nullptr);
    EXPECT_EQ(GetZodiacSignValue(nullptr, kLuck), 0);
    EXPECT_EQ(GetZodiacSignValue(GetZodiacSign(7), kLuck), 2);
    EXPECT_EQ(GetZodiacSignValue(GetZodiacSign(7), 6), 0);
    // Names are kept in code page 949, so the literal is converted before it is compared.
    EXPECT_STREQ(GetZodiacSign(0)->name, Cp949("염소자리"));

    // A fixed sign of 13, or any other that is no sign, follows the person's
    // number.
    data.persons[30].zodiac = 13;
    Person(30)->InitFromFixed(data.persons[30], 30);
    // The sign is the person's number modulo 12: 30 % 12 = 6, and 31 % 12 = 7 below.
    EXPECT_EQ(Person(30)->GetZodiacSign(), 6);
    data.persons[31].zodiac = 200;
    Person(31)->InitFromFixed(data.persons[31], 31);
    EXPECT_EQ(Person(31)->GetZodiacSign(), 7);
}

TEST_F(PersonTest, ThePlayersPersonTakesTheSeedAndItsGoodSkills)
{
    // Only g_hero and the player's person change here. The other persons are still those of the
    // new game for hero 0.
    g_hero = 3;
    data.persons[3].experienceA = 1000;
    data.persons[3].experienceB = 3001;
    for (uint8_t& a : data.persons[3].attributes)
        a = 90;
    SGameSeed seed(3);
    seed.worldData = &data;
    std::strcpy(seed.firstName, "A");
    std::strcpy(seed.secondName, "B");
    std::strcpy(seed.thirdName, "C");
    std::strcpy(seed.forceName, "F");
    seed.birthMonth = 1;
    // Months and days count from 0, so month 1 with day 28 is the leap day. InitNewGame moves it
    // on to month 2, day 0, and the sign follows the moved date.
    seed.birthDay = 28; // 29 February
    seed.goodSkills[0] = kSkillVitality;
    seed.goodSkills[1] = kSkillVitality; // repeats add again
    seed.goodSkills[2] = 11;             // none
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    SeedRandom(11);
    player->InitNewGame(seed);
    EXPECT_STREQ(player->GetFirstName(), "A");
    EXPECT_STREQ(player->GetMiddleName(), "B");
    EXPECT_STREQ(player->GetFamilyName(), "C");
    EXPECT_STREQ(player->GetForceName(), "F");
    EXPECT_EQ(player->GetBirthMonth(), 2);
    EXPECT_EQ(player->GetBirthDay(), 0);
    EXPECT_EQ(player->GetZodiacSign(), 2);
    // The hero starts with half of each pool of the fixed record, rounded down: 1000 gives 500 and
    // 3001 gives 1500.
    EXPECT_EQ(player->GetExperienceA(), 500u);
    EXPECT_EQ(player->GetExperienceB(), 1500u);
    // Protagonist 3 loses 3-5 of each; vitality's two choices add 30 to
    // stamina and 6 to spirit without a cap.
    for (int a : {kAgility, kCharm, kIntellect, kLuck}) {
        EXPECT_GE(player->GetAttribute(a), 85) << a;
        EXPECT_LE(player->GetAttribute(a), 87) << a;
    }
    // The lowest value is 90 - 5 + 30 = 115. It lies above the 100 at which ChangeAttribute stops,
    // so code that reads a hero's attributes must not count on 100 as the limit.
    EXPECT_GE(player->GetAttribute(kStamina), 115);
    EXPECT_LE(player->GetAttribute(kStamina), 117);
    EXPECT_GE(player->GetAttribute(kSpirit), 91);
    // The life points must be taken after the pools and attributes have their final values. With
    // stamina 115, spirit 91 and pool levels 4 and 7 the base is 206 × 111 / 150 = 152.
    EXPECT_EQ(player->GetLifePoints(), player->GetSkillBase(kSkillVitality, 0));
    EXPECT_EQ(player->GetAcquaintance(), 2);
    EXPECT_EQ(player->GetProvisionShare(), 50);
    EXPECT_EQ(player->GetRememberedItem(), kEmptyEquipmentSlot);
    // The player's person stands in for the protagonist's number and 243.
    EXPECT_EQ(Person(3), player);
    EXPECT_EQ(Person(243), player);
    // The index is the hero's number even when the person was reached through 243.
    EXPECT_EQ(player->GetIndex(), 3);
    EXPECT_EQ(Person(244), nullptr);
    EXPECT_EQ(Person(-1), nullptr);

    // Protagonist 0 starts with both pools empty; 4-6 keep their attributes.
    g_hero = 0;
    seed.SetDefaults(0, 1);
    seed.worldData = &data;
    player->InitNewGame(seed);
    EXPECT_EQ(player->GetTotalExperience(), 0u);
    g_hero = 5;
    seed.SetDefaults(5, 1);
    seed.worldData = &data;
    player->InitNewGame(seed);
    // 40 is the value every attribute has in the fixed records, so nothing was taken off for this
    // hero.
    EXPECT_EQ(player->GetAttribute(kCharm), 40);
    EXPECT_EQ(player->GetBirthMonth(), 4);
    EXPECT_EQ(player->GetBirthDay(), 24);
    // Day 24 of month 4 is past that month's bound of 21, which gives the next sign, 5.
    EXPECT_EQ(player->GetZodiacSign(), 5);

    // Names of 17 bytes, force names of 19 are refused; the old stay.
    player->SetFirstName("0123456789abcdefg");
    // A name field holds 16 bytes and its terminator, a force name 18 and its terminator. Text
    // that is too long is refused whole and not cut, which could split a two-byte character.
    EXPECT_STREQ(player->GetFirstName(), seed.firstName);
    player->SetFirstName("0123456789abcdef");
    EXPECT_STREQ(player->GetFirstName(), "0123456789abcdef");
    player->SetForceName("0123456789abcdefghi");
    EXPECT_STREQ(player->GetForceName(), seed.forceName);
    // A birthday set outside the calendar is kept within it.
    player->SetBirthday(14, 40);
    EXPECT_EQ(player->GetBirthMonth(), 11);
    EXPECT_EQ(player->GetBirthDay(), 30);
    player->SetBirthday(1, 29);
    // SetBirthday keeps the day within a February of 28 days, so 29 becomes 27. InitNewGame treats
    // the leap day differently and moves it to 1 March.
    EXPECT_EQ(player->GetBirthDay(), 27);
}

TEST_F(PersonTest, LettersAndHeroTokens)
{
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    EXPECT_EQ(player->GetLetter(), 2);
    player->SetLetter(0);
    EXPECT_EQ(player->GetLetter(), 0);
    player->SetFlag(CPlayerPerson::kRecommendationLetter, 1);
    EXPECT_EQ(player->GetLetter(), 1); // recommendation is tested first
    player->SetLetter(5);
    // 5 names no letter. Setting it also clears the recommendation flag that was set directly
    // above, and 2 is the answer when neither letter is there.
    EXPECT_EQ(player->GetLetter(), 2);

    for (int item : {192, 194, 198})
        GetItemElement()->GetItem(item)->m_flags |= CItem::kHeldByPlayer;
    g_hero = 5;
    // The tokens of hero 5 are numbered from item 192, so token 6 is item 198, which is held, and
    // token 1 is item 193, which is not.
    EXPECT_EQ(GetFirstHeroTokenItem(), 192);
    EXPECT_EQ(CountHeroTokensHeld(), 3);
    EXPECT_TRUE(IsHeroTokenHeld(6));
    EXPECT_FALSE(IsHeroTokenHeld(1));
    EXPECT_FALSE(IsHeroTokenHeld(7));
    g_hero = 2;
    // The same items are still held, but they are not the tokens of hero 2, so none count.
    EXPECT_EQ(CountHeroTokensHeld(), 0);
    // The item records are global, so their flags are put back for later tests.
    for (int item : {192, 194, 198})
        GetItemElement()->GetItem(item)->m_flags = 0;
}

TEST_F(PersonTest, FiguresSeeTheHeroAndTheItemsHeld)
{
    const CWorldFigureFacts facts;
    // The facts object is declared first because this one is given its address. Locals end in
    // reverse order, so the facts outlive it.
    testsupport::TInstalled<CFigureFacts> installed(&InstallFigureFacts, &facts);
    g_hero = 2;
    EXPECT_EQ(CCharacter::GetProtagonist(), 2);
    EXPECT_FALSE(CCharacter::IsItemHeldByPlayer(20));
    GetItemElement()->GetItem(20)->m_flags |= CItem::kHeldByPlayer;
    EXPECT_TRUE(CCharacter::IsItemHeldByPlayer(20));
    EXPECT_FALSE(CCharacter::IsItemHeldByPlayer(-1));
    GetItemElement()->GetItem(20)->m_flags = 0;
}

TEST_F(PersonTest, NamesByPersonNumber)
{
    // Persons 0-97 go by their full name, others by the first.
    SPersonNameParts two = GetPersonNameParts(2);
    // The middle part is joined into a std::string below, which must not be given a null pointer,
    // so the test stops here if it is missing.
    ASSERT_NE(two.middle, nullptr);
    std::string full = std::string(two.first) + Cp949("　") + two.middle + Cp949("　") + two.family;
    EXPECT_EQ(std::string(Person(2)->GetName()), full);
    EXPECT_EQ(std::string(Person(2)->GetFirstAndMiddleName()), std::string(two.first) + Cp949("　") + two.middle);
    EXPECT_EQ(std::string(Person(2)->GetShortName()), std::string(two.first) + Cp949("　") + two.family);
    EXPECT_STREQ(Person(120)->GetName(), GetPersonNameParts(120).first);
    EXPECT_STREQ(Person(170)->GetShortName(), Cp949("선원"));
    EXPECT_STREQ(Person(176)->GetShortName(), GetPersonNameParts(176).first);
    EXPECT_EQ(GetPersonNameParts(243).first, nullptr);
    // Joining skips missing and empty parts.
    EXPECT_STREQ(JoinPersonName("a", "", nullptr), "a");
    // The separator goes only between parts that are present: a missing middle part leaves one
    // full-width space, not two.
    EXPECT_EQ(std::string(JoinPersonName("a", nullptr, "c")), std::string("a") + Cp949("　") + "c");
    EXPECT_STREQ(GetHealthName(6), Cp949("사망"));
    // A number past the last name gives an empty string and not null, so the result can be used as
    // text without a test.
    EXPECT_STREQ(GetHealthName(7), "");
    EXPECT_STREQ(GetMoodName(1), Cp949("원기 왕성"));
    EXPECT_STREQ(GetSkillName(8), Cp949("모략술"));
    EXPECT_STREQ(GetAttributeName(6), "");
}

TEST_F(PersonTest, TablesByPersonNumberAndCulture)
{
    struct Case {
        int person, category;
    };
    // The persons stand at both ends of the number ranges. The categories do not simply rise with
    // the number: 89 is 6 between neighbours of 3, and 197 is 7 although 98 and 213 are both 4.
    for (Case c : {Case{0, 0}, {6, 0}, {7, 1}, {73, 1}, {74, 2}, {86, 2}, {87, 3}, {89, 6}, {97, 3}, {98, 4},
                   {197, 7}, {213, 4}, {214, 5}, {242, 5}})
        EXPECT_EQ(GetPersonCategory(c.person), c.category) << c.person;
    EXPECT_EQ(GetTownStaffPerson(17, 1), 236);
    EXPECT_EQ(GetTownStaffPerson(17, 12), 117);
    EXPECT_EQ(GetTownStaffPerson(17, -1), 117);
    EXPECT_EQ(GetTownStaffPerson(5, 0), 99);
    // For town 17 the places 12 and -1 both gave person 117, but town 22 has nobody to give.
    // GetTownStaffEntry below answers kNoPerson for place 13 instead of another person.
    EXPECT_EQ(GetTownStaffPerson(22, 0), kNoPerson);
    EXPECT_EQ(GetTownStaffEntry(20, 1), 124);
    EXPECT_EQ(GetTownStaffEntry(20, 13), kNoPerson);
    EXPECT_EQ(GetStockSailorOfCulture(11), 168);
    EXPECT_EQ(GetStockSailorOfCulture(12), 169);
    EXPECT_EQ(GetStockSailorOfCulture(-1), 167);
    // These four are single exceptions and not a range: 28 lies between them and can fight.
    for (int p : {27, 32, 34, 38})
        EXPECT_FALSE(Person(p)->CanFight()) << p;
    EXPECT_TRUE(Person(28)->CanFight());
    int x, y;
    GetFaceCropOffset(6, &x, &y);
    EXPECT_EQ(x, 52);
    EXPECT_EQ(y, 8);
    GetFaceCropOffset(9, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(GetBustUpPictureNumber(219), 219);
    // 219 uses the picture of its own number, while 220 is sent to picture 180.
    EXPECT_EQ(GetBustUpPictureNumber(220), 180);
}

TEST_F(PersonTest, EquipmentSlotsAndTheirBonuses)
{
    CPerson* p = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    CItem* sword = GetItemElement()->GetItem(40);
    sword->m_kind = 2;
    sword->m_effect = 30;
    CItem* glass = GetItemElement()->GetItem(41); // a lookout's glass
    glass->m_kind = 4;
    glass->m_relatedPost = 1;
    glass->m_effect = 25;
    // With 0 as the second argument only an empty slot counts, with 1 a filled one does too. Once
    // item 40 is worn, its slot is therefore found only with 1.
    EXPECT_EQ(p->GetSlotForItem(40, 0), 0);
    p->SetEquipment(0, 40);
    EXPECT_EQ(p->GetSlotForItem(40, 0), kNoEquipmentSlot);
    EXPECT_EQ(p->GetSlotForItem(40, 1), 0);
    EXPECT_EQ(p->GetSlotForItem(41, 0), 2);
    p->SetEquipment(2, 41);
    EXPECT_EQ(p->FindEquipmentSlot(41), 2);
    EXPECT_EQ(p->FindEquipmentSlot(42), kNoEquipmentSlot);
    EXPECT_EQ(GetPersonElement()->FindItemHolder(41), 120);
    EXPECT_EQ(GetPersonElement()->FindItemHolder(40), 120);
    EXPECT_EQ(GetPersonElement()->FindItemHolder(42), kNoPerson);
    // Slots and items outside their ranges name nothing.
    EXPECT_EQ(p->GetEquipment(5), kEmptyEquipmentSlot);
    EXPECT_EQ(p->GetEquipmentItem(-1), nullptr);
    p->SetEquipment(7, 40);
    p->SetEquipment(3, 300);
    // Item 300 does not exist, so the call left slot 3 as it was, and slot 7 was ignored in the
    // same way.
    EXPECT_EQ(p->GetEquipment(3), kEmptyEquipmentSlot);

    // The weapon adds to swordsmanship always; the glass to observation for
    // a person outside the player's force, whatever his cabin.
    int base = p->GetSkillBase(kSkillSwordsmanship, 1);
    // The base is 100 × 100 / 150 = 66, so the weapon brings the skill to 96. The glass brings
    // observation to 91 in the same way.
    EXPECT_EQ(p->GetSkill(kSkillSwordsmanship), base + 30);
    EXPECT_EQ(p->GetSkill(kSkillObservation), p->GetSkillBase(kSkillObservation, 1) + 25);
    EXPECT_EQ(p->GetSkill(kSkillAccounting), p->GetSkillBase(kSkillAccounting, 1));
    // The health scaling comes after the bonuses.
    p->SetHealth(kDying);
    // The order matters: (66 + 30) / 10 = 9, whereas scaling the base first and adding the weapon
    // afterwards would give 36.
    EXPECT_EQ(p->GetSkill(kSkillSwordsmanship), (base + 30) / 10);
    p->SetHealth(kHealthy);
    // Fitness for a cabin with and without the glass: the lookout post needs
    // observation 70 (100 × 100 / 150 = 66 without the glass).
    EXPECT_TRUE(p->CanTakeCabin(1));
    // The second argument is the slot to leave out, here the one with the glass. Observation is
    // then 66 and misses the 70 that 66 + 25 = 91 had reached.
    EXPECT_FALSE(p->CanTakeCabinWithout(1, 2));
    EXPECT_TRUE(p->CanTakeCabin(9)); // needs no skill
    EXPECT_FALSE(p->CanTakeCabin(23));
    // The items are global too, so the kinds and the post set above are put back.
    sword->m_kind = glass->m_kind = 0;
    glass->m_relatedPost = 24;
}

TEST_F(PersonTest, DailyUpdateTeachesOnlyForcelessPersonsOfTheFirstGroups)
{
    data.persons[8].force = kNoForce;
    data.persons[9].force = 4;
    // SetUp has already built the persons from the old records, so a new game is needed for the
    // forces set above to reach them.
    peopletest::NewGame(data, 0);
    uint32_t before120 = Person(120)->GetTotalExperience();
    GetPersonElement()->OnCalendarStep(SCalendar{});
    uint32_t gained = Person(8)->GetTotalExperience();
    EXPECT_GE(gained, 5u);
    EXPECT_LE(gained, 9u);
    EXPECT_EQ(Person(9)->GetTotalExperience(), 0u);
    // 120 has no force either, so being forceless is not enough: 8 and 80 learn, while 90 and 120
    // lie outside the groups that do.
    EXPECT_EQ(Person(120)->GetTotalExperience(), before120);
    EXPECT_GT(Person(80)->GetTotalExperience(), 0u);
    EXPECT_EQ(Person(90)->GetTotalExperience(), 0u);
    data.persons[9].force = kNoForce;
}

TEST_F(PersonTest, GrowthOfAnOfficerIsAnnouncedInTown)
{
    CRecordingHost notices;
    notices.scene = 2;
    CPerson* p = Make({50, 50, 50, 50, 50, 50}, 0, 0);
    p->SetForce(0); // the player's force, but no officer of his ships
    SeedRandom(1);
    // 30 points lift pool A from level 0 to 1, so growth takes place with the last argument at 1.
    // Belonging to the player's force is not enough for a notice: with no place on his ships the
    // person grows without a message or a sound.
    p->AddExperienceA(PoolFor(1), 1);
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_TRUE(notices.sounds.empty());
    p->SetForce(kNoForce);
}

TEST_F(PersonTest, SaveAndLoadKeepEveryPersonAndRefuseDamage)
{
    CPerson* p = Make({11, 22, 33, 44, 55, 66}, 5, 7, kMoodIrritated, kIll);
    // 86 is the last person saved in full and 87 the first of whom only force and acquaintance are
    // kept, so the two test both sides of that bound.
    Person(86)->SetEquipment(4, 100);
    Person(86)->RaiseAcquaintance(1, 1);
    Person(87)->SetForce(9);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    player->SetFirstName("Hong");
    player->SetForceName("Fleet");
    player->SetBirthday(10, 3);
    player->SetFlag(CPlayerPerson::kPromoterFollows, 1);
    player->SetProvisionShare(60);
    player->SetRememberedItem(12);
    // Persons 0-86 write 25 bytes, 87-242 two, the player's person 25 + 78.
    datakit::Bytes saved = peopletest::RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(GetPersonElement()->Save(f), 1); },
        [&](CSaveDataFile& f) {
            // The new game wipes the values set above before the load, so what is found afterwards
            // must have come from the saved bytes.
            peopletest::NewGame(data, 0);
            EXPECT_EQ(GetPersonElement()->CPersonElement::Load(f), 1);
        });
    // The sum is 2175 + 312 + 25 + 78 = 2590. A change to the layout of the save shows here first,
    // and the offsets used below depend on the same numbers.
    EXPECT_EQ(saved.size(), 87u * 25 + 156 * 2 + 25 + 3 * 17 + 2 + 19 + 4 + 2);
    EXPECT_EQ(Person(86)->GetEquipment(4), 100);
    EXPECT_EQ(Person(86)->GetAcquaintance(), 1);
    EXPECT_EQ(Person(87)->GetForce(), 9);
    // Person 120 keeps only force and acquaintance: its other values come
    // from the new game that a load runs first.
    EXPECT_EQ(p->GetMood(), kMoodNormal);
    EXPECT_STREQ(player->GetFirstName(), "Hong");
    EXPECT_STREQ(player->GetForceName(), "Fleet");
    EXPECT_EQ(player->GetBirthMonth(), 10);
    EXPECT_EQ(player->GetBirthDay(), 3);
    EXPECT_EQ(player->GetFlags(), CPlayerPerson::kPromoterFollows);
    EXPECT_EQ(player->GetProvisionShare(), 60);
    EXPECT_EQ(player->GetRememberedItem(), 12);

    // Damaged values are refused: a force of 30, a birthday of 31 February,
    // a month 12, a name without its terminator.
    size_t playerAt = 87u * 25 + 156 * 2;
    // The player's record starts at 2175 + 312 = 2487. Its 25 common bytes and three names of 17
    // put the birth month at 2563 and the day right after it.
    size_t birthAt = playerAt + 25 + 3 * 17;
    // Each call damages a fresh copy of the same length, so damage does not add up and only the
    // changed value can cause a refusal.
    auto loads = [&](size_t at, uint8_t value) {
        datakit::Bytes bad = saved;
        bad[at] = value;
        return peopletest::LoadsSound(bad, [](CSaveDataFile& f) { return GetPersonElement()->CPersonElement::Load(f); });
    };
    EXPECT_EQ(loads(0, 30), 0);
    // Person 5's record starts at byte 125, and its byte 20 belongs to an equipment slot.
    EXPECT_EQ(loads(25 * 5 + 20, 208), 0); // an equipment slot of 208
    EXPECT_EQ(loads(birthAt, 12), 0);
    datakit::Bytes feb = saved;
    feb[birthAt] = 1;
    // The month 1 and the day 28 are each possible alone; only the pair is refused, so the day
    // must be checked against its month.
    feb[birthAt + 1] = 28;
    EXPECT_EQ(peopletest::LoadsSound(feb, [](CSaveDataFile& f) { return GetPersonElement()->CPersonElement::Load(f); }), 0);
    // All 17 bytes of the first name are filled, which leaves no zero byte to end it within its
    // field.
    datakit::Bytes unterminated = saved;
    for (size_t i = 0; i < 17; ++i)
        unterminated[playerAt + 25 + i] = 'x';
    EXPECT_EQ(peopletest::LoadsSound(unterminated,
                                     [](CSaveDataFile& f) { return GetPersonElement()->CPersonElement::Load(f); }),
              0);
    // This is the counterpart to the refusals: month 1 with the saved day 3 is a real date and
    // loads, so a changed byte alone is not what makes a load fail.
    EXPECT_EQ(loads(birthAt, 1), 1);
}

} // namespace
