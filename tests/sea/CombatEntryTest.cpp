// The melee's and the duel's entries as the battle calls them.
#include "sea/CCombatCrew.h"
#include "sea/CCombatSingle.h"
#include "tests/world/SampleWorld.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"

#include <gtest/gtest.h>

namespace {

class CombatEntryTest : public ::testing::Test {
protected:
    // Each test starts from a fresh sample game, and TearDown resets the world so that emptied
    // cabins don't reach later tests.
    void SetUp() override { sampletest::NewQuietSampleGame(0); }
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }
};

TEST_F(CombatEntryTest, TooFewFightersStageNoMelee)
{
    GetFleetElement()->GetPlayerFleetData()->ClearCabins(); // the hero alone
    for (auto run : {&RunCrewMeleeBox, &RunCrewMeleeDeck}) {
        // Starting from 7 shows that the entry itself writes the zeros and the no-officer value,
        // even when no melee is staged.
        SMeleeResult result{7, 7, 7};
        run(result, 30);
        EXPECT_EQ(result.wins, 0);
        EXPECT_EQ(result.losses, 0);
        EXPECT_EQ(result.officer, kNoMeleeOfficer);
    }
}

TEST_F(CombatEntryTest, AMissingFirstPersonCountsAsStanding) { EXPECT_EQ(RunDuel(244, 30), 1); }

} // namespace
