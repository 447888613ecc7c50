// The game's own answers to the world, through the host the program
// installs: the scene kind follows the running scene, a rising text starts
// above the scene's centre, the game-over kind, the event run and the event
// system reach the game, and so the rules that ask them work in a game: an
// officer's growth is told, the wind drifts and gusts only while sailing.
#include "game/CEvent.h"
#include "game/CGameWorldHost.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/Installed.h"
#include "tests/ui/WidgetFixture.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/SoundWriter.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/ObjectHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The game's host with the messages kept instead of shown.
struct SKeptMessages : CGameWorldHost {
    // The arguments are ignored and the number itself becomes the text, so a test can tell which
    // message was raised without its wording: message 361 reads "361".
    std::string FormatMessage(int message, std::initializer_list<SMessageArg>) const override
    {
        return std::to_string(message);
    }
    void ShowMessage(const char* text) const override { shown.push_back(text); }
    // Mutable because ShowMessage is const in the host's interface; each text is copied into a
    // string, so it outlives the caller's buffer.
    mutable std::vector<std::string> shown;
};

class GameWorldHostTest : public viewtest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        std::vector<datakit::Bytes> effects;
        // Four mono effects of 441 samples at 44100 Hz, 10 ms each, with the constant levels 100,
        // 200, 300 and 400.
        for (int i = 0; i < 4; ++i)
            effects.push_back(datakit::BuildWav(std::vector<int16_t>(441, int16_t(100 * (i + 1))), 1, 44100));
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(effects, {}, archive));
        m_folder.Write("SE.tv4", archive);
        ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);
        ASSERT_EQ(g_screenEffect.Load(), 1);
        // Installed before the new game is started, and taken away in TearDown only after the last
        // StartNewGame there.
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0}), 1);
        ASSERT_EQ(g_game.CreateScenes(), 1);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the scenes go while the screen effect and the
        // sound manager still exist.
        g_game.DestroyScenes();
        g_gameState = kGameTitle;
        g_game.StartNewGame(SGameSeed{});
        SetFixedDataOpener(nullptr);
        g_screenEffect.Release();
        g_soundManager.Terminate();
        WidgetTest::TearDown();
    }
    // Makes the scene of the descriptor the running one (it returns at once,
    // the game not playing).
    static void Run(const SSceneDesc& desc)
    {
        g_game.SetCurrentDesc(desc);
        g_gameState = kGameTitle;
        // The state must be the title during this call, or the scene's own loop would start;
        // playing is set only afterwards, so that the checks see a game in play with this scene
        // current.
        g_game.RunCurrentScene(0);
        g_gameState = kGamePlaying;
    }

    CGameAnswers m_answers;
};

// Records whether the world saw an event run going on.
struct SWatchingEvents : CSceneEventHandler {
    SSceneDesc Run(const SEventRequest&, const SSceneDesc& scene) override
    {
        runningInside = GetWorldHost().IsEventScriptRunning();
        return scene;
    }
    // Stays -1 if the handler is never called, which a plain 0 could not be told from.
    int runningInside = -1;
};

} // namespace

TEST_F(GameWorldHostTest, TheSceneKindFollowsTheRunningScene)
{
    // One reference serves all the cases, so each answer has to be worked out at the call and not
    // kept from an earlier scene.
    const CWorldHost& host = GetWorldHost();
    const struct {
        SSceneDesc desc;
        int kind;
    } cases[] = {
        {SSceneDesc(3, 13), 2},
        {SSceneDesc::Sailing(0), 0},
        {SSceneDesc::SeaArea(2), 1},
    };
    for (const auto& c : cases) {
        Run(c.desc);
        EXPECT_EQ(host.GetSceneKind(), c.kind);
    }
    // TearDown destroys the scenes once more, so a second call with none left has to be harmless.
    g_game.DestroyScenes();
    EXPECT_EQ(host.GetSceneKind(), CWorldHost::kNoScene);
}

TEST_F(GameWorldHostTest, ARisingTextStartsAboveTheScenesCentre)
{
    Run(SSceneDesc::Sailing(0));
    GetWorldHost().ShowRisingText("A");
    CSmokeSprite* sprite = g_screenEffect.GetSmokeManager().GetSprite(0);
    ASSERT_TRUE(sprite && sprite->IsShown());
    // The centre of the 640 by 480 screen is 320, 240, so the sprite's corner is expected at 268,
    // 228.
    EXPECT_EQ(sprite->GetDestRect().left, 320 - 52);
    EXPECT_EQ(sprite->GetDestRect().top, 240 - 12);
    EXPECT_EQ(sprite->GetRise(), 48);
    EXPECT_EQ(sprite->GetOrder(), 301u);
}

TEST_F(GameWorldHostTest, TheGameOverKindTheEventRunAndTheEventSystemAreTheGames)
{
    const CWorldHost& host = GetWorldHost();
    host.SetGameOverKind(1);
    EXPECT_EQ(g_game.GetGameOverKind(), 1);
    // Going back to 0 shows that the value can be lowered too, and leaves no game-over kind behind
    // for the next test.
    host.SetGameOverKind(0);
    EXPECT_EQ(g_game.GetGameOverKind(), 0);

    SWatchingEvents events;
    g_event.SetHandler(&events);
    g_gameState = kGamePlaying;
    EXPECT_EQ(host.IsEventScriptRunning(), 0);
    g_event.RunEventsForScene(SEventRequest{}, SSceneDesc::Sailing(0));
    // The handler lives on this test's stack, so it is taken out before the function can return.
    g_event.SetHandler(nullptr);
    EXPECT_EQ(events.runningInside, 1);
    EXPECT_EQ(host.IsEventScriptRunning(), 0);

    // Compares addresses: the handle must lead to the global event system itself, not to an equal
    // object.
    EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(kClassEvent, 0)), &g_event);
    host.SetEventFlag(77, true);
    EXPECT_TRUE(g_eventFlags.Test(77));
    host.SetEventFlag(77, false);
}

TEST_F(GameWorldHostTest, AnOfficersGrowthIsToldInTownAndRisesAtSeaButNotInBattle)
{
    SKeptMessages kept;
    // Declared after the messages it points to, so it is destroyed before them and the host never
    // outlives its use.
    testsupport::TInstalled<CWorldHost> installed(&InstallWorldHost, &kept);
    CSmokeSprite* sprite = g_screenEffect.GetSmokeManager().GetSprite(0);
    ASSERT_TRUE(sprite);
    // The protagonist, in his cabin of the flagship, rises a level in a
    // fresh game.
    auto grow = [&](const SSceneDesc& scene, int battleFleet) {
        // A new game for each case takes back the experience of the case before. A failed ASSERT
        // here leaves only the lambda, not the whole test.
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0}), 1);
        ASSERT_TRUE(IsPlayerShipOfficer(GetHero()));
        Run(scene);
        // Messages, sprite and sounds are cleared after the scene is set and just before the
        // growth, so what is found later comes from the growth alone.
        kept.shown.clear();
        sprite->Hide();
        g_soundManager.StopAllSounds();
        GetMobileShipElement()->battleFleet = uint8_t(battleFleet);
        GetPersonElement()->GetPerson(GetHero())->AddExperience(300000, 0, 1);
        GetMobileShipElement()->battleFleet = kNoFleet;
    };

    grow(SSceneDesc(3, 13), kNoFleet);
    ASSERT_FALSE(kept.shown.empty());
    EXPECT_EQ(kept.shown[0], "361");
    EXPECT_EQ(g_soundManager.GetChannelSound(0), 1);
    EXPECT_FALSE(sprite->IsShown());

    grow(SSceneDesc::Sailing(0), kNoFleet);
    EXPECT_TRUE(kept.shown.empty()) << "at sea the growth only rises";
    EXPECT_TRUE(sprite->IsShown());

    // The scene is the same as in the case before; only the battle fleet differs, so it alone
    // silences the rising text.
    grow(SSceneDesc::Sailing(0), 12);
    EXPECT_TRUE(kept.shown.empty());
    EXPECT_FALSE(sprite->IsShown()) << "in a sea battle nothing is told";
}

TEST_F(GameWorldHostTest, TheWindDriftsAndGustsOnlyWhileTheOceanSceneRuns)
{
    // A windy place for the player's fleet.
    CWorldData* world = GetWorld();
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    int strength = 0;
    // Both loops also stop on the strength, so the fleet is left standing at the first grid point
    // with a wind of 6 or more.
    for (int y = 1000; y < 19000 && strength < 6; y += 800)
        for (int x = 0; x < 40000 && strength < 6; x += 800) {
            fleet->m_position = SWorldPos{x, y};
            world->CClimate::GetWind(fleet->m_position, world->GetCalendar().month, nullptr, &strength);
        }
    // Without a strong wind the zero expected in town would prove nothing.
    ASSERT_GE(strength, 6);

    auto changes = [&] {
        world->windDrift = 10;
        world->gust = 0;
        int moved = 0;
        for (int i = 0; i < 500; ++i) {
            world->OnCalendarStep(world->GetCalendar());
            // Counts the steps after which either value differs from its start, not the changes
            // themselves: a drift that goes to 11 at once and stays there counts 500.
            moved += world->windDrift != 10 || world->gust != 0;
        }
        return moved;
    };
    Run(SSceneDesc(3, 13));
    EXPECT_EQ(changes(), 0) << "in a town";
    // The lambda sets drift and gust afresh, so both scenes start from the same 10 and 0.
    Run(SSceneDesc::Sailing(0));
    EXPECT_GT(changes(), 0) << "sailing";
}
