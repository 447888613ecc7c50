#pragma once
// Pairs of benchmarks whose time per iteration is compared at the end of a
// run ("ratio A / B"), so that a goal such as "within 3x of memcpy" is read
// off one run on one machine.
#include <string>

namespace benchsupport {

struct RatioPair {
    RatioPair(const char* measured, const char* reference);
};

} // namespace benchsupport

#define TV4_BENCH_CONCAT2(a, b) a##b
#define TV4_BENCH_CONCAT(a, b) TV4_BENCH_CONCAT2(a, b)
#define TV4_BENCH_RATIO(measured, reference) \
    static ::benchsupport::RatioPair TV4_BENCH_CONCAT(tv4_ratio_, __LINE__)(measured, reference)
