// A frame of the costliest animation command, the pan and zoom (the old
// place filled, then part of an event picture stretched over the whole
// 640 × 480 screen), and a decoded movie frame drawn into a 640 × 480 surface (the sample movie's
// 320 × 240 MPEG-1 pictures, scaled), each against a memcpy of the frame in
// the same run.
#include "bench/support/MemcpyFrame.h"
#include "bench/support/Ratio.h"
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "game/CEventAnimation.h"
#include "platform/Driver.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieWriter.h"
#include "platform/ProgramFolder.h"
#include "tools/datakit/AnimationCompiler.h"
#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::string TempFolder()
{
    char pattern[] = "/tmp/tv4bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string("/tmp/");
}

// The display up, an event picture of the sample's size in the archive,
// and a screen-sized target shown.
class Stage {
public:
    Stage()
    {
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        m_folder = TempFolder();
        plat::SetProgramFolder(m_folder);
        datakit::Canvas picture(152, 112, datakit::Rgb{120, 180, 230});
        picture.FillRect(0, 64, 152, 112, datakit::Rgb{20, 60, 140});
        picture.FillPolygon({{40, 76}, {100, 76}, {92, 88}, {48, 88}}, datakit::Rgb{90, 50, 20});
        datakit::Bytes bmp, archive;
        std::string error;
        m_ok = datakit::BuildBmp8(picture, bmp, &error) && datakit::BuildLw2({bmp}, {}, archive) &&
               datakit::WriteWholeFile(m_folder + "EVENTBG1.TV4", archive);
        m_ok = m_ok && g_mainWindow.Create(0, 0) && g_displayManager.Start(&g_mainWindow, 0, nullptr);
        m_ok = m_ok && m_target.Create(SIZE{kWidth, kHeight});
        if (m_ok)
            m_target.Show(RECT{0, 0, 0, 0}, 1, nullptr);
    }
    ~Stage()
    {
        m_target.Hide();
        m_target.Release();
        g_displayManager.Stop();
        g_mainWindow.Destroy();
    }
    bool m_ok = false;
    std::string m_folder;
    CSurfaceSprite m_target;
};

// The one group of `source` run again and again (its end state at once).
void RunGroup(benchmark::State& state, const char* source)
{
    Stage stage;
    datakit::Bytes bytes;
    std::string error;
    CEventAnimation animation;
    if (!stage.m_ok || !datakit::CompileAnimation(source, bytes, &error) || !animation.LoadData(&stage.m_target, bytes)) {
        state.SkipWithError("no display or no animation");
        return;
    }
    const int group = animation.GetCursor(CEventAnimData::kPictureTrack);
    for (auto _ : state) {
        animation.RunGroup(animation.GetData().GetRecord(CEventAnimData::kPictureTrack, group));
        benchmark::DoNotOptimize(stage.m_target.GetPixels()->Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

void BM_PanZoomFrame(benchmark::State& s)
{
    // A span of one frame, already begun: only its end state is drawn.
    RunGroup(s, "-1 colour 10 20 40\n-1 load 0 0\n0 panzoom 0 0 0 152 96 0 0 640 480 20 10 130 90 0 0 640 480\n");
}
BENCHMARK(BM_PanZoomFrame);

void BM_MovieFrame(benchmark::State& state)
{
    plat::StartDriver(plat::BackendKind::Headless);
    const std::string path = TempFolder() + "clip";
    plat::MovieFormat settings;
    settings.width = 320;
    settings.height = 240;
    settings.frames = 250;
    settings.bitRate = 800000;
    std::string error;
    const bool made = plat::EncodeMovie(
        path, settings,
        [](int frame, uint8_t* rgb) {
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) {
                    uint8_t* p = rgb + (size_t(y) * 320 + size_t(x)) * 3;
                    p[0] = uint8_t(x + frame * 3), p[1] = uint8_t(y + frame), p[2] = uint8_t((x ^ y) + frame);
                }
        },
        {}, &error);
    std::shared_ptr<plat::AudioBlob> bytes = made ? plat::AudioBlob::OpenFile(path.c_str()) : nullptr;
    auto target = plat::PixelSurface::Create(kWidth, kHeight, plat::Format565());
    std::unique_ptr<plat::MovieReader> movie = bytes ? plat::MovieReader::Open(bytes, 44100, &error) : nullptr;
    if (!movie || !target) {
        state.SkipWithError(("no movie: " + error).c_str());
        return;
    }
    uint32_t ms = 0;
    for (auto _ : state) {
        // Each step the next picture is due.
        ms += 40;
        movie->DrawPictureAt(ms, *target);
        if (movie->IsFinished()) {
            state.PauseTiming();
            movie = plat::MovieReader::Open(bytes, 44100, &error);
            ms = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(target->Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}
BENCHMARK(BM_MovieFrame);

void BM_MemcpyFrame(benchmark::State& state) { benchsupport::MemcpyFrame(state); }
BENCHMARK(BM_MemcpyFrame);

TV4_BENCH_RATIO("BM_PanZoomFrame", "BM_MemcpyFrame");
TV4_BENCH_RATIO("BM_MovieFrame", "BM_MemcpyFrame");

} // namespace
