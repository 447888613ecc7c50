// The game's save and load: a round trip of the whole world, damaged slots
// refused with the running game untouched, a failed save that keeps the old
// slot, the fair-play rules, the slot menu (worked by scripted input) and its
// questions, the ending's rewards and the sound preferences read from the
// collection.
#include "game/CEvent.h"
#include "game/CGameWorldHost.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "game/CTv4Game.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Installed.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/WidgetFixture.h"
#include "tests/world/TestWorldHost.h"
#include "tools/datakit/EventFileCompiler.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CMenuBaseView.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SeaArea.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/CSaveDataMenu.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Records what the player is told and answers from a script.
struct SScriptedHost : CTestWorldHost {
    mutable std::vector<std::string> messages;
    mutable std::vector<int> answers; // yes/no answers, 0 when used up
    mutable int questions = 0;

    void ShowMessage(const char* text) const override { messages.push_back(text); }
    void ShowMessageById(int message) const override { messages.push_back("#" + std::to_string(message)); }
    int AskYesNo(const char* text) const override
    {
        ++questions;
        return Next(answers, 0);
    }
    int AskYesNoById(int message) const override
    {
        messages.push_back("?" + std::to_string(message));
        return Next(answers, 0);
    }
    static int Next(std::vector<int>& list, int none)
    {
        if (list.empty())
            return none;
        int v = list.front();
        list.erase(list.begin());
        return v;
    }
    bool Told(const std::string& text) const
    {
        for (const std::string& m : messages)
            if (m == text)
                return true;
        return false;
    }
};

const std::string kDamaged = "\xC0\xAF\xB0\xA8\xC0\xD4\xB4\xCF\xB4\xD9\xB8\xB8 \xC0\xFA\xC0\xE5 \xB5\xA5\xC0\xCC"
                             "\xC5\xCD\xB0\xA1 \xC6\xC4\xBC\xD5\xB5\xC7\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";
const std::string kCannotSave = "\xC0\xFA\xC0\xE5\xC7\xD2 \xBC\xF6 \xBE\xF8\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE "
                                "\xBC\xD3\xBC\xBA\xC0\xCC \xC0\xD0\xB1\xE2 \xC0\xFC\xBF\xEB\xC0\xB8\xB7\xCE \xB5\xC7"
                                "\xBE\xEE \xC0\xD6\xC0\xBB \xB0\xA1\xB4\xC9\xBC\xBA\xC0\xCC \xC0\xD6\xBD\xC0\xB4\xCF"
                                "\xB4\xD9\xA3\xAE";

// An input script pressing and letting go each key in turn, one a frame,
// from frame `from`.
std::string Keys(std::initializer_list<const char*> keys, int from = 3)
{
    std::string script;
    for (const char* key : keys) {
        script += std::to_string(from++) + " key down " + key + "\n";
        script += std::to_string(from++) + " key up " + key + "\n";
    }
    return script;
}

// The body a save of the running game would write.
datakit::Bytes Body()
{
    CSaveDataFile f;
    f.BeginFields(CSaveDataFile::kWriting, 0);
    g_game.SaveBody(f);
    return f.GetBody();
}

// The first place where two bodies differ, for a readable failure.
std::string FirstDifference(const datakit::Bytes& a, const datakit::Bytes& b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i);
    return "";
}

// The slot menu is run by the view manager over a headless display; its
// answers come from input scripts.
class SaveGameTest : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        host.scene = 0;
        g_gameState = kGamePlaying;
        g_systemData.SetDefaults();
    }
    void TearDown() override
    {
        g_gameState = kGameTitle;
        g_game.StartNewGame(SGameSeed{});
        ViewTest::TearDown();
    }

    // A game of protagonist 5 some days in, with a value in every part that
    // saves fields so far.
    void PlayAWhile(int fairPlay = 0)
    {
        g_game.StartNewGame(SGameSeed{5, fairPlay});
        SeedRandom(7);
        GetFleetElement()->GetFleet(5)->m_position = {21000, 4000}; // the North Sea
        g_world.RunFirstStep();
        for (int i = 0; i < 48 * 40; ++i)
            ASSERT_TRUE(StepWorld());
        CTownNavigator* nav = GetFleetElement()->GetFleet(12)->GetTownNavigator();
        nav->route = 33;
        nav->fromTown = 4;
        nav->toTown = 90;
        nav->legs.routes[0] = 33;
        nav->legs.count = 1;
        CMobileShipElement* ships = GetMobileShipElement();
        ships->GetShip(3)->ship = 44;
        ships->GetShip(3)->x = -77777;
        ships->GetShell(50)->flightFrames = 9;
        ships->battleFleet = 12;
        ships->FillTrack(1, {SAngle(200), 5, 6});
        GetVillageElement()->SetDiscoveredBit(23, 1);
    }

    SScriptedHost host;
    testsupport::TempFolder folder;
};

TEST_F(SaveGameTest, ASavedGameLoadsBackFieldByField)
{
    PlayAWhile();
    int quit = 9;
    ASSERT_EQ(g_game.SaveGameToSlot(2, &quit), 1);
    EXPECT_EQ(quit, 0);
    EXPECT_EQ(g_game.GetSaveCounter(), 1);
    EXPECT_TRUE(host.Told("#336"));
    const datakit::Bytes saved = Body();
    datakit::Bytes file = folder.Read("SaveDat2.TV4");
    ASSERT_EQ(file.size(), 256 + saved.size());
    EXPECT_EQ(datakit::Bytes(file.begin() + 256, file.end()), saved);
    EXPECT_EQ(file[32], 5);
    EXPECT_EQ(file[44], 0); // the North Sea
    EXPECT_EQ(file[46], 98);
    // The collection file is written with every save.
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("savedata.tv4")));

    // Another game, then the load brings every field back.
    g_game.StartNewGame(SGameSeed{1, 1});
    GetWorld()->stepCount = 3;
    GetMobileShipElement()->GetShip(3)->ship = 208;
    ASSERT_NE(Body(), saved);
    ASSERT_EQ(g_game.LoadGameFromSlot(2), 1);
    EXPECT_TRUE(host.Told("#338"));
    EXPECT_FALSE(host.Told("#339"));
    EXPECT_EQ(FirstDifference(Body(), saved), "");
    EXPECT_EQ(GetHero(), 5);
    EXPECT_EQ(g_game.GetSaveCounter(), 1);
    EXPECT_FALSE(g_game.IsFairPlay());
    EXPECT_EQ(g_calendar.count, GetWorld()->GetStepCount());
    EXPECT_EQ(GetWorld()->GetStepCount(), 48u * 40);
    EXPECT_EQ(GetMobileShipElement()->GetShip(3)->x, -77777);
    EXPECT_EQ(GetFleetElement()->GetFleet(12)->GetTownNavigator()->toTown, 90);
    // Saved again, the file is the same byte for byte (but for the counter).
    ASSERT_EQ(g_game.SaveGameToSlot(3, &quit), 1);
    datakit::Bytes again = folder.Read("SaveDat3.TV4");
    EXPECT_EQ(datakit::Bytes(again.begin() + 256, again.end()), saved);
    EXPECT_EQ(again[108], 2);
}

TEST_F(SaveGameTest, TheHeaderNamesThePortTheFleetLiesInAndItsRegion)
{
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    ASSERT_EQ(g_game.StartNewGame(SGameSeed{0, 0}), 1);
    SetFixedDataOpener(nullptr);
    CFleet* fleet = GetFleetElement()->GetFleet(0);
    const int port = fleet->GetTown();
    ASSERT_NE(port, kNoTown) << "protagonist 0 begins in port";
    const int region = GetTownElement()->GetTown(port)->GetRegion();
    ASSERT_LT(region, 7);
    auto header = [&](int* at, int* area) {
        int quit = 0;
        ASSERT_EQ(g_game.SaveGameToSlot(4, &quit), 1);
        CSaveDataFile file;
        ASSERT_EQ(file.OpenHeaderOnly("SaveDat4.TV4"), 1);
        *at = file.GetHeader().GetPort();
        *area = file.GetHeader().GetRegion();
    };
    int at = -1, area = -1;
    header(&at, &area);
    EXPECT_EQ(at, port);
    EXPECT_EQ(area, region);

    fleet->PutToSea();
    header(&at, &area);
    EXPECT_EQ(at, kNoTown);
    EXPECT_EQ(area, FindSeaArea(fleet->GetExactPosition()));
}

TEST_F(SaveGameTest, DamagedSlotsAreRefusedAndTheGameIsUntouched)
{
    PlayAWhile();
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(0, &quit), 1);
    const datakit::Bytes good = folder.Read("SaveDat0.TV4");
    const size_t body = 256;
    // A fleet's 29 bytes and its voyage's 35; the fleets, the player's fleet
    // data, six reports and four encounter places.
    const size_t fleet = 29 + 35;
    const size_t fleets = 69 * fleet + 295 + 6 * 24 + 4 * 4;
    // The running game is another one.
    g_game.StartNewGame(SGameSeed{2, 1});
    GetWorld()->stepCount = 4321;
    GetWorld()->windDrift = 3;
    GetMobileShipElement()->GetShell(7)->value = 55; // a field that is saved
    CBattleGun* gun = GetMobileShipElement()->GetGun(4);
    gun->fired = 99; // and one that is not
    const datakit::Bytes running = Body();
    const uint32_t calendar = g_calendar.count;

    struct Case {
        const char* what;
        datakit::Bytes bytes;
    };
    auto cut = [&](size_t n) { return datakit::Bytes(good.begin(), good.begin() + long(n)); };
    auto with = [&](size_t at, uint8_t v) {
        datakit::Bytes b = good;
        b[at] = v;
        return b;
    };
    // A field changed with the checksum made to match: only the record's own
    // check can tell.
    auto field = [&](size_t at, uint8_t v, int shift = 0) {
        datakit::Bytes b = good;
        uint32_t sum = uint32_t(b[24]) | uint32_t(b[25]) << 8 | uint32_t(b[26]) << 16 | uint32_t(b[27]) << 24;
        sum += (uint32_t(v) - uint32_t(b[at])) << shift;
        b[at] = v;
        for (int i = 0; i < 4; ++i)
            b[24 + i] = uint8_t(sum >> (8 * i));
        return b;
    };
    auto longer = [&] {
        datakit::Bytes b = good;
        b.push_back(0);
        b[20] = uint8_t(b.size()); // the length agrees, the fields do not
        b[21] = uint8_t(b.size() >> 8);
        return b;
    }();
    auto shorter = [&] {
        datakit::Bytes b = cut(good.size() - 1);
        b[20] = uint8_t(b.size());
        b[21] = uint8_t(b.size() >> 8);
        return b;
    }();
    const Case cases[] = {
        {"empty", {}},
        {"cut in the header", cut(100)},
        {"header only", cut(256)},
        {"cut in the world's clock", cut(body + 5)},
        {"cut among the fleets", cut(body + 1000)},
        {"last byte missing", cut(good.size() - 1)},
        {"body a field short", shorter},
        {"body a byte long", longer},
        {"wrong checksum", with(24, uint8_t(good[24] + 1))},
        {"protagonist 7", with(32, 7)},
        {"protagonist far out", with(35, 1)},
        {"length oversized", with(23, 0x7F)},
        {"weather 13", field(body + 4, 13)},
        {"drift 21", field(body + 9, 21)},
        {"area 7", field(body + 11, 7)},
        {"fleet commander 245", field(body + 12, 245)},
        {"fleet ship 207", field(body + 12 + 3 * fleet + 1, 207)},
        {"fleet off the map", field(body + 12 + 18, 0x80, 24)},
        {"voyage count 29", field(body + 12 + 29 + 34, 29)},
        {"voyage to town 97", field(body + 12 + 12 * fleet + 29 + 5, 97)},
        {"cabin person 245", field(body + 12 + 69 * fleet + 2, 245)},
        {"incident 26", field(body + 12 + 69 * fleet + 38, 26)},
        {"encounter side 4", field(body + 12 + fleets - 16 + 1, 4)},
        {"mobile ship record 207", field(body + 12 + fleets, 207)},
        {"drifting mask 64", field(body + 12 + fleets + 20 * 16 + 21 * 4 + 100 * 30 + 3 + 4 * 65 * 9, 64)},
        {"unknown village", field(good.size() - 1, 0x01, 24)},
    };
    for (const Case& c : cases) {
        folder.Write("SaveDat6.TV4", c.bytes);
        host.messages.clear();
        EXPECT_EQ(g_game.LoadGameFromSlot(6), 0) << c.what;
        EXPECT_TRUE(host.Told(kDamaged)) << c.what;
        EXPECT_EQ(FirstDifference(Body(), running), "") << c.what;
        EXPECT_EQ(gun->fired, 99) << c.what;
        EXPECT_EQ(GetHero(), 2) << c.what;
        EXPECT_TRUE(g_game.IsFairPlay()) << c.what;
        EXPECT_EQ(g_game.GetSaveCounter(), 0) << c.what;
        EXPECT_EQ(g_calendar.count, calendar) << c.what;
        // The refused file stays as it was.
        EXPECT_EQ(folder.Read("SaveDat6.TV4"), c.bytes) << c.what;
    }
    // A missing slot and one outside 0-9 are refused alike.
    EXPECT_EQ(g_game.LoadGameFromSlot(7), 0);
    EXPECT_EQ(g_game.LoadGameFromSlot(10), 0);
    EXPECT_EQ(g_game.LoadGameFromSlot(-1), 0);
    EXPECT_EQ(FirstDifference(Body(), running), "");
    // The sound file itself still loads.
    ASSERT_EQ(g_game.LoadGameFromSlot(0), 1);
    EXPECT_EQ(GetHero(), 5);
}

TEST_F(SaveGameTest, AFailedSaveKeepsTheOldSlotAndSaysSo)
{
    PlayAWhile();
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(1, &quit), 1);
    const datakit::Bytes before = folder.Read("SaveDat1.TV4");
    const datakit::Bytes collection = folder.Read("savedata.tv4");
    for (int i = 0; i < 48 * 3; ++i)
        StepWorld();
    host.messages.clear();
    {
        testsupport::FileSizeLimit limit(4096); // the disk fills part-way
        EXPECT_EQ(g_game.SaveGameToSlot(1, &quit), 0);
    }
    EXPECT_TRUE(host.Told(kCannotSave));
    EXPECT_FALSE(host.Told("#336"));
    EXPECT_EQ(g_game.GetSaveCounter(), 1);
    EXPECT_EQ(folder.Read("SaveDat1.TV4"), before);
    EXPECT_EQ(folder.Read("savedata.tv4"), collection);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2);
    // The old slot still loads.
    ASSERT_EQ(g_game.LoadGameFromSlot(1), 1);
}

TEST_F(SaveGameTest, FairPlayRules)
{
    // Saved as fair-play data (yes to 337): the game is to end after it.
    PlayAWhile(1);
    host.answers = {1};
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(4, &quit), 1);
    EXPECT_EQ(quit, 1);
    EXPECT_TRUE(host.Told("?337"));
    EXPECT_EQ(folder.Read("SaveDat4.TV4")[28], 1);
    // No to 337: stored as ordinary data, the game stays fair-play.
    host.answers = {0};
    ASSERT_EQ(g_game.SaveGameToSlot(5, &quit), 1);
    EXPECT_EQ(quit, 0);
    EXPECT_EQ(folder.Read("SaveDat5.TV4")[28], 0);
    EXPECT_TRUE(g_game.IsFairPlay());

    // Loaded once as fair-play; the file then holds ordinary data.
    g_game.StartNewGame(SGameSeed{0, 0});
    host.messages.clear();
    ASSERT_EQ(g_game.LoadGameFromSlot(4), 1);
    EXPECT_TRUE(g_game.IsFairPlay());
    EXPECT_TRUE(host.Told("#339"));
    EXPECT_EQ(folder.Read("SaveDat4.TV4")[28], 0);
    CSaveDataMenu menu(CSaveDataMenu::kLoadMode);
    menu.Scan();
    EXPECT_EQ(std::string(menu.GetText(4)).find("\xA3\xA8\xC6\xE4\xBE\xEE\xA3\xA9"), std::string::npos);
    ASSERT_EQ(g_game.LoadGameFromSlot(4), 1);
    EXPECT_FALSE(g_game.IsFairPlay());
}

TEST_F(SaveGameTest, SlotMenuAsksBeforeAUsedSlot)
{
    PlayAWhile();
    int quit = 0;
    // The first slot has the focus; three downs reach slot 3.
    const std::string toSlot3 = Keys({"down", "down", "down", "return"});
    // An empty slot is taken without a question.
    Script(toSlot3);
    ASSERT_EQ(g_game.SaveGame(&quit), 1);
    EXPECT_EQ(host.questions, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("SaveDat3.TV4")));
    // A used slot is asked about; no shows the menu again, cancel ends it.
    Script(toSlot3 + Keys({"escape"}, 20));
    host.answers = {0};
    viewtest::Sounds().clear();
    EXPECT_EQ(g_game.SaveGame(&quit), 0);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(viewtest::Sounds(), (std::vector<int>{14, 14, 14, 15, 16}));
    Script(toSlot3);
    host.answers = {1};
    ASSERT_EQ(g_game.SaveGame(&quit), 1);
    EXPECT_EQ(g_game.GetSaveCounter(), 2);
    // Up from the first slot wraps to the cancel item: slots 8 and 9 are
    // not in the column.
    Script(Keys({"up", "return"}));
    EXPECT_EQ(g_game.RunSlotMenu(CSaveDataMenu::kSaveMode), 9);
    // In load mode the focus starts on the first used slot.
    Script(Keys({"return"}));
    host.answers = {1};
    ASSERT_EQ(g_game.ChooseSlotToLoad(), 1);
    EXPECT_EQ(g_game.GetSlotToLoad(), 3);
    EXPECT_EQ(g_game.LoadGame(), 1);
    Script(Keys({"escape"}));
    EXPECT_EQ(g_game.ChooseSlotToLoad(), 0);
    // Quitting during the menu cancels it.
    g_gameState = kGameQuit;
    EXPECT_EQ(g_game.RunSlotMenu(CSaveDataMenu::kLoadMode), 9);
    g_gameState = kGamePlaying;
    // The game's own host asks in the message window: cancelled there, the
    // slot menu comes back.
    const CGameWorldHost game;
    testsupport::TInstalled<CWorldHost> asking(&InstallWorldHost, &game);
    Script(toSlot3 + Keys({"escape"}, 20) + Keys({"escape"}, 40));
    viewtest::QuitAfter guard(120);
    EXPECT_EQ(g_game.SaveGame(&quit), 0);
    EXPECT_NE(g_gameState, kGameQuit) << "the run ended by itself";
    EXPECT_EQ(g_game.GetSaveCounter(), 2);
}

TEST_F(SaveGameTest, SlotMenuIsOneCentredColumnOfTheEightSlotsAndCancel)
{
    PlayAWhile();
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(2, &quit), 1);
    ASSERT_EQ(g_game.SaveGameToSlot(5, &quit), 1);
    ASSERT_EQ(g_game.SaveGameToSlot(9, &quit), 1);
    struct Case {
        int mode;
        std::vector<int> enabled; // of the items shown, top to bottom
        int focus;
        std::string keys;
        int slot;
        int asked; // questions before the answer
    };
    const Case cases[] = {
        {CSaveDataMenu::kSaveMode, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, Keys({"return"}), 0, 0},
        // Load mode: only used slots and cancel; down skips the empty ones.
        {CSaveDataMenu::kLoadMode, {0, 0, 1, 0, 0, 1, 0, 0, 1}, 2, Keys({"down", "return"}), 5, 1},
        // Past slot 5 comes the cancel item, not the used slot 9.
        {CSaveDataMenu::kLoadMode, {0, 0, 1, 0, 0, 1, 0, 0, 1}, 2, Keys({"down", "down", "return"}), 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", slot " << c.slot);
        std::vector<int> keys, enabled;
        std::vector<RECT> rects;
        int focus = -2;
        viewtest::Watcher watcher([&] {
            auto* base = dynamic_cast<CMenuBaseView*>(g_viewManager.GetFirstChild());
            if (!base || !rects.empty())
                return;
            for (CView* v = base->GetLastChild(); v; v = v->GetPrevSibling()) {
                auto* item = dynamic_cast<CSurfaceSpriteStringButton*>(v);
                ASSERT_TRUE(item);
                keys.push_back(item->GetKey());
                rects.push_back(item->GetScreenRect());
                enabled.push_back(item->IsEnabled());
            }
            focus = base->GetFocus() ? base->GetFocus()->GetKey() : -1;
        });
        Script(c.keys);
        host.answers = {1};
        host.questions = 0;
        EXPECT_EQ(g_game.RunSlotMenu(c.mode), c.slot);
        EXPECT_EQ(host.questions, c.asked);
        EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 10}));
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(focus, c.focus);
        // Nine items of 24 px without gaps: (480 - 9 × 24) / 2 = 132; all
        // as wide as the longest text, centred.
        ASSERT_EQ(rects.size(), 9u);
        int width = rects[0].right - rects[0].left;
        EXPECT_GT(width, 56);
        for (size_t v = 0; v < rects.size(); ++v) {
            int top = 132 + 24 * int(v), left = (640 - width) / 2;
            EXPECT_EQ(rects[v], (RECT{left, top, left + width, top + 24})) << "item " << v;
        }
    }
}

TEST_F(SaveGameTest, EndingsEarnTheirRewardsOnce)
{
    g_game.StartNewGame(SGameSeed{3, 1});
    g_game.RecordEnding();
    EXPECT_EQ(g_systemData.GetPoints(), 8);
    EXPECT_TRUE(g_systemData.HasEnding(3));
    EXPECT_TRUE(g_systemData.HasFairPlayEnding(3));
    for (int p : {3, 13, 58, 69})
        EXPECT_TRUE(g_systemData.IsProfileUnlocked(p)) << p;
    g_game.RecordEnding();
    EXPECT_EQ(g_systemData.GetPoints(), 8);
    g_game.StartNewGame(SGameSeed{6, 0});
    g_game.RecordEnding();
    EXPECT_EQ(g_systemData.GetPoints(), 12);
    EXPECT_FALSE(g_systemData.HasFairPlayEnding(6));
    SSystemData stored;
    ASSERT_EQ(stored.Load(), 1);
    EXPECT_EQ(stored.GetPoints(), 12);
}

TEST_F(SaveGameTest, SoundManagerReadsThePreferencesAndTheTownsCultures)
{
    const CSoundHost* previous = InstallSoundHost(nullptr);
    InstallSystemSoundHost();
    g_systemData.SetBgmVolume(2);
    g_systemData.SetSeOn(0);
    GetWorld()->currentArea = 4;
    const CSoundHost& host = GetSoundHost();
    EXPECT_EQ(host.GetBgmVolume(), 2);
    EXPECT_FALSE(host.IsSeOn());
    EXPECT_TRUE(host.IsBgmOn());
    EXPECT_EQ(host.GetSeVolume(), 7);
    EXPECT_EQ(host.GetCurrentRegion(), 4);
    EXPECT_EQ(GetSeaAreaMusic(8), 8);

    // Each town of the sample world plays the music of its culture.
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    ASSERT_EQ(g_game.StartNewGame(SGameSeed{2, 0}), 1);
    SetFixedDataOpener(nullptr);
    const int byCulture[] = {11, 11, 11, 11, 12, 12, 12, 12, 13, 13, 14, 14, 13, 15, 16, 16, 17, 17, 18, 19, 19};
    std::set<int> tracks;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (!town->IsInUse())
            continue;
        ASSERT_LT(town->GetCultureIndex(), 21) << t;
        EXPECT_EQ(host.GetTownCulture(t), town->GetCultureIndex()) << t;
        EXPECT_EQ(GetTownMusic(t), byCulture[town->GetCultureIndex()]) << t;
        tracks.insert(GetTownMusic(t));
    }
    EXPECT_EQ(tracks.size(), 9u) << "every culture's track is heard somewhere";
    EXPECT_EQ(GetTownMusic(98), 11); // at sea
    InstallSoundHost(previous);
}

TEST_F(SaveGameTest, TheEventStateTravelsWithTheSaveAfterTheWorld)
{
    datakit::Bytes events;
    std::string error;
    ASSERT_TRUE(datakit::CompileEventFile("stamp 256\ntrigger arrive\n high 1\ntrigger leave\n high 2\n", events, &error))
        << error;
    folder.Write("ev5.tv4", events);
    PlayAWhile();
    ASSERT_TRUE(g_event.IsLoaded());
    const datakit::Bytes worldOnly = [] {
        CSaveDataFile f;
        f.BeginFields(CSaveDataFile::kWriting, 0);
        g_world.SaveAll(f);
        return f.GetBody();
    }();
    g_eventFlags.Set(17, true);
    g_event.SetCounter(2, 300);
    g_event.FindTrigger(1).SetState(0xC0020000u);
    int quit = 0;
    ASSERT_EQ(g_game.SaveGameToSlot(1, &quit), 1);
    const datakit::Bytes saved = Body();
    // The world's part, then flags, counters and the two state words.
    ASSERT_EQ(saved.size(), worldOnly.size() + 32 + 8 + 8);
    EXPECT_TRUE(std::equal(worldOnly.begin(), worldOnly.end(), saved.begin()));

    // Another game forgets them; the load brings them back.
    g_game.StartNewGame(SGameSeed{5, 0});
    EXPECT_FALSE(g_eventFlags.Test(17));
    EXPECT_EQ(g_event.GetCounter(2), 0xFFFF);
    EXPECT_EQ(g_event.FindTrigger(1).GetState(), 2u << 16);
    ASSERT_EQ(g_game.LoadGameFromSlot(1), 1);
    EXPECT_TRUE(g_eventFlags.Test(17));
    EXPECT_EQ(g_event.GetCounter(2), 300);
    EXPECT_EQ(g_event.FindTrigger(1).GetState(), 0xC0020000u);
    EXPECT_EQ(FirstDifference(Body(), saved), "");

    // A save whose event part is cut is refused, and the running game's
    // events stay as they were.
    datakit::Bytes cut = folder.Read("SaveDat1.TV4");
    cut.resize(cut.size() - 4);
    cut[20] = uint8_t(cut.size());
    cut[21] = uint8_t(cut.size() >> 8);
    cut[22] = uint8_t(cut.size() >> 16);
    folder.Write("SaveDat1.TV4", cut);
    g_eventFlags.Set(18, true);
    g_event.FindTrigger(0).SetState(1u << 31);
    EXPECT_EQ(g_game.LoadGameFromSlot(1), 0);
    EXPECT_TRUE(host.Told(kDamaged));
    EXPECT_TRUE(g_eventFlags.Test(18));
    EXPECT_TRUE(g_event.FindTrigger(0).IsDisabled());
}

} // namespace
