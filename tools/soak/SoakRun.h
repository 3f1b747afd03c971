// A run of soak games on a number of threads: each game drawn from its own seed, the figures summed, broken games kept.
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "testkit/UserModel.h"
#include "tools/soak/SoakGame.h"
#include "tools/soak/SoakTally.h"

// Spreads a run's seed over its games, so that each game replays from its own seed alone.
std::uint64_t Game_Seed(std::uint64_t runSeed, std::uint64_t index);

struct BrokenGame {
    SoakGame game;
    SoakOutcome outcome;
};

struct SoakRun {
    SoakTally tally;
    std::vector<BrokenGame> broken;
    double seconds = 0;  // wall-clock time of the run
};

struct RunPlan {
    std::vector<std::pair<int, UserModel>> plans;  // level and user
    std::uint64_t seed = 0;
    long first = 0;  // the games of indices first..end-1 are played,
    long end = 0;    // the i-th with plans[i % plans.size()] and Game_Seed(seed, i)
    int maxTurns = 0;
    int threads = 1;
    bool progress = false;  // a line to standard error every twentieth of the way
};

SoakRun Play_Run(const RunPlan& plan);

// What broke, and the command that replays the game.
void Report_Broken(std::ostream& out, const BrokenGame& b);
// Every broken game of the run, or that none broke; 1 when one did, else 0.
int Report_Rules(std::ostream& out, const SoakRun& run);
