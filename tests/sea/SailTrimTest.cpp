// The automatic trimming of the player's sails.
#include "sea/SailTrim.h"
#include "world/CFleetElement.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"

#include <gtest/gtest.h>

namespace {

// Sets the sail for pairs of heading and wind and reads back the stored angle, a byte relative to
// the heading.
TEST(SailTrimTest, TheSailsTurnHalfwayToTheWindTheShorterWay)
{
    g_world.InitNewGame(SGameSeed{});
    // Heading 0, wind 129: the shorter way is -127, half of it -63, stored as 193.
    const struct {
        int heading, wind, angle;
    } cases[] = {
        {0, 0, 0},      {0, 100, 50},   {0, 101, 50},  {0, 128, 63}, // dead astern: the sail's limit
        {0, 129, 193},  {250, 5, 5},    {10, 250, 248}, {200, 100, 206},
    };
    for (const auto& c : cases) {
        SetSailAngleHalfway(SAngle(c.heading), SAngle(c.wind));
        EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetSailAngleRef(), c.angle) << c.heading << " " << c.wind;
    }
}

} // namespace
