// The ocean scene's services through the game's own: the meeting's and the
// find's events run by the event system with their kinds, and the scene
// they leave goes to the game object (a battle at once, another kind of
// scene waiting for the commit).
#include "sea/COceanLifeServices.h"
#include "tests/game/NewGameFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The screen's half answers nothing here.
class CServicesOnly : public COceanLifeServices {
public:
    const COceanMapData& GetMapGrid() const override { std::abort(); }
    int IsInBattle() const override { return 0; }
    void RestartIncidentSoundAndMusic() override {}
    void Redraw() override {}
    void BeginAurora() override {}
    void ShowSearchCircle(int, int) override {}
    void ShowSearchPicture(int) override {}
    void SetWake(int, const SWorldPos&) override {}
    void MoveInBattle(CMobileShip&, SAngle) override {}
    int StartBattle(int, int, const SBattleMessage*) override { return 0; }
};

class OceanLifeServicesTest : public gametest::NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
        g_game.ChooseFirstScene();
        g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
        ASSERT_EQ(g_game.ChangeScene(SSceneDesc::Sailing(0)), 0);
    }

    CServicesOnly services;
};

TEST_F(OceanLifeServicesTest, TheEventsRunWithTheirKindsAndTheirSceneGoesToTheGame)
{
    // Nothing decided: no battle, the game sails on.
    EXPECT_EQ(services.RunMeetingEvents(12), kNoFleet);
    ASSERT_EQ(events.requests.size(), 1u);
    EXPECT_EQ(events.requests[0].kind, kTriggerEncounter);
    EXPECT_EQ(events.requests[0].subject, 12);
    EXPECT_FALSE(g_game.GetCurrentDesc().IsBattle());
    // A battle the events start is the game's at once.
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc::Battle(12); };
    EXPECT_EQ(services.RunMeetingEvents(12), 12);
    EXPECT_TRUE(g_game.GetCurrentDesc().IsBattle());
    // A find that sends the fleet into a port: the town waits for the
    // scene's end.
    g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
    events.requests.clear();
    events.rewrite = [](const SEventRequest&, const SSceneDesc&) { return SSceneDesc(20, 13); };
    services.RunFoundEvents(40);
    ASSERT_FALSE(events.requests.empty());
    EXPECT_EQ(events.requests[0].kind, kTriggerFound);
    EXPECT_EQ(events.requests[0].subject, 40);
    EXPECT_EQ(g_game.GetSecondDesc().GetTown(), 20);
}

} // namespace
