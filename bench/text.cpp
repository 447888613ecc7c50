// A 40 × 20-cell page of Korean text written into a surface by the game's
// text area, against a plain blit of a surface of the same size.
#include "bench/support/Ratio.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr SIZE kPage{40 * 6, 20 * 12};

// Real sentences, repeated until they more than fill the page.
std::string PageText()
{
    const char* sentences = Cp949("조선 수군의 함대가 한양 항구에 도착했다. 상인들은 비단과 도자기를 싣고 "
                                  "남쪽 바다로 떠날 준비를 하고 있었다. 「바람이 좋으니 내일 아침에 출항하자」고 "
                                  "선장이 말했다. 창고에는 후추와 향료가 가득했고, 시장의 값은 날마다 올랐다. ");
    std::string text;
    while (text.size() < 4000)
        text += sentences;
    return text;
}

void BM_TextPage40x20(benchmark::State& state)
{
    CSurface page;
    page.Create(kPage);
    page.FillRect(nullptr, page.MakePixel(MakeColourRef(24, 56, 104)));
    const std::string text = PageText();
    CSurfaceTextArea area(&page);
    area.SetBreakRules(1);
    int64_t characters = 0;
    for (auto _ : state) {
        area.Home();
        const char* rest = area.Write(text.c_str());
        characters += rest - text.c_str();
        benchmark::ClobberMemory();
    }
    if (characters == 0)
        state.SkipWithError("no text was written (no font?)");
    state.counters["bytes/page"] = double(characters) / double(state.iterations());
}

void BM_Blit240x240(benchmark::State& state)
{
    CSurface from, to;
    from.Create(kPage);
    to.Create(kPage);
    from.FillRect(nullptr, from.MakePixel(MakeColourRef(24, 56, 104)));
    for (auto _ : state) {
        if (!to.Blit(&from, nullptr, nullptr))
            state.SkipWithError("blit failed");
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_TextPage40x20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blit240x240)->Unit(benchmark::kMicrosecond);
TV4_BENCH_RATIO("BM_TextPage40x20", "BM_Blit240x240");
