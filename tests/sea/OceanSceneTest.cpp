// The ocean scene over the sample pictures and world map, from a new game
// with the player's fleet at sea: the screen built in its places or not at
// all, the world clock against the frames (sailing, fast-forward, battle,
// paused), steering by the keys, the start just out of port, the sails'
// controls, the open-sea check and the rain caught when it ends.
#include "tests/sea/OceanSceneFixture.h"
#include "sea/COceanScene.h"

#include "engine/CDInputManager.h"
#include "engine/CEnvironment.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "sea/CFrameSprite.h"
#include "sea/CMapView.h"
#include "sea/CSeaBattle.h"
#include "sea/SeaAnswers.h"
#include "sea/CWheelSprite.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/world/SampleWorld.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/sample/ChipPictures.h"
#include "tools/sample/SeaShipPictures.h"
#include "tools/sample/SkyPictures.h"
#include "tools/sample/UiPictures.h"
#include "ui/CBalloon.h"
#include "ui/CScreenEffect.h"
#include "ui/CSurfaceSpriteButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

namespace {

using oceantest::OceanSceneTest;
using oceantest::kOpenSea;
using oceantest::SampleFile;

TEST_F(OceanSceneTest, TheScreenIsBuiltInItsPlaces)
{
    COceanScene& scene = Build();
    ASSERT_TRUE(scene.IsScreenBuilt());
    EXPECT_EQ(scene.GetParent(), &g_viewManager);
    const struct {
        int id;
        RECT rect;
    } buttons[] = {
        {0, {16, 8, 96, 24}},      {1, {112, 8, 192, 24}},    {2, {208, 8, 288, 24}},    {3, {304, 8, 384, 24}},
        {4, {400, 8, 480, 24}},    {5, {496, 192, 560, 216}}, {6, {568, 192, 632, 216}}, {7, {507, 436, 539, 460}},
        {8, {540, 436, 572, 460}}, {9, {573, 436, 605, 460}}, {10, {606, 436, 638, 460}},
    };
    for (const auto& b : buttons) {
        auto* button = dynamic_cast<CSurfaceSpriteModelButton*>(scene.GetButton(b.id));
        ASSERT_TRUE(button) << b.id;
        const RECT r = button->GetScreenRect();
        EXPECT_EQ(r.left, b.rect.left) << b.id;
        EXPECT_EQ(r.top, b.rect.top) << b.id;
        EXPECT_EQ(r.right, b.rect.right) << b.id;
        EXPECT_EQ(r.bottom, b.rect.bottom) << b.id;
        EXPECT_TRUE(button->IsShown()) << b.id;
    }
    // Manual sailing: no stop button; the system menu has the focus.
    EXPECT_FALSE(scene.GetButton(COceanScene::kStopButton));
    EXPECT_EQ(scene.GetDefaultFocus(), scene.GetButton(COceanScene::kSystemButton));
    EXPECT_EQ(scene.GetFunctionKeyChild(2), scene.GetButton(2));
    EXPECT_EQ(scene.GetMapView()->GetParent(), &scene);
    EXPECT_EQ(FindOceanControls(scene.GetMapView()), &scene);
    EXPECT_EQ(scene.GetTargetHeading().value, 64);
    EXPECT_TRUE(scene.IsLoaded());

    scene.TearDown();
    EXPECT_FALSE(scene.IsScreenBuilt());
    EXPECT_FALSE(scene.GetParent());
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_FALSE(scene.GetButton(0));
}

TEST_F(OceanSceneTest, AScreenThatCannotBeBuiltLeavesNothingBehind)
{
    const int nesting = g_screenEffect.GetBalloon().GetNesting();
    for (const char* missing : {"World.dat", kOceanFrameArchive, sample::kChipArchive}) {
        m_folder->Write(missing, datakit::Bytes{1, 2, 3});
        COceanScene scene;
        EXPECT_FALSE(scene.BuildScreen()) << missing;
        EXPECT_FALSE(scene.IsScreenBuilt()) << missing;
        EXPECT_FALSE(scene.GetParent()) << missing;
        EXPECT_FALSE(scene.GetFirstChild()) << missing;
        EXPECT_FALSE(scene.IsLoaded()) << missing;
        EXPECT_EQ(g_screenEffect.GetBalloon().GetNesting(), nesting) << missing;
        m_folder->Write(missing, SampleFile(missing));
    }
    // Run shows its message (on stderr without the message window's
    // pictures) and goes back to the title without a frame of the loop.
    m_folder->Write("World.dat", datakit::Bytes{});
    COceanScene scene;
    const uint32_t before = GetWorld()->GetStepCount();
    scene.Run(1, 0);
    EXPECT_EQ(g_gameState, kGameTitle);
    EXPECT_EQ(GetWorld()->GetStepCount(), before);
    EXPECT_FALSE(scene.GetParent());
}

TEST_F(OceanSceneTest, TheWorldClockFollowsTheFrames)
{
    const struct {
        bool battle;
        bool fast;
        bool paused;
        int frames;
        uint32_t steps;
    } cases[] = {
        {false, false, false, 6, 6},
        {false, true, false, 6, 12},
        {true, false, false, 7, 2},
        {false, false, true, 6, 0},
        {true, false, true, 6, 0},
    };
    for (const auto& c : cases) {
        GetGame()->SetCurrentDesc(c.battle ? SSceneDesc::Battle(kNoFleet) : SSceneDesc::Sailing(c.fast ? 2 : 0));
        // The fast-forward button comes with figurehead 0.
        m_fleet->GetShipPlace(0)->GetShip()->SetFigurehead(c.fast ? 0 : kNoFigurehead);
        COceanScene& scene = Build();
        ASSERT_TRUE(scene.IsScreenBuilt());
        if (c.fast)
            scene.OnChildTrigger(nullptr, COceanScene::kFastButton, STriggerState{});
        scene.SetPaused(c.paused);
        const SWorldPos at = Flagship()->GetPosition();
        EXPECT_EQ(RunFrames(c.frames), c.steps) << c.battle << c.fast << c.paused;
        // Paused, the fleet stands; otherwise it sails.
        EXPECT_EQ(Flagship()->GetPosition() == at, c.paused) << c.battle << c.fast << c.paused;
        m_scene.reset();
    }
}

TEST_F(OceanSceneTest, TheDirectionKeysTurnTheCourseFasterWhileHeld)
{
    Flagship()->heading = SAngle(0);
    COceanScene& scene = Build();
    const uint32_t right = 1u << kInputRight, up = 1u << kInputUp, left = 1u << kInputLeft;
    // Held right from north: 1, 2, 4, 8, 16, 32, 32 steps a frame, stopping
    // on east.
    const int expected[] = {1, 3, 7, 15, 31, 63, 64, 64};
    for (int e : expected) {
        scene.OnInput(right);
        EXPECT_EQ(scene.GetTargetHeading().value, e);
    }
    EXPECT_EQ(scene.GetWheel()->GetHeading(), 64);
    // Let go: the next press turns by one again, the short way (west from
    // east is either way; up+left is north-west, the short way through
    // north).
    scene.OnInput(0);
    scene.OnInput(up | left);
    EXPECT_EQ(scene.GetTargetHeading().value, 63);
    scene.OnInput(0);
    // At anchor, or paused, the keys do nothing.
    FleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 1);
    scene.OnInput(right);
    EXPECT_EQ(scene.GetTargetHeading().value, 63);
    FleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 0);
    scene.SetPaused(1);
    scene.OnInput(up);
    EXPECT_EQ(scene.GetTargetHeading().value, 63);
}

TEST_F(OceanSceneTest, JustOutOfPortTheFleetTurnsAwayAndIsNotAskedToGoBack)
{
    // Lisbon's anchor point lies west of its town: a fleet put to sea 40
    // units west of that point heads west.
    const int lisbon = 11;
    CTown* town = GetTownElement()->GetTown(lisbon);
    ASSERT_TRUE(town);
    const int off = town->IsCity() ? 24 : 16;
    const SWorldPos anchor{town->GetPosition().x + off, town->GetPosition().y + off};
    PutFleetAt(SWorldPos{anchor.x - 40, anchor.y}, SAngle(0));
    FleetData()->SetDeparture(lisbon);
    // The lookout shows no message; its stop button stands in for the
    // model buttons.
    GetGame()->SetCurrentDesc(SSceneDesc::Sailing(2));
    COceanScene& scene = Build();
    ASSERT_TRUE(scene.Begin(1));
    EXPECT_EQ(Flagship()->heading.value, 192);
    EXPECT_EQ(scene.GetTargetHeading().value, 192);
    EXPECT_EQ(scene.GetAskedTown(), lisbon);
    EXPECT_EQ(FleetData()->GetSailAngleRef(), 0);
    EXPECT_EQ(GetMobileShipElement()->GetTrackEntry(0, 0)->heading.value, 192);
    ASSERT_TRUE(scene.GetButton(COceanScene::kStopButton));
    EXPECT_FALSE(scene.GetButton(COceanScene::kBattleButton)->IsShown());
    EXPECT_FALSE(dynamic_cast<CSurfaceSpriteModelButton*>(scene.GetButton(COceanScene::kSailLeftButton))->IsEnabled());
    // The keys do not steer in an automatic mode.
    scene.OnInput(1u << kInputUp);
    EXPECT_EQ(scene.GetTargetHeading().value, 192);

    // A later start keeps the heading.
    GetWorld()->stepCount += 5;
    Flagship()->heading = SAngle(100);
    ASSERT_TRUE(scene.Begin(1));
    EXPECT_EQ(scene.GetTargetHeading().value, 100);
}

TEST_F(OceanSceneTest, HalfSailWithEveryMastManned)
{
    COceanScene& scene = Build();
    auto* left = scene.GetButton(COceanScene::kSailLeftButton);
    EXPECT_TRUE(left->IsShown());
    // Half sail and the anchor, each with its second picture pair.
    scene.OnChildTrigger(nullptr, COceanScene::kHalfSailButton, STriggerState{});
    EXPECT_TRUE(FleetData()->IsHalfSail());
    const bool everyMast = FleetData()->FindFreeCabinOfKind(0) == kNoFlagshipCabin;
    EXPECT_EQ(left->IsShown(), !everyMast);
    EXPECT_EQ((scene.GetFlags() & COceanScene::kAutoTrim) != 0, everyMast);
    scene.OnChildTrigger(nullptr, COceanScene::kHalfSailButton, STriggerState{});
    EXPECT_TRUE(left->IsShown());
    scene.OnChildTrigger(nullptr, COceanScene::kAnchorButton, STriggerState{});
    EXPECT_TRUE(FleetData()->TestFlag(CPlayerFleetData::kFlagAtAnchor));
    EXPECT_TRUE(scene.GetWheel()->IsAnchored());
    // At anchor the fleet stands.
    const SWorldPos at = Flagship()->GetPosition();
    RunFrames(3);
    EXPECT_EQ(Flagship()->GetPosition(), at);
    scene.OnChildTrigger(nullptr, COceanScene::kAnchorButton, STriggerState{});
    EXPECT_FALSE(scene.GetWheel()->IsAnchored());
    FleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 0);
}

TEST_F(OceanSceneTest, TheFleetSailsItsHeadingAndStopsShortOfLand)
{
    // West of Lisbon heading east, toward the coast.
    CTown* town = GetTownElement()->GetTown(11);
    ASSERT_TRUE(town);
    PutFleetAt(SWorldPos{town->GetPosition().x - 400, town->GetPosition().y + 24}, SAngle(64));
    COceanScene& scene = Build();
    int moved = 0;
    SWorldPos last = Flagship()->GetPosition();
    for (int i = 0; i < 300; ++i) {
        scene.MovePlayerFleet();
        const SWorldPos now = Flagship()->GetPosition();
        EXPECT_FALSE(scene.IsBlocked(now));
        EXPECT_EQ(m_fleet->GetPosition(), now);
        moved += now.x != last.x;
        last = now;
    }
    // It went some way, then stood at the coast.
    EXPECT_GT(moved, 10);
    EXPECT_LT(moved, 300);
    EXPECT_FALSE(scene.IsFleetInOpenSea());
    PutFleetAt(kOpenSea, SAngle(0));
    EXPECT_TRUE(scene.IsFleetInOpenSea());
}

TEST_F(OceanSceneTest, RainThatEndsFillsTheWaterCasks)
{
    FleetData()->SetIncident(kIncidentRain);
    COceanScene& scene = Build();
    EXPECT_EQ(scene.GetIncidentSeen(), kIncidentRain);
    int before[2] = {};
    m_fleet->GetProvisions(before);
    FleetData()->ClearIncident();
    scene.CheckIncidentChange();
    int after[2] = {};
    m_fleet->GetProvisions(after);
    EXPECT_EQ(after[0], before[0] + 10);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(scene.GetIncidentSeen(), kNoIncident);
    // Acted on once: the same step again changes nothing.
    scene.CheckIncidentChange();
    m_fleet->GetProvisions(before);
    EXPECT_EQ(before[0], after[0]);
}

TEST_F(OceanSceneTest, TheMusicOfTheRegionOfBattleOrNoneUnderTheSiren)
{
    // Lisbon lies in a region of its own track; a fleet that left no port
    // sails without one.
    FleetData()->SetDeparture(11);
    const int lisbonTrack = 4 + GetTownElement()->GetTown(11)->GetRegion();
    const struct {
        int incident;
        bool battle;
        bool allied;
        int track;
    } cases[] = {
        {kNoIncident, false, false, lisbonTrack},
        {kIncidentRain, false, false, lisbonTrack},
        {kNoIncident, true, false, 20},
        {kNoIncident, true, true, 21},
        {kIncidentSiren, false, false, 27},
        {kIncidentSiren, true, false, 27},
    };
    COceanScene scene;
    scene.ChooseSeaTrack();
    EXPECT_EQ(scene.GetSeaTrack(), lisbonTrack);
    for (const auto& c : cases) {
        FleetData()->SetIncident(c.incident);
        FleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, c.allied);
        GetGame()->SetCurrentDesc(c.battle ? SSceneDesc::Battle(kNoFleet) : SSceneDesc::Sailing(0));
        scene.PlayMusic();
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), c.track) << c.incident << c.battle << c.allied;
    }
    FleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, 0);
    FleetData()->SetDeparture(kNoTown);
    scene.ChooseSeaTrack();
    EXPECT_EQ(scene.GetSeaTrack(), 27);
}

TEST_F(OceanSceneTest, TheWorldAsksTheRunningScenesMap)
{
    // The game's own scenes, the sea's answers installed as at start-up.
    const CGameSea* sea = InstallGameSea(nullptr);
    const CWorldSea* worldSea = InstallWorldSea(nullptr);
    InstallSeaAnswers();
    g_game.CreateScenes();
    auto* scene = dynamic_cast<COceanScene*>(g_game.GetScene(kSceneOcean));
    ASSERT_TRUE(scene);
    GetGame()->SetCurrentDesc(SSceneDesc::Sailing(0));
    // The first land east of Lisbon, by the sample map.
    COceanMapData map;
    ASSERT_TRUE(map.Load());
    SWorldPos land = GetTownElement()->GetTown(11)->GetPosition();
    while (!map.IsLandCell(GetMapColumn(land.x), GetMapRow(land.y)))
        land.x += 16;
    const struct {
        bool built;
        SWorldPos fleet;
        int farFromLand;
        int landBlocked;
        int seaBlocked;
    } cases[] = {
        {true, kOpenSea, 1, 1, 0},
        {false, kOpenSea, 0, 1, 1},
    };
    for (const auto& c : cases) {
        PutFleetAt(c.fleet, SAngle(0));
        if (c.built)
            ASSERT_TRUE(scene->BuildScreen());
        EXPECT_EQ(GetWorldSea().IsFarFromLand(), c.farFromLand) << c.built;
        EXPECT_EQ(GetWorldSea().IsSeaBlocked(land), c.landBlocked) << c.built;
        EXPECT_EQ(GetWorldSea().IsSeaBlocked(kOpenSea), c.seaBlocked) << c.built;
        scene->TearDown();
    }
    // Beside the coast the fleet is not far from land.
    PutFleetAt(SWorldPos{land.x - 48, land.y}, SAngle(0));
    ASSERT_TRUE(scene->BuildScreen());
    EXPECT_EQ(GetWorldSea().IsFarFromLand(), 0);
    scene->TearDown();
    g_game.DestroyScenes();
    InstallGameSea(sea);
    InstallWorldSea(worldSea);
}

TEST_F(OceanSceneTest, AFortBattleIsFoughtAndWonInTheRunningScene)
{
    // A town with guns and holders, its fort 45 map units west of the
    // flagship, which lies at anchor.
    int town = kNoTown, holders[kTownShareSlots] = {};
    for (int t = 0; t < kTownCount && town == kNoTown; ++t)
        if (CTown* c = GetTownElement()->GetTown(t); c && c->IsInUse() && c->GetLevel(1) > 0 && c->ListShareHolders(holders) > 0 &&
                                                     holders[0] != CForceElement::GetPlayerForceIndex())
            town = t;
    ASSERT_NE(town, kNoTown);
    CTown* fort = GetTownElement()->GetTown(town);
    const int holderShare = fort->GetShare(holders[0]);
    const int off = fort->IsCity() ? 24 : 16;
    PutFleetAt({fort->GetPosition().x + off + 45, fort->GetPosition().y + off}, SAngle(0));
    FleetData()->SetFlag(CPlayerFleetData::kFlagAtAnchor, 1);
    // Lightly armed: its shells do not sink the flagship first, and the
    // first hits bring it below its strength.
    fort->AddArmament(20 - fort->GetLevel(1));
    COceanScene& scene = Build();
    GetMobileShipElement()->SetFort(town);
    ASSERT_EQ(scene.StartBattle(CSeaBattle::kFortFleet, GetHero(), nullptr), 1);
    EXPECT_TRUE(GetCurrentSceneDesc().IsBattle());
    EXPECT_EQ(GetMobileShipElement()->GetBattleFleet(), GetHero());
    // The guns fire until the fort is taken; the scene then sails again.
    int frames = 0, goesOn = 1;
    while (frames < 3000 && GetCurrentSceneDesc().IsBattle() && (goesOn = scene.RunOneFrame()))
        ++frames;
    EXPECT_LT(frames, 3000);
    // The frame that ends the battle does not end the scene's loop: the
    // same loop sails on afterwards, the fleets met still there.
    EXPECT_TRUE(goesOn);
    EXPECT_TRUE(scene.RunOneFrame());
    EXPECT_EQ(g_gameState, kGamePlaying);
    EXPECT_FALSE(GetCurrentSceneDesc().IsBattle());
    EXPECT_EQ(GetMobileShipElement()->GetBattleFleet(), kNoFleet);
    EXPECT_EQ(GetMobileShipElement()->fortTown, kNoTown);
    EXPECT_LT(fort->GetShare(holders[0]), holderShare);
    EXPECT_FALSE(FleetData()->TestFlag(CPlayerFleetData::kFlagInBattle));
    for (int i = 0; i < kShellCount; ++i)
        EXPECT_TRUE(GetMobileShipElement()->GetShell(i)->IsFree());
}

} // namespace
