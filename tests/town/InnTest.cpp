// The inn over the sample world: a night's healing under each rule, the
// month of a battle rumour, one night and a longer stay through the running
// inn with the gold, the calendar and the fleet's rest checked, the night
// refused without gold, and the longer stay broken off by the cancel button.
#include "tests/town/TownFixture.h"
#include "town/CInn.h"
#include "world/CPersonElement.h"
#include "world/CWorldData.h"

#include "engine/Cp949.h"

using namespace towntest;

namespace {

class Inn : public TownPlaceTest {
protected:
    static CPerson* Someone() { return GetPersonElement()->GetPerson(50); }
};

} // namespace

TEST_F(Inn, ANightHealsByTheRuleOfTheStay)
{
    struct Case {
        int health, mood, stay, wantHealth, wantMood;
    } const cases[] = {
        {kTired, kMoodElated, kInnOneNight, kHealthy, kMoodElated},
        {kLightlyWounded, kMoodConfused, kInnLongStay, kHealthy, kMoodIrritated},
        {kHealthy, kMoodConfused, kInnOneNight, kHealthy, kMoodIrritated},
        {kIll, kMoodAtEase, kInnLongStay, kHealthy, kMoodAtEase}, // ill always mends on a longer stay
        {kHealthy, kMoodVigorous, kInnOneNight, kHealthy, kMoodVigorous},
    };
    CPerson* p = Someone();
    for (const Case& c : cases) {
        p->SetHealth(c.health);
        p->SetMood(c.mood);
        RestPerson(p, c.stay);
        EXPECT_EQ(p->GetHealth(), c.wantHealth) << c.health << " " << c.stay;
        EXPECT_EQ(p->GetMood(), c.wantMood) << c.mood << " " << c.stay;
    }
    // Life rises by a twentieth of vitality, never above it.
    const int vitality = p->GetSkillBase(kSkillVitality, 0);
    ASSERT_GE(vitality, 20);
    p->SetLifePoints(1);
    RestPerson(p, kInnOneNight);
    EXPECT_EQ(p->GetLifePoints(), 1 + vitality / 20);
    p->SetLifePoints(vitality - 1);
    RestPerson(p, kInnOneNight);
    EXPECT_EQ(p->GetLifePoints(), vitality);
}

TEST_F(Inn, IllnessAndWoundsMendByChanceOnASingleNight)
{
    CPerson* p = Someone();
    struct Case {
        int from, to;
    } const cases[] = {{kIll, kHealthy}, {kSeriouslyWounded, kLightlyWounded}, {kDying, kSeriouslyWounded}};
    for (const Case& c : cases) {
        int mended = 0;
        for (int i = 0; i < 600; ++i) {
            p->SetHealth(c.from);
            RestPerson(p, kInnOneNight);
            mended += p->GetHealth() == c.to;
            EXPECT_TRUE(p->GetHealth() == c.to || p->GetHealth() == c.from);
        }
        EXPECT_GT(mended, 140) << c.from; // one night in three
        EXPECT_LT(mended, 260) << c.from;
    }
}

TEST(InnRumours, TheMonthOfABattle)
{
    struct Case {
        int month, current;
        const char* text;
    } const cases[] = {
        {4, 4, "이 달"}, {3, 4, "지난 달"}, {11, 0, "지난 달"}, {1, 4, "３개월 전"}, {5, 2, "９개월 전"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetRumourMonthText(c.month, c.current), Cp949(c.text)) << c.month << " " << c.current;
}

TEST_F(Inn, ANightCostsOneGoldADayAndRestsTheFleet)
{
    SetGold(100);
    Fleet()->SetFatigue(50);
    const uint32_t before = Steps();
    screenstest::CAutoReader reader;
    Driver driver({Row(0), Leave()});
    viewtest::QuitAfter guard(3000);
    CInn().Run(nullptr, nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(Steps(), before + 48);
    EXPECT_LE(Fleet()->GetFatigue(), 50 - 4) << "at least four points of rest beside the day in port";
}

TEST_F(Inn, WithoutGoldTheNightIsRefused)
{
    SetGold(0);
    const uint32_t before = Steps();
    screenstest::CAutoReader reader;
    Driver driver({Row(0), Leave()});
    viewtest::QuitAfter guard(3000);
    CInn().Run(nullptr, nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(reader.answered, 0) << "no question without gold";
    EXPECT_EQ(Steps(), before);
}

TEST_F(Inn, ALongerStayPaysEachNight)
{
    struct Case {
        int gold, row, days;
    } const cases[] = {{100, 0, 3}, {3, 0, 3}, {9, 1, 0}}; // 10 days on 9 gold: refused
    for (const Case& c : cases) {
        SetGold(c.gold);
        Fleet()->SetFatigue(80);
        const uint32_t before = Steps();
        screenstest::CAutoReader reader;
        std::vector<viewtest::ScriptStep> steps = {Row(1), Row(c.row)};
        if (c.days == 0)
            steps.push_back(Leave()); // the days menu again, left
        steps.push_back(Leave());
        Driver driver(steps);
        viewtest::QuitAfter guard(6000);
        CInn().Run(nullptr, nullptr);
        EXPECT_EQ(driver.played, driver.Count()) << c.gold;
        EXPECT_EQ(Gold(), c.gold - c.days) << c.gold;
        EXPECT_EQ(Steps(), before + 48u * uint32_t(c.days)) << c.gold;
        if (c.days) {
            EXPECT_LE(Fleet()->GetFatigue(), 80 - 5 * c.days);
        }
    }
}

TEST_F(Inn, TheCancelButtonBreaksOffALongStay)
{
    using screenstest::Answer;
    using screenstest::Read;
    SetGold(100);
    const uint32_t before = Steps();
    // The keeper's word that the stay begins, then the cancel button held:
    // the first day's question declined, the second's taken.
    const viewtest::ScriptStep holdCancel{screenstest::IsClickWait, [](CView*) {
                                              return viewtest::ClickAt(POINT{320, 300}) + "4 key down escape\n";
                                          }};
    const viewtest::ScriptStep no{screenstest::IsMenu, [](CView*) {
                                      return std::string("1 key up escape\n2 key down escape\n3 key up escape\n"
                                                         "5 key down escape\n");
                                  }};
    const viewtest::ScriptStep yes{screenstest::IsMenu, [](CView*) {
                                       return std::string("1 key up escape\n2 key down return\n3 key up return\n");
                                   }};
    Driver driver({Read(), Row(1), Read(), Row(2), Answer(true), holdCancel, no, yes, Leave()});
    viewtest::QuitAfter guard(4000);
    CInn().Run(nullptr, nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    // The declined question lets the stay go on a night or two (as the
    // button is seen again), the second ends it long before thirty.
    const int64_t nights = 100 - Gold();
    EXPECT_GE(nights, 1);
    EXPECT_LE(nights, 3);
    EXPECT_EQ(Steps(), before + 48u * uint32_t(nights));
}
