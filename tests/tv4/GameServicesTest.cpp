// The program's composition: after its start-up installs them, every
// service a lower layer asks of a higher one is answered, and by the game's
// own code: a town's culture gives its music, a post gives its name, the
// person list and the item maps are the screens', the scene kind follows
// the scene, the event screen's item card is drawn.
#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "game/CEventArt.h"
#include "game/CGameMiniGames.h"
#include "game/CGameScreens.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "minigames/CMiniGameServices.h"
#include "platform/Service.h"
#include "screens/ItemUse.h"
#include "sea/CSeaTown.h"
#include "town/TownPictures.h"
#include "tools/tv4/GameServices.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/CWorldMiniGames.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Services whose answers are still to be built: nothing the program runs
// today asks them. When one lands, install it and take it off this list.
const std::set<std::string> kAwaiting = {};

class GameServices : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallGameServices(); }
    void SetUp() override
    {
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0, 0}), 1);
    }
    void TearDown() override
    {
        g_game.DestroyScenes();
        g_gameState = kGameTitle;
        SetFixedDataOpener(nullptr);
    }
};

} // namespace

TEST_F(GameServices, EveryServiceTheProgramCanReachIsAnswered)
{
    std::set<std::string> seen;
    for (const plat::CServiceSlot* slot : plat::CServiceSlot::All()) {
        seen.insert(slot->GetName());
        EXPECT_EQ(slot->IsAnswered(), !kAwaiting.count(slot->GetName())) << slot->GetName();
    }
    for (const char* name : {"world host", "screens of the world", "sound host", "pictures of the event screen",
                             "sea scenes of the game", "towns of the game", "screens of the game",
                             "persons of the messages", "facts of the figures", "sea of the world",
                             "mini-games of the world", "towns of the sea",
                             "map grid of the item maps"})
        EXPECT_TRUE(seen.count(name)) << name;
}

TEST_F(GameServices, TheAnswersAreTheGamesOwn)
{
    // A town plays the music of its culture.
    const int byCulture[] = {11, 11, 11, 11, 12, 12, 12, 12, 13, 13, 14, 14, 13, 15, 16, 16, 17, 17, 18, 19, 19};
    int eastern = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (town->IsInUse() && town->GetCultureIndex() < 21) {
            EXPECT_EQ(GetTownMusic(t), byCulture[town->GetCultureIndex()]) << t;
            eastern += town->GetCultureIndex() >= 13;
        }
    }
    EXPECT_GT(eastern, 0);

    // A post gives its name.
    EXPECT_STREQ(GetWorldScreens().GetPostName(1), Cp949("부관"));
    // The person list is the screens' own: an empty one opens nothing.
    GetGameScreens().BrowsePersons(nullptr, 0, 0, 1, 401);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    // The item maps read the world's grid file.
    EXPECT_NE(dynamic_cast<CLoadedItemMapGrid*>(&GetItemMapGrid()), nullptr);

    // The scene kind follows the scene the game runs.
    ASSERT_EQ(g_game.CreateScenes(), 1);
    for (const SSceneDesc& desc : {SSceneDesc(5, 13), SSceneDesc::Sailing(0), SSceneDesc::SeaArea(1)}) {
        g_game.SetCurrentDesc(desc);
        g_gameState = kGameTitle; // the scene returns at once
        g_game.RunCurrentScene(0);
        EXPECT_EQ(GetWorldHost().GetSceneKind(), desc.GetKind());
    }

    // The event screen's item card is the screens' card.
    CSurface card;
    ASSERT_TRUE(card.Create(SIZE{272, 256}));
    const uint32_t magenta = card.MakePixel(MakeColourRef(255, 0, 255));
    card.FillRect(nullptr, magenta);
    GetEventArt().DrawItemCard(&card, 3);
    EXPECT_NE(card.GetSurface()->Row(10)[10], magenta);

    // The route maps' town panel is the towns' facts panel.
    std::unique_ptr<CView> panel = GetSeaTown().CreateTownInformation(13, 1, POINT{0, 0}, nullptr);
    const auto* facts = dynamic_cast<const CTownInformationView*>(panel.get());
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->GetTownIndex(), 13);
    EXPECT_EQ(GetSeaTown().CreateTownInformation(kTownCount, 1, POINT{0, 0}, nullptr), nullptr);

    // The event scripts' puzzles are the mini-games' own.
    EXPECT_NE(dynamic_cast<const CMiniGameServices*>(&GetGameMiniGames()), nullptr);
    EXPECT_NE(dynamic_cast<const CMiniGameServices*>(&GetWorldMiniGames()), nullptr);
}

TEST_F(GameServices, AFleetAnEventPlacesBesideThePlayersAtSeaFindsWater)
{
    // Until the ocean scene holds its map, no cell is known to be open
    // water: the fleet takes the player's own place, never land.
    ASSERT_EQ(g_game.CreateScenes(), 1);
    g_game.SetCurrentDesc(SSceneDesc::Sailing(0));
    g_gameState = kGameTitle;
    g_game.RunCurrentScene(0);
    g_gameState = kGamePlaying;
    CFleet* player = GetFleetElement()->GetFleet(GetHero());
    if (!player->IsAtSea())
        player->PutToSea();
    CFleet* other = GetFleetElement()->GetFleet(GetHero() == 1 ? 2 : 1);
    other->m_position = {player->GetPosition().x + 5000, player->GetPosition().y};
    other->PlaceNearPlayer();
    EXPECT_EQ(other->GetPosition(), player->GetExactPosition());
}
