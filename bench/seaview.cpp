// A sailing frame of the sea view: the map square composed (the sea
// drifting, the land following the fleet, which crosses a cell border every
// sixteenth frame) and the frame drawn and shown, in each graphics mode, with
// the 3D picture and the pseudo-3D one, at the sailing camera (tilt 0) and
// the raised one (tilt 17), each against a memcpy of the view's pixels in
// the same run. BM_SailingFrame/A/M/T: 3D (A 1) or pseudo-3D (A 0), graphics
// mode M, tilt T.
#include "bench/support/Ratio.h"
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
#include "tools/sample/ChipPictures.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/COceanMapData.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr RECT kView{16, 32, 480, 464};
constexpr int kViewPixels = 464 * 432;

// The sample grid and chip sheet in a folder of their own, made once.
const std::string& DataFolder()
{
    static const std::string folder = [] {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        std::string f = mkdtemp(tmpl);
        std::string error;
        const geo::SGeography* g = geo::GetSampleGeography(&error);
        sample::SampleContext ctx(f);
        if (!g || !ctx.Write("World.dat", g->grid.Encode()) || !sample::WriteChipPictures(ctx))
            std::fprintf(stderr, "bench_seaview: the sample data cannot be made: %s\n", error.c_str());
        return f;
    }();
    return folder;
}

class Scene {
public:
    Scene(int rendering3D, int mode, int tilt) : m_projection(kView)
    {
        plat::SetProgramFolder(DataFolder() + "/");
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

void SailingFrame(benchmark::State& state, int rendering3D, int mode, int tilt)
{
    Scene scene(rendering3D, mode, tilt);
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

const bool s_registered = [] {
    benchmark::RegisterBenchmark("BM_MemcpyView", BM_MemcpyView)->Unit(benchmark::kMicrosecond);
    for (const auto& c : Cases()) {
        std::string name = "BM_SailingFrame/" + std::to_string(c[0]) + "/" + std::to_string(c[1]) + "/" +
                           std::to_string(c[2]);
        benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& state) {
            SailingFrame(state, int(c[0]), int(c[1]), int(c[2]));
        })->Unit(benchmark::kMicrosecond);
        static std::vector<std::unique_ptr<benchsupport::RatioPair>> pairs;
        pairs.push_back(std::make_unique<benchsupport::RatioPair>(name.c_str(), "BM_MemcpyView"));
    }
    return true;
}();

} // namespace
