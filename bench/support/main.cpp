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
    static std::vector<std::pair<std::string, std::string>> pairs;
    return pairs;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0 && r.run_type == Run::RT_Iteration)
                m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (auto& [a, b] : Pairs()) {
            auto ia = m_times.find(a), ib = m_times.find(b);
            if (ia != m_times.end() && ib != m_times.end() && ib->second > 0)
                std::printf("ratio %s / %s: %.2f\n", a.c_str(), b.c_str(), ia->second / ib->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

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
