#pragma once
// The baseline of the benchmarks of whole frames: a memcpy of a 640 × 480
// 16-bit frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace benchsupport {

inline void MemcpyFrame(benchmark::State& state)
{
    constexpr int kWidth = 640, kHeight = 480;
    std::vector<uint16_t> from(size_t(kWidth) * kHeight, 0x1234), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 2);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

} // namespace benchsupport
