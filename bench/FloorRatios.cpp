#include "bench/FloorRatios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include <unistd.h>

namespace {

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    switch (run.time_unit) {
        case benchmark::kSecond: return run.GetAdjustedCPUTime() * 1e9;
        case benchmark::kMillisecond: return run.GetAdjustedCPUTime() * 1e6;
        case benchmark::kMicrosecond: return run.GetAdjustedCPUTime() * 1e3;
        case benchmark::kNanosecond: break;
    }
    return run.GetAdjustedCPUTime();
}

// Shows the runs as the console does and keeps each benchmark's times.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so that a log stays plain text.
    KeepingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                times_[name].push_back(Nanoseconds(run));
            } else if (run.aggregate_name == "median") {
                medians_[name] = Nanoseconds(run);
            }
        }
    }

    // The median of the repetitions, in nanoseconds; 0 when the benchmark did not run.
    double Median(const std::string& name) const {
        if (auto m = medians_.find(name); m != medians_.end()) return m->second;
        auto t = times_.find(name);
        if (t == times_.end() || t->second.empty()) return 0.0;
        std::vector<double> sorted = t->second;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

}  // namespace

int Run_With_Floor_Ratios(int argc, char** argv, const std::vector<FloorRatio>& ratios) {
    // The defaults come first, so that the same flags given on the command line win.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], repetitions.data(), interleaving.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios to floors measured in this run (median CPU time per iteration):\n");
    for (const FloorRatio& r : ratios) {
        const double time = reporter.Median(r.benchmark);
        const double floor = reporter.Median(r.floor);
        if (time == 0.0 || floor == 0.0) continue;  // filtered out of this run
        std::printf("  %-34s %8.1f x %s (%.0f ns)\n", r.benchmark.c_str(), time / floor, r.floor.c_str(), floor);
    }
    return 0;
}
