/*
 * Sample archives are made once per process, kept in memory and written into a fresh folder for
 * each test, where a quiet new game is then begun. The player's fleet is put to sea in encounter
 * slot 0 before any scene exists. A test adjusts the world if it needs to, calls Build() for the
 * scene and then RunFrames() to drive it. Hero, system data and game state are global, so
 * TearDown() puts them back or resets them for the tests that follow.
 */
#pragma once
// The ocean scene over the sample pictures and world map, from a new quiet
// game (no other fleet sails) with the player's fleet at sea in the open
// Atlantic, sailing by hand.
#include "sea/COceanScene.h"
#include "engine/CDInputManager.h"
#include "engine/CEnvironment.h"
#include "game/CTv4Game.h"
#include "sea/CFrameSprite.h"
#include "sea/CMapView.h"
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
#include "world/CMobileShipElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace oceantest {

// SetUp() writes every name listed here and fails on an empty one, so a new name also needs a
// writer in SampleFile().
inline const char* const kFiles[] = {"World.dat",           sample::kChipArchive,    sample::kSkyArchive,
                              sample::kWeatherArchive, sample::kSeaShipArchive, kOceanFrameArchive,
                              "combtn.tv4"};

inline const datakit::Bytes& SampleFile(const std::string& name)
{
    // The map is filled on the first call and shared by all later tests. Whatever could not be
    // made is simply absent from it.
    static const std::map<std::string, datakit::Bytes> files = [] {
        std::map<std::string, datakit::Bytes> out;
        std::string error;
        if (const geo::SGeography* g = geo::GetSampleGeography(&error))
            out["World.dat"] = g->grid.Encode();
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        // The writers are chained, so one failure leaves out every file but World.dat, which is
        // encoded straight from the geography's grid and never read from the scratch folder.
        if (sample::WriteChipPictures(ctx) && sample::WriteSkyPictures(ctx) && sample::WriteWeatherPictures(ctx) &&
            sample::WriteSeaShipPictures(ctx) && sample::WriteOceanFrame(ctx) && sample::WriteComButtons(ctx))
            for (const char* f : kFiles)
                if (std::string(f) != "World.dat")
                    out[f] = scratch.Read(f);
        return out;
    }();
    auto found = files.find(name);
    // A reference is returned, so the empty answer must outlive the call.
    static const datakit::Bytes none;
    return found == files.end() ? none : found->second;
}

// The open Atlantic west of Lisbon, and a point on the coast of Portugal.
constexpr SWorldPos kOpenSea{17000, 6000};

class OceanSceneTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        m_folder = std::make_unique<testsupport::TempFolder>();
        for (const char* f : kFiles) {
            ASSERT_FALSE(SampleFile(f).empty()) << f;
            m_folder->Write(f, SampleFile(f));
        }
        // The stock ships have their types only in a new game.
        m_savedHero = g_hero;
        sampletest::NewQuietSampleGame(0);
        // This copy is taken after the new game has begun, so TearDown() restores the data as they
        // stood just before the graphics mode was changed.
        m_savedSystem = g_systemData;
        g_systemData.SetGraphicsMode(1);
        g_gameState = kGamePlaying;
        GetWorld()->stepCount = 1;
        GetWorld()->weather = 0;
        GetWorld()->windDrift = kCalmWindDrift;
        GetWorld()->gust = 0;
        FleetData()->ClearIncident();
        FleetData()->ClearDepartureTime();
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        ASSERT_TRUE(m_fleet);
        PutFleetAt(kOpenSea, SAngle(64));
        GetGame()->SetCurrentDesc(SSceneDesc::Sailing(0));
    }
    void TearDown() override
    {
        // The scene goes first, while the fleet's slot, the scene description and the folder are
        // still there. A test that never built one resets an empty pointer.
        m_scene.reset();
        GetFleetElement()->ClearEncounterSlot(0);
        GetGame()->SetCurrentDesc(SSceneDesc());
        g_systemData = m_savedSystem;
        g_gameState = kGameTitle;
        // The plain new game the other sea tests start from.
        g_hero = m_savedHero;
        g_world.InitNewGame(SGameSeed{});
        m_folder.reset();
        DisplayTest::TearDown();
    }
    static CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
    // The fleet at sea there, its flagship mobile ship 0 on the heading.
    void PutFleetAt(SWorldPos pos, SAngle heading)
    {
        // The position is changed while the slot is empty, and the flagship's mobile ship is asked
        // for only once the slot is filled again. A failed assertion leaves this function alone;
        // its caller carries on.
        GetFleetElement()->ClearEncounterSlot(0);
        m_fleet->m_position = pos;
        ASSERT_TRUE(GetFleetElement()->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer));
        ASSERT_TRUE(Flagship());
        Flagship()->heading = heading;
    }
    CMobileShip* Flagship() { return m_fleet->GetShipPlace(0)->GetMobileShip(); }
    COceanScene& Build()
    {
        // A second call replaces the scene, and the earlier reference is then dead. The check
        // below is not fatal because a fatal one can't stand in a function that returns a value.
        m_scene = std::make_unique<COceanScene>();
        EXPECT_TRUE(m_scene->BuildScreen());
        m_scene->Show();
        return *m_scene;
    }
    // Frames of the loop; the world's steps they took.
    uint32_t RunFrames(int frames)
    {
        // Frames and world steps need not agree, so the steps are measured: a count going from 1
        // to 4 returns 3, however many frames ran.
        const uint32_t before = GetWorld()->GetStepCount();
        for (int i = 0; i < frames; ++i)
            EXPECT_TRUE(m_scene->RunOneFrame());
        return GetWorld()->GetStepCount() - before;
    }

    CGameAnswers m_answers;
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<COceanScene> m_scene;
    CFleet* m_fleet = nullptr;
    SSystemData m_savedSystem;
    int m_savedHero = 0;
};

} // namespace oceantest
