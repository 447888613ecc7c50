// A frame of a sea battle as the game plays it: 20 ships in four fleets'
// places and 100 shells in flight; the guns, the shells, the contact and
// the end tests of one battle step, then the sea view and the panel drawn
// and shown by the frame pump, against a memcpy of a frame in the same run.
// The 3D sea in graphics mode 0, the open Atlantic.
#include "bench/support/MemcpyFrame.h"
#include "bench/support/OceanStage.h"
#include "bench/support/Ratio.h"
#include "engine/Random.h"
#include "game/CSystemSoundHost.h"
#include "sea/COceanScene.h"
#include "sea/CSeaBattle.h"
#include "tools/geo/GeoSource.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

#include <benchmark/benchmark.h>

namespace {

class BattleFrame {
public:
    BattleFrame() : m_stage(1, 0, geo::FromLatLong(30.0, -40.0), SSceneDesc::Battle(kNoFleet), [] { return FillPlaces(); })
    {
        // The shots and splashes sound.
        InstallSystemSoundHost();
        GetMobileShipElement()->battleFleet = uint8_t(GetHero());
    }
    ~BattleFrame() { GetMobileShipElement()->battleFleet = kNoFleet; }
    bool Ok() const { return m_stage.Ok(); }
    // Every place full: the player's five ships near, three enemy fleets of
    // five a long shot away.
    static bool FillPlaces()
    {
        CMobileShipElement* mobiles = GetMobileShipElement();
        const CMobileShip* flagship = mobiles->GetShip(0);
        if (!flagship->IsInUse())
            return false;
        for (int place = 1; place < kEncounterPlaces; ++place)
            GetFleetElement()->GetEncounterSlot(place)->side = SEncounterSlot::kOpponent;
        for (int i = 0; i < kMobileShipCount; ++i) {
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
        return true;
    }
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
        COceanScene& scene = m_stage.Scene();
        KeepShellsFlying();
        scene.MovePlayerFleet();
        scene.MoveOtherFleets();
        scene.RunBattleExchange();
        scene.RunGunsAndShells();
        scene.CheckBattleEnd();
        scene.DrawFrame();
        ++GetWorld()->stepCount;
    }

private:
    benchsupport::OceanStage m_stage;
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
