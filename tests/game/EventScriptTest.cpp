// The event scripts on the event screen: every command steps over its own
// length, the result register, the jumps, the ends and the next script
// numbers, the system commands, damaged scripts that end rather than read
// past their bytes, the screen's parts, and a sample story's opening from a
// new game kept through a save and a load. Scripts are compiled from text
// as the event files are; forms the compiler has no word for are written
// raw.
#include "engine/CDisplayManager.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "game/SEventScript.h"
#include "tests/game/EventWorldFixture.h"
#include "tests/game/ScriptedMiniGames.h"
#include "tests/ui/ViewFixture.h"
#include "tools/datakit/EventFileCompiler.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/UiPictures.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"

#include "platform/headless/Headless.h"

#include <string>
#include <vector>

namespace sample {
bool WriteEventFiles(SampleContext& ctx);
bool WriteEventPictures(SampleContext& ctx);
} // namespace sample

namespace {

// The flag the sentinel after a command sets.
constexpr int kSentinel = 200;


class EventScriptTest : public eventtest::TEventWorldTest<viewtest::ViewTest> {
protected:
    void SetUp() override
    {
        TEventWorldTest::SetUp();
        sample::SampleContext ctx(folder.Path());
        ASSERT_TRUE(sample::WriteMainbox(ctx) && sample::WriteInfobox2(ctx) && sample::WriteEventFrame(ctx) &&
                    sample::WriteEventPictures(ctx) && sample::WriteBustUps(ctx));
        g_eventFlags.Set(7, true);
        SetUpGames();
    }
    void TearDown() override
    {
        Script("");
        g_event.Reset();
        TEventWorldTest::TearDown();
    }
    void Load(const std::string& source)
    {
        datakit::Bytes bytes;
        std::string error;
        ASSERT_TRUE(datakit::CompileEventFile(source, bytes, &error)) << error << "\n" << source;
        ASSERT_EQ(g_event.LoadEventBlock(std::move(bytes), &error), CEventData::kLoaded) << error;
    }
    // One record for any arrival running script 1 (script 2 when its
    // conditions fail), with the commands given.
    void LoadScript(const std::string& commands, const std::string& extra = "")
    {
        Load("trigger arrive\n place 255 town\n high 1\n low 2\n" + extra +
             "\nexec 1 script 0\nexec 2 script 0\n"
             "condition 0 flag 7\nupdate 0 set 7\n"
             "message 0 box 0 0 \"표의 글\"\n"
             "script 0\n" +
             commands + "\n applyword set " + std::to_string(kSentinel) + "\n end\n");
    }
    // An arrival in Lisbon; the return keys and clicks the messages ask for
    // wait in the input from frame 5 on.
    SSceneDesc Arrive(int presses = 6)
    {
        std::string input = "0 move 320 200\n";
        for (int i = 0; i < presses; ++i) {
            const int f = 5 + 20 * i;
            input += std::to_string(f) + " key down return\n" + std::to_string(f + 1) + " key up return\n";
        }
        Script(input);
        SEventRequest request;
        request.SetPlace(3, kTriggerArrival);
        return g_event.RunEventsForScene(request, SSceneDesc(3, 0));
    }
    static uint32_t State() { return g_event.GetTriggerInList(kTriggerArrival, 0).GetState(); }
    // A script archive of the hero (0) with the entries' bytes after their
    // eight unread ones.
    void WriteArchive(const std::vector<datakit::Bytes>& scripts)
    {
        std::vector<datakit::Bytes> entries;
        for (const datakit::Bytes& s : scripts) {
            datakit::Bytes e(8, 0);
            e.insert(e.end(), s.begin(), s.end());
            entries.push_back(e);
        }
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
        folder.Write("sc0.tv4", archive);
    }

    // The games played, each won unless `won` is 0.
    void SetUpGames()
    {
        games.play = [this](int game) {
            played.push_back(game);
            return won;
        };
    }
    SScriptedMiniGames games;
    std::vector<int> played;
    int won = 1;
    testsupport::TInstalled<CGameMiniGames> installedGames{&InstallGameMiniGames, &games};
};

TEST_F(EventScriptTest, EveryCommandStepsOverItsOwnLength)
{
    // Each command is followed by the sentinel: it is set only when the
    // command's length was read right.
    const char* const cases[] = {
        // flow: a wait, sub-operations that do nothing, class 7
        "wait 1", "raw 0x0900", "raw 0xE000", "raw 0xFFFF",
        // choices and the click
        "choose \"예\" \"아니오\"", "choose #0 \"둘\" \"셋째 항목\"", "click", "raw 0x2700",
        // messages: inline in each form, from the table, a crew post's
        // variants all from the table
        "say box 0 0 \"상자\"", "say caption 0 0 \"자막의 글\"", "say person 0 1 \"내 말%d이다\"", "say post 1 2 \"네\"",
        "say silent 0 0 \"\"", "msg 0", "msg 999",
        "raw 0x4100 0xFF80 0 0 0 0 0 0 0 0 0 0x0100",
        // fades, a fill, the backgrounds, stills, an animation, a sweep,
        // the info box, sub-operations that do nothing
        "fadeout black 1\n fadein black 1", "fadeout white 4\n fadein white 5", "raw 0x45FF 0x2010 0x0080",
        "background event 3", "background town 3 4", "background site 0", "raw 0x4600 0xC000",
        "background event 900", "clearstills", "raw 0x4803 0xA100", "raw 0x4800 0x0300 100 120", "anim 200",
        "raw 0x4A50 0x0020 0x0003", "infobox show", "infobox draw", "infobox hide", "raw 0x4B03", "raw 0x4C00",
        "raw 0x4200",
        // sound
        "music 3", "stopmusic 10", "sound 5", "stopsound 5", "sound 60\n stopsound 60", "scenemusic", "raw 0x6500",
        // tests and updates, from the tables and inline
        "test 0", "test 900", "testword flag 7", "occurred 0", "raw 0x8200", "apply 0", "apply 900",
        "applyword set 9", "raw 0xA100",
        // system: a game past the seven, a facility, fleets, sub-operations
        // that do nothing
        "minigame 9", "gototown 4", "gototown 12", "movefleet 20 11", "movefleet 250 11", "movefleet 20 120",
        "contact 250", "eventfleet 5", "raw 0xC000", "raw 0xDF00"};
    for (const char* c : cases) {
        LoadScript(std::string(" ") + c);
        const SSceneDesc left = Arrive();
        EXPECT_EQ(left.eventsRan, 1) << c;
        EXPECT_TRUE(g_eventFlags.Test(kSentinel)) << c;
        EXPECT_EQ(g_gameState, kGamePlaying) << c;
        EXPECT_FALSE(g_event.IsViewOpen()) << c;
        g_eventFlags.Set(kSentinel, false);
    }
    // Of those only the seven mini-games would have played.
    EXPECT_TRUE(played.empty());
}

TEST_F(EventScriptTest, ResultsJumpsAndEnds)
{
    struct SCase {
        std::string commands;
        std::string extra; // parts of the record
        int flag;          // set, or -1 for none
        uint32_t state;    // the record's state word afterwards (occurred aside)
    } cases[] = {
        // The register starts with the match: jump-if-1 right at the start.
        {"jump1 yes\n applyword set 10\n end\nyes:\n applyword set 11", "", 11, 1u << 16 | 2},
        {"jump1 yes\n applyword set 10\n end\nyes:\n applyword set 11", "allof 8", 10, 1u << 16 | 2},
        {"jump0 no\n applyword set 10\n end\nno:\n applyword set 11", "allof 8", 11, 1u << 16 | 2},
        // Tests store their three-way answer; a missing condition is 1.
        {"testword flag 8\n jump0 no\n end\nno:\n applyword set 12", "", 12, 1u << 16 | 2},
        {"test 900\n jump1 yes\n end\nyes:\n applyword set 13", "allof 8", 13, 1u << 16 | 2},
        {"occurred 0\n jump0 no\n end\nno:\n applyword set 15", "", 15, 1u << 16 | 2},
        {"jump always\n applyword set 16\nalways:\n applyword set 17", "", 17, 1u << 16 | 2},
        // An end with a next script: the high number after a match, the
        // low one after a failure; 0 after a match disables the record.
        {"end 77", "", -1, 77u << 16 | 2},
        {"end 77", "allof 8", -1, 1u << 16 | 77},
        {"end 0", "", -1, TriggerState::kDisabled | 2},
        {"end 16383", "", -1, 0x3FFFu << 16 | 2},
    };
    for (const SCase& c : cases) {
        LoadScript(c.commands, c.extra);
        Arrive();
        if (c.flag >= 0)
            EXPECT_TRUE(g_eventFlags.Test(c.flag)) << c.commands << " / " << c.extra;
        EXPECT_EQ(State() & ~TriggerState::kOccurred, c.state) << c.commands << " / " << c.extra;
        for (int f = 10; f < 20; ++f)
            g_eventFlags.Set(f, false);
    }
}

TEST_F(EventScriptTest, ChoicesMiniGamesAndTheEndOfTheGame)
{
    // Down then return picks the second item.
    LoadScript("choose \"왼쪽\" \"오른쪽\"\n jump1 second\n end\nsecond:\n applyword set 20");
    Script("0 move 320 200\n5 key down down\n6 key up down\n10 key down return\n11 key up return\n");
    SEventRequest request;
    request.SetPlace(3, kTriggerArrival);
    g_event.RunEventsForScene(request, SSceneDesc(3, 0));
    EXPECT_TRUE(g_eventFlags.Test(20));

    // A game's result is the register; won or lost by the installed games.
    const struct {
        int won;
        int flag;
    } games_[] = {{1, 21}, {0, 22}};
    for (const auto& g : games_) {
        won = g.won;
        LoadScript("minigame 4\n jump0 lost\n applyword set 21\n end\nlost:\n applyword set 22");
        Arrive();
        EXPECT_TRUE(g_eventFlags.Test(g.flag));
    }
    EXPECT_EQ(played, (std::vector<int>{4, 4}));

    // The end of the game stops the script at once, and the seek.
    const struct {
        const char* how;
        int state;
    } ends[] = {{"ending", kGameEnding}, {"over", kGameOver}, {"title", kGameTitle}};
    for (const auto& e : ends) {
        g_eventFlags.Set(kSentinel, false);
        g_gameState = kGamePlaying;
        g_game.SetGameOverKind(0);
        LoadScript(std::string("endgame ") + e.how);
        Arrive();
        EXPECT_EQ(g_gameState, e.state) << e.how;
        EXPECT_FALSE(g_eventFlags.Test(kSentinel)) << e.how;
        EXPECT_EQ(g_game.GetGameOverKind(), e.state == kGameOver ? 1 : 0) << e.how;
    }
    // The game-over script number needs no element.
    g_gameState = kGamePlaying;
    Load("trigger arrive\n place 255 town\n high 16383\n");
    Arrive();
    EXPECT_EQ(g_gameState, kGameOver);
    EXPECT_EQ(g_game.GetGameOverKind(), 1);
}

TEST_F(EventScriptTest, GoingToTheTownAndTheEventFleet)
{
    // The fleet lies in its port: the facility named, or the town map,
    // which also ends the seek.
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    ASSERT_NE(fleet, nullptr);
    const int port = fleet->GetTown();
    ASSERT_LT(port, kTownCount);
    const std::string second = "\ntrigger arrive\n place 255 town\n high 3\nexec 3 script 1\nscript 1\n applyword set 30\n end\n";
    LoadScript("gototown 4", second);
    SSceneDesc left = Arrive();
    EXPECT_EQ(left.GetKind(), kSceneTown);
    EXPECT_EQ(left.GetTown(), port);
    EXPECT_EQ(left.GetPlace(), kPlaceBar);
    EXPECT_TRUE(g_eventFlags.Test(30));
    g_eventFlags.Set(30, false);
    LoadScript("gototown", second);
    left = Arrive();
    EXPECT_EQ(left.GetPlace(), kPlaceTownMap);
    EXPECT_FALSE(g_eventFlags.Test(30));
    // A place the towns do not have goes nowhere.
    LoadScript("gototown 12");
    left = Arrive();
    EXPECT_EQ(left.GetKind(), kSceneTown);
    EXPECT_EQ(left.GetPlace(), 0);

    // The event fleet is one of the five built-in ships; a sixth does
    // nothing.
    CFleet* event = GetFleetElement()->GetFleet(62);
    ASSERT_NE(event, nullptr);
    const std::vector<uint8_t> before = SavedWorld();
    LoadScript("eventfleet 5");
    Arrive();
    EXPECT_EQ(SavedWorld(), before);
    LoadScript("eventfleet 0");
    Arrive();
    EXPECT_NE(SavedWorld(), before);
}

// The music through a run: what the script's sound commands leave, and the
// tune that played before coming back when the event screen closes, or
// when a second script of the seek opens on it, save where the scene goes
// on with the music the events left.
TEST_F(EventScriptTest, TheMusicAScriptLeavesAndTheTuneBeforeIt)
{
    constexpr int kNone = CSoundManager::kNoTrack;
    const SSceneDesc bar(3, kPlaceBar), ruins(3, kPlaceRuins), gate(3, kPlaceCityGate), map(3, kPlaceTownMap);
    struct SCase {
        int kind;
        SSceneDesc scene;
        int before;           // the track playing when the events come
        const char* commands; // the first script's
        int scripts;          // how many records of the seek run one
        int atSea;            // the game's scene is the ocean
        int after;
    } cases[] = {
        // Entering the town map: the scene plays on with what is left.
        {kTriggerTownMap, map, 11, "music 3", 1, 0, 5},
        {kTriggerTownMap, map, 11, "music 23", 1, 0, 25},
        {kTriggerTownMap, map, 11, "music 24", 1, 0, 11}, // past the last tune
        {kTriggerTownMap, map, 11, "stopmusic 10", 1, 0, kNone},
        {kTriggerTownMap, map, 11, "sound 60", 1, 0, kNone}, // a looping effect
        {kTriggerTownMap, map, 11, "sound 71", 1, 0, 11},    // not one
        {kTriggerTownMap, map, 11, "sound 5", 1, 0, 11},
        {kTriggerTownMap, map, 11, "sound 60\n stopsound 60", 1, 0, kNone},
        // Closing: the tune before comes back after an arrival or a
        // facility...
        {kTriggerArrival, map, 11, "music 3", 1, 0, 11},
        {kTriggerFacility, bar, 11, "stopmusic 0", 1, 0, 11},
        {kTriggerArrival, map, 11, "sound 60", 1, 0, 11},
        // ...save after the ending's tune or none, in the ruins, the
        // pier and the city gate, and for contact, meetings, the town map
        // and leaving.
        {kTriggerArrival, map, 25, "music 3", 1, 0, 5},
        {kTriggerArrival, map, kNone, "music 3", 1, 0, 5},
        {kTriggerFacility, ruins, 11, "music 3", 1, 0, 5},
        {kTriggerFacility, gate, 11, "music 3", 1, 0, 5},
        {kTriggerContact, map, 11, "music 3", 1, 0, 5},
        {kTriggerEncounter, map, 11, "music 3", 1, 0, 5},
        {kTriggerLeave, map, 11, "music 3", 1, 0, 5},
        // A second script: the tune before comes back at its start, save
        // at sea, on the town map, leaving and in those three places.
        {kTriggerEncounter, map, 11, "music 3", 2, 0, 11},
        {kTriggerContact, map, 11, "music 3", 2, 1, 5},
        {kTriggerLeave, map, 11, "music 3", 2, 0, 5},
        {kTriggerTownMap, map, 11, "music 3", 2, 0, 5},
        {kTriggerFacility, ruins, 11, "music 3", 2, 0, 5},
    };
    const char* const kinds[] = {"found", "contact", "battle", "encounter", "arrive", "townmap", "leave", "facility"};
    const SSceneDesc scene = GetCurrentSceneDesc();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(kinds[c.kind]) + " / " + c.commands + " / " + std::to_string(c.scripts));
        // Matched or not, each record runs its script.
        const std::string record = std::string("trigger ") + kinds[c.kind] +
                                   (c.kind == kTriggerContact || c.kind == kTriggerEncounter ? "\n place 0 commander"
                                                                                             : "\n place 255 town");
        std::string source = record + "\n high 1\n low 1\nexec 1 script 0\n";
        if (c.scripts == 2)
            source += record + "\n high 2\n low 2\nexec 2 script 1\nscript 1\n end\n";
        Load(source + "script 0\n " + c.commands + "\n end\n");
        g_game.SetCurrentDesc(c.atSea ? SSceneDesc::Sailing(0) : map);
        if (c.before == kNone)
            g_soundManager.StopMusic(0);
        else
            g_soundManager.PlayMusic(c.before, 1, 1);
        SEventRequest request;
        if (c.scene.GetPlace() != kPlaceTownMap)
            request.SetFacility(3, c.scene.GetPlace());
        else
            request.SetPlace(3, c.kind);
        const SSceneDesc left = g_event.RunEventsForScene(request, c.scene);
        EXPECT_EQ(left.eventsRan, 1);
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), c.after);
    }
    g_game.SetCurrentDesc(scene);
    g_soundManager.StopMusic(0);
}

TEST_F(EventScriptTest, ElementsChainAndArchiveScriptsRun)
{
    // Element 1 chains to 2 (an archive entry), which chains past the table.
    const uint32_t set41 = Update("set 41");
    WriteArchive({datakit::Bytes{0x00, 0x00, 0x00, 0x00},
                  // an inline update, then the end
                  datakit::Bytes{0x00, 0xA0, 0xFF, 0xFF, uint8_t(set41), uint8_t(set41 >> 8), uint8_t(set41 >> 16),
                                 uint8_t(set41 >> 24), 0x00, 0x00, 0x00, 0x00}});
    Load("trigger arrive\n place 255 town\n high 1\n"
         "exec 1 script 0 chain refresh\nexec 2 archive 1 chain\n"
         "script 0\n applyword set 40\n end\n");
    Arrive();
    EXPECT_TRUE(g_eventFlags.Test(40));
    EXPECT_TRUE(g_eventFlags.Test(41));
}

TEST_F(EventScriptTest, DamagedScriptsEndInsideTheirBytes)
{
    // Archive entries end exactly where their bytes do, so a command that
    // reads past them would read past the entry: each of these ends the
    // script, with no message or menu shown.
    const datakit::Bytes cases[] = {
        {0x00, 0x01, 0xFF, 0x00},                   // a jump past the end
        {0x00, 0x01},                               // a jump without its distance
        {0x00, 0x40, 0xFF, 0xFF, 0x00, 0x08, 'a', 'b'}, // an inline message never ended
        {0xC0, 0x21, 0x00, 0x00, 0x00, 0x00},       // a choice of two message numbers
        {0x00, 0x21, 0x00, 0x00, 0x09, 0x00, 'x', 0}, // an item past the end
        {0x00, 0x41, 0x00, 0x00},                   // a crew message cut short
        {0x00, 0x48, 0x00, 0x00, 0x10},             // a still without its place
        {0x00, 0x45, 0x00},                         // a fill cut short
        {0x00, 0x80, 0xFF, 0xFF, 0x00},             // an inline condition cut short
        {0x00, 0xA0, 0xFF, 0xFF},                   // an inline update cut short
        {0x14, 0xC3},                               // a fleet move without its town
        {},                                         // nothing at all
    };
    for (const datakit::Bytes& script : cases) {
        // A message or menu would wait for this key; none may come.
        Script("5 key down escape\n6 key up escape\n");
        WriteArchive({datakit::Bytes{0x00, 0x00}, script});
        Load("trigger arrive\n place 255 town\n high 1\nexec 1 archive 1\n");
        SEventRequest request;
        request.SetPlace(3, kTriggerArrival);
        g_event.RunEventsForScene(request, SSceneDesc(3, 0));
        EXPECT_EQ(plat::headless::GetInput()->GetPendingCount(), 2u);
        EXPECT_EQ(g_gameState, kGamePlaying);
        EXPECT_FALSE(g_event.IsViewOpen());
    }
    // An entry of eight bytes or fewer holds no script.
    WriteArchive({datakit::Bytes{}});
    Load("trigger arrive\n place 255 town\n high 1\nexec 1 archive 0\nexec 2 archive 7\n");
    EXPECT_EQ(Arrive().eventsRan, 1);
}

TEST_F(EventScriptTest, TheEventScreenFramesTheBackgroundAndShowsTheGold)
{
    // While the script runs: the strips, the background, the gold box once
    // shown; afterwards the layer is gone.
    CSpriteScreen* const layer = g_displayManager.GetTopScreen();
    struct SSeen {
        CSpriteScreen* layer = nullptr;
        int strips = 0;
        int background = 0;
        int infoBox = -1;
    };
    SSeen seen[2];
    auto look = [&](int i) {
        CEventScreen& screen = g_event.GetScreen();
        seen[i].layer = g_displayManager.GetTopScreen();
        for (int s = 0; s < 4; ++s)
            seen[i].strips += screen.GetFrameStrip(s).IsShown();
        seen[i].background = screen.GetBackground().IsShown();
        seen[i].infoBox = screen.GetInfoBox().IsCreated() ? screen.GetInfoBox().IsShown() : -1;
        return 1;
    };
    SScriptedMiniGames peek;
    peek.play = look;
    testsupport::TInstalled<CGameMiniGames> installed{&InstallGameMiniGames, &peek};
    LoadScript("minigame 0\n infobox show\n minigame 1");
    Arrive();
    EXPECT_NE(seen[0].layer, layer);
    EXPECT_EQ(seen[0].strips, 4);
    EXPECT_EQ(seen[0].background, 1);
    EXPECT_EQ(seen[0].infoBox, 0);
    EXPECT_EQ(seen[1].infoBox, 1);
    EXPECT_EQ(g_displayManager.GetTopScreen(), layer);
    EXPECT_FALSE(g_event.GetScreen().IsCreated());
}

TEST_F(EventScriptTest, TheSampleOpeningPlaysFromANewGameAndItsMarksAreSaved)
{
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteEventFiles(ctx));
    // The stamps a save must match are read at start-up.
    ReadEventFileVersions();
    ASSERT_EQ(g_game.StartNewGame(SGameSeed{0}), 1);
    g_gameState = kGamePlaying;
    ASSERT_TRUE(g_event.IsLoaded());
    // The prologue runs when the home port's town map is entered.
    SEventRequest request;
    request.SetPlace(11, kTriggerTownMap);
    std::string clicks = "0 move 320 200\n";
    for (int f = 100; f < 2000; f += 50)
        clicks += std::to_string(f) + " button down left\n" + std::to_string(f + 1) + " button up left\n" +
                  std::to_string(f + 25) + " key down return\n" + std::to_string(f + 26) + " key up return\n";
    Script(clicks);
    const SSceneDesc left = g_event.RunEventsForScene(request, SSceneDesc(11, kPlaceTownMap));
    EXPECT_EQ(left.eventsRan, 1);
    EXPECT_TRUE(g_eventFlags.Test(0));
    const uint32_t prologue = g_event.GetTriggerInList(kTriggerTownMap, 0).GetState();
    EXPECT_EQ(prologue & (TriggerState::kOccurred | TriggerState::kDisabled),
              TriggerState::kOccurred | TriggerState::kDisabled);

    // The save asks its question (yes) and says it is done; so does the load.
    const std::string presses = "3 key down return\n4 key up return\n23 key down return\n24 key up return\n"
                                "43 key down return\n44 key up return\n";
    Script(presses);
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(1, &quit), 1);
    g_event.InitNewGame(SGameSeed{0});
    ASSERT_FALSE(g_eventFlags.Test(0));
    Script(presses);
    ASSERT_EQ(g_game.LoadGameFromSlot(1), 1) << testing::PrintToString(host.messages);
    g_gameState = kGamePlaying;
    EXPECT_TRUE(g_eventFlags.Test(0));
    EXPECT_EQ(g_event.GetTriggerInList(kTriggerTownMap, 0).GetState(), prologue);
    // Played once: it does not come again.
    EXPECT_EQ(g_event.RunEventsForScene(request, SSceneDesc(11, kPlaceTownMap)).eventsRan, 0);
    ClearEventFileVersions();
}

} // namespace
