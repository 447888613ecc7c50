// The game's main loop over a headless display: the title menu's rows by
// the collection, the item museum, what each game state leads to after the
// scenes, and a whole run worked by a scripted player from the title through
// a new game, a save, a load from the title and one from the game, to the
// farewell.
#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/CPlainScene.h"
#include "game/CTv4Game.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/WidgetFixture.h"
#include "tests/world/TestWorldHost.h"
#include "tools/datakit/AnimationCompiler.h"
#include "tools/sample/UiPictures.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/Hero.h"
#include "world/save/CSaveDataMenu.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Answers the questions from a list, then yes; records what the player is
// told and asked, the messages of the catalogue by number and count of
// arguments.
struct SPlayerHost : CTestWorldHost {
    SPlayerHost() { otherwise = 1; }
    // Tags carry the argument count, so message 368 with four arguments reads "#368/4". A tag
    // without a slash, such as "#369" in the lists below, cannot come from here: with no arguments
    // this would give "#369/0".
    std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const override
    {
        return "#" + std::to_string(message) + "/" + std::to_string(args.size());
    }
};

const std::map<std::string, datakit::Bytes>& TitlePictures()
{
    // Built on the first call and kept for the rest of the run. The bytes are read into the map
    // before the scratch folder goes out of scope. If writing fails, the map stays empty, and
    // SetUp notices by its count of two.
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteTitlePictures(ctx))
            return out;
        for (const char* name : {"startup.tv4", "Title.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

// The items of the menu on top, as (text, enabled), top to bottom; empty
// when no menu is up.
std::vector<std::pair<std::string, int>> MenuOnTop()
{
    std::vector<std::pair<std::string, int>> items;
    // With no view at all the cast gets a null pointer and yields null, so that case and a top
    // view that is no menu both end in the empty list.
    auto* base = dynamic_cast<CMenuBaseView*>(g_viewManager.GetFirstChild());
    if (!base)
        return items;
    // The walk goes from the last child back to the first, which gives the rows from top to
    // bottom. Children of other kinds, which are not text buttons, fail the cast and are passed
    // over.
    for (CView* v = base->GetLastChild(); v; v = v->GetPrevSibling())
        if (auto* item = dynamic_cast<CSurfaceSpriteStringButton*>(v))
            items.emplace_back(item->GetText(), item->IsEnabled());
    return items;
}

// What the player sees: "title", "system", "slots", "scene" or "".
std::string ScreenOnTop()
{
    CView* top = g_viewManager.GetFirstChild();
    if (auto* base = dynamic_cast<CMenuBaseView*>(top)) {
        // The slot list is a menu view too, so it has to be told apart by its data before the
        // first row's text is looked at.
        if (dynamic_cast<const CSaveDataMenu*>(base->GetData()))
            return "slots";
        std::string first = base->GetData()->GetText(0);
        // The literal is converted because the menu's texts are compared byte by byte in code page
        // 949. The title and the system menu are known by their first row alone, so a new first
        // row in either must be followed here.
        if (first == Cp949("계속"))
            return "title";
        if (first == Cp949("저장한다"))
            return "system";
        // Any other menu. No step of the scripted player waits for this name, so it would hold him
        // up rather than be answered by mistake.
        return "menu";
    }
    // A scene is known by the first child of the shown top view: a button with the system menu's
    // label. A box or a fade on top gives the empty string instead.
    if (top && top->IsShown())
        if (auto* button = dynamic_cast<CSurfaceSpriteStringButton*>(top->GetFirstChild()))
            if (std::string(button->GetText()) == Cp949("시스템"))
                return "scene";
    return "";
}

std::string Keys(std::initializer_list<const char*> keys)
{
    // Each key takes two frames, down on an even one and up on the next. Keys({"down", "return"})
    // presses down at 0, lets it go at 1, presses return at 2 and lets it go at 3, so two keys are
    // never held together.
    std::string script;
    int frame = 0;
    for (const char* key : keys) {
        script += std::to_string(frame++) + " key down " + key + "\n";
        script += std::to_string(frame++) + " key up " + key + "\n";
    }
    return script;
}

// Puts the game on the headless display with the title pictures and the built-in world data. The
// game, the collection and the screen effect are globals, so what a test changes in them lasts
// until SetUp or TearDown sets it back.
class GameFlowTest : public viewtest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // An ASSERT that fails here leaves SetUp at once and skips the test's body, but googletest
        // still calls TearDown, which therefore has to work after a setup that was only half done.
        ASSERT_EQ(TitlePictures().size(), 2u) << "the title pictures could not be made";
        for (const auto& [name, bytes] : TitlePictures())
            m_folder.Write(name, bytes);
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        g_systemData.SetDefaults();
        ASSERT_EQ(g_screenEffect.Load(), 1);
    }
    void TearDown() override
    {
        g_screenEffect.Release();
        // The screens a test hung into the title point at its own functions and must not reach the
        // next test. The default game is started while the world data opener is still installed;
        // the opener goes after it.
        g_game.SetTitleScreens(STitleScreens{});
        g_game.CloseSession();
        g_game.StartNewGame(SGameSeed{});
        SetFixedDataOpener(nullptr);
        WidgetTest::TearDown();
    }

    // The order of these two members matters. The answers are installed first and taken out last;
    // the other way round, they would replace the player's host, and the questions would no longer
    // reach the list.
    CGameAnswers m_answers; // the game's own, then the player's host over them
    SPlayerHost host;
};

TEST_F(GameFlowTest, TheTitleMenuShowsTheExtraModesAfterEndings)
{
    const std::string cont = Cp949("계속"), fresh = Cp949("새로운 게임"), hall = Cp949("뮤직홀"),
                      museum = Cp949("아이템 박물관"), photo = Cp949("사진관"), gallery = Cp949("이벤트 화랑"),
                      bonus = Cp949("보너스"), options = Cp949("옵션"), quit = Cp949("게임 종료");
    // Both masks hold one bit for each hero, 0 to 6. Hero 3's ending, 1 << 3 = 8, brings four
    // extra rows; the bonus row needs a fair-play ending as well, as hero 6's 1 << 6 = 64 in the
    // third case.
    struct Case {
        int endings, fairPlayEndings;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, 0, {cont, fresh, options, quit}},
        {1 << 3, 0, {cont, fresh, hall, museum, photo, gallery, options, quit}},
        {1 << 6, 1 << 6, {cont, fresh, hall, museum, photo, gallery, bonus, options, quit}},
        // Bits above the seven heroes count for nothing.
        {1 << 7, 1 << 7, {cont, fresh, options, quit}},
    };
    for (const Case& c : cases) {
        g_systemData.endingsSeen = uint16_t(c.endings);
        g_systemData.fairPlayEndings = uint16_t(c.fairPlayEndings);
        std::vector<std::string> rows;
        // Notes the rows at the first sight of the menu and then quits. The change of state has to
        // end the menu before the watcher runs again, or the rows would be added twice and the
        // comparison would fail.
        viewtest::Watcher watcher([&] {
            for (auto& [text, enabled] : MenuOnTop())
                rows.push_back(text);
            if (!rows.empty())
                g_gameState = kGameQuit;
        });
        g_gameState = kGameTitle;
        EXPECT_EQ(g_game.RunTitleMenu(), kTitleQuit);
        EXPECT_EQ(rows, c.rows) << "endings " << c.endings << ", fair play " << c.fairPlayEndings;
    }
}

// These are globals because the function given to itemMuseum captures nothing and so cannot reach
// the test's locals.
std::vector<int> g_museumItems;
std::string g_museumTitle;

TEST_F(GameFlowTest, TheItemMuseumWithoutItemsSaysSoAndGreysItsRowOut)
{
    g_systemData.endingsSeen = 1;
    STitleScreens screens;
    screens.itemMuseum = [](const char* title, const int* items, int count) {
        g_museumTitle = title;
        g_museumItems.assign(items, items + count);
    };
    g_game.SetTitleScreens(screens);
    const std::string museum = Cp949("아이템 박물관");
    for (bool withItems : {false, true}) {
        SCOPED_TRACE(withItems ? "with items" : "without items");
        g_systemData.SetDefaults();
        g_systemData.endingsSeen = 1;
        if (withItems) {
            // Obtained in falling order on purpose: the museum is expected to get {5, 100}, by
            // number and not by the order of finding.
            g_systemData.SetItemObtained(100);
            g_systemData.SetItemObtained(5);
        }
        g_museumItems.clear();
        host.shown.clear();
        std::vector<int> museumEnabled;
        int phase = 0, wait = 0;
        viewtest::Watcher watcher([&] {
            auto items = MenuOnTop();
            // After the keys are sent, this waits until the script is used up and then for the
            // fifth call with the menu on top. The wait does not count while input is pending,
            // because the first condition cuts the second off.
            if (items.empty() || (phase == 1 && (plat::headless::GetInput()->GetPendingCount() || ++wait < 5)))
                return;
            // Reached twice in a round, before and after the visit, so museumEnabled holds two
            // values: {1, 0} means the row was open at first and grey once the museum had turned
            // out empty.
            for (auto& [text, enabled] : items)
                if (text == museum)
                    museumEnabled.push_back(enabled);
            // With one ending seen the museum is the fourth row, after continue, new game and
            // music hall, so three downs from the top reach it.
            if (phase++ == 0)
                Script(Keys({"down", "down", "down", "return"}));
            else
                g_gameState = kGameQuit;
        });
        viewtest::QuitAfter guard(600);
        g_gameState = kGameTitle;
        EXPECT_EQ(g_game.RunTitleMenu(), kTitleQuit);
        if (withItems) {
            EXPECT_EQ(g_museumItems, (std::vector<int>{5, 100}));
            EXPECT_EQ(g_museumTitle, Cp949("입수한 아이템"));
            EXPECT_EQ(museumEnabled, (std::vector<int>{1, 1}));
        } else {
            EXPECT_TRUE(g_museumItems.empty());
            EXPECT_EQ(host.shown, (std::vector<std::string>{Cp949("입수한 아이템이 없습니다！")}));
            EXPECT_EQ(museumEnabled, (std::vector<int>{1, 0}));
        }
        // The museum's world is not a game: nothing of it is counted.
        EXPECT_EQ(g_game.GetSaveCounter(), 0);
    }
}

int g_setups = 0;

// Follows a new game from the menu through the setup screen to its first scene. The state of the
// fleet decides that scene: fleet 4 lies in no town, so CreateScenes has to choose the ocean.
TEST_F(GameFlowTest, ANewGameTakesTheConfirmedSeedAndTheFourthHeroBeginsAtSea)
{
    // The first hero choice is cancelled: the menu comes back; the second
    // confirms hero 4.
    STitleScreens screens;
    screens.newGameSetup = [](SGameSeed& seed) {
        // Returning 0 cancels and leaves the seed alone; returning 1 confirms it. The count lives
        // outside the function because it must last from one call to the next.
        if (g_setups++ == 0)
            return 0;
        seed = SGameSeed(4, 0);
        return 1;
    };
    g_game.SetTitleScreens(screens);
    g_setups = 0;
    int menus = 0;
    bool wasUp = false;
    viewtest::Watcher watcher([&] {
        // Pending input counts as "not up", so the menu comes up anew each time a script has been
        // used up. Keys go out on that change alone, and at most twice: once for the cancelled
        // setup and once for the confirmed one.
        bool up = ScreenOnTop() == "title" && !plat::headless::GetInput()->GetPendingCount();
        if (up && !wasUp && menus++ < 2)
            Script(Keys({"down", "return"}));
        wasUp = up;
    });
    viewtest::QuitAfter guard(600);
    g_gameState = kGameTitle;
    EXPECT_EQ(g_game.RunTitle(), kTitleNewGame);
    EXPECT_EQ(g_setups, 2);
    EXPECT_EQ(GetHero(), 4);
    EXPECT_FALSE(g_game.IsFairPlay());
    EXPECT_EQ(GetFleetElement()->GetEncounterSlot(0)->fleet, 4);
    EXPECT_EQ(GetFleetElement()->GetFleet(4)->GetTown(), kNoTown);
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDepartureTime(), kNoDepartureStep);
    ASSERT_EQ(g_game.CreateScenes(), 1);
    EXPECT_EQ(g_game.GetCurrentDesc().kind, kSceneOcean);
}

// A scene that ends the game the way the table says.
int g_endState = kGameTitle;
int g_scenesRun = 0;

// Stands in for a real scene: it shows one frame and then sets the state the test has chosen, so
// the loop around it has to deal with that state at once.
class CEndingScene : public CScene {
public:
    explicit CEndingScene(int kind) : m_kind(kind) {}
    int GetKind() const override { return m_kind; }
    void Run(int, int) override
    {
        ++g_scenesRun;
        g_viewManager.RunFrame();
        g_gameState = g_endState;
    }

private:
    int m_kind;
};

// One object answers for both the sea and the towns, so whichever scene the game picks, it gets an
// ending one. Each call makes a new scene and keeps no pointer to it.
struct SEndingScenes : CGameSea, CGameTown {
    CScene* MakeOceanScene() const override { return new CEndingScene(kSceneOcean); }
    CScene* MakeSeaAreaScene() const override { return new CEndingScene(kSceneSeaArea); }
    CScene* MakeTownScene() const override { return new CEndingScene(kSceneTown); }
    void DrawTownPicture(CSurfaceBase*, int, int, int, int) const override {}
};

TEST_F(GameFlowTest, WhatEachStateLeadsToAfterTheScenes)
{
    // Declared before the two installers, so it outlives them: they put the plain scenes back
    // before this object is destroyed.
    const SEndingScenes scenes;
    testsupport::TInstalled<CGameSea> sea(&InstallGameSea, &scenes);
    testsupport::TInstalled<CGameTown> town(&InstallGameTown, &scenes);
    struct Case {
        const char* what;
        int state, gameOverKind, fairPlay;
        int after;
        std::vector<std::string> told;
        int points; // the collection's after the screens
    };
    // An ending is worth 4 points and a fair-play ending 8. Defeat and endings lead back to the
    // title, while a requested load and quitting must come out of the loop unchanged for the
    // caller to act on.
    const Case cases[] = {
        {"defeat", kGameOver, 0, 0, kGameTitle, {}, 0},
        {"ended by an event", kGameOver, 1, 0, kGameTitle, {"#368/4", "#369", "#370", "#371"}, 0},
        {"an ending", kGameEnding, 0, 0, kGameTitle, {}, 4},
        {"a fair-play ending", kGameEnding, 0, 1, kGameTitle, {}, 8},
        {"quit to the title", kGameTitle, 0, 0, kGameTitle, {}, 0},
        {"a load asked for", kGameLoadRequested, 0, 0, kGameLoadRequested, {}, 0},
        {"the program quits", kGameQuit, 0, 0, kGameQuit, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_systemData.SetDefaults();
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{2, c.fairPlay}), 1);
        g_game.SetGameOverKind(c.gameOverKind);
        ASSERT_EQ(g_game.CreateScenes(), 1);
        g_endState = c.state;
        g_scenesRun = 0;
        // Cleared after the game and its scenes are set up, so the list holds just what the loop
        // tells the player.
        host.shown.clear();
        g_gameState = kGamePlaying;
        g_game.RunInGameLoop(1);
        // Exactly one run shows that the loop left after the state changed and did not start the
        // scene again.
        EXPECT_EQ(g_scenesRun, 1);
        EXPECT_EQ(g_gameState, c.after);
        EXPECT_EQ(host.shown, c.told);
        EXPECT_EQ(g_systemData.GetPoints(), c.points);
        EXPECT_EQ(g_systemData.HasEnding(2), c.state == kGameEnding);
        EXPECT_EQ(g_systemData.HasFairPlayEnding(2), c.state == kGameEnding && c.fairPlay);
        g_game.CloseSession();
        EXPECT_EQ(g_game.GetScene(kSceneOcean), nullptr);
    }
}

TEST_F(GameFlowTest, AnEndingPlaysTheHerosAnimationToItsEndWithoutASkip)
{
    // Only hero 2's ending, entry 12, which lasts 200 frames.
    std::vector<datakit::Bytes> entries(13);
    // Thirteen entries make 12 the last index. Hero 3 has no animation in this archive, and his
    // run is the measure for everything but the animation.
    std::string error;
    ASSERT_TRUE(datakit::CompileAnimation("music 0 play 25\n0..9 wait\nmusic 200 stop 0\n", entries[12], &error))
        << error;
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
    m_folder.Write("EVA.TV4", archive);
    const SEndingScenes scenes;
    testsupport::TInstalled<CGameSea> sea(&InstallGameSea, &scenes);
    testsupport::TInstalled<CGameTown> town(&InstallGameTown, &scenes);
    g_endState = kGameEnding;
    int frames[2];
    for (int hero : {2, 3}) {
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{hero, 0}), 1);
        ASSERT_EQ(g_game.CreateScenes(), 1);
        // Keys held all along do not cut it short.
        Script("5 key down return\n6 key down escape\n");
        g_gameState = kGamePlaying;
        const uint32_t start = plat::GetTicks();
        g_game.RunInGameLoop(1);
        // Turns milliseconds into frames of 33 ms, rounding down: 200 frames are 6600 ms. Hero 2
        // goes to index 0 and hero 3 to index 1.
        frames[hero - 2] = int((plat::GetTicks() - start) / 33);
        // Both keys must be up before the next round, or hero 3's run would begin with them held
        // and the two times could not be compared.
        Script("0 key up return\n0 key up escape\n");
        WaitForInputRelease();
        g_game.CloseSession();
        EXPECT_EQ(g_systemData.HasEnding(hero), 1);
    }
    // The ending's 200 frames beside the fades, the wait and the farewell.
    EXPECT_GE(frames[0] - frames[1], 195);
    // The five frames either way leave room for rounding and small differences between the runs.
    // An animation cut short by the held keys would fall below 195.
    EXPECT_LE(frames[0] - frames[1], 205);
}

// One step of the scripted player: on this screen, these keys.
struct SStep {
    const char* screen;
    std::string keys;
};

TEST_F(GameFlowTest, AWholeRunFromTheTitleToTheFarewell)
{
    const std::string ret = Keys({"return"});
    // The keys count rows from the top. In the system menu row 0 saves, row 1 loads and row 2
    // leads to the title. No ending has been seen, so the title has four rows, and three downs
    // reach the last one, quit.
    const std::vector<SStep> steps = {
        {"title", Keys({"down", "return"})},         // a new game
        {"scene", ret},                              // the system menu
        {"system", ret},                             // save
        {"slots", ret},                              // into slot 0
        {"system", Keys({"down", "down", "return"})}, // back to the title
        {"title", ret},                              // continue
        {"slots", ret},                              // slot 0
        {"scene", ret},
        {"system", Keys({"down", "return"})}, // load, from the game
        {"slots", ret},
        {"scene", ret},
        {"system", Keys({"down", "down", "return"})},
        {"title", Keys({"down", "down", "down", "return"})}, // quit
    };
    size_t next = 0;
    std::string last;
    int stable = 0;
    bool fired = false;
    std::vector<std::string> seen;
    std::shared_ptr<plat::PixelSurface> titleFrame, sceneFrame;
    viewtest::Watcher player([&] {
        std::string screen = ScreenOnTop();
        // A blank screen is not noted in seen, but it still changes last. A screen that came back
        // after a blank would therefore be listed again and answered with the next step.
        if (screen != last) {
            if (!screen.empty())
                seen.push_back(screen);
            last = screen;
            stable = 0;
            fired = false;
        }
        // Counts the calls on the same screen, starting from 1 at the change. Waiting for 3 lets
        // the screen be drawn before it is photographed or worked.
        ++stable;
        // Taken ahead of the keys, which go out in this same call at the earliest, so the picture
        // shows the menu as it opens. Later visits to the title do not replace it.
        if (screen == "title" && stable == 3 && !titleFrame)
            titleFrame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
        if (screen == "scene" && stable == 3 && !sceneFrame)
            sceneFrame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
        // One script for each appearance of a screen, and only on the screen the next step names.
        // On an unexpected screen nothing is sent and next stays put, so the check after the run
        // can name the step that failed.
        if (fired || next >= steps.size() || screen != steps[next].screen || stable < 3 ||
            plat::headless::GetInput()->GetPendingCount())
            return;
        Script(steps[next++].keys);
        fired = true;
    });
    viewtest::QuitAfter guard(4000);
    // A new game is a fair-play game: its save is kept as ordinary data.
    host.answers = {0};
    g_gameState = kGameTitle;
    EXPECT_EQ(g_game.Run(), 0);
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_EQ(next, steps.size()) << "the player got stuck at step " << next;

    // No title between the load asked for in the game and the game loaded.
    EXPECT_EQ(seen, (std::vector<std::string>{"title", "scene", "system", "slots", "system", "title", "slots", "scene",
                                              "system", "slots", "scene", "system", "title"}));
    // Read back from the written save, so the expected question has the wording the game itself
    // forms for slot 0. This must come after the run, when the save exists.
    CSaveDataMenu slots(CSaveDataMenu::kLoadMode);
    slots.Scan();
    const std::string confirm = slots.GetConfirmation(0);
    // The list's single 0 goes to the first question, #337; the other five get yes. The slot's
    // confirmation comes twice, once for the load from the title and once for the load from the
    // game.
    EXPECT_EQ(host.asked, (std::vector<std::string>{"#337", "#340", confirm, confirm, "#341",
                                                    Cp949("게임을 종료해도 좋습니까？")}));
    EXPECT_EQ(host.shown, (std::vector<std::string>{"#336", "#338", "#338"}));
    EXPECT_TRUE(std::filesystem::exists(m_folder.PathOf("SaveDat0.TV4")));
    EXPECT_EQ(g_game.GetScene(kSceneTown), nullptr);

    // An ASSERT, since the next line dereferences the picture, which stays null if the title never
    // held still for three calls.
    ASSERT_TRUE(titleFrame);
    EXPECT_TRUE(testsupport::MatchesReference(*titleFrame, "game/data/title_menu.png"));
    ASSERT_TRUE(sceneFrame);
    // The hero's first scene is the town he starts in, on its plain backdrop.
    uint32_t backdrop = 0;
    // The middle of the 640 × 480 frame, where the plain backdrop shows. The expected colour goes
    // through the display's own pixel conversion before it is compared.
    sceneFrame->GetPixel(320, 240, &backdrop);
    EXPECT_EQ(backdrop, displaytest::Pixel(MakeColourRef(96, 84, 72)));
}

} // namespace
