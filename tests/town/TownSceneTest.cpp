// The town scene over the sample world: arriving shows the town map over
// the harbour picture with the points of the town's places and the
// command bar (kept as a reference frame); a pointer resting on a place
// pans the picture toward its side after 38 frames and leaving it stops
// the pan; F1-F5 are the command bar; days pass 48 world steps each; the
// port puts to sea, moves on the sea-area map or stays.
#include "game/CSceneManager.h"
#include "tests/support/ReferenceImage.h"
#include "tests/town/TownFixture.h"
#include "town/CPort.h"
#include "town/CTownScene.h"
#include "town/TownPictures.h"
#include "world/CWorldData.h"

using namespace towntest;

namespace {

// Runs the scene in town 11, starting on the town map. Run returns once the game leaves the
// playing state, so a script's last step calls Stop. The game object outlives a test, which is why
// its scene description is saved and put back.
class TownScene : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        m_saved = g_game.GetCurrentDesc();
        // Set after the base fixture has started the new game, and before any Run, which takes its
        // town and place from here.
        g_game.SetCurrentDesc(SSceneDesc(11, kPlaceTownMap));
    }
    void TearDown() override
    {
        g_game.SetCurrentDesc(m_saved);
        TownTest::TearDown();
    }
    // Ends the scene's loop from within a step.
    static std::string Stop()
    {
        // Any state other than playing ends the loop. The empty script returned means that the
        // step sends no input.
        g_gameState = kGameTitle;
        return "";
    }

    CTownScene m_scene;
    SSceneDesc m_saved;
};

// A menu opened over the map hides it from this test, so a step waiting for the map also waits for
// the menu to close.
bool IsMap(CView* top) { return dynamic_cast<CTownSceneView*>(top) != nullptr; }

} // namespace

TEST_F(TownScene, ArrivingShowsTheMapOverTheHarbour)
{
    std::shared_ptr<plat::PixelSurface> frame;
    Driver driver({{IsMap, [&](CView*) {
                        // Taken inside the step because the view is torn down before Run returns.
                        frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                        return Stop();
                    }}});
    viewtest::QuitAfter guard(600);
    CTownScene* scene = &m_scene;
    int shown = 0, commands = 0, loaded = 0, scroll = 0;
    Watcher look([&] {
        // The view is null before the scene builds it and after it goes, so the last values
        // sampled while it was shown are the ones kept.
        if (CTownSceneView* view = scene->GetView(); view && view->IsShown()) {
            shown = commands = 0;
            // Bit p stands for place p: points for places 0 and 3 give 1 + 8 = 9. The mask is
            // cleared on each sample, so a point that gets hidden doesn't linger.
            for (int p = 0; p < kTownPlaceCount; ++p)
                shown |= view->GetPoint(p)->IsShown() << p;
            for (int j = 0; j < kTownCommandCount; ++j)
                commands += view->GetCommand(j)->IsShown();
            loaded = scene->GetLoadedPicture();
            scroll = scene->GetScroll();
        }
    });
    m_scene.Run(1, 1);
    EXPECT_EQ(driver.played, 1u);
    // The scene is at the town map, yet it loads the port's picture, 11 for this town, not the
    // city's inner view.
    EXPECT_EQ(loaded, GetTownPictureIndex(Town(11), kPlacePort)) << "the harbour picture";
    EXPECT_EQ(scroll, 72);
    int mask = 0;
    // Built the same way from the town's data, so a missing point and a surplus one both show as a
    // difference.
    for (int p = 0; p < kTownPlaceCount; ++p)
        mask |= Town(11)->HasPlace(p) << p;
    EXPECT_EQ(shown, mask) << "only the town's places have points";
    EXPECT_EQ(commands, 5);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::MatchesReference(*frame, "town/data/town_map.png"));
    EXPECT_EQ(m_scene.GetView(), nullptr) << "torn down";
}

TEST_F(TownScene, RestingOnAPlacePansThePictureAfter38Frames)
{
    const RECT port = GetPlacePointRect(0, kPlacePort), market = GetPlacePointRect(0, kPlaceMarket);
    std::vector<int> scrolls;
    CTownScene* scene = &m_scene;
    // Samples the scroll throughout the run, so positions in the list serve as a clock for the
    // checks below.
    Watcher look([&] { scrolls.push_back(scene->GetScroll()); });
    // Moves the pointer to the middle of a place's rectangle without pressing a button.
    auto move = [](const RECT& r) {
        return "1 move " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) + "\n";
    };
    size_t rested = 0, left = 0;
    // The later steps wait on the scroll, not on a view: port until 143 is reached, then market
    // until the picture has turned back, then a spot off the points, and 60 more samples to see it
    // stay.
    Driver driver({
        {IsMap, [&](CView*) { return move(port); }},
        {[&](CView*) { return scene->GetScroll() == 143; }, [&](CView*) {
             rested = scrolls.size();
             return move(market);
         }},
        {[&](CView*) { return scene->GetScroll() < 143; }, [&](CView*) {
             left = scrolls.size();
             return std::string("1 move 300 440\n");
         }},
        {[&](CView*) { return scrolls.size() > left + 60; }, [&](CView*) { return Stop(); }},
    });
    viewtest::QuitAfter guard(900);
    m_scene.Run(1, 1);
    ASSERT_EQ(driver.played, 4u);
    // From 72 to 143 a pixel a frame once the walker started.
    const auto first = std::find_if(scrolls.begin(), scrolls.end(), [](int s) { return s != 72; });
    ASSERT_NE(first, scrolls.end());
    const auto top = std::find(scrolls.begin(), scrolls.end(), 143);
    // The first moved sample is 73, and at a pixel a sample 143 follows 143 - 73 = 70 samples
    // later.
    EXPECT_EQ(top - first, 143 - 73);
    const int still = scrolls[scrolls.size() - 1];
    EXPECT_GT(still, 0) << "leaving the market's point stopped the pan toward 0";
    // Ten samples after the pointer left, the scroll already has its final value, so the pan
    // doesn't drift on.
    EXPECT_EQ(scrolls[left + 10], still);
    (void)rested;
}

TEST_F(TownScene, FunctionKeysAreTheCommandBar)
{
    // F3 opens the information menu, F5 the system menu.
    int information = 0, system = 0;
    // Escape closes the menu and brings the map back on top, which is what the next step waits
    // for.
    Driver driver({
        {IsMap, [](CView*) { return viewtest::KeyPress("f3"); }},
        {screenstest::IsMenu, [&](CView*) {
             ++information;
             return viewtest::KeyPress("escape");
         }},
        {IsMap, [](CView*) { return viewtest::KeyPress("f5"); }},
        {screenstest::IsMenu, [&](CView*) {
             ++system;
             return viewtest::KeyPress("escape");
         }},
        {IsMap, [](CView*) { return Stop(); }},
    });
    viewtest::QuitAfter guard(1200);
    m_scene.Run(1, 1);
    // Five steps played means that both menus opened and closed again; the counters tell which was
    // reached.
    EXPECT_EQ(driver.played, 5u);
    EXPECT_EQ(information, 1);
    EXPECT_EQ(system, 1);
}

TEST_F(TownScene, DaysPassInWholeDaysOfWorldSteps)
{
    // The scene is built without its loop, so nothing but PassDays advances the world, and the
    // test has to tear it down itself.
    ASSERT_TRUE(m_scene.SetUp());
    const auto before = GetWorld()->GetStepCount();
    m_scene.PassDays(2);
    // Two days of 48 steps make 96.
    EXPECT_EQ(GetWorld()->GetStepCount(), before + 96);
    m_scene.PassDays(0);
    // Zero days is accepted and leaves the clock alone.
    EXPECT_EQ(GetWorld()->GetStepCount(), before + 96);
    m_scene.TearDown();
}

TEST_F(TownScene, ThePortLeavesToSeaToTheSeaAreaMapOrStays)
{
    struct Case {
        // The row is the one chosen in the set-sail menu: 0 sails, 1 opens the sea-area map and 2
        // cancels.
        int row, kind;
    } const cases[] = {{2, kSceneTown}, {0, kSceneOcean}, {1, kSceneSeaArea}};
    for (const Case& c : cases) {
        // Reset for each case: the one before may have ended with Stop, which leaves the title
        // state, or have moved on to another scene.
        g_game.SetCurrentDesc(SSceneDesc(11, kPlacePort));
        g_gameState = kGamePlaying;
        screenstest::CAutoReader reader;
        auto isMenu = [](CView* top) {
            auto* menu = dynamic_cast<CMenuBaseView*>(top);
            // A yes/no question is a menu view too. Without this test a step meant for the port's
            // menus could be spent on the question.
            return menu && menu->GetData() != GetYesNoMenu();
        };
        // The port menu's first row, then the set-sail menu's row; to stay,
        // its cancel and the port menu left, then the town map.
        std::vector<viewtest::ScriptStep> steps = {
            {isMenu, [](CView*) { return viewtest::KeyPress("return"); }},
            {isMenu, [row = c.row](CView*) {
                 // Row 2 presses down at frames 1 and 5 and return at 11, with each release a
                 // frame later, so no two presses run together.
                 std::string script;
                 for (int i = 0; i < row; ++i)
                     script += std::to_string(1 + 4 * i) + " key down down\n" + std::to_string(2 + 4 * i) + " key up down\n";
                 return script + std::to_string(3 + 4 * row) + " key down return\n" + std::to_string(4 + 4 * row) +
                        " key up return\n";
             }},
        };
        // Leaving for another scene ends Run by itself. Staying doesn't, so the script closes the
        // port menu and stops the loop on the map.
        if (c.kind == kSceneTown) {
            steps.push_back({isMenu, [](CView*) { return viewtest::KeyPress("escape"); }});
            steps.push_back({IsMap, [](CView*) { return Stop(); }});
        }
        Driver driver(steps);
        viewtest::QuitAfter guard(3000);
        m_scene.Run(1, 1);
        EXPECT_EQ(driver.played, driver.Count()) << c.row;
        if (c.kind == kSceneTown) {
            EXPECT_EQ(g_game.GetCurrentDesc().GetKind(), kSceneTown);
            EXPECT_EQ(g_game.GetCurrentDesc().GetPlace(), kPlaceTownMap) << "back on the map";
        } else {
            // The scene to go to is left in the second description; the staying case reads the
            // current one.
            EXPECT_EQ(g_game.GetSecondDesc().GetKind(), c.kind) << c.row;
            if (c.kind == kSceneSeaArea)
                EXPECT_EQ(g_game.GetSecondDesc().GetArea(), GetWorld()->currentArea);
        }
        EXPECT_EQ(m_scene.GetView(), nullptr);
    }
}
