// Pictures into 16-bit surfaces, each against a plain memcpy of the same
// number of output bytes (640 × 480 × 2) in the same run.
#include "bench/support/Ratio.h"
#include "engine/CBitmap.h"
#include "engine/CPalette.h"
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "platform/ProgramFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/sample/GallerySample.h"

#include "tools/datakit/PictureWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// 614,400 bytes, the size of one 16-bit screen. Every benchmark here reports its throughput in
// these output bytes, whatever the size of its input.
constexpr size_t kScreenBytes = 640 * 480 * 2;

// The order in the constructor matters: the program folder is set and the gallery written before
// the archive is opened by its bare name, and the picture is loaded before its key colour is read
// from it.
struct Fixture {
    std::string folder;
    datakit::Bytes harbour; // the sample's 640 × 480 indexed picture
    datakit::Bytes noise;   // 640 × 480 indexes without two equal neighbours: the worst case
    CSurface picture;       // that picture, keyed by its top-left pixel
    CSurface screen;

    Fixture()
    {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        folder = mkdtemp(tmpl);
        plat::SetProgramFolder(folder);
        sample::SampleContext ctx(folder);
        sample::WriteGallery(ctx);
        LW2 archive(sample::kGalleryArchive);
        // The buffer takes its full size before the read, since ReadEntry is handed only a bare
        // pointer to write through.
        harbour.resize(archive.GetEntrySize(sample::kGalleryHarbour));
        archive.ReadEntry(sample::kGalleryHarbour, harbour.data());
        std::vector<datakit::Rgb> colours(256);
        // Red is the index itself, so the 256 colours all differ even though i * 7 wraps around at
        // 256.
        for (int i = 0; i < 256; ++i)
            colours[size_t(i)] = datakit::Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
        std::vector<uint8_t> indexes(640 * 480);
        // Modulo 256, each index is 7 more than the one to its left and 13 more than the one
        // above. The step between rows changes it too: position 639 gives 4473, stored as 121, and
        // position 640 gives 13. So no two indexes in sequence are equal, and a run never grows
        // beyond one pixel.
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = uint8_t((i % 640) * 7 + (i / 640) * 13);
        noise = datakit::BuildIndexedEntry(640, 480, colours, indexes);
        picture.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryHarbour, sample::kGalleryHarbour, 0);
        // The key is taken from the loaded surface rather than from the palette, so it is already
        // a pixel value as that surface reads it back.
        picture.SetColourKey(picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour));
        screen.Create(SIZE{640, 480});
    }
    ~Fixture()
    {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // matters in a destructor.
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& Shared()
{
    // Built on the first call and kept until the program ends, so the benchmarks share one gallery
    // folder and one screen surface; what one draws is still there when the next begins.
    static Fixture f;
    return f;
}

void BM_Memcpy640x480x2(benchmark::State& state)
{
    // Both buffers are filled here, before the loop, so the first touch of their memory is not
    // timed.
    datakit::Bytes from(kScreenBytes, 1), to(kScreenBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kScreenBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

// The decode of an indexed entry already read from its archive: its colour
// list, the 8-bit bitmap, and the conversion into the surface.
void Decode(benchmark::State& state, const datakit::Bytes& entry)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        // Palette and bitmap are made fresh on each pass, so their construction and release count
        // as part of the decode.
        CPalette palette;
        CBitmap bitmap;
        // The order is needed: the bitmap decode takes the palette just loaded, and the draw takes
        // the bitmap. || stops at the first step that fails, so a later step never works on a
        // failed result.
        if (!palette.LoadFromEntry(entry.data(), entry.size()) ||
            !bitmap.DecodeIndexedEntry(entry.data(), entry.size(), palette) ||
            !f.screen.DrawBitmap(bitmap, nullptr, nullptr))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(f.screen.GetSurface()->Row(0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

// Shared() is evaluated as an argument, before Decode starts its loop, so building the fixture is
// not timed.
void BM_IndexedDecode(benchmark::State& state) { Decode(state, Shared().harbour); }
void BM_IndexedDecodeNoRuns(benchmark::State& state) { Decode(state, Shared().noise); }

// The whole loader as a screen calls it: the archive read twice (palette and
// image), a new surface, the decode.
void BM_IndexedLoadFromArchive(benchmark::State& state)
{
    // Called only for its effect: the archive must exist and the program folder must be set before
    // the first load, and outside the timed loop.
    Shared();
    for (auto _ : state) {
        // A new surface on each pass keeps its creation and release in the measured time, unlike
        // the decode benchmarks, which draw into the shared screen.
        CSurface s;
        if (!s.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryHarbour, sample::kGalleryHarbour, 0))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(s.GetSurface());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

void BM_KeyedBlit(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        // The picture carries the key colour set in the fixture, which makes this the keyed case.
        if (!f.screen.Blit(&f.picture, nullptr, nullptr))
            state.SkipWithError("blit failed");
        benchmark::DoNotOptimize(f.screen.GetSurface()->Row(0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

void BM_MirroredStretchBlit(benchmark::State& state)
{
    Fixture& f = Shared();
    // Left is greater than right, so the columns run backwards from 639 down to 0. The right edge
    // is exclusive, hence -1: 639 - (-1) is 640 columns, where a right edge of 0 would give only
    // 639.
    RECT mirrored{639, 0, -1, 480};
    for (auto _ : state) {
        if (!f.screen.BltFrom(f.picture.GetSurface(), 1, nullptr, &mirrored))
            state.SkipWithError("blit failed");
        benchmark::DoNotOptimize(f.screen.GetSurface()->Row(0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kScreenBytes));
}

} // namespace

BENCHMARK(BM_Memcpy640x480x2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedDecodeNoRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MirroredStretchBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedLoadFromArchive)->Unit(benchmark::kMicrosecond);
// These strings repeat the function names registered above, so renaming a benchmark means changing
// its string here as well. Each one is set against the same memcpy, which moves as many bytes as
// one screen holds.
TV4_BENCH_RATIO("BM_IndexedDecode", "BM_Memcpy640x480x2");
TV4_BENCH_RATIO("BM_IndexedDecodeNoRuns", "BM_Memcpy640x480x2");
TV4_BENCH_RATIO("BM_KeyedBlit", "BM_Memcpy640x480x2");
TV4_BENCH_RATIO("BM_MirroredStretchBlit", "BM_Memcpy640x480x2");
TV4_BENCH_RATIO("BM_IndexedLoadFromArchive", "BM_Memcpy640x480x2");
