#pragma once
// The ocean scene of the sea's benchmarks on its own screen: the headless
// driver over the sea's sample data, a new game of the first protagonist's
// built-in world, the player's fleet at a point, the window and the frame
// pump, the screen built and shown; all of it undone at the end.
#include "bench/support/SeaData.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "sea/COceanScene.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/SSystemData.h"

#include <functional>
#include <memory>

namespace benchsupport {

class OceanStage {
public:
    // `prepare` sets up the world after the fleet is placed and before the
    // screen is built; 0 from it fails the stage.
    OceanStage(int rendering3D, int mode, const SWorldPos& at, const SSceneDesc& desc,
               const std::function<bool()>& prepare = {})
    {
        plat::SetProgramFolder(SeaDataFolder());
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        g_environment.rendering3D = rendering3D;
        g_systemData.SetGraphicsMode(mode);
        std::unique_ptr<CFixedDataSource> data = worlddata::OpenBuiltInWorldData(0);
        SGameSeed seed(0);
        seed.worldData = data.get();
        g_hero = 0;
        g_world.InitNewGame(seed);
        g_gameState = kGamePlaying;
        GetFleetElement()->GetFleet(GetHero())->m_position = at;
        GetGame()->SetCurrentDesc(desc);
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr) &&
               GetFleetElement()->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer) && (!prepare || prepare());
        g_screenEffect.Load();
        m_ok = m_ok && m_scene.BuildScreen();
        if (m_ok)
            m_scene.Show();
        g_inputManager.SetMousePosition(POINT{600, 100});
    }
    ~OceanStage()
    {
        m_scene.TearDown();
        GetFleetElement()->ClearEncounterSlot(0);
        GetGame()->SetCurrentDesc(SSceneDesc());
        g_gameState = kGameTitle;
        g_screenEffect.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool Ok() const { return m_ok; }
    COceanScene& Scene() { return m_scene; }

private:
    COceanScene m_scene;
    bool m_ok = false;
};

} // namespace benchsupport
