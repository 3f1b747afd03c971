/*
 * Plays game indices plan.first up to plan.end on plan.threads threads. A shared atomic counter
 * hands each index to one worker, which plays it into its own tally and appends any broken game to
 * a shared list under a mutex. The threads are joined before the tallies are summed. Each game's
 * seed comes from the run seed and its index alone, so results do not depend on the thread count.
 * Report_Rules prints the broken games with a replay command and gives the exit code.
 */
#include "tools/soak/SoakRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

// The same runSeed and index always give the same seed; the +1 keeps index 0 from adding nothing
// to runSeed.
std::uint64_t Game_Seed(std::uint64_t runSeed, std::uint64_t index) {
    std::uint64_t z = runSeed + (index + 1) * 0x9E3779B97F4A7C15ull;  // SplitMix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Plays the games of indices taken from next until none are left, into its own tally.
struct Worker {
    const RunPlan& plan;
    std::atomic<long>& next;
    std::mutex& brokenLock;  // also keeps progress lines whole
    std::vector<BrokenGame>& broken;
    SoakTally tally;

    void Run() {
        const long games = plan.end - plan.first;
        // Progress appears about twenty times: 480 games give a step of 24, and under 20 games
        // every game is reported.
        const long step = std::max(1L, games / 20);
        for (long i = next++; i < plan.end; i = next++) {
            // Entries of plan.plans take turns by absolute index: with two entries, even indices
            // play the first.
            const auto& [level, user] = plan.plans[static_cast<std::size_t>(i) % plan.plans.size()];
            const SoakGame game{level, user, Game_Seed(plan.seed, static_cast<std::uint64_t>(i))};
            const SoakOutcome outcome = Play_Soak_Game(game, plan.maxTurns);
            tally.Add(level, user, outcome);
            // The count is this index's position, not games completed, so with several threads a
            // line can appear before earlier games end.
            if (plan.progress && (i - plan.first + 1) % step == 0) {
                const std::lock_guard<std::mutex> hold(brokenLock);
                std::cerr << "  game " << i - plan.first + 1 << " of " << games << " played" << std::endl;
            }
            if (outcome.end == GameEnd::RuleBroken) {
                const std::lock_guard<std::mutex> hold(brokenLock);
                broken.push_back({game, outcome});
            }
        }
    }
};

}  // namespace

SoakRun Play_Run(const RunPlan& plan) {
    std::atomic<long> next{plan.first};
    std::mutex brokenLock;
    SoakRun run;
    std::vector<Worker> workers(static_cast<std::size_t>(plan.threads), Worker{plan, next, brokenLock, run.broken, {}});
    const auto start = std::chrono::steady_clock::now();
    {
        // The jthreads join as this block closes, so the timing and tally sums below see every
        // game finished.
        std::vector<std::jthread> threads;
        for (auto& w : workers) threads.emplace_back([&w] { w.Run(); });
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& w : workers) run.tally.Add(w.tally);
    return run;
}

// The printed seed is the game's own seed from Game_Seed, which --game-seed replays directly.
void Report_Broken(std::ostream& out, const BrokenGame& b) {
    out << "RULE BROKEN: level " << b.game.level << " (" << Level_Name(b.game.level) << "), user "
        << User_Name(b.game.user) << ", " << b.outcome.board << ": " << b.outcome.broken
        << "\n  replay: tessel_soak --level " << b.game.level << " --user " << User_Name(b.game.user)
        << " --game-seed " << b.game.seed << "\n";
}

// Returns the process exit code: 1 when any game broke a rule.
int Report_Rules(std::ostream& out, const SoakRun& run) {
    for (const auto& b : run.broken) Report_Broken(out, b);
    if (run.broken.empty()) {
        out << "\nno rule broken\n";
        return 0;
    }
    out << "\n" << run.broken.size() << " game(s) broke a rule\n";
    return 1;
}
