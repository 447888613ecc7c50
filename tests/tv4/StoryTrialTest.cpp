// The first hero's story from the sample event file on a new game of his,
// through the program's own installed services: the trial in its port with
// the script's menu answered "도전하겠습니다．", the sliding coins started by
// the script and played on the game's buttons, and the script's branch for
// the result; and the whole story from the opening through the bar's lead
// and the trial to the ending.
#include "game/CEventData.h"
#include "minigames/CAcrossGameView.h"
#include "minigames/CCatchGameView.h"
#include "minigames/CChurchGameView.h"
#include "minigames/CMiniGameView.h"
#include "minigames/CStoneWallGameView.h"
#include "minigames/CWaterGameView.h"
#include "tools/datakit/EventFileCompiler.h"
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
    }
    void TearDown() override
    {
        g_event.Reset();
        ClearEventFileVersions();
        MiniGameTest::TearDown();
    }
    // A script's menu answered by its first item.
    static SMove FirstItem()
    {
        return On<CMenuBaseView>([](CMenuBaseView&) { return true; }, [](CMenuBaseView&) {
            std::string error;
            EXPECT_TRUE(plat::headless::GetInput()->LoadScript("1 key down return\n2 key up return\n", &error));
        });
    }
    // The events of the request with the moves played on what they open,
    // every message closed; the scene they leave.
    static SSceneDesc Raise(const SEventRequest& request, const SSceneDesc& scene, std::vector<SMove> moves)
    {
        Player player(moves);
        const SSceneDesc left = g_event.RunEventsForScene(request, scene);
        EXPECT_TRUE(player.AllPlayed());
        return left;
    }
    static SSceneDesc ArriveIn(int town, std::vector<SMove> moves)
    {
        SEventRequest request;
        request.SetPlace(town, kTriggerArrival);
        return Raise(request, SSceneDesc(town, kPlaceTownMap), std::move(moves));
    }
    // The trial's arrival, with the moves played on the game once its menu
    // is answered; whether a game was played (it leaves counter 3).
    bool Arrive(std::vector<SMove> moves)
    {
        moves.insert(moves.begin(), FirstItem());
        g_event.SetCounter(3, kUntouched);
        ArriveIn(kTrialTown, std::move(moves));
        return g_event.GetCounter(3) != kUntouched;
    }
    static std::vector<SMove> Won()
    {
        return coinplay::Play(coinplay::Search([](const CCoinRow& r) { return r.IsSolved() != 0; }));
    }
};

TEST_F(StoryTrial, AWonGamePassesTheTrialAndALostOneLeavesItToTryAgain)
{
    g_eventFlags.Set(0, true); // the opening seen
    g_eventFlags.Set(1, true); // the lead taken up
    // Given up at once: the script's branch for a lost game.
    ASSERT_TRUE(Arrive({On<CCoinGameView>([](CCoinGameView& g) { return g.IsPlaying(); },
                                          [](CCoinGameView& g) { minitest::Press(g, CCoinGameView::kGiveUpKey); })}));
    EXPECT_FALSE(g_eventFlags.Test(kTrialPassed));
    EXPECT_EQ(Counter3(), 0);
    EXPECT_EQ(g_gameState, kGamePlaying);

    // The next arrival offers it again; won in five slides this time.
    ASSERT_TRUE(Arrive(Won()));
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

// From the new game to the ending: the opening on the home port's town
// map, whose menu goes to the bar; the bar's lead taken up; nothing yet at
// the ending's port; the trial won; then the ending's port ends the game.
TEST_F(StoryTrial, TheStoryRunsFromTheOpeningThroughTheLeadAndTheTrialToTheEnding)
{
    constexpr int kHome = 11, kEndTown = 42;
    SEventRequest request;
    request.SetPlace(kHome, kTriggerTownMap);
    const SSceneDesc bar = Raise(request, SSceneDesc(kHome, kPlaceTownMap), {FirstItem()});
    EXPECT_TRUE(g_eventFlags.Test(0));
    EXPECT_EQ(bar.GetKind(), kSceneTown);
    EXPECT_EQ(bar.GetPlace(), kPlaceBar);

    request.SetFacility(kHome, kPlaceBar);
    Raise(request, bar, {FirstItem()});
    EXPECT_TRUE(g_eventFlags.Test(1));

    ArriveIn(kEndTown, {});
    EXPECT_EQ(g_gameState, kGamePlaying);
    ASSERT_TRUE(Arrive(Won()));
    EXPECT_TRUE(g_eventFlags.Test(kTrialPassed));

    ArriveIn(kEndTown, {});
    EXPECT_EQ(g_gameState, kGameEnding);
}

// The script's game number starts that game of the installed ones (the
// player quits it at once: no win, and the script ends with the program).
TEST_F(StoryTrial, EachGameNumberOfAScriptStartsItsOwnGame)
{
    const struct {
        int game;
        std::function<bool(CView*)> is;
    } games[] = {
        {0, [](CView* v) { return dynamic_cast<CCoinGameView*>(v) != nullptr; }},
        {2, [](CView* v) { return dynamic_cast<CAcrossGameView*>(v) != nullptr; }},
        {3, [](CView* v) { return dynamic_cast<CWaterGameView*>(v) != nullptr; }},
        {4, [](CView* v) { return dynamic_cast<CCatchGameView*>(v) != nullptr; }},
        {5, [](CView* v) { return dynamic_cast<CChurchGameView*>(v) != nullptr; }},
        {6, [](CView* v) { return dynamic_cast<CStoneWallGameView*>(v) != nullptr; }},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        datakit::Bytes bytes;
        std::string error;
        ASSERT_TRUE(datakit::CompileEventFile("trigger arrive\n place 255 town\n high 1\n low 1\nexec 1 script 0\n"
                                              "script 0\n minigame " + std::to_string(g.game) +
                                                  "\n applyword set 9\n end\n",
                                              bytes, &error))
            << error;
        ASSERT_EQ(g_event.LoadEventBlock(std::move(bytes), &error), CEventData::kLoaded) << error;
        g_gameState = kGamePlaying;
        int right = 0;
        ArriveIn(3, {SMove{[](CView* v) { return dynamic_cast<CMiniGameView*>(v) != nullptr; },
                           [&](CView* v) {
                               right = g.is(v);
                               g_gameState = kGameQuit;
                           }}});
        EXPECT_TRUE(right);
        EXPECT_FALSE(g_eventFlags.Test(9));
    }
    g_gameState = kGamePlaying;
}

} // namespace
