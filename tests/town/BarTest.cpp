// The bar over the sample world: the guest of standing by the region's
// share and the town's development, the prices of its services, the
// sailors a day brings with and without the house treated, a drink and a
// day's recruiting through the running bar with the gold, the calendar and
// the fleet's crew checked (the sailors hired are placed in the crew
// dialog), and the house treated before it.
#include "screens/CCrewView.h"
#include "tests/town/TownFixture.h"
#include "town/CBar.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"

using namespace towntest;

namespace {

class Bar : public TownPlaceTest {
protected:
    static void SetRegionShare(int share)
    {
        const int region = Town(11)->GetRegion();
        PlayerForce()->AddShare(region, share - PlayerForce()->GetShare(region));
    }
};

} // namespace

TEST_F(Bar, TheGuestOfStandingAndThePrices)
{
    struct Case {
        int share, development, distinguished;
    } const cases[] = {{3000, 3000, 1}, {2999, 3000, 0}, {3000, 2999, 0}, {20000, 9000, 1}};
    for (const Case& c : cases) {
        SetRegionShare(c.share);
        Town(11)->m_levels[0] = uint16_t(c.development);
        EXPECT_EQ(CBar::IsDistinguished(Town(11)), c.distinguished) << c.share << " " << c.development;
    }
    EXPECT_EQ(CBar::GetDrinkPrice(1), 10);
    EXPECT_EQ(CBar::GetDrinkPrice(0), 5);
    Town(11)->m_levels[0] = 2510;
    EXPECT_EQ(CBar::GetTreatCost(Town(11)), 200);
    EXPECT_EQ(CBar::GetRecruitCost(Town(11)), 1002);
}

TEST(BarRecruits, TreatingTheHouseBringsMoreSailorsADay)
{
    struct Case {
        int cost, treated, m, extra, hired;
    } const cases[] = {
        {1000, 0, 0, 0, 20}, {1000, 0, 4, 3, 3 + 21}, {1000, 1, 0, 0, 50}, {1000, 1, 4, 2, 2 + 62}, {500, 0, 0, 4, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBar::GetHired(c.cost, c.treated, c.m, c.extra), c.hired) << c.cost << " " << c.treated << " " << c.m;
}

TEST_F(Bar, ADrinkCostsFiveGoldToAnOrdinaryGuest)
{
    SetRegionShare(0);
    SetGold(100);
    const uint32_t before = Steps();
    screenstest::CAutoReader reader(false); // the resident's drink declined
    Driver driver({Row(0), Leave()});
    viewtest::QuitAfter guard(3000);
    CBar().Run(nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(Gold(), 95);
    EXPECT_EQ(Steps(), before) << "a drink takes no day";
}

TEST_F(Bar, RecruitingPaysADayUntilTheGoldRunsShortOrTheCrewIsFull)
{
    SetRegionShare(0);
    CFleet* fleet = Fleet();
    ASSERT_LT(fleet->GetCrew(), fleet->GetMaxCrew());
    // A day brings at least cost / 50 sailors: enough to fill this fleet.
    ASSERT_GE(fleet->GetCrew() + CBar::GetRecruitCost(Town(11)) / 50, fleet->GetMaxCrew());
    ASSERT_EQ(fleet->GetCrew(), Flagship()->GetCrew()) << "one ship";
    const int cost = CBar::GetRecruitCost(Town(11));
    struct Case {
        int64_t gold;
        int days;
    } const cases[] = {{cost + cost / 2, 1}, {3 * cost, 1}, {cost - 1, 0}}; // gold short, crew full, no gold
    for (const Case& c : cases) {
        SetGold(c.gold);
        const uint32_t before = Steps();
        const int crew = fleet->GetCrew();
        screenstest::CAutoReader reader;
        std::vector<viewtest::ScriptStep> steps{Row(2)};
        if (c.days > 0)
            for (int key : {CCrewView::kFlagshipFirstKey, CCrewView::kOkKey})
                steps.push_back({viewtest::Is<CCrewView>, [key](CView* top) { return viewtest::ClickChild(top, key); }});
        steps.push_back(Leave());
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(4000);
        CBar().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count()) << c.gold;
        EXPECT_EQ(Gold(), c.gold - int64_t(cost) * c.days) << c.gold;
        EXPECT_EQ(Steps(), before + 48u * uint32_t(c.days)) << c.gold;
        EXPECT_EQ(fleet->GetCrew(), c.days > 0 ? fleet->GetMaxCrew() : crew) << "the hired sailors are on board";
        Flagship()->SetCrew(crew);
    }
}

TEST_F(Bar, TreatingTheHousePaysByTheTownsDevelopment)
{
    SetRegionShare(0);
    const int cost = CBar::GetTreatCost(Town(11));
    struct Case {
        int64_t gold, paid;
    } const cases[] = {{int64_t(cost) + 7, cost}, {cost - 1, 0}};
    for (const Case& c : cases) {
        SetGold(c.gold);
        screenstest::CAutoReader reader;
        Driver driver({Row(1), Leave()});
        viewtest::QuitAfter guard(3000);
        CBar().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count()) << c.gold;
        EXPECT_EQ(Gold(), c.gold - c.paid) << c.gold;
    }
}
