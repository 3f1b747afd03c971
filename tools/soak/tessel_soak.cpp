// The soak and balance tool: plays many whole games headless and reports their speed, length and balance.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/soak/SoakGame.h"
#include "tools/soak/SoakOptions.h"
#include "tools/soak/SoakTally.h"

namespace {

// Spreads a run's seed over its games, so that each game replays from its own seed alone.
std::uint64_t Game_Seed(std::uint64_t runSeed, std::uint64_t index) {
    std::uint64_t z = runSeed + (index + 1) * 0x9E3779B97F4A7C15ull;  // SplitMix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Broken {
    SoakGame game;
    SoakOutcome outcome;
};

void Report_Broken(std::ostream& out, const Broken& b) {
    out << "RULE BROKEN: level " << b.game.level << " (" << Level_Name(b.game.level) << "), user "
        << User_Name(b.game.user) << ", " << b.outcome.board << ": " << b.outcome.broken
        << "\n  replay: tessel_soak --level " << b.game.level << " --user " << User_Name(b.game.user)
        << " --game-seed " << b.game.seed << "\n";
}

// Plays the games of indices taken from next until none are left, into its own tally.
struct Worker {
    const SoakOptions& options;
    const std::vector<std::pair<int, UserKind>>& plans;
    std::atomic<long>& next;
    std::mutex& brokenLock;  // also keeps progress lines whole
    std::vector<Broken>& broken;
    SoakTally tally;

    void Run() {
        for (long i = next++; i < options.games; i = next++) {
            const auto& [level, user] = plans[static_cast<std::size_t>(i) % plans.size()];
            const SoakGame game{level, user, Game_Seed(options.seed, static_cast<std::uint64_t>(i))};
            const SoakOutcome outcome = Play_Soak_Game(game, options.maxTurns);
            tally.Add(level, user, outcome);
            // A long run tells its log how far it has come, every twentieth of the way.
            if (const long step = std::max(1L, options.games / 20); (i + 1) % step == 0) {
                const std::lock_guard<std::mutex> hold(brokenLock);
                std::cerr << "  game " << i + 1 << " of " << options.games << " played" << std::endl;
            }
            if (outcome.end == GameEnd::RuleBroken) {
                const std::lock_guard<std::mutex> hold(brokenLock);
                broken.push_back({game, outcome});
            }
        }
    }
};

int Replay(const SoakOptions& o) {
    const SoakGame game{o.levels.front(), o.users.front(), *o.gameSeed};
    const SoakOutcome outcome = Play_Soak_Game(game, o.maxTurns);
    std::cout << Level_Name(game.level) << ", " << User_Name(game.user) << ", " << outcome.board << ": "
              << outcome.turns << " turns, user " << outcome.humSets << ", computer " << outcome.pcSets << " of "
              << outcome.totalSets << " sets"
              << (outcome.end == GameEnd::CutOff ? ", unfinished" : "") << "\n";
    if (outcome.end != GameEnd::RuleBroken) return 0;
    Report_Broken(std::cout, {game, outcome});
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = Parse_Soak_Options(argc, argv, error);
    if (!parsed) {
        std::cerr << error << "\n" << Soak_Usage();
        return 2;
    }
    const SoakOptions& o = *parsed;
    if (o.help) {
        std::cout << Soak_Usage();
        return 0;
    }
    if (o.gameSeed) return Replay(o);

    std::vector<std::pair<int, UserKind>> plans;
    for (int level : o.levels) {
        for (UserKind user : o.users) plans.emplace_back(level, user);
    }
    std::cout << "seed " << o.seed << ": " << o.games << " games, at most " << o.maxTurns << " turns each, "
              << o.threads << " thread(s)" << std::endl;

    std::atomic<long> next{0};
    std::mutex brokenLock;
    std::vector<Broken> broken;
    std::vector<Worker> workers(static_cast<std::size_t>(o.threads), Worker{o, plans, next, brokenLock, broken, {}});
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (auto& w : workers) threads.emplace_back([&w] { w.Run(); });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    SoakTally tally;
    for (const auto& w : workers) tally.Add(w.tally);
    const SoakCell total = tally.Total();
    std::cout << total.games << " games in " << seconds << " s: " << static_cast<double>(total.games) / seconds
              << " games per second\n"
              << "turns per finished game: " << (total.Finished() ? total.turns / total.Finished() : 0) << "\n"
              << "unfinished (stopped at " << o.maxTurns << " turns): " << total.unfinished << "\n\n";
    tally.Print(std::cout);
    if (o.markdown) {
        std::cout << "\n";
        tally.Print_Markdown(std::cout);
    }
    for (const auto& b : broken) Report_Broken(std::cout, b);
    if (broken.empty()) {
        std::cout << "\nno rule broken\n";
    } else {
        std::cout << "\n" << broken.size() << " game(s) broke a rule\n";
    }
    return broken.empty() ? 0 : 1;
}
