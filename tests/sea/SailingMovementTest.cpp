// The flagship under way: the integer arithmetic of its speed as worked
// cases, its step on the map, the coast that stops it and the free heading
// it turns to, the automatic route, and the other ships of a battle.
#include "sea/CBattleShipMovement.h"
#include "sea/CFlagshipMovement.h"
#include "tests/sea/SailingTestScene.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorldData.h"
#include "world/math/IntSqrt.h"

#include <algorithm>

namespace {

using sailtest::kLand;
using sailtest::SailingTest;

SSailingForces Plain()
{
    SSailingForces in;
    in.windStrength = 5;
    in.squarePower = 100;
    in.squareBonus = 20;
    in.lateenPower = 40;
    in.lateenBonus = 10;
    in.crew = in.requiredCrew = 10;
    in.fatigue = 60; // too tired for the oars
    in.rowingSpeed = 6;
    return in;
}

TEST(SailingSpeedTest, WorkedCases)
{
    struct Case {
        const char* what;
        void (*change)(SSailingForces&);
        int shown, step, square;
    };
    const Case cases[] = {
        // d = 0: no bonus; f = (256 x 100 + 128 x 40) x 256 x 5 / 131072 = 300.
        {"before the wind", [](SSailingForces& in) {}, 532, 532, 1},
        // Against the wind f < 0: V = 96.
        {"into the wind", [](SSailingForces& in) { in.windDirection = 128; }, 96, 96, 1},
        // 250 and 5 count as d = 245, full bonuses; cos 245 = 247: f = 349.
        {"plain bytes", [](SSailingForces& in) { in.heading = 250; in.windDirection = 5; }, 591, 591, 1},
        // cos 42 = 132: f = (132 x 100 + 5120) x 132 x 5 / 131072 = 92.
        {"sail at 42", [](SSailingForces& in) { in.sailAngle = 42; }, 324, 324, 1},
        // cos 43 = 126: f = 126 x 126 x 40 x 5 / 131072 = 24.
        {"sail at 43", [](SSailingForces& in) { in.sailAngle = 43; }, 256, 256, 0},
        {"sail at -42", [](SSailingForces& in) { in.sailAngle = 214; }, 324, 324, 1},
        // Becalmed at half sail: 48, with the current ahead
        // sqrt(2304 + 100 + 480) = 53, and the oars of a fresh crew.
        {"becalmed", [](SSailingForces& in) {
             in.windStrength = 0; in.halfSail = 1; in.currentStrength = 10; in.fatigue = 10; },
         59, 59, 1},
        {"half crew", [](SSailingForces& in) { in.crew = 5; }, 399, 399, 1},
        {"battle", [](SSailingForces& in) { in.inBattle = 1; }, 538, 179, 1},
        {"swift figurehead", [](SSailingForces& in) { in.swiftFigurehead = 1; }, 585, 585, 1},
        {"both figureheads", [](SSailingForces& in) { in.swiftFigurehead = in.heavyFigurehead = 1; }, 468, 468, 1},
    };
    for (const Case& c : cases) {
        SSailingForces in = Plain();
        c.change(in);
        const SSailingSpeed s = ComputeSailingSpeed(in);
        EXPECT_EQ(s.shown, c.shown) << c.what;
        EXPECT_EQ(s.step, c.step) << c.what;
        EXPECT_EQ(s.squareSails, c.square) << c.what;
    }
}

TEST_F(SailingTest, TheFlagshipStepsAlongItsHeading)
{
    flagship->heading = SAngle(64);
    scene.target = SAngle(64);
    const SWorldPos from{flagship->x, flagship->y};
    CFlagshipMovement(scene).MovePlayerFleet();
    ASSERT_GT(scene.speed, 0);
    const SWorldPos step = GetFineHeadingVector(SAngle(64), scene.speed);
    EXPECT_EQ(flagship->x, from.x + step.x);
    EXPECT_EQ(flagship->y, from.y + step.y);
    EXPECT_EQ(fleet->m_position.x, flagship->x / kFineScale);
    const STrackEntry& newest = GetMobileShipElement()->GetTrack(0)[0];
    EXPECT_EQ(newest.x, flagship->x);
    EXPECT_EQ(newest.heading, SAngle(64));
    EXPECT_EQ(scene.sky, -step.x);
    EXPECT_TRUE(scene.hasWake);
    EXPECT_EQ(scene.wake.x, step.x);
    EXPECT_EQ(scene.wakeShip, 0);
    EXPECT_GT(scene.redraws, 0);
}

TEST_F(SailingTest, TheSquareSailsAreHeardOnceAndTheTrimmedSailsFollowTheWind)
{
    GetFleetElement()->GetPlayerFleetData()->SetSailAngle(SAngle(0));
    flagship->heading = scene.target = SAngle(64);
    CFlagshipMovement(scene).MovePlayerFleet();
    CFlagshipMovement(scene).MovePlayerFleet();
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), 17), 1);
    EXPECT_TRUE(scene.flags & CSailingScene::kSquareSails);
    // Trimmed: the sail halfway to the wind, out of the square regime.
    SAngle wind;
    GetWorld()->GetWind(&wind, nullptr);
    scene.flags = CSailingScene::kAutoTrim | CSailingScene::kSquareSails;
    flagship->heading = scene.target = SAngle(wind.value + 100);
    CFlagshipMovement(scene).MovePlayerFleet();
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef(), uint8_t(-50));
    EXPECT_FALSE(scene.flags & CSailingScene::kSquareSails);
}

TEST_F(SailingTest, AtAnchorNothingMoves)
{
    GetFleetElement()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 1);
    flagship->heading = SAngle(0);
    scene.target = SAngle(100);
    const int32_t x = flagship->x;
    CFlagshipMovement(scene).MovePlayerFleet();
    EXPECT_EQ(flagship->x, x);
    EXPECT_EQ(scene.speed, 0);
    EXPECT_FALSE(scene.hasWake);
    EXPECT_EQ(flagship->heading, SAngle(0)); // no turning either
}

TEST_F(SailingTest, AShipIntoTheCoastStopsAndTheWheelTurnsToTheNearestFreeHeading)
{
    // Land in the whole column east of the fleet's cell.
    const int column = GetMapColumn(20008) + 1;
    for (int r = 0; r < kMapRows; ++r)
        scene.grid.Set(column, r, kLand);
    // At the very edge of the cell: any step with an eastward part lands.
    PlaceFleet(SWorldPos{20008 + 7, 10008});
    flagship->x += kFineScale - 1;
    flagship->heading = SAngle(64);
    scene.target = SAngle(64);
    const SWorldPos from{flagship->x, flagship->y};
    CFlagshipMovement(scene).MovePlayerFleet();
    EXPECT_EQ(flagship->x, from.x);
    EXPECT_EQ(scene.speed, 0);
    EXPECT_FALSE(scene.hasWake);
    // The first free of 65, 63, 66, 62 ...: every nearer one blocked, the
    // turn to starboard tried before the one to port.
    const int found = scene.target.value;
    ASSERT_NE(found, 64);
    const int k = found > 64 ? found - 64 : 64 - found;
    const int length = ComputeSailingSpeed(CFlagshipMovement::ReadForces(*flagship, 0)).step;
    for (int j = 1; j < k; ++j) {
        EXPECT_TRUE(IsFineStepBlocked(scene.grid, from, SAngle(64 + j), length)) << j;
        EXPECT_TRUE(IsFineStepBlocked(scene.grid, from, SAngle(64 - j), length)) << j;
    }
    EXPECT_FALSE(IsFineStepBlocked(scene.grid, from, scene.target, length));
    if (found < 64)
        EXPECT_TRUE(IsFineStepBlocked(scene.grid, from, SAngle(64 + k), length));
    // The ship has begun to turn; while it turns it waits at the coast.
    EXPECT_NE(flagship->heading, SAngle(64));
    int waited = 0;
    while (flagship->heading != scene.target && waited < 64) {
        CFlagshipMovement(scene).MovePlayerFleet();
        if (flagship->heading != scene.target)
            EXPECT_EQ(flagship->x, from.x);
        ++waited;
    }
    EXPECT_EQ(flagship->heading, scene.target);
    CFlagshipMovement(scene).MovePlayerFleet();
    EXPECT_NE(flagship->y, from.y);
}

TEST_F(SailingTest, WithNoFreeHeadingTheLastTriedIsTheCourse)
{
    int found = 1;
    sailtest::CTestGrid& grid = scene.grid;
    const int c = GetMapColumn(20008), r = GetMapRow(10008);
    for (int dc = -3; dc <= 3; ++dc)
        for (int dr = -3; dr <= 3; ++dr)
            if (dc || dr)
                grid.Set(c + dc, r + dr, kLand);
    EXPECT_EQ(FindFreeHeading(grid, SWorldPos{flagship->x, flagship->y}, SAngle(10), 2048, 255, &found), SAngle(138));
    EXPECT_EQ(found, 0);
}

TEST_F(SailingTest, AlongTheRouteTheFlagshipTakesTheFleetsPosition)
{
    g_game.SetCurrentDesc(SSceneDesc::Sailing(1));
    const SWorldPos from{flagship->x, flagship->y};
    fleet->m_position = SWorldPos{20008 + 5, 10008 - 3};
    CFlagshipMovement(scene).FollowRoute();
    EXPECT_EQ(flagship->x, (20008 + 5) * kFineScale);
    EXPECT_EQ(flagship->y, (10008 - 3) * kFineScale);
    EXPECT_EQ(scene.sky, -5 * kFineScale);
    EXPECT_EQ(scene.speed, int(IntSqrt(uint32_t(640 * 640 + 384 * 384), 1)));
    EXPECT_EQ(scene.target, flagship->heading);
    EXPECT_EQ(GetMobileShipElement()->GetTrack(0)[0].y, flagship->y);
    (void)from;
    // A jump beyond the bar's scale shows the bar full.
    fleet->m_position = SWorldPos{20008 + 500, 10008};
    CFlagshipMovement(scene).FollowRoute();
    EXPECT_EQ(scene.speed, 1152);
}

TEST(BattleShipMovementTest, TurningTheShorterWayAndStoppingOnTheHeading)
{
    const struct {
        int heading, wanted, rate, result;
    } cases[] = {{0, 100, 12, 12}, {0, 200, 12, 244}, {0, 128, 4, 4}, {0, 129, 4, 252}, {10, 12, 12, 12}, {250, 5, 2, 252}};
    for (const auto& c : cases)
        EXPECT_EQ(TurnToward(SAngle(c.heading), SAngle(c.wanted), c.rate), SAngle(c.result)) << c.heading << " " << c.wanted;
}

TEST_F(SailingTest, AnotherShipTurnsAsideFromLandOrWaits)
{
    // Mobile ship 5, a copy of the flagship's record, beside the fleet.
    CMobileShip* other = GetMobileShipElement()->GetShip(5);
    other->ship = flagship->ship;
    other->state = CMobileShip::kStateSetUp;
    other->x = flagship->x;
    other->y = flagship->y;
    other->heading = SAngle(64);
    const SWorldPos from{other->x, other->y};
    CBattleShipMovement move(scene);
    // Open sea: it turns toward the wanted heading and moves.
    EXPECT_EQ(move.Move(5, SAngle(64)), 1);
    EXPECT_NE(other->x, from.x);
    EXPECT_TRUE(scene.hasWake);
    // Run aground: it keeps the last heading tried and stays.
    const int c = GetMapColumn(other->x / kFineScale), r = GetMapRow(other->y / kFineScale);
    for (int dc = -3; dc <= 3; ++dc)
        for (int dr = -3; dr <= 3; ++dr)
            scene.grid.Set(c + dc, r + dr, kLand);
    const int32_t x = other->x;
    other->heading = SAngle(64);
    const int rate = GetTurnRate(other->GetSizeClass(), 0);
    EXPECT_EQ(move.Move(5, SAngle(64)), 0);
    EXPECT_EQ(other->x, x);
    EXPECT_FALSE(scene.hasWake);
    EXPECT_EQ(other->heading, SAngle(64 + rate)); // h + 1, h - 1 ... the (2r - 1)th is h + r
    other->Clear();
}

} // namespace
