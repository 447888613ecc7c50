// A frame of a sea battle as the game plays it: 20 ships in four fleets'
// places and 100 shells in flight; the guns, the shells, the contact and
// the end tests of one battle step, then the sea view and the panel drawn
// and shown by the frame pump, against a memcpy of a frame in the same run.
// The 3D sea in graphics mode 0, the open Atlantic.
#include "bench/support/MemcpyFrame.h"
#include "bench/support/Ratio.h"
#include "bench/support/SeaData.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/Random.h"
#include "game/CSystemSoundHost.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "sea/COceanScene.h"
#include "sea/CSeaBattle.h"
#include "tools/geo/GeoSource.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/SSystemData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BattleFrame {
public:
    BattleFrame()
    {
        plat::SetProgramFolder(benchsupport::SeaDataFolder());
        plat::StartDriver(plat::BackendKind::Headless);
        // The shots and splashes sound.
        InstallSystemSoundHost();
        g_environment.SetDefaults();
        g_environment.rendering3D = 1;
        g_systemData.SetGraphicsMode(0);
        std::unique_ptr<CFixedDataSource> data = worlddata::OpenBuiltInWorldData(0);
        SGameSeed seed(0);
        seed.worldData = data.get();
        g_hero = 0;
        g_world.InitNewGame(seed);
        g_gameState = kGamePlaying;
        CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
        fleet->m_position = geo::FromLatLong(30.0, -40.0);
        GetGame()->SetCurrentDesc(SSceneDesc::Battle(kNoFleet));
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr) &&
               GetFleetElement()->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer);
        // Every place full: the player's five ships near, three enemy
        // fleets of five a long shot away.
        CMobileShipElement* mobiles = GetMobileShipElement();
        const CMobileShip* flagship = mobiles->GetShip(0);
        m_ok = m_ok && flagship->IsInUse();
        for (int place = 1; m_ok && place < kEncounterPlaces; ++place)
            GetFleetElement()->GetEncounterSlot(place)->side = SEncounterSlot::kOpponent;
        for (int i = 0; m_ok && i < kMobileShipCount; ++i) {
            CMobileShip* s = mobiles->GetShip(i);
            s->ship = flagship->ship;
            s->state = CMobileShip::kStateSetUp;
            s->durability = uint16_t(s->GetMaxDurability());
            s->crew = 200;
            s->heading = SAngle(i * 13);
            const int group = i / 5, k = i % 5;
            s->x = flagship->x + (group ? 120 + 30 * group : 0) * kFineScale + k * 12 * kFineScale;
            s->y = flagship->y + k * 14 * kFineScale;
            s->GetGun()->Clear();
        }
        g_screenEffect.Load();
        m_ok = m_ok && m_scene.BuildScreen();
        if (m_ok)
            m_scene.Show();
        mobiles->battleFleet = uint8_t(GetHero());
        g_inputManager.SetMousePosition(POINT{600, 100});
    }
    ~BattleFrame()
    {
        GetMobileShipElement()->battleFleet = kNoFleet;
        m_scene.TearDown();
        GetGame()->SetCurrentDesc(SSceneDesc());
        g_gameState = kGameTitle;
        g_screenEffect.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool Ok() const { return m_ok; }
    // Every shell that came down flies again, from a ship of one side to
    // one of the other; no ship goes down.
    void KeepShellsFlying()
    {
        CMobileShipElement* mobiles = GetMobileShipElement();
        for (int i = 0; i < kMobileShipCount; ++i)
            mobiles->GetShip(i)->durability = uint16_t(mobiles->GetShip(i)->GetMaxDurability());
        for (int i = 0; i < kShellCount; ++i) {
            CShell* shell = mobiles->GetShell(i);
            if (!shell->IsFree())
                continue;
            const CMobileShip* from = mobiles->GetShip(i % 5);
            const CMobileShip* to = mobiles->GetShip(5 + i % 15);
            shell->Launch(CShell::kNoShooter, 1, {from->x, from->y}, {to->x, to->y});
        }
    }
    void Frame()
    {
        KeepShellsFlying();
        m_scene.MovePlayerFleet();
        m_scene.MoveOtherFleets();
        m_scene.RunBattleExchange();
        m_scene.RunGunsAndShells();
        m_scene.CheckBattleEnd();
        m_scene.DrawFrame();
        ++GetWorld()->stepCount;
    }

private:
    COceanScene m_scene;
    bool m_ok = false;
};

void BM_BattleFrame(benchmark::State& state)
{
    SeedRandom(7);
    BattleFrame frame;
    if (!frame.Ok()) {
        state.SkipWithError("the battle could not be set up");
        return;
    }
    frame.Frame();
    for (auto _ : state) {
        frame.Frame();
        benchmark::DoNotOptimize(g_displayManager.GetBackBuffer()->Row(0));
    }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
void BM_MemcpyFrame(benchmark::State& state) { benchsupport::MemcpyFrame(state); }
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_BattleFrame", "BM_MemcpyFrame");

} // namespace
