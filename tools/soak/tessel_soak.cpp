// The soak and balance tool: plays many whole games headless and reports their speed, length and balance.
#include <iostream>
#include <vector>

#include "tools/soak/MatchMeRuns.h"
#include "tools/soak/MemorySweep.h"
#include "tools/soak/SoakGame.h"
#include "tools/soak/SoakOptions.h"
#include "tools/soak/SoakRun.h"
#include "tools/soak/SoakTally.h"

namespace {

// Plays the one game named by gameSeed, with only the first level and the first user of the
// options.
int Replay(const SoakOptions& o) {
    const SoakGame game{o.levels.front(), o.users.front(), *o.gameSeed};
    const SoakOutcome outcome = Play_Soak_Game(game, o.maxTurns);
    std::cout << Level_Name(game.level) << ", " << User_Name(game.user) << ", " << outcome.board << ": "
              << outcome.turns << " turns, user " << outcome.humSets << ", computer " << outcome.pcSets << " of "
              << outcome.totalSets << " sets"
              << (outcome.end == GameEnd::CutOff ? ", unfinished" : "") << "\n";
    // Exits with 1 only for a broken rule; a cut-off game still exits with 0.
    if (outcome.end != GameEnd::RuleBroken) return 0;
    Report_Broken(std::cout, {game, outcome});
    return 1;
}

int Soak(const SoakOptions& o) {
    // Plays game indices 0 to games-1, with a progress line to standard error.
    RunPlan plan{{}, o.seed, 0, o.games, o.maxTurns, o.threads, true};
    for (int level : o.levels) {
        // Levels form the outer loop and users the inner one. Game i takes plans[i % size], so
        // with 3 levels and 2 users, game 7 takes index 1: the first level with the second user.
        for (UserModel user : o.users) plan.plans.emplace_back(level, user);
    }
    std::cout << "seed " << o.seed << ": " << o.games << " games, at most " << o.maxTurns << " turns each, "
              << o.threads << " thread(s)" << std::endl;
    const SoakRun run = Play_Run(plan);
    const SoakCell total = run.tally.Total();
    std::cout << total.games << " games in " << run.seconds << " s: " << static_cast<double>(total.games) / run.seconds
              << " games per second\n"
              << "unfinished (stopped at " << o.maxTurns << " turns): " << total.unfinished << "\n"
              << "turns of both players, share of the sets and computer ahead: means over finished games\n\n";
    run.tally.Print(std::cout);
    if (o.markdown) {
        std::cout << "\n";
        run.tally.Print_Markdown(std::cout);
    }
    // The exit status is 1 when any game broke a rule, else 0.
    return Report_Rules(std::cout, run);
}

int Match_Me(const SoakOptions& o) {
    MatchMeRunsPlan plan;
    plan.runs = o.runs;
    plan.games = o.matchMeGames;
    plan.rule = o.rule;
    plan.seed = o.seed;
    plan.threads = o.threads;
    const MatchMeRunsResult result = Play_Match_Me_Runs(plan);
    Write_Match_Me_Csv(std::cout, plan, result);
    Write_Match_Me_Summary(std::cerr, result);
    // Any broken game or rule disagreement makes the exit status 1.
    return result.brokenGames == 0 && result.ruleDisagreements == 0 ? 0 : 1;
}

}  // namespace

// Bad options exit with 2 and help exits with 0. A game seed takes precedence over every other
// mode, then the memory sweep, Match Me runs and the Match Me sweep, and a plain soak comes last.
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
    if (o.sweep) return Run_Memory_Sweep(o, std::cout, std::cerr);
    if (o.matchMe) return Match_Me(o);
    // The sweep's plan carries only the seed and the thread count; the game count is passed on its
    // own.
    if (o.matchMeSweep) {
        MatchMeRunsPlan plan;
        plan.seed = o.seed;
        plan.threads = o.threads;
        return Run_Match_Me_Sweep(plan, o.games, std::cout, std::cerr);
    }
    return Soak(o);
}
