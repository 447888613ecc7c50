// Frame composition: UpdateFrame of a layer of 60 sprites (a full-screen
// background, 49 still pictures, 10 small keyed ones that move every frame)
// with the pointer moving, in dirty-rectangle mode and with the whole screen
// redrawn, in a window and full screen.
//
// Every sprite under a change is redrawn over the bounding rectangle of all
// the changes it lies under, so with a background under everything the
// redrawn area is the bounding rectangle of all that moved: the ten move
// together within a 192 × 144 area (a fleet, a flock), and once spread over
// the whole screen, where dirty rectangles cannot save anything.
#include "bench/support/Ratio.h"
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "tools/sample/GallerySample.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class Picture : public CSurfaceSprite {
public:
    bool Load(int entry, int palette, bool keyed)
    {
        bool ok = palette >= 0 ? LoadIndexedEntry(sample::kGalleryArchive, entry, palette, 0)
                               : LoadBitmapEntry(sample::kGalleryArchive, entry, 0);
        if (ok && keyed)
            SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
        return ok;
    }
};

class Scene {
public:
    explicit Scene(int fullScreen)
    {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        m_folder = mkdtemp(tmpl);
        plat::SetProgramFolder(m_folder + "/");
        sample::SampleContext ctx(m_folder);
        sample::WriteGallery(ctx);
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        m_ok = g_mainWindow.Create(0, fullScreen) && g_displayManager.Start(&g_mainWindow, fullScreen, nullptr);
        using namespace sample;
        auto add = [this](int entry, int palette, bool keyed, int x, int y, uint32_t order) {
            auto p = std::make_unique<Picture>();
            m_ok = m_ok && p->Load(entry, palette, keyed);
            p->Show(RECT{x, y, x + p->GetWidth(), y + p->GetHeight()}, order, nullptr);
            m_sprites.push_back(std::move(p));
        };
        add(kGalleryHarbour, kGalleryHarbour, false, 0, 0, 0);
        for (int i = 0; i < 25; ++i)
            add(kGalleryFlag, -1, false, (i % 5) * 120 + 10, (i / 5) * 90 + 20, 100);
        for (int i = 0; i < 24; ++i)
            add(kGalleryShip, kGalleryShip, true, (i % 6) * 100 + 30, (i / 6) * 110 + 50, 200);
        // The ten that move: a 32 × 32 corner of the ship picture each.
        for (int i = 0; i < 10; ++i) {
            auto p = std::make_unique<Picture>();
            m_ok = m_ok && p->Load(kGalleryShip, kGalleryShip, true);
            RECT part{16, 8, 48, 40};
            p->Show(RECT{0, 0, 32, 32}, 300, &part);
            m_sprites.push_back(std::move(p));
        }
    }
    ~Scene()
    {
        m_sprites.clear();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    bool Ok() const { return m_ok; }

    // Frame f: the ten small ones a few pixels on along their own paths,
    // inside the area (x, y, x + w + 32, y + h + 32).
    int Frame(int f, int x0, int y0, int w, int h)
    {
        for (int i = 0; i < 10; ++i) {
            Picture& p = *m_sprites[m_sprites.size() - 10 + size_t(i)];
            int x = x0 + (f * (2 + i % 3) + i * 61) % w, y = y0 + (i * 47 + f * (1 + i % 2)) % h;
            p.MoveTo(POINT{x, y});
        }
        g_inputManager.SetMousePosition(POINT{(f * 5) % 600, (f * 3) % 440});
        return g_displayManager.UpdateFrame();
    }

private:
    std::string m_folder;
    std::vector<std::unique_ptr<Picture>> m_sprites;
    bool m_ok = false;
};

struct Area {
    int x, y, w, h;
};
constexpr Area kFleet{224, 168, 160, 112}; // the movers keep within 192 × 144
constexpr Area kSpread{0, 0, 608, 448};    // the movers roam the whole screen

void Run(benchmark::State& state, int fullScreen, int fullRedraw, Area area)
{
    Scene scene(fullScreen);
    g_displayManager.SetForceAllUpdate(fullRedraw);
    if (!scene.Ok()) {
        state.SkipWithError("the scene did not load");
        return;
    }
    int f = 0;
    scene.Frame(f++, area.x, area.y, area.w, area.h); // the first frame is drawn whole either way
    for (auto _ : state) {
        if (!scene.Frame(f++, area.x, area.y, area.w, area.h))
            state.SkipWithError("frame not shown");
        benchmark::DoNotOptimize(g_displayManager.GetBackBuffer()->Row(0));
    }
}

void BM_DirtyFrame(benchmark::State& state) { Run(state, 0, 0, kFleet); }
void BM_FullFrame(benchmark::State& state) { Run(state, 0, 1, kFleet); }
void BM_DirtyFrameFullScreen(benchmark::State& state) { Run(state, 1, 0, kFleet); }
void BM_FullFrameFullScreen(benchmark::State& state) { Run(state, 1, 1, kFleet); }
void BM_DirtyFrameSpread(benchmark::State& state) { Run(state, 0, 0, kSpread); }
void BM_FullFrameSpread(benchmark::State& state) { Run(state, 0, 1, kSpread); }

} // namespace

BENCHMARK(BM_DirtyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirtyFrameFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrameFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirtyFrameSpread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrameSpread)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_DirtyFrame", "BM_FullFrame");
TV4_BENCH_RATIO("BM_DirtyFrameFullScreen", "BM_FullFrameFullScreen");
TV4_BENCH_RATIO("BM_DirtyFrameSpread", "BM_FullFrameSpread");
