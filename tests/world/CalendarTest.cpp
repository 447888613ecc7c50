// The calendar of half-hour steps, the order of the periodic rules in one
// step, and the world's step itself.
#include "tests/world/TestWorldHost.h"
#include "ui/GameState.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/SGameSeed.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CalendarTest, StepCountsGiveTheirDates)
{
    struct Case {
        uint32_t count;
        int year, month, day, step, phase;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, kMonthStart},
        {1, 0, 0, 0, 1, kMonthMiddle},
        {47, 0, 0, 0, 47, kMonthMiddle},
        {48, 0, 0, 1, 0, kMonthMiddle},
        {1487, 0, 0, 30, 47, kMonthEnd},   // step 47 of 31 January
        {1488, 0, 1, 0, 0, kMonthStart},   // 1 February
        {1488 + 28 * 48 - 1, 0, 1, 27, 47, kMonthEnd},
        {1488 + 28 * 48, 0, 2, 0, 0, kMonthStart},
        {334 * 48, 0, 11, 0, 0, kMonthStart},
        {17519, 0, 11, 30, 47, kMonthEnd},
        {17520, 1, 0, 0, 0, kMonthStart},
        {17520 * 3 + 48 * 200 + 13, 3, 6, 19, 13, kMonthMiddle}, // day 200 is 20 July
        {0xFFFFFFFFu, 245146, 6, 14, 15, kMonthMiddle},
    };
    for (const Case& c : cases) {
        SCalendar cal(c.count);
        EXPECT_EQ(cal.count, c.count);
        EXPECT_EQ(cal.year, c.year) << c.count;
        EXPECT_EQ(cal.month, c.month) << c.count;
        EXPECT_EQ(cal.day, c.day) << c.count;
        EXPECT_EQ(cal.step, c.step) << c.count;
        EXPECT_EQ(cal.phase, c.phase) << c.count;
    }
    int days = 0;
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(GetMonthLength(m), lengths[m]);
        EXPECT_EQ(g_dateTables.firstDayOfMonth[m], days);
        days += lengths[m];
    }
    EXPECT_EQ(days, 365);
    EXPECT_EQ(GetMonthLength(-1), 0);
    EXPECT_EQ(GetMonthLength(12), 0);
}

// The element kinds whose rule runs at a count, in order.
std::vector<int> Ticks(uint32_t count)
{
    int kinds[kCalendarTickCount];
    int n = ListCalendarTicks(SCalendar(count), kinds);
    return std::vector<int>(kinds, kinds + n);
}

TEST(CalendarTest, OneStepRunsThePeriodicRulesInTheirOrder)
{
    const int climate = kElementWorldData, fleets = kElementFleets, items = kElementItems,
              persons = kElementPersons, towns = kElementTowns, forces = kElementForces, schemes = kElementSchemes,
              requests = kElementRequests, goods = kElementTradingItems;
    // The first step of February: no goods in fashion.
    EXPECT_EQ(Ticks(1488), (std::vector<int>{climate, fleets, persons, towns, forces, schemes, requests}));
    // 1 January: the goods in fashion too.
    EXPECT_EQ(Ticks(17520), (std::vector<int>{climate, fleets, persons, towns, forces, schemes, requests, goods}));
    EXPECT_EQ(Ticks(0), Ticks(17520));
    // The last step of a month.
    EXPECT_EQ(Ticks(1487), (std::vector<int>{fleets, items, towns}));
    EXPECT_EQ(Ticks(17519), (std::vector<int>{fleets, items, towns}));
    // Any other first step of a day, and every other step.
    EXPECT_EQ(Ticks(48), (std::vector<int>{climate, fleets, persons, towns, schemes}));
    EXPECT_EQ(Ticks(47), (std::vector<int>{fleets}));
    EXPECT_EQ(Ticks(1486), (std::vector<int>{fleets}));

    // Each kind reaches its own part of the world.
    for (int kind = 0; kind <= kElementRequests; ++kind) {
        ASSERT_NE(g_world.GetElement(kind), nullptr) << kind;
        EXPECT_EQ(g_world.GetElement(kind)->GetKind(), kind);
    }
    EXPECT_EQ(g_world.GetElement(-1), nullptr);
    EXPECT_EQ(g_world.GetElement(15), nullptr);
}

// A host whose scene question ends the game, as a rule of the step may.
struct SEndingHost : CTestWorldHost {
    int GetSceneKind() const override
    {
        g_gameState = kGameOver;
        return kNoScene;
    }
};

TEST(CalendarTest, StepAdvancesOnlyWhilePlaying)
{
    CTestWorldHost host;
    g_world.InitNewGame(SGameSeed{});
    g_gameState = kGameTitle;
    EXPECT_EQ(StepWorld(), 0);
    EXPECT_EQ(GetWorld()->GetStepCount(), 0u);

    g_gameState = kGamePlaying;
    g_world.RunFirstStep();
    EXPECT_EQ(GetWorld()->GetStepCount(), 0u);
    EXPECT_EQ(g_calendar.phase, kMonthStart);
    for (int i = 0; i < 47; ++i)
        ASSERT_EQ(StepWorld(), 1);
    EXPECT_EQ(g_calendar.count, 47u);
    g_world.RunFirstStep(); // only at count 0
    EXPECT_EQ(GetWorld()->GetStepCount(), 47u);

    // The daily climate of the next step ends the game: the step is made but
    // reports the end.
    {
        SEndingHost host;
        EXPECT_EQ(StepWorld(), 0);
        EXPECT_EQ(GetWorld()->GetStepCount(), 48u);
        EXPECT_EQ(StepWorld(), 0);
        EXPECT_EQ(GetWorld()->GetStepCount(), 48u);
    }

    int month = -1, day = -1, step = -1;
    GetWorld()->GetDate(&month, &day, &step);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(step, 0);
    g_gameState = kGameTitle;
    g_world.InitNewGame(SGameSeed{});
}

} // namespace
