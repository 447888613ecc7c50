// Archive decoding against zlib's inflate on the same data.
#include "bench/support/Ratio.h"
#include "engine/LW2.h"
#include "platform/ProgramFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// 1 MiB of text-like data: words of a small vocabulary with numbers and
// punctuation, like the message catalogue and the scripts.
datakit::Bytes MixedText()
{
    // Entries differ in length and some hold bytes above 0x7F, so the coders meet more than plain
    // ASCII.
    static const char* words[] = {"the", "fleet", "sails", "to", "port", "gold", "trade", "silk", "spice",
                                  "captain", "wind", "storm", "market", "price", "of", "and", "\xB9\xE8",
                                  "\xC7\xD7\xB1\xB8", "\xB5\xB7", "\xB8\xB6\xC0\xBB", "\xBB\xF3\xC0\xCE"};
    // A fixed seed, with the raw generator reduced by % rather than a library distribution, gives
    // the same text on every run, so timings stay comparable.
    std::mt19937 rng(42);
    datakit::Bytes out;
    while (out.size() < (1u << 20)) {
        std::string w = words[rng() % (sizeof words / sizeof *words)];
        // The word is drawn first and then replaced about one time in seven by a number from 0 to
        // 9999, which breaks up the repeats.
        if (rng() % 7 == 0)
            w = std::to_string(rng() % 10000);
        out.insert(out.end(), w.begin(), w.end());
        out.push_back(rng() % 11 == 0 ? '\n' : ' ');
    }
    // The last word and its separator may run past 1 MiB; cutting here makes the size exactly
    // 1,048,576 bytes.
    out.resize(1u << 20);
    return out;
}

struct Fixture {
    datakit::Bytes data = MixedText();
    std::string folder;
    datakit::Bytes zpacked;

    Fixture()
    {
        char tmpl[] = "/tmp/tv4bench-XXXXXX";
        folder = mkdtemp(tmpl);
        datakit::Bytes archive;
        datakit::BuildLw2({data}, {}, archive);
        datakit::WriteWholeFile(folder + "/bench.tv4", archive);
        // compressBound gives the largest size the packed data can need. compress2 reads len as
        // the room available and writes back the bytes used, so the second resize drops the unused
        // tail.
        uLongf len = compressBound(uLong(data.size()));
        zpacked.resize(len);
        compress2(zpacked.data(), &len, data.data(), uLong(data.size()), 6);
        zpacked.resize(len);
        plat::SetProgramFolder(folder);
    }
    ~Fixture()
    {
        std::string f = folder + "/bench.tv4";
        unlink(f.c_str());
        // rmdir removes only an empty folder, so the archive has to be unlinked first.
        rmdir(folder.c_str());
    }
};

Fixture& Shared()
{
    static Fixture f;
    return f;
}

void BM_Lw2Decode(benchmark::State& state)
{
    Fixture& f = Shared();
    datakit::Bytes out(f.data.size());
    for (auto _ : state) {
        // Built anew on each pass, so the cost of setting up the archive object is timed along
        // with the decoding.
        LW2 archive("bench.tv4");
        if (archive.ReadEntry(0, out.data()) != out.size())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}

void BM_ZlibInflate(benchmark::State& state)
{
    Fixture& f = Shared();
    datakit::Bytes out(f.data.size());
    for (auto _ : state) {
        // uncompress takes len as the room in out and overwrites it with the size produced, so it
        // is set again on every pass.
        uLongf len = uLongf(out.size());
        if (uncompress(out.data(), &len, f.zpacked.data(), uLong(f.zpacked.size())) != Z_OK)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}

} // namespace

BENCHMARK(BM_Lw2Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);
TV4_BENCH_RATIO("BM_Lw2Decode", "BM_ZlibInflate");
