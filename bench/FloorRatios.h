// Running Google benchmarks and printing each one's time as a ratio to a floor measured in the same run.
#pragma once

#include <string>
#include <vector>

// The floor is a trivial job of the same size (copying a table, drawing a
// prepared image): absolute times on a shared machine drift by a third from
// run to run, the ratio to a floor taken at the same moments much less.
struct FloorRatio {
    std::string benchmark;
    std::string floor;
};

// Runs the benchmarks registered so far, honouring the usual --benchmark_* flags.
// Unless told otherwise, each runs five times with the runs of all benchmarks
// interleaved at random, so that a benchmark and its floor meet the same drift.
// Then prints, for each pair, the median CPU time of the benchmark over that of
// its floor. Returns main's exit status.
int Run_With_Floor_Ratios(int argc, char** argv, const std::vector<FloorRatio>& ratios);
