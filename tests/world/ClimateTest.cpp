// Wind and current from the grids, the wind at the player's fleet, the
// weather and the daily climate.
#include "tests/world/TestWorldHost.h"
#include "world/CFleetElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/SeaArea.h"
#include "world/math/Random.h"
#include "world/tables/ClimateGrids.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

TEST(ClimateTest, PositionsFallIntoClampedCells)
{
    const int32_t columns[][2] = {{0, 0},       {799, 0},   {800, 1},     {39999, 49}, {40000, 49},
                                  {INT_MAX, 49}, {-1, 0},   {-800, 0},    {INT_MIN, 0}, {20000, 25}};
    for (const auto& c : columns)
        EXPECT_EQ(CClimate::GetGridColumn(c[0]), c[1]) << c[0];
    const int32_t rows[][2] = {{0, 0},     {799, 0},    {800, 1},   {19999, 24}, {20000, 24},
                               {INT_MAX, 24}, {-1, 0},  {INT_MIN, 0}, {10000, 12}};
    for (const auto& r : rows)
        EXPECT_EQ(CClimate::GetGridRow(r[0]), r[1]) << r[0];
}

TEST(ClimateTest, GridsGiveDirectionAndStrength)
{
    const CWorldData* w = GetWorld();
    SAngle dir;
    int strength = -1;
    // The first cells: 0x0A3B, 0x0A3E and 0x0A09.
    w->GetWind({0, 0}, 0, &dir, &strength);
    EXPECT_EQ(dir, SAngle(176));
    EXPECT_EQ(strength, 3);
    w->GetWind({799, 799}, 5, &dir, &strength);
    EXPECT_EQ(dir, SAngle(176));
    for (int month : {6, 11, 12, -1}) {
        w->GetWind({0, 0}, month, &dir, &strength);
        EXPECT_EQ(dir, SAngle(224)) << month;
        EXPECT_EQ(strength, 3);
    }
    w->GetCurrent({0, 0}, &dir, &strength);
    EXPECT_EQ(dir, SAngle(144));
    EXPECT_EQ(strength, 0);
    // The far corner and beyond it read the last cell.
    uint16_t last = g_climateGrids[kCurrentGrid][24][49];
    w->GetCurrent({39999, 19999}, &dir, &strength);
    EXPECT_EQ(dir, SAngle((last & 15) * 16));
    EXPECT_EQ(strength, last >> 4 & 15);
    SAngle far;
    int farStrength = -1;
    w->GetCurrent({1000000, 1000000}, &far, &farStrength);
    EXPECT_EQ(far, dir);
    EXPECT_EQ(farStrength, strength);

    // Wind strengths lie in 0-6, currents in 0-7.
    for (int g = 0; g < kClimateGridCount; ++g)
        for (int r = 0; r < kClimateRows; ++r)
            for (int c = 0; c < kClimateColumns; ++c)
                EXPECT_LE(g_climateGrids[g][r][c] >> 4 & 15, g == kCurrentGrid ? 7 : 6) << g << " " << r << " " << c;
}

// The centre of the first cell of a wind grid whose direction and strength
// match, for placing the player's fleet there.
bool FindWindCell(int grid, int direction, int minStrength, int maxStrength, SWorldPos* pos)
{
    for (int r = 0; r < kClimateRows; ++r)
        for (int c = 0; c < kClimateColumns; ++c) {
            uint16_t w = g_climateGrids[grid][r][c];
            int s = w >> 4 & 15;
            if ((direction < 0 || (w & 15) == direction) && s >= minStrength && s <= maxStrength) {
                *pos = {c * 800 + 400, r * 800 + 400};
                return true;
            }
        }
    return false;
}

class PlayerFleetClimateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_hero = 2;
        g_world.InitNewGame(SGameSeed{2, 0});
        SeedRandom(99);
    }
    void TearDown() override
    {
        g_world.InitNewGame(SGameSeed{});
        g_hero = 0;
    }
    CFleet* Fleet() { return GetFleetElement()->GetFleet(2); }
    CWorldData* World() { return GetWorld(); }
    CTestWorldHost m_host; // no scene until a test sails
};

TEST_F(PlayerFleetClimateTest, WindAtTheFleetAddsDriftGustAndThree)
{
    // Direction 240 (15) with drift 20 wraps to 4.
    SWorldPos pos;
    ASSERT_TRUE(FindWindCell(kWindGridFirstHalf, 15, 0, 15, &pos));
    Fleet()->m_position = pos;
    int gridStrength = 0;
    World()->CClimate::GetWind(pos, 0, nullptr, &gridStrength);
    World()->windDrift = 20;
    World()->gust = 1;
    SAngle dir;
    int strength = -1;
    World()->GetWind(&dir, &strength);
    EXPECT_EQ(dir, SAngle(4));
    EXPECT_EQ(strength, gridStrength + 1 + 3);
    World()->gust = 0;
    World()->GetWind(&dir, &strength);
    EXPECT_EQ(strength, gridStrength + 3);
    // Becalmed: no wind, the direction as ever.
    GetFleetElement()->GetPlayerFleetData()->SetIncident(kIncidentBecalmed);
    World()->GetWind(&dir, &strength);
    EXPECT_EQ(dir, SAngle(4));
    EXPECT_EQ(strength, 0);
    // The current is the grid's, unchanged.
    SAngle cur, gridCur;
    int cs = -1, gridCs = -2;
    World()->GetCurrent(&cur, &cs);
    World()->CClimate::GetCurrent(pos, &gridCur, &gridCs);
    EXPECT_EQ(cur, gridCur);
    EXPECT_EQ(cs, gridCs);
}

TEST_F(PlayerFleetClimateTest, WeatherRunsItsCourseUnlessAnIncidentHoldsIt)
{
    World()->stepCount = 1000;
    EXPECT_EQ(World()->SetWeather(3, 100), 100);
    EXPECT_EQ(World()->weather, 3);
    EXPECT_EQ(World()->weatherEnd, 1100u);
    for (int i = 0; i < 50; ++i) {
        int d = World()->SetWeather(1, -1);
        EXPECT_GE(d, 480);
        EXPECT_LE(d, 672);
        EXPECT_EQ(d % 48, 0);
    }

    // Until its end the weather stays; after it a new one of 10 to 14 days.
    World()->SetWeather(7, 100);
    World()->stepCount = 1100;
    World()->OnCalendarStep(World()->GetCalendar());
    EXPECT_EQ(World()->weather, 7);
    World()->stepCount = 1101;
    World()->OnCalendarStep(World()->GetCalendar());
    uint32_t d = World()->weatherEnd - 1101;
    EXPECT_TRUE(d >= 480 && d <= 672 && d % 48 == 0) << d;
    EXPECT_LT(World()->weather, kWeatherKindCount);

    // A storm at sea holds it.
    World()->SetWeather(9, 0);
    GetFleetElement()->GetPlayerFleetData()->SetIncident(2);
    World()->stepCount += 10;
    for (int i = 0; i < 20; ++i)
        World()->OnCalendarStep(World()->GetCalendar());
    EXPECT_EQ(World()->weather, 9);
    // Rain gives way on some day.
    GetFleetElement()->GetPlayerFleetData()->SetIncident(kIncidentRain);
    int days = 0;
    while (World()->weatherEnd < World()->stepCount && days < 200) {
        World()->OnCalendarStep(World()->GetCalendar());
        ++days;
    }
    EXPECT_GT(days, 0);
    EXPECT_LT(days, 200);

    for (int i = 0; i < 2000; ++i) {
        int kind = DrawWeatherKind();
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, kWeatherKindCount);
    }
}

TEST_F(PlayerFleetClimateTest, DriftAndGustMoveOnlyWhileSailing)
{
    SWorldPos windy, calm;
    ASSERT_TRUE(FindWindCell(kWindGridFirstHalf, -1, 5, 6, &windy));
    ASSERT_TRUE(FindWindCell(kWindGridFirstHalf, -1, 0, 0, &calm));
    Fleet()->m_position = windy;
    World()->windDrift = 10;

    // Not at sea: nothing moves.
    for (int i = 0; i < 100; ++i)
        World()->OnCalendarStep(World()->GetCalendar());
    EXPECT_EQ(World()->windDrift, 10);
    EXPECT_EQ(World()->gust, 0);

    m_host.scene = 0; // the ocean scene
    bool moved = false, gusted = false, edge = false;
    for (int i = 0; i < 3000; ++i) {
        World()->OnCalendarStep(World()->GetCalendar());
        ASSERT_LE(World()->windDrift, kMaxWindDrift);
        moved |= World()->windDrift != 10;
        gusted |= World()->gust == 1;
        edge |= World()->windDrift == 0 || World()->windDrift == kMaxWindDrift;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(gusted);
    EXPECT_TRUE(edge);

    // In a calm the drift never moves and the gust never rises.
    Fleet()->m_position = calm;
    World()->windDrift = 7;
    World()->gust = 0;
    for (int i = 0; i < 500; ++i) {
        World()->OnCalendarStep(World()->GetCalendar());
        ASSERT_EQ(World()->windDrift, 7);
        ASSERT_EQ(World()->gust, 0);
    }
}

TEST(SeaAreaTest, OverlapsGoByTheSearchOrder)
{
    const int32_t cases[][3] = {
        {20000, 4000, 0},  // the North Sea lies inside the Mediterranean's band
        {19200, 2720, 0},  // left and top edges belong to the area
        {22880, 3000, 8},  // the right edge does not
        {25000, 9000, 3},  // the Indian Ocean before Africa
        {20000, 9000, 2},
        {34000, 7999, 5},
        {34000, 8000, 4},
        {10000, 8000, 6},
        {0, 0, 8},
        {39999, 19999, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSeaArea({c[0], c[1]}), c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(GetSeaAreaName(7), nullptr);
    EXPECT_STREQ(GetSeaAreaName(0), "\xBA\xCF\xC7\xD8"); // 북해
}

} // namespace
