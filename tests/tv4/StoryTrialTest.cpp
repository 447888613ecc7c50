// The first hero's trial in the sample story, from its event file on a new
// game of his and through the program's own installed services: arriving in
// the trial's port with the lead taken up, the script's menu answered
// "도전하겠습니다．", the sliding coins started by the script and played on
// the game's buttons, and the script's branch for the result.
#include "game/CEventData.h"
#include "tests/minigames/CoinGamePlay.h"
#include "tools/sample/EventFiles.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/UiPictures.h"
#include "tools/tv4/GameServices.h"
#include "ui/CMenuBaseView.h"

#include <gtest/gtest.h>

namespace sample {
bool WriteEventPictures(SampleContext& ctx);
}

namespace {

using minitest::On;
using minitest::Player;
using minitest::SMove;

class StoryTrial : public minitest::MiniGameTest {
protected:
    static constexpr int kTrialTown = 30;
    static constexpr int kTrialPassed = 2;
    void SetUp() override
    {
        MiniGameTest::SetUp();
        sample::SampleContext ctx(m_folder.Path());
        ASSERT_TRUE(sample::WriteEventFiles(ctx) && sample::WriteInfobox2(ctx) && sample::WriteEventFrame(ctx) &&
                    sample::WriteEventPictures(ctx) && sample::WriteBustUps(ctx));
        ReadEventFileVersions();
        InstallGameServices();
        StartSampleWorld(0);
        ASSERT_TRUE(g_event.IsLoaded());
        g_eventFlags.Set(0, true);
        g_eventFlags.Set(1, true);
    }
    void TearDown() override
    {
        g_event.Reset();
        ClearEventFileVersions();
        MiniGameTest::TearDown();
    }
    // The arrival, with the moves played on the game once the menu is
    // answered; whether a game was played (it leaves counter 3).
    bool Arrive(std::vector<SMove> moves)
    {
        moves.insert(moves.begin(), On<CMenuBaseView>([](CMenuBaseView&) { return true; }, [](CMenuBaseView&) {
                         std::string error;
                         EXPECT_TRUE(
                             plat::headless::GetInput()->LoadScript("1 key down return\n2 key up return\n", &error));
                     }));
        g_event.SetCounter(3, kUntouched);
        Player player(moves);
        SEventRequest request;
        request.SetPlace(kTrialTown, kTriggerArrival);
        g_event.RunEventsForScene(request, SSceneDesc(kTrialTown, kPlaceTownMap));
        EXPECT_TRUE(player.AllPlayed());
        return g_event.GetCounter(3) != kUntouched;
    }
};

TEST_F(StoryTrial, AWonGamePassesTheTrialAndALostOneLeavesItToTryAgain)
{
    // Given up at once: the script's branch for a lost game.
    ASSERT_TRUE(Arrive({On<CCoinGameView>([](CCoinGameView& g) { return g.IsPlaying(); },
                                          [](CCoinGameView& g) { minitest::Press(g, CCoinGameView::kGiveUpKey); })}));
    EXPECT_FALSE(g_eventFlags.Test(kTrialPassed));
    EXPECT_EQ(Counter3(), 0);
    EXPECT_EQ(g_gameState, kGamePlaying);

    // The next arrival offers it again; won in five slides this time.
    ASSERT_TRUE(Arrive(coinplay::Play(coinplay::Search([](const CCoinRow& r) { return r.IsSolved() != 0; }))));
    EXPECT_TRUE(g_eventFlags.Test(kTrialPassed));
    EXPECT_EQ(Counter3(), 5);

    // Passed, the trial is not offered again.
    g_event.SetCounter(3, kUntouched);
    Player none({});
    SEventRequest request;
    request.SetPlace(kTrialTown, kTriggerArrival);
    g_event.RunEventsForScene(request, SSceneDesc(kTrialTown, kPlaceTownMap));
    EXPECT_EQ(Counter3(), kUntouched);
}

} // namespace
