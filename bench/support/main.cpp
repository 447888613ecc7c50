/*
 * Runs the registered benchmarks and, after the normal console report, divides the time of one by
 * that of another. RatioPair constructors collect the name pairs, ReportRuns stores times by name
 * as results arrive, and Finalize joins the two. A pair with a benchmark left out by a filter
 * prints nothing.
 */
#include "bench/support/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace benchsupport {
namespace {

std::vector<std::pair<std::string, std::string>>& Pairs()
{
    // Built on first use, since static RatioPair objects elsewhere may be constructed before this
    // file's own statics.
    static std::vector<std::pair<std::string, std::string>> pairs;
    return pairs;
}

// A benchmark run several times (--benchmark_repetitions) is compared by
// the median of its repetitions, not by whichever came last.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.iterations <= 0)
                continue;
            // Later repetitions overwrite earlier ones here.
            if (r.run_type == Run::RT_Iteration)
                m_last[r.run_name.str()] = r.GetAdjustedRealTime();
            else if (r.aggregate_name == "median")
                m_median[r.run_name.str()] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (auto& [a, b] : Pairs()) {
            // Both or neither: a median is never divided by a single run.
            const bool medians = m_median.count(a) && m_median.count(b);
            const auto& times = medians ? m_median : m_last;
            auto ia = times.find(a), ib = times.find(b);
            if (ia != times.end() && ib != times.end() && ib->second > 0)
                std::printf("ratio %s / %s: %.2f%s\n", a.c_str(), b.c_str(), ia->second / ib->second,
                            medians ? " (medians)" : "");
        }
    }

private:
    // Times are in each benchmark's own unit, so a pair must share one: 30 us against 10 us gives
    // 3.00.
    std::map<std::string, double> m_last, m_median;
};

} // namespace

// The names are copied into strings, so callers may pass temporaries.
RatioPair::RatioPair(const char* measured, const char* reference) { Pairs().emplace_back(measured, reference); }

} // namespace benchsupport

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
