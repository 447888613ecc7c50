// A sailing frame of the sea view: the map square composed (the sea
// drifting, the land following the fleet, which crosses a cell border every
// sixteenth frame) and the frame drawn and shown, in each graphics mode, with
// the 3D picture and the pseudo-3D one, at the sailing camera (tilt 0) and
// the raised one (tilt 17), each against a memcpy of the view's pixels in
// the same run. BM_SailingFrame/A/M/T: 3D (A 1) or pseudo-3D (A 0), graphics
// mode M, tilt T.
//
// The whole sea view of a frame as the map view shows it: the sky, the
// clouds and the rain over the sea, and a flotilla of ships turning about
// the flagship, every picture composed and placed. BM_WeatherFleetFrame/A/M/S/B:
// 3D or pseudo-3D, graphics mode M, S ships, B 1 in a battle (flags, guns,
// shells, damage numbers and bars).
//
// BM_WorstFrame/A/M bounds the dearest frame: the camera raised as far as
// the aurora's animation takes it (tilt 17, the tallest sky), the storm's
// pattern over the whole view, a battle of twenty ships and the widest
// search circle at once (the game never shows a search in a battle).
#include "bench/support/Ratio.h"
#include "bench/support/SeaData.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "sea/C3DMapData.h"
#include "sea/CMapFlatSprite.h"
#include "sea/CMapSolidSprite.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "tools/tv4-seaview/SeaViewStage.h"
#include "ui/CScreenEffect.h"
#include "world/CMobileShipElement.h"
#include "world/CWorldData.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/COceanMapData.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr RECT kView{16, 32, 480, 464};
constexpr int kViewPixels = 464 * 432;

class Scene {
public:
    Scene(int rendering3D, int mode, int tilt) : m_projection(kView)
    {
        plat::SetProgramFolder(benchsupport::SeaDataFolder());
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        g_systemData.SetGraphicsMode(mode);
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        // Off the coast of Norway: sea, islands and fjords in view.
        m_start = geo::FromLatLong(62.0, 4.2);
        m_fleet->m_position = m_start;
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr) && m_grid.Load() &&
               m_projection.Build(tilt) && m_projection.SetShading(0) && m_background.Create(SIZE{464, 432});
        if (!m_ok)
            return;
        m_background.FillRect(nullptr, m_background.MakePixel(MakeColourRef(120, 170, 220)));
        m_background.Show(kView, 1, nullptr);
        if (rendering3D) {
            m_solid = std::make_unique<CMapSolidSprite>(&m_projection);
            m_ok = m_solid->Create(kView, &m_grid);
        } else {
            m_flat = std::make_unique<CMapFlatSprite>(&m_projection);
            m_ok = m_flat->Create(kView, &m_grid);
        }
        g_inputManager.SetMousePosition(POINT{560, 300});
    }
    ~Scene()
    {
        m_solid.reset();
        m_flat.reset();
        m_background.Hide();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool Ok() const { return m_ok; }

    // The fleet one map unit on to the north-east; the view composed, drawn
    // and shown.
    bool Frame(int f)
    {
        m_fleet->m_position = SWorldPos{m_start.x + f, m_start.y - f / 2};
        if (m_solid)
            m_solid->Compose();
        else
            m_flat->Compose();
        return g_displayManager.UpdateFrame() != 0;
    }

private:
    C3DMapData m_projection;
    COceanMapData m_grid;
    CSurfaceSprite m_background;
    std::unique_ptr<CMapSolidSprite> m_solid;
    std::unique_ptr<CMapFlatSprite> m_flat;
    CFleet* m_fleet = nullptr;
    SWorldPos m_start;
    bool m_ok = false;
};

void BM_MemcpyView(benchmark::State& state)
{
    std::vector<uint16_t> from(kViewPixels, 1), to(kViewPixels, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(uint16_t) * kViewPixels);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// Frame after frame of a scene, the first one before the clock runs.
template <class SceneT>
void RunFrames(benchmark::State& state, SceneT& scene)
{
    if (!scene.Ok()) {
        state.SkipWithError("the sea view could not be made");
        return;
    }
    int f = 0;
    scene.Frame(f++);
    for (auto _ : state) {
        if (!scene.Frame(f++))
            state.SkipWithError("frame not shown");
        benchmark::DoNotOptimize(g_displayManager.GetBackBuffer()->Row(0));
    }
}

void SailingFrame(benchmark::State& state, int rendering3D, int mode, int tilt)
{
    Scene scene(rendering3D, mode, tilt);
    RunFrames(state, scene);
}

// The whole sea view with its weather and ships.
struct SFullSceneSetup {
    int rendering3D = 1;
    int mode = 0;
    int ships = 20;
    int battle = 0;
    int tilt = 0;
    int incident = kIncidentRain;
    int weather = 2; // the dark clouds and their sky
    int searchRadius = 0; // 0: no search circle
};

class FullScene {
public:
    explicit FullScene(const SFullSceneSetup& setup)
    {
        const int rendering3D = setup.rendering3D, mode = setup.mode, ships = setup.ships, battle = setup.battle;
        plat::SetProgramFolder(benchsupport::SeaDataFolder());
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        g_systemData.SetGraphicsMode(mode);
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        // The open sea west of Portugal under rain, with clouds.
        m_start = geo::FromLatLong(38.0, -14.0);
        m_fleet->m_position = m_start;
        GetWorld()->weather = setup.weather;
        GetFleetElement()->GetPlayerFleetData()->SetIncident(setup.incident);
        m_ok = g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr) && m_grid.Load();
        // The damage numbers' digits.
        g_screenEffect.Load();
        m_ok = m_ok && m_stage->Create(&m_grid, rendering3D, setup.tilt) && m_flotilla.Place(ships, battle != 0);
        if (m_ok && setup.searchRadius > 0)
            m_stage->ShowSearchCircle(setup.searchRadius);
        g_inputManager.SetMousePosition(POINT{560, 300});
    }
    ~FullScene()
    {
        GetFleetElement()->GetPlayerFleetData()->ClearIncident();
        GetMobileShipElement()->battleFleet = kNoFleet;
        m_stage.reset();
        g_screenEffect.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool Ok() const { return m_ok; }

    // The fleet a map unit on to the north-east, three map units a frame
    // under way through the water: every ship's wake shows.
    bool Frame(int f)
    {
        m_fleet->m_position = SWorldPos{m_start.x + f, m_start.y - f / 2};
        const SWorldPos fine{m_fleet->m_position.x * kFineScale, m_fleet->m_position.y * kFineScale};
        const POINT step{3 * kFineScale, -kFineScale};
        m_stage->ScrollSky(step.x);
        m_flotilla.Step(fine, step, m_stage->GetShips());
        m_stage->Update();
        ++GetWorld()->stepCount;
        return g_displayManager.UpdateFrame() != 0;
    }

private:
    COceanMapData m_grid;
    std::unique_ptr<SeaViewStage> m_stage = std::make_unique<SeaViewStage>();
    Flotilla m_flotilla;
    CFleet* m_fleet = nullptr;
    SWorldPos m_start;
    bool m_ok = false;
};

void WeatherFleetFrame(benchmark::State& state, const SFullSceneSetup& setup)
{
    FullScene scene(setup);
    RunFrames(state, scene);
}

// Every combination, each with its ratio to the memcpy.
const std::vector<std::vector<int64_t>>& Cases()
{
    static const std::vector<std::vector<int64_t>> cases = [] {
        std::vector<std::vector<int64_t>> c;
        for (int rendering3D : {1, 0})
            for (int mode : {0, 1, 2})
                for (int tilt : {0, 17})
                    c.push_back({rendering3D, mode, tilt});
        return c;
    }();
    return cases;
}

// A benchmark and its ratio to the memcpy.
void RegisterAgainstMemcpy(const std::string& name, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMicrosecond);
    static std::vector<std::unique_ptr<benchsupport::RatioPair>> pairs;
    pairs.push_back(std::make_unique<benchsupport::RatioPair>(name.c_str(), "BM_MemcpyView"));
}

const bool s_registered = [] {
    benchmark::RegisterBenchmark("BM_MemcpyView", BM_MemcpyView)->Unit(benchmark::kMicrosecond);
    for (const auto& c : Cases())
        RegisterAgainstMemcpy(
            "BM_SailingFrame/" + std::to_string(c[0]) + "/" + std::to_string(c[1]) + "/" + std::to_string(c[2]),
            [c](benchmark::State& state) { SailingFrame(state, int(c[0]), int(c[1]), int(c[2])); });
    for (const auto& c : std::vector<std::vector<int>>{
             {1, 0, 10, 0}, {1, 1, 10, 0}, {0, 1, 10, 0}, {1, 0, 20, 0}, {0, 1, 20, 0}, {1, 0, 20, 1}, {0, 2, 20, 1}}) {
        SFullSceneSetup setup;
        setup.rendering3D = c[0];
        setup.mode = c[1];
        setup.ships = c[2];
        setup.battle = c[3];
        RegisterAgainstMemcpy("BM_WeatherFleetFrame/" + std::to_string(c[0]) + "/" + std::to_string(c[1]) + "/" +
                                  std::to_string(c[2]) + "/" + std::to_string(c[3]),
                              [setup](benchmark::State& state) { WeatherFleetFrame(state, setup); });
    }
    for (int rendering3D : {1, 0})
        for (int mode : {0, 1, 2}) {
            SFullSceneSetup setup;
            setup.rendering3D = rendering3D;
            setup.mode = mode;
            setup.battle = 1;
            setup.tilt = 17;
            setup.incident = kIncidentStorm;
            setup.weather = 9;
            // The widest search: the best lookout and the figurehead that
            // sees further.
            setup.searchRadius = 58;
            RegisterAgainstMemcpy("BM_WorstFrame/" + std::to_string(rendering3D) + "/" + std::to_string(mode),
                                  [setup](benchmark::State& state) { WeatherFleetFrame(state, setup); });
        }
    return true;
}();

} // namespace
